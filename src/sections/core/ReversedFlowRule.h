#pragma once
// Whether the air through a section runs against the unit order. A fan section answers for
// itself (turned round); any other section takes the direction of a fan turned round on its
// deck, that is in the run of sections that the unit's deck walk (FindPrevSectionOfGroup,
// FindNextSectionOfGroup) reaches from it. The filters read it to know from which neighbour
// their air comes in. Pure function on the section's unit; UI thread only.
class CBaseSect;
class IUnitGeometry;

namespace ReversedFlowRule {

bool IsReversedFlow(const IUnitGeometry& unit, const CBaseSect& section);

} // namespace ReversedFlowRule
