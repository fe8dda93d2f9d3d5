#include "sections/fans/FanOutletSizes.h"

#include "data/CPrezzi.h"

#include <array>

namespace {

struct SizeRow
{
    int diameter;
    int width;
    int height;
};

// Gebhardt housed fans: outlet width and height by impeller size.
constexpr std::array<SizeRow, 28> kGebhardtHousings{{
    {160, 205, 205}, {180, 229, 229}, {200, 256, 256}, {225, 288, 288}, {250, 322, 322}, {280, 361, 361},
    {315, 404, 404}, {355, 453, 453}, {400, 507, 507}, {450, 569, 569}, {500, 638, 638}, {560, 715, 715},
    {630, 801, 801}, {710, 898, 898}, {800, 1007, 1007}, {900, 1130, 1130}, {1000, 1267, 1267},
    {198, 232, 208}, {253, 232, 262}, {283, 265, 289}, {333, 309, 341}, {393, 373, 404}, {470, 430, 478},
    {1253, 298, 262}, {1283, 331, 289}, {1333, 395, 341}, {1393, 471, 404}, {1470, 557, 478},
}};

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
    return Find(kGebhardtHousings, diameter);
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
