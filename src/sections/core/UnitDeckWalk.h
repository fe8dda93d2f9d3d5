#pragma once
// A walk along one deck of a unit: sections with the same upper-deck flag as the section at the
// start, without leaving the unit part (supply before the level split, return from it on).
class CBaseSect;
class IUnitGeometry;

// The nearest fan section (kind 21) before 1-based `position` on the deck of the section there;
// null when the deck holds none before it or `position` names no section.
const CBaseSect* FindPreviousFan(const IUnitGeometry& unit, int position);
