#pragma once
// From which side the cells of a panel, bag or panel-and-bag filter are changed, as the unit's
// automatic inspections read it (CBaseSect inspection needs: 0 none, 2 through the section in
// front). A neighbour in front serves the filter when it has a door that reaches its neighbours
// and is neither another of these filters nor a humidifier. A panel filter is serviced in front
// only where such a neighbour stands (it never asks for an inspection of its own); a bag or
// panel-and-bag filter always is, except a small unit's (size 14 at most) filter whose cells
// are drawn out sideways on rails, which needs nothing unless its neighbour serves it anyway.
// Stateless; UI thread only.
class CBaseSect;

namespace FilterServiceSide {

constexpr int kLastSideWithdrawalSize = 14;   // machine size up to which side withdrawal is offered

// Whether `neighbour` (null: none) services a filter beside it.
bool GivesAccess(const CBaseSect* neighbour);
// The need of a panel filter (kind 10).
int PanelFilterNeed(const CBaseSect& filter);
// The need of a bag or panel-and-bag filter whose cells are drawn out sideways; with
// `withNeighbours` the section in front is looked at, else none.
int SideWithdrawalNeed(const CBaseSect& filter, bool withNeighbours);

} // namespace FilterServiceSide
