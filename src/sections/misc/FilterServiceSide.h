#pragma once
// From which side the cells of a filter are changed, as the unit's automatic inspections read it
// (CBaseSect inspection needs: 0 none, 2 through the section in front, 3 through the one
// behind). A neighbour serves the filter when it has a door that reaches its neighbours and is
// neither a panel, bag or panel-and-bag filter nor a humidifier. A panel filter is serviced in
// front only where such a neighbour stands (it never asks for an inspection of its own). The
// other kinds are serviced on their own side, the other side where the air runs against the unit
// order outside the return part (SectionMirrorRule) for the kinds that swap; a filter whose cells
// are drawn out sideways on a small unit needs nothing unless the neighbour it looks at serves it
// anyway. Stateless; UI thread only.
class CBaseSect;

namespace FilterServiceSide {

constexpr int kLastSideWithdrawalSize = 14;   // machine size up to which bag filters withdraw sideways

// Whether `neighbour` (null: none) services a filter beside it.
bool GivesAccess(const CBaseSect* neighbour);
// The need of a panel filter (kind 10).
int PanelFilterNeed(const CBaseSect& filter);
// The other side: in front for behind and the reverse; none stays none.
int Opposite(int need);
// The need of a filter serviced on side `need` whose cells are drawn out sideways instead: with
// `withNeighbours` that need when `neighbour` serves it, else none.
int SideWithdrawalNeed(int need, bool withNeighbours, const CBaseSect* neighbour);

} // namespace FilterServiceSide
