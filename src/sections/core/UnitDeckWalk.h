#pragma once
// The walk along one deck of a unit that the unit's FindNextSectionOfGroup and
// FindPrevSectionOfGroup answer with: sections with the same upper-deck flag as the section at
// the start, without leaving the unit part (supply before the level split, return from it on).
class CBaseSect;
class IUnitGeometry;

// The `k`-th section (k >= 1) after (`step` 1) or before (`step` -1) 1-based `position`; null
// when there is none, when `position` names no section, or when k < 1.
const CBaseSect* WalkDeck(const IUnitGeometry& unit, int position, int k, int step);

// The nearest fan section (kind 21) before 1-based `position` on the deck of the section there;
// null when the deck holds none before it or `position` names no section.
const CBaseSect* FindPreviousFan(const IUnitGeometry& unit, int position);
