#include "pricing/CasingCost.h"

#include "platform/NumberUtil.h"
#include "sections/core/SeriesConstants.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kMmPerMetre = 1000.0;
constexpr double kSquareMmPerSquareMetre = 1.0e6;
constexpr int kSeriesWithAllowance = 3;       // the series whose profiles give back two clearances
constexpr int kFrameKind = 1;
constexpr int kFrame65Kind = 65;
constexpr int kShortKinds[] = {3, 13, 23};
constexpr int kPiecesPerModule = 8;          // corner and joint pieces of one module
constexpr int kEndPiecesPerProfile = 2;
constexpr double kGasketSides = 2.0;
constexpr double kSmallPanelArea = 0.5;       // m²: panels up to it take the higher handling extra
constexpr qint64 kLargePanelExtraCents = 200;
constexpr qint64 kSmallPanelExtraCents = 450;
constexpr qint64 kTenThousandthsPerCent = 100;
constexpr double kPerimeterMinutesPerMetre = 15.0;
constexpr double kBandMinutes = 10.0;
constexpr double kMinutesPerHour = 60.0;
constexpr double kPalletAllowance = 100.0;    // mm

bool IsShortKind(int kind)
{
    for (int k : kShortKinds)
        if (k == kind)
            return true;
    return false;
}

int CornerPieces(int jointType)
{
    switch (jointType) {
    case 1: return 4;
    case 2: return 8;
    case 3: return 2;
    default: return 0;
    }
}

// Metres of `count` pieces `total` mm long, less the series-3 allowance of each piece.
double Metres(int serie, const CasingCost::ProfileLine& line)
{
    double metres = line.total / kMmPerMetre * line.count;
    if (serie == kSeriesWithAllowance)
        metres -= 2.0 * SeriesConstants::Clearance(serie) / kMmPerMetre * line.count;
    return metres;
}

// A row priced by the piece or the metre: quantity, weight and cost of `quantity` units.
void CountRow(CasingCost::Frame& frame, int row, const infoCompStrut& price, double quantity)
{
    frame.quantity[row] = quantity;
    frame.weight[row] = price.Valore1 * quantity;
    frame.cost[row] = MultiplyCurrency(price.Prezzo, quantity);
}

// A profile row priced by weight: `metres` at the row's kg per metre.
void WeightRow(CasingCost::Frame& frame, int row, const infoCompStrut& price, double metres)
{
    frame.quantity[row] = frame.weight[row] = price.Valore1 * metres;
    frame.cost[row] = MultiplyCurrency(price.Prezzo, frame.weight[row]);
}
} // namespace

CasingCost::Frame CasingCost::CalcFrame(int serie, bool techCompartment, const std::vector<ProfileLine>& profiles,
                                        const std::vector<Module>& modules, const Times& times,
                                        const std::array<infoCompStrut, kRows>& rows)
{
    Frame frame;
    double l1 = 0.0, l3 = 0.0, l65 = 0.0;
    int n1 = 0, n3 = 0, n65 = 0;
    for (const ProfileLine& line : profiles) {
        if (line.kind == kFrameKind) {
            n1 += line.count;
            l1 += Metres(serie, line);
            frame.minutes += times.perFrameProfile * line.count;
        } else if (line.kind == kFrame65Kind) {
            n65 += line.count;
            l65 += line.total / kMmPerMetre * line.count;
            frame.minutes += times.perFrameProfile * line.count;
        } else if (IsShortKind(line.kind)) {
            n3 += line.count;
            l3 += Metres(serie, line);
            frame.minutes += times.perShortProfile * line.count;
        }
    }
    for (const Module& module : modules)
        if (module.active)
            frame.minutes += module.length * times.perModuleMetre / kMmPerMetre;

    WeightRow(frame, kFrameRow, rows[kFrameRow], l1);
    WeightRow(frame, kFrame65Row, rows[kFrame65Row], l65);
    if (l3 != 0.0) {
        const infoCompStrut& shortRow = rows[kShortProfileRow];
        frame.quantity[kShortProfileRow] = frame.weight[kShortProfileRow] = shortRow.Valore1 * l3;
        frame.cost[kShortProfileRow] = MultiplyCurrency(MultiplyCurrency(shortRow.Prezzo, shortRow.Valore1), l3);
        CountRow(frame, kEndPieceRow, rows[kEndPieceRow], kEndPiecesPerProfile * n3);
    }
    if (n1 + n3 + n65 > 0) {
        const double metres = kGasketSides * (l1 + l3 + l65);
        frame.quantity[kGasketRow] = metres;
        frame.cost[kGasketRow] = MultiplyCurrency(rows[kGasketRow].Prezzo, metres);
    }
    int corners = 0;
    for (const Module& module : modules)
        corners += CornerPieces(module.jointType);
    const int modulePieces = kPiecesPerModule * (static_cast<int>(modules.size()) - (techCompartment ? 1 : 0));
    CountRow(frame, kCornerRow, rows[kCornerRow], corners);
    // More corner pieces than a module's eight leave no joint piece to count, never a negative number.
    CountRow(frame, kJointRow, rows[kJointRow], std::max(0, modulePieces - corners));
    for (const Currency& cost : frame.cost)
        frame.total += cost;
    return frame;
}

CasingCost::Panels CasingCost::CalcPanels(const std::vector<PanelLine>& panels, bool drainedFloors,
                                          const Currency& drainPrice)
{
    Panels result;
    for (const PanelLine& line : panels) {
        const double area = line.x * line.y * line.count / kSquareMmPerSquareMetre;
        result.cost += HandlingExtra(line.x, line.y, line.count);
        if (drainedFloors && line.drainable) {
            const Currency drains = MultiplyCurrency(drainPrice, line.floorFaces);
            result.cost += drains;
            result.drains += drains;
        }
        result.weight += line.kgPerSquareMetre * area;
        result.cost += MultiplyCurrency(line.pricePerSquareMetre, area);
        result.minutes += HandlingMinutes(line.x, line.y, line.count);
    }
    return result;
}

int CasingCost::HandlingBand(double side)
{
    if (side < 430.0)
        return 0;
    if (side < 1035.0)
        return 4;
    if (side <= 1860.0)
        return 6;
    return 8;
}

Currency CasingCost::HandlingExtra(double x, double y, int count)
{
    const double area = x * y / kSquareMmPerSquareMetre;
    const qint64 cents = area > kSmallPanelArea ? kLargePanelExtraCents : kSmallPanelExtraCents;
    return Currency::FromTenThousandths(cents * count * kTenThousandthsPerCent);
}

double CasingCost::HandlingMinutes(double x, double y, int count)
{
    const int bands = HandlingBand(x) + HandlingBand(y);
    const double perimeter = RoundTo(2, (y + x) * 2.0 / 100.0) * 100.0;   // mm, whole millimetres
    return RoundTo(0, perimeter / kMmPerMetre * kPerimeterMinutesPerMetre) / kMinutesPerHour * count +
           bands * kBandMinutes / kMinutesPerHour * count;
}

std::optional<int> CasingCost::PalletCount(double length, double module)
{
    if (!(module > 0.0))
        return std::nullopt;
    return static_cast<int>(std::ceil((length + kPalletAllowance) / module));
}
