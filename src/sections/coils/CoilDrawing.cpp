#include "sections/coils/CoilDrawing.h"

#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilBlockRules.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/HumidifierType.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeparatorEntities.h"
#include "sections/core/SeriesConstants.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kCoolingMarginWithPartition = 40.0;   // mm between the cooling coil and its partition
constexpr double kCoolingMarginOpen = 30.0;
constexpr double kFrameMargin = 30.0;                   // mm of the first frame corner's flange
constexpr double kElevationBase = kFrameMargin + 25.0;
constexpr double kPartitionRise = 8.0;
constexpr double kHeatingElevationBase = 75.0;
constexpr double kPlanBase = 66.5;
constexpr double kElectricPlanBase = 55.0;
constexpr double kPipeRun = 150.0;                      // mm a connection pipe runs beyond its header
constexpr double kBandStart = 110.0;
constexpr double kClosingStep = 110.0;                  // mm of the step of a closing line behind a coil
constexpr double kClosingStub = 20.0;
constexpr double kSmallFace = 1.5;                      // m², a coil face below it needs no closing lines
constexpr double kShortPair = 200.0;                    // mm of two sections that need no closing lines
constexpr double kFlangeEndGap = 1.5;
constexpr double kRailBand = 100.0;
constexpr double kRailBandHeight = 45.0;
constexpr double kRailFirstBand = 18.5;
constexpr double kRailSecondBand = 55.0;
constexpr double kSteamAccessoryValue = HumidifierType::kHighPressure;
constexpr int kRoofPanelCode = 1;                       // panel code whose plan is 10 mm wider
constexpr double kElectricSymbolHalfWidth = 40.0;       // mm, the "ELET" block is 80 x 50 mm
constexpr double kElectricSymbolHalfHeight = 25.0;

bool IsCoilKind(int kind)
{
    return (kind >= kEvaporatingCoil && kind <= kHeatingCoil) || kind == kRecoveryCoil;
}

bool IsHeatingKind(int kind)
{
    return kind == kCondensingCoil || kind == kHeatingCoil || kind == kElectricCoil || kind == kRecoveryCoil;
}

} // namespace

QString CoilDrawing::CoolingRailBlock(double width)
{
    return QStringLiteral("GUIDA_BATTERIA_FR%1").arg(width, 0, 'f', 0);
}

CoilDrawing::CoilDrawing(const CBatteriaSect& coil, const IUnitGeometry& unit) : m_coil(coil), m_unit(unit) {}

bool CoilDrawing::IsElectric() const { return m_coil.GetKind() == kElectricCoil; }

bool CoilDrawing::IsCooling() const { return m_coil.GetMode() == CBatteriaSect::kCoolingMode; }

double CoilDrawing::Depth() const { return IsElectric() ? kElectricDepth : m_coil.Row().Spessore; }

double CoilDrawing::FinnedHeight() const
{
    const double finned = m_coil.Product().AltezzaAlettata;
    return finned > 0.0 ? finned : m_coil.Row().ALT;
}

double CoilDrawing::FinnedLength() const
{
    const double finned = m_coil.Product().LunghezzaAlettata;
    return finned > 0.0 ? finned : m_coil.Row().BASE;
}

double CoilDrawing::RailBlockOffset(bool first, bool second)
{
    if (first)
        return 73.5;
    return second ? 18.5 : 55.0;
}

double CoilDrawing::RailInset() const
{
    const int size = m_unit.GetSizeIndex(m_coil.GetPosition());
    if (size <= 12)
        return 46.0;
    return size <= 16 ? 56.0 : 66.0;
}

double CoilDrawing::DrawX() const
{
    const CoilBlockRules rules(m_coil, m_unit);
    const double pw = SeriesConstants::PanelProfileWidth(m_unit.GetSerie());
    const double length = m_coil.GetLength();
    const int position = m_coil.GetPosition();
    const CBaseSect* next = m_coil.IsModuleEnd() ? nullptr : m_unit.FindNextSectionOfGroup(position, 1);
    const CBaseSect* prev = m_unit.FindPrevSectionOfGroup(position, 1);
    const bool partition = m_coil.HasPartition();
    double x = 0.0;
    if (IsCooling()) {
        const double a = partition ? kCoolingMarginWithPartition : kCoolingMarginOpen;
        const double block = rules.BlockLength();
        x = (length - block) / 2.0 + a + pw;
        if (next && next->GetKind() == kSprayHumidifier && m_coil.Row().Spessore <= CoilBlockRules::kThinCoil)
            x = m_coil.GetPanelClearance() + pw + kCoolingMarginOpen;
        else if (next && next->GetKind() == kSteamHumidifier &&
                 next->GetAccessoryValue(HumidifierType::kAccessory) != kSteamAccessoryValue && m_coil.Row().Separatore == 0)
            x = rules.ComponentOffset() + a + 5.0;
        if (x < 0.0 || block == 0.0)
            x = pw + kCoolingMarginOpen;
        if (block == 0.0 && prev && IsCoilKind(prev->GetKind())) {
            if (const auto* before = dynamic_cast<const CBatteriaSect*>(prev))
                x = before->Row().Spessore + CoilDrawing(*before, m_unit).DrawX() - CoilBlockRules(*before, m_unit).BlockLength();
        }
        return partition ? x + 2.0 : x;
    }
    x = (length - Depth()) / 2.0;
    if (m_coil.IsModuleEnd() && prev && prev->GetKind() == kSprayHumidifier)
        x = length - Depth();
    if (SeriesConstants::CornerSize(m_unit.GetSerie()) + SeriesConstants::Clearance(m_unit.GetSerie()) >= length)
        x = -Depth();
    x += pw;
    // A heating coil against its partition stands where the next component's frame begins.
    if (partition && m_coil.GetMode() == CBatteriaSect::kHeatingMode && next && !IsHeatingKind(next->GetKind()))
        x = next->GetComponentOffset() + next->GetSizeClassWidth() + 2.0 - 80.0 + length - Depth();
    return x;
}

double CoilDrawing::ElevationY() const
{
    if (!m_coil.HasPartition())
        return kElevationBase;
    if (m_coil.GetMode() == CBatteriaSect::kHeatingMode)
        return kHeatingElevationBase;
    return m_coil.GetSizeClassWidth() + kFrameMargin + kPartitionRise;
}

double CoilDrawing::PlanY() const
{
    if (IsElectric())
        return kElectricPlanBase;
    const ISectionUnit* unit = m_coil.GetUnit();
    const bool otherSide = unit && unit->GetSides().connection != 0;
    return otherSide ? m_unit.GetInnerWidth(m_coil.GetPosition()) - FinnedLength() - kPlanBase : kPlanBase;
}

void CoilDrawing::Add(CadEntityWriter& out, double sectionStart) const
{
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    out.SetSectionNo(m_coil.GetPosition());
    DrawView(out, sectionStart, true);
    DrawView(out, sectionStart, false);
    if (m_coil.HasPartition())
        DrawRails(out, sectionStart);
    out.SetDashed(false);
}

void CoilDrawing::DrawView(CadEntityWriter& out, double sectionStart, bool elevation) const
{
    const int view = elevation ? kElevation : kPlan;
    const int code = m_unit.GetPanelThicknessCode();
    const double p = SeriesConstants::PanelThickness(code);
    double extent = elevation ? FinnedHeight() : FinnedLength();
    if (elevation && m_coil.Row().NBatt >= 2)
        extent *= m_coil.Row().NBatt;
    out.NewObject();
    const double x1 = sectionStart + DrawX();
    const double y1 = (elevation ? ElevationY() : PlanY()) + p;
    const double y2 = y1 + extent;
    const bool prepared = m_coil.Row().PREDISP != 0;
    out.SetDashed(prepared);
    out.Rect(view, x1, y1, Depth(), y2);
    out.SetDashed(false);
    if (IsElectric()) {
        // The symbol at the frame's centre (a block is placed by its lower-left corner).
        const double cx = x1 + Depth() / 2.0, cy = y2 - (y2 - y1) / 2.0;
        out.Block(view, kElectricBlock, cx - kElectricSymbolHalfWidth, cy - kElectricSymbolHalfHeight);
    }
    else if (!prepared)
        DrawConnections(out, x1, y1, y2, elevation);
    DrawFlanges(out, x1, y1, y2, elevation);
    DrawClosingLines(out, x1, y1, y2, elevation);
}

void CoilDrawing::DrawConnections(CadEntityWriter& out, double x1, double y1, double y2, bool elevation) const
{
    const std::optional<double> first = m_coil.GetConnectionDiameter(true);
    const std::optional<double> second = m_coil.GetConnectionDiameter(false);
    const double d1 = m_coil.GetKind() == kEvaporatingCoil ? 0.0 : first.value_or(0.0);
    const double d2 = second.value_or(0.0);
    if (d2 <= 0.0)
        return;
    const double r1 = d1 / 2.0, r2 = d2 / 2.0;
    const double S = Depth();
    const double c = (S - m_coil.Product().ProfonditaPacco) / 2.0;
    if (elevation) {
        const double D = m_coil.Product().QuotaAttacchi;
        const double finned = FinnedHeight();
        const double o = (finned - D) / 2.0;
        for (int k = 0; k < std::max<int>(1, m_coil.Row().NBatt); ++k) {
            const double base = y1 + o + k * finned;
            out.Circle(kElevation, x1 + c, base + D, x1 + c - r2, base + D);
            if (d1 > 0.0)
                out.Circle(kElevation, x1 + S - c, base, x1 + S - c + r1, base);
        }
        return;
    }
    const double Q = std::trunc(m_coil.Product().QuotaCollettori);
    const ISectionUnit* unit = m_coil.GetUnit();
    const bool otherSide = unit && unit->GetSides().connection != 0;
    const auto pipe = [&](double centre, double r) {
        const double from = otherSide ? y1 - Q - kPipeRun : y2 + Q - r;
        const double to = otherSide ? y1 - Q + r : y2 + Q + kPipeRun;
        out.Line(kPlan, centre - r, from, centre - r, to);
        out.Line(kPlan, centre + r, from, centre + r, to);
    };
    const double bandFrom = otherSide ? y1 - Q - kPipeRun : y2 + Q + kBandStart;
    const double bandTo = otherSide ? y1 - Q - kBandStart : y2 + Q + kPipeRun;
    const double circleY = otherSide ? y1 - Q + r2 : y2 + Q - r2;
    if (d1 > 0.0)
        pipe(x1 + S - c, r1);
    pipe(x1 + c, r2);
    out.Rect(kPlan, x1 + c - r2, bandFrom, d2, bandTo);
    if (d1 > 0.0)
        out.Rect(kPlan, x1 + S - c - r1, bandFrom, d1, bandTo);
    out.Circle(kPlan, x1 + c, circleY, x1 + c - r2, circleY);
    if (d1 > 0.0)
        out.Circle(kPlan, x1 + S - c, circleY, x1 + S - c + r1, circleY);
}

double CoilDrawing::FlangeLength(bool elevation, int corner) const
{
    if (elevation)
        return m_coil.GetSideFrameWidth(3);
    const ISectionUnit* unit = m_coil.GetUnit();
    const bool otherSide = unit && unit->GetSides().connection != 0;
    static constexpr int kOtherSide[4] = {4, 2, 4, 2};
    static constexpr int kThisSide[4] = {2, 4, 2, 1};
    return m_coil.GetSideFrameWidth(otherSide ? kOtherSide[corner] : kThisSide[corner]);
}

void CoilDrawing::DrawFlanges(CadEntityWriter& out, double x1, double y1, double y2, bool elevation) const
{
    const int view = elevation ? kElevation : kPlan;
    const double S = Depth();
    struct Corner
    {
        double x, y, upwards, towardsMiddle;
    };
    const Corner corners[4] = {{x1, y2, 1.0, 1.0}, {x1, y1, -1.0, 1.0}, {x1 + S, y2, 1.0, -1.0}, {x1 + S, y1, -1.0, -1.0}};
    for (int i = 0; i < 4; ++i) {
        const Corner& k = corners[i];
        const double end = k.y + k.upwards * FlangeLength(elevation, i);
        out.Line(view, k.x, k.y, k.x, end);
        out.Line(view, k.x, end, k.x + k.towardsMiddle * kTick, end);
    }
}

void CoilDrawing::DrawClosingLines(CadEntityWriter& out, double x1, double y1, double y2, bool elevation) const
{
    const int view = elevation ? kElevation : kPlan;
    const int position = m_coil.GetPosition();
    const CBaseSect* prev = m_unit.FindPrevSectionOfGroup(position, 1);
    const CBaseSect* next = m_unit.FindNextSectionOfGroup(position, 1);
    const double p = SeriesConstants::PanelThickness(m_unit.GetPanelThicknessCode());
    const double S = Depth();
    const bool partition = m_coil.HasPartition();
    const bool treatmentBefore = prev && SeparatorEntities::IsTreatmentKind(prev->GetKind());
    const bool treatmentAfter = next && SeparatorEntities::IsTreatmentKind(next->GetKind());
    const bool electric = IsElectric() || (prev && prev->GetKind() == kElectricCoil);
    const double gap = m_coil.GetKind() == kRecoveryCoil ? 0.0 : kFrameGap;
    if (m_unit.GetSectionCount() > 1 && treatmentBefore && !treatmentAfter && !electric && !partition) {
        const auto* before = dynamic_cast<const CBatteriaSect*>(prev);
        if (before && IsCoilKind(prev->GetKind()) && before->GetMode() != CBatteriaSect::kCoolingMode) {
            const double face = FinnedHeight() * FinnedLength() / 1.0e6;
            if (m_coil.GetLength() + prev->GetLength() < kShortPair && face < kSmallFace)
                return;
            if (!elevation)
                return;
            // A step at the coil's outlet edge down to the flange of the coil before.
            const double bottom = y1 - FlangeLength(true, 1) - kFlangeEndGap;
            out.Line(view, x1 + S - kClosingStep, p, x1 + S - kClosingStep, bottom);
            out.Line(view, x1 + S, p, x1 + S, bottom);
            out.Line(view, x1 + S - kClosingStep, bottom, x1 + S, bottom);
            out.Line(view, x1 + S - kClosingStep, p, x1 + S - kClosingStep - kClosingStub, p);
            out.Line(view, x1 + S, p, x1 + S + kClosingStub, p);
            return;
        }
    }
    const double closing = x1 - gap;
    if (!partition) {
        out.Line(view, closing, y1, closing, p);
        out.Line(view, closing, p, closing - kTick, p);
    }
    if (!(elevation && partition)) {
        const int code = m_unit.GetPanelThicknessCode();
        const double outer = elevation ? m_unit.GetOuterHeight(position)
                                       : m_unit.GetOuterWidth(position) + (code == kRoofPanelCode ? 10.0 : 0.0);
        out.Line(view, closing, y2, closing, outer + p);
        out.Line(view, closing, outer + p, closing - kTick, outer + p);
    }
}

void CoilDrawing::DrawRails(CadEntityWriter& out, double sectionStart) const
{
    const int serie = m_unit.GetSerie();
    const double cl = SeriesConstants::Clearance(serie);
    const double i = SeriesConstants::UnitProfileOffset(serie, m_unit.GetPanelThicknessCode());
    if (IsCooling()) {
        out.Block(kElevation, CoolingRailBlock(m_coil.GetSizeClassWidth()), sectionStart + m_coil.GetComponentOffset() + 2.0,
                  RailInset() + i + cl);
        return;
    }
    const int position = m_coil.GetPosition();
    const CBaseSect* next = m_unit.FindNextSectionOfGroup(position, 1);
    const double Q = next && !IsHeatingKind(next->GetKind()) ? next->GetComponentOffset() : 0.0;
    const double blockX = DrawX() + sectionStart - RailBlockOffset(true, false);
    const double y = i + cl;
    out.Block(kElevation, kHeatingRailBlock, blockX, y);
    out.Rect(kElevation, m_coil.GetLength() + sectionStart + Q - kRailBand, y, kRailBand, y + kRailBandHeight);
    out.NewObject();
    const double across = m_unit.GetOuterWidth(position) + y;
    out.Rect(kPlan, blockX - 1.0, y, kRailFirstBand, across);
    out.Rect(kPlan, blockX - 1.0 + kRailFirstBand, y, kRailSecondBand, across);
}
