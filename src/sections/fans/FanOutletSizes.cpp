#include "sections/fans/FanOutletSizes.h"

#include "sections/fans/FanHousingSizes.h"
#include "sections/fans/PlugFanCatalogue.h"

#include <array>

namespace {

struct SizeRow
{
    int diameter;
    int width;
    int height;
};

// Ziehl-Abegg plug fans: a square outlet by impeller size.
constexpr std::array<SizeRow, 15> kZiehlAbeggPlugs{{
    {225, 265, 265}, {250, 375, 375}, {280, 410, 410}, {315, 450, 450}, {355, 500, 500}, {400, 500, 500},
    {450, 550, 550}, {500, 650, 650}, {560, 730, 730}, {630, 760, 760}, {710, 890, 890}, {800, 730, 730},
    {900, 920, 920}, {1000, 920, 920}, {1120, 1170, 1170},
}};

template <size_t N>
std::optional<FanOutletSizes::Outlet> Find(const std::array<SizeRow, N>& table, int diameter)
{
    for (const SizeRow& row : table) {
        if (row.diameter == diameter)
            return FanOutletSizes::Outlet{row.width, row.height};
    }
    return std::nullopt;
}

// The square outlet a catalogue row gives; none without a row or an opening.
std::optional<FanOutletSizes::Outlet> CatalogueOutlet(const std::optional<PlugFanRow>& row)
{
    return row && row->outlet > 0 ? std::optional<FanOutletSizes::Outlet>(FanOutletSizes::Outlet{row->outlet, row->outlet})
                                  : std::nullopt;
}

// A Gebhardt plug fan's outlet from its catalogue row, else its housing size's.
std::optional<FanOutletSizes::Outlet> GebhardtPlug(const FanCandidate& fan)
{
    QString key;
    const std::optional<FanOutletSizes::Outlet> outlet = CatalogueOutlet(PlugFanCatalogue::Gebhardt(fan.designation, key));
    return outlet ? outlet : FanOutletSizes::GebhardtHousing(fan.diameter);
}

} // namespace

std::optional<FanOutletSizes::Outlet> FanOutletSizes::GebhardtHousing(int diameter)
{
    const std::optional<FanHousing> housing = FanHousingSizes::Gebhardt(diameter);
    return housing ? std::optional<Outlet>(Outlet{housing->outletWidth, housing->outletHeight}) : std::nullopt;
}

std::optional<FanOutletSizes::Outlet> FanOutletSizes::ZiehlAbeggPlug(int diameter)
{
    return Find(kZiehlAbeggPlugs, diameter);
}

std::optional<FanOutletSizes::Outlet> FanOutletSizes::Of(const FanCandidate& fan)
{
    switch (fan.maker) {
    case FanMaker::Gebhardt: return fan.beltDriven ? GebhardtHousing(fan.diameter) : GebhardtPlug(fan);
    case FanMaker::ZiehlAbegg: return fan.beltDriven ? std::nullopt : ZiehlAbeggPlug(fan.diameter);
    case FanMaker::EbmPapst: return CatalogueOutlet(PlugFanCatalogue::ByCode(fan.article));
    }
    return std::nullopt;
}

void FanOutletSizes::Complete(FanCandidate& fan)
{
    if (const auto outlet = Of(fan)) {
        fan.outletWidth = outlet->width;
        fan.outletHeight = outlet->height;
    }
}
