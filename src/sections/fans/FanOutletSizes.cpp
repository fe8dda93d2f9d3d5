#include "sections/fans/FanOutletSizes.h"

#include "data/CPrezzi.h"
#include "sections/fans/FanHousingSizes.h"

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

// The square outlet of an ebm-papst plug fan from the plug-fan catalogue; an SQL error is
// reported by the query, an article the catalogue lacks gives none.
std::optional<FanOutletSizes::Outlet> EbmPapstPlug(const QString& article)
{
    CPrezzi q;
    if (!q.Open(QStringLiteral("SELECT BOCCA FROM [VENTILATORI EBM] WHERE CODE = ?"), CPrezzi::Catalogue, {article}))
        return std::nullopt;
    const int mouth = q.Query().GetInt(1);
    return mouth > 0 ? std::optional<FanOutletSizes::Outlet>(FanOutletSizes::Outlet{mouth, mouth}) : std::nullopt;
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
    case FanMaker::Gebhardt: return GebhardtHousing(fan.diameter);
    case FanMaker::ZiehlAbegg: return fan.beltDriven ? std::nullopt : ZiehlAbeggPlug(fan.diameter);
    case FanMaker::EbmPapst: return EbmPapstPlug(fan.article);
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
