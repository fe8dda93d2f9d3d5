/*
 * Draws a drop separator into the side and roof views of a unit's production drawing.
 * BuildSeparators turns the section kind into a catalogue code, looks the size up with it and
 * passes the result to DrawSeparator, which also works without a size. DrawSeparator first settles
 * the size and lower edge, because the rectangles, closing lines and blades are all placed from
 * them.
 */
#include "sections/core/SeparatorEntities.h"

#include "platform/CDBCmdBase.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DrawingCasing.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

#include <QDebug>

namespace {
constexpr int kSideWall = 1;
constexpr int kRoof = 4;
constexpr int kCoilCode = 1;
constexpr int kOtherCode = 2;
constexpr int kSteamCode = 4;
constexpr int kPackCode = 5;
constexpr double kNozzleClearance = 195.0 + 5.0;   // mm above the frame of a nozzle humidifier
constexpr double kPackClearance = 3.0;
constexpr double kNozzleLineStart = 1.5;
constexpr double kPackLineLength = 20.0;
constexpr double kBladeStart = 10.0;                // mm from the separator's front edge
constexpr double kBladeEnd = 15.0;                  // mm before its back edge

} // namespace

// Kinds listed nowhere here, the electric coil among them, fall to code 2.
int SeparatorEntities::SeparatorCode(int kind)
{
    switch (kind) {
    case kEvaporatingCoil:
    case kCondensingCoil:
    case kCoolingCoil:
    case kHeatingCoil:
    case kRecoveryCoil: return kCoilCode;
    case kPackHumidifier: return kPackCode;
    case kSteamHumidifier: return kSteamCode;
    default: return kOtherCode;
    }
}

bool SeparatorEntities::IsTreatmentKind(int kind)
{
    // The ranges rely on the numeric order of the kinds, so renumbering a kind can change which
    // sections suppress the closing lines.
    return (kind >= kEvaporatingCoil && kind <= kElectricCoil) || (kind >= kSteamHumidifier && kind <= kSprayHumidifier) ||
           kind == kRecoveryCoil;
}

std::optional<SeparatorEntities::Size> SeparatorEntities::FindSize(CDBCmdBase& catalogue, int machineId, int code)
{
    DbQuery q;
    if (!catalogue.OpenQuery(q, QStringLiteral("SELECT b, h FROM [SEPARATORI] WHERE IDMACCHINA = ? AND SEZ = ?"),
                             {machineId, code})) {
        qWarning("The drop separators of unit size %d cannot be read: the drawing takes the part's size.", machineId);
        return std::nullopt;
    }
    // A size without a row is an ordinary case and is not logged; only a failed query warns. Both
    // lead DrawSeparator to the part's own size.
    if (q.IsEOF())
        return std::nullopt;
    return Size{q.GetDouble(1), q.GetDouble(2)};
}

void SeparatorEntities::BuildSeparators(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit,
                                        CDBCmdBase& catalogue, double x, double W, bool flag)
{
    const int machineId = unit.GetDamperSettings().machineId;
    DrawSeparator(out, section, unit, x, W, flag, FindSize(catalogue, machineId, SeparatorCode(section.GetKind())));
}

void SeparatorEntities::DrawSeparator(CadEntityWriter& out, const CBaseSect& section, const IUnitGeometry& unit,
                                      double x, double W, bool flag, const std::optional<Size>& size)
{
    const int p = section.GetPosition();
    const int kind = section.GetKind();
    const DrawingCasing c = DrawingCasing::At(unit, p);
    const double M = section.GetComponentMargin();
    const double Fc = section.GetComponentFrame();
    const double base = c.F + c.k;
    const double r = SeriesConstants::FreeHeight(c.serie);
    double H = unit.GetPartValue(PartValue::kAlt1, p);
    double B = unit.GetLevelValue(p < unit.GetLevelSplitIndex() ? 1 : 2);
    // Centres the separator in the inner height less the free height: with innerHeight 1000, r 30,
    // H 800 and base 50, y0 is 170 / 2 + 50 = 135.
    double y0 = (c.innerHeight - r - H) / 2.0 + base;
    if (size) {
        // The catalogue size includes the frame pieces, M wide on each side: h 600 with M 20
        // leaves H 560, and the two pieces drawn below and above bring it back to 600.
        H = size->h - 2.0 * M;
        B = size->b - 2.0 * M;
        y0 = (c.innerHeight - r - H) / 2.0 + base;
        if (section.IsFrameOptionSet())
            y0 = section.GetSizeClassWidth() + base + M;
        // The humidifier kinds come after the frame option so that their fixed height above the
        // frame wins when both apply.
        if (kind == kSprayHumidifier)
            y0 = M + base + kNozzleClearance;
        if (kind == kPackHumidifier)
            y0 = M + Fc + base + kPackClearance;
    }
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    out.SetObjectNo(-1);
    out.SetDashed(false);
    out.SetSectionNo(-1);
    out.Rect(kSideWall, x, y0 + H, W, y0);
    out.Rect(kSideWall, x, y0, W, y0 - M);
    out.Rect(kSideWall, x, y0 + H + M, W, y0 + H);
    // Positions count from 1 and this index from 0, so p names the section after this one; null
    // means there is none, and the gap is closed then too.
    const CBaseSect* next = unit.GetSectionAt(p);
    if (!next || !IsTreatmentKind(next->GetKind())) {
        if (kind == kSprayHumidifier) {
            const double at = flag ? x : x + W;
            out.Line(kSideWall, at, Fc + base + kNozzleLineStart, at, y0);
        } else if (kind == kPackHumidifier) {
            // With a catalogue size this equals y0, so the two lines meet the separator's lower
            // and upper edges.
            const double low = Fc + base + kPackClearance + M;
            out.Line(kSideWall, x - kPackLineLength, low, x, low);
            out.Line(kSideWall, x - kPackLineLength, low + H, x, low + H);
        } else {
            if (!section.IsFrameOptionSet())
                out.Line(kSideWall, x + W, base, x + W, y0);
            out.Line(kSideWall, x + W, base + H, x + W, c.outerHeight + base);
        }
    }
    const double z0 = (c.innerWidth - B) / 2.0 + c.P;
    out.Rect(kRoof, x, z0 + B, W, z0);
    out.Rect(kRoof, x, z0, W, z0 - M);
    out.Rect(kRoof, x, z0 + B + M, W, z0 + B);
    // The blades belong to this section, while the frame and closing lines above were written
    // under section number -1.
    out.SetSectionNo(p);
    const double half = W / 2.0;
    // Whole blades only, each half the depth wide: B 1000 and W 300 give 6. A depth of zero would
    // divide by zero, so it draws none.
    const int blades = half > 0.0 ? static_cast<int>(B / half) : 0;
    for (int i = 0; i < blades; ++i) {
        const double ya = z0 + i * half;
        const double yb = z0 + (i + 1) * half;
        // The two strokes start near the front and back edges and meet in a point: for W 300 they
        // run from x + 10 and x + 285 to x + 160.
        out.Line(kRoof, x + kBladeStart, ya, x + kBladeStart + half, yb);
        out.Line(kRoof, x + W - kBladeEnd, ya, x + kBladeStart + half, yb);
    }
}
