#include "sections/core/DrainPanOutline.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DrawingCasing.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeparatorEntities.h"

#include <cmath>

namespace {
constexpr int kSideWall = 1;
constexpr int kRoof = 4;
constexpr int kEndDivider = 2;
constexpr double kRimGap = 1.5;          // mm between the casing and the pan bottom
constexpr double kEndPiece = 40.0;       // mm, the flat pan's end pieces
constexpr double kPlanPen = 4.0;
constexpr double kSerie3Base = 40.0;
constexpr double kSerie4Base = 60.0;
} // namespace

bool DrainPanOutline::IsDrainPanKind(int kind)
{
    return kind == kEvaporatingCoil || kind == kCoolingCoil || kind == kSteamHumidifier || kind == kPackHumidifier ||
           kind == kSprayHumidifier || kind == kRecoveryCoil;
}

double DrainPanOutline::RunLength(const CBaseSect& section, const IUnitGeometry& unit, double F)
{
    if (!IsDrainPanKind(section.GetKind()))
        return 0.0;
    double total = 0.0;
    double sum = 0.0;
    const CBaseSect* last = &section;
    for (int i = section.GetPosition() - 1; i < unit.GetSectionCount(); ++i) {
        const CBaseSect* s = unit.GetSectionAt(i);
        if (!s || !IsDrainPanKind(s->GetKind()))
            break;
        const double length = s->GetLength();
        if (sum + length > kLengthLimit) {
            total += std::trunc(sum);
            sum = 0.0;
        }
        sum += length;
        last = s;
    }
    if (last->HasPanelDivision(kEndDivider) != 0 && last->GetPosition() > 1)
        sum -= F;
    return total + std::trunc(sum);
}

double DrainPanOutline::Start(CadEntityWriter& out, const CBaseSect& section, std::optional<double> start)
{
    return start ? *start : section.GetComponentOffset() + out.Module().GetSectionStart();
}

void DrainPanOutline::DrawExecutiveDimensions(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit,
                                              double length, std::optional<double> start)
{
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    out.SetDashed(false);
    out.SetSectionNo(section.GetPosition());
    if (section.IsFrameOptionSet()) {
        FlatPan(out, section, unit, Start(out, section, start));
        return;
    }
    double L = length;
    if (L == 0.0)
        L = section.GetDrawnLength();
    if (L == 0.0)
        L = RunLength(section, unit, DrawingCasing::At(unit, section.GetPosition()).F);
    if (L == 0.0)
        return;
    SlopedPan(out, section, unit, L, Start(out, section, start));
}

void DrainPanOutline::SlopedPan(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit, double L,
                                double x0)
{
    const DrawingCasing c = DrawingCasing::At(unit, section.GetPosition());
    const double h1 = section.GetComponentFrame();
    const double h2 = section.GetFrameDepth();
    if (section.HasPanelDivision(kEndDivider) != 0 && section.GetPosition() > 1)
        x0 += c.corner;
    double y = c.t + kRimGap;
    if (c.serie == 3)
        y = kSerie3Base + c.k + kRimGap;
    else if (c.serie == 4)
        y = kSerie4Base + c.k + kRimGap;
    out.NewObject();
    out.Line(kSideWall, x0, y, x0 + L, y);
    out.Line(kSideWall, x0, y, x0, y + h1);
    out.Line(kSideWall, x0 + L, y, x0 + L, y + h2);
    out.Line(kSideWall, x0, y + h1, x0 + L, y + h1);
    if (!SeparatorEntities::IsTreatmentKind(section.GetKind()))
        return;
    out.NewObject();
    out.SetPen(kPlanPen, -1.0);
    out.SetSectionNo(0);
    out.Rect(kRoof, x0, c.t, L, c.outerWidth + c.t);
    out.SetPen(0.0, -1.0);
}

void DrainPanOutline::FlatPan(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit, double x)
{
    const DrawingCasing c = DrawingCasing::At(unit, section.GetPosition());
    const double L = section.GetDrawnLength();
    const double Y = c.F + c.k;
    const double h = section.GetComponentFrame();
    const double W = section.GetSizeClassWidth();
    out.NewObject();
    out.Line(kSideWall, x + kEndPiece, Y + W, x + L - kEndPiece, Y + W);
    out.Line(kSideWall, x, Y, x + L, Y);
    out.Rect(kSideWall, x, Y, kEndPiece, Y + h);
    out.Rect(kSideWall, x + L - kEndPiece, Y, kEndPiece, Y + h);
    out.NewObject();
    const double across = Y + c.outerWidth;
    out.Rect(kRoof, x, Y, kEndPiece, across);
    out.Rect(kRoof, x + kEndPiece, Y, L - 2.0 * kEndPiece, across);
    out.Rect(kRoof, x + L - kEndPiece, Y, kEndPiece, across);
}
