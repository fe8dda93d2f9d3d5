#include "production/export3d/SectionComponents.h"

#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDutyPoint.h"
#include "sections/fans/HousedFanDrawing.h"
#include "sections/fans/PlugFanDrawing.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/HumidifierSeparator.h"
#include "sections/humidifiers/PackDrawing.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/CFiltri.h"
#include "sections/misc/CGiunzioneSect.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/misc/MixingBoxEntities.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Shape = ComponentPart::Shape;

const QColor kCopper(196, 120, 64);
const QColor kSteel(150, 155, 160);
const QColor kFanBlue(40, 80, 150);
const QColor kMotorGrey(70, 75, 80);
const QColor kFilterWhite(235, 235, 225);
const QColor kBaffleGrey(190, 190, 180);
const QColor kPackBlue(120, 170, 200);
const QColor kRubber(30, 30, 30);

// The spray humidifier's water ramps, as the demo range builds them (demo data).
constexpr double kRampDiameter = 40.0;   // mm

// A length as the part names write it: whole millimetres.
QString Mm(double value) { return QString::number(std::lround(value)); }

// Where a part of `size` stands along or across a slot of `room`: centred, never before 0.
double Centred(double room, double size) { return std::max(0.0, (room - size) / 2.0); }

ComponentPart Part(const char* code, QString name, QColor colour, Shape shape, std::array<double, 3> size,
                   std::array<double, 3> at)
{
    ComponentPart p;
    p.code = QString::fromLatin1(code);
    p.name = std::move(name);
    p.colour = colour;
    p.shape = shape;
    p.size = size;
    p.at = at;
    return p;
}

// The coil's tube pack: depth along the unit, finned height up, finned length across; its two
// headers, upright on the connection side (wall 2 side, z = 0), when not simplified.
bool AddCoil(const CBatteriaSect& coil, double height, double width, bool simplified, std::vector<ComponentPart>& parts)
{
    const CoilProductData& product = coil.Product();
    const bool electric = dynamic_cast<const CBatteriaElettricaSect*>(&coil) != nullptr;
    // an electric heater: its heater face (the row's width and height) at the heater's depth
    const double base = electric ? coil.Row().BASE : product.LunghezzaAlettata;
    const double alt = electric ? coil.Row().ALT : product.AltezzaAlettata;
    const double depth = electric ? CBatteriaElettricaSect::kDepth : product.ProfonditaPacco;
    if (base <= 0.0 || alt <= 0.0 || depth <= 0.0)
        return false;
    const double first = electric ? 0.0 : coil.GetConnectionDiameter(true).value_or(0.0);
    const double second = electric ? 0.0 : coil.GetConnectionDiameter(false).value_or(first);
    const char* code = electric ? "BATTERIAEL" : "BATTERIA";
    const double x = std::clamp(coil.GetComponentOffset(), 0.0, std::max(0.0, coil.GetLength() - depth));
    const double y = Centred(height, alt);
    const double z = Centred(width, base);
    parts.push_back(Part(code, QStringLiteral("%1_%2X%3X%4-%5-%6").arg(QLatin1String(code), Mm(base), Mm(alt), Mm(depth), Mm(first), Mm(second)),
                         kCopper, Shape::Box, {depth, alt, base}, {x, y, z}));
    if (simplified || electric)
        return true;
    // the inlet header at the pack's front, the outlet header at its back
    const std::pair<double, double> headers[] = {{first, x}, {second, x + depth - second}};
    for (const auto& [d, hx] : headers) {
        if (d > 0.0)
            parts.push_back(Part("COLLETTORE", QStringLiteral("COLLETTORE_%1X%2").arg(Mm(d), Mm(alt)), kCopper, Shape::RoundUp,
                                 {d, alt, d}, {hx, y, std::max(0.0, z - d)}));
    }
    return true;
}

// How the fan group stands on the floor, with the sizes its production drawing takes: the two
// base profiles across the unit under the fan's ends and the motor supports over the mounts
// (fan-group parts with a length), the anti-vibration mounts on the profiles at the fan's two
// sides (round fan-group parts). An EC or "GR" fan has no mounts, a high base frame of the unit's larger
// sizes no base profiles.
struct FanBase
{
    double mountHeight = 0.0;
    double mountWidth = 0.0;     // the mount's offset: its diameter along and across
    double profileHeight = 0.0;
    double profileWidth = 0.0;   // the motor support's width: the profile's along the unit
    double supportHeight = 0.0;
    int mountType = 0;           // accessory 217, 0 when not chosen
    bool mounts = false;
    bool profiles = false;

    // The fan's underside above the floor.
    double Lift() const { return (profiles ? profileHeight : 0.0) + (mounts ? mountHeight : 0.0) + supportHeight; }
};

template <typename Values>
FanBase FanBaseOf(const Values& v, int supportHeight)
{
    FanBase base;
    base.mounts = !v.gr && !v.ec && v.mountHeight > 0 && v.mountOffset > 0;
    base.profiles = base.mounts && !v.baseFrameCarriesProfiles && v.profileHeight > 0 && v.supportWidth > 0;
    base.mountHeight = v.mountHeight;
    base.mountWidth = v.mountOffset;
    base.profileHeight = v.profileHeight;
    base.profileWidth = v.supportWidth;
    base.supportHeight = base.mounts ? std::max(0, supportHeight) : 0.0;
    base.mountType = std::max(0, v.mountType);
    return base;
}

FanBase FanBaseOf(const CVentMandata& fan)
{
    if (!fan.GetUnitGeometry() || !fan.GetChosenFan())
        return {};
    if (fan.GetFanType() == FanDutyPoint::kPlugFan)
        return FanBaseOf(fan.PlugDrawingValues(0.0), 0);
    const HousedFanDrawing::Values v = fan.HousedDrawingValues(0.0);
    return FanBaseOf(v, v.supportHeight);
}

// The base profiles and mounts under a fan of `length` x `width` mm standing at (x, z).
void AddFanBase(const FanBase& base, double x, double z, double length, double width, bool simplified,
                std::vector<ComponentPart>& parts)
{
    if (!base.mounts)
        return;
    const double q = base.profileWidth;
    const double r = base.mountWidth;
    const std::array<double, 2> ends{x, x + std::max(0.0, length - (base.profiles ? q : r))};
    for (const double at : ends) {
        double centre = at + r / 2.0;
        if (base.profiles) {
            const QString name = QStringLiteral("%1_%2X%3").arg(PlugFanDrawing::BaseProfileName(qRound(base.profileHeight)), Mm(width), Mm(q));
            parts.push_back(Part("OMEGABASV", name, kSteel, Shape::Box, {q, base.profileHeight, width}, {at, 0.0, z}));
            centre = at + q / 2.0;
        }
        const double y = base.profiles ? base.profileHeight : 0.0;
        const QString mount = QStringLiteral("AMM_%1X%2D%3").arg(Mm(base.mountHeight), Mm(r)).arg(base.mountType);
        for (const double side : {z, z + std::max(0.0, width - r)})
            parts.push_back(Part("AMM", mount, kRubber, simplified ? Shape::Box : Shape::RoundUp, {r, base.mountHeight, r},
                                 {centre - r / 2.0, y, side}));
        if (base.supportHeight <= 0.0)
            continue;
        // the motor support across the unit over the two mounts, as wide as the base profile
        const double w = base.profiles ? q : r;
        const QString support = QStringLiteral("CMOT%1X%2_%3X%4")
                                    .arg(Mm(base.supportHeight), Mm(q - HousedFanDrawing::kSupportInset), Mm(width), Mm(w));
        parts.push_back(Part("CMOT", support, kSteel, Shape::Box, {w, base.supportHeight, width},
                             {centre - w / 2.0, y + base.mountHeight, z}));
    }
}

// The fan at its installation sizes in the middle of the section (a housed fan without them:
// its housing along the unit, A, or B where the outlet turns through the roof or the floor, by
// its height and width), on its base profiles and mounts; its round impeller when not
// simplified; a belt drive's motor beside it on its slide rails, on the same base.
bool AddFan(const CVentMandata& fan, double height, double width, bool simplified, std::vector<ComponentPart>& parts)
{
    const std::optional<FanCandidate>& chosen = fan.GetChosenFan();
    if (!chosen || chosen->width <= 0 || chosen->height <= 0)
        return false;
    const bool turned = HousedFanDrawing::IsTopOrBottom(fan.GetAccessoryValue(CVentMandata::kOutletAccessory));
    const int housing = turned ? chosen->housingB : chosen->housingA;
    const double length = chosen->length > 0 ? chosen->length : housing;
    if (length <= 0)
        return false;
    const double x = Centred(fan.GetLength(), length);
    const double z = Centred(width, chosen->width);
    const FanBase base = FanBaseOf(fan);
    AddFanBase(base, x, z, length, chosen->width, simplified, parts);
    // on its base, as far as the slot's height leaves room
    const double lift = std::min(base.Lift(), std::max(0.0, height - chosen->height));
    const QString name = QStringLiteral("VENT_%1").arg(chosen->designation.simplified().replace(QLatin1Char(' '), QLatin1Char('_')));
    const bool round = !simplified && chosen->diameter > 0;
    const double d = round ? std::min<double>(chosen->diameter, std::min<double>(chosen->width, chosen->height)) : 0.0;
    parts.push_back(round ? Part("VENT", name, kFanBlue, Shape::RoundAlongX, {length, d, d},
                                 {x, lift + Centred(chosen->height, d), z + Centred(chosen->width, d)})
                          : Part("VENT", name, kFanBlue, Shape::Box, {length, static_cast<double>(chosen->height),
                                                                     static_cast<double>(chosen->width)}, {x, lift, z}));
    const std::optional<FanMotor>& motor = fan.GetMotor();
    if (!chosen->beltDriven || !motor || motor->axisHeight <= 0)
        return true;
    // the motor's frame by its shaft height: twice as high and as wide, three times as long
    const double a = motor->axisHeight;
    const std::array<double, 3> size{3.0 * a, 2.0 * a, 2.0 * a};
    const double mz = std::max(0.0, std::min(width - size[2], z + chosen->width));
    const bool rails = motor->railBase > 0 && motor->railHeight > 0 && motor->railLength > 0;
    const double railHeight = rails ? motor->railHeight : 0.0;
    const double motorLift = std::min(base.Lift(), std::max(0.0, height - size[1] - railHeight));
    parts.push_back(Part("MOTORE", QStringLiteral("MOTORE_%1").arg(motor->id), kMotorGrey, simplified ? Shape::Box : Shape::RoundAlongX,
                         size, {x, motorLift + railHeight, mz}));
    if (!rails)
        return true;
    // its slide rails under it: their base along the unit, their length across it
    const std::array<double, 3> slide{double(motor->railBase), double(motor->railHeight), double(motor->railLength)};
    parts.push_back(Part("SLITTA", QStringLiteral("SLITTA_%1").arg(motor->railLength), kSteel, Shape::Box, slide,
                         {x + Centred(size[0], slide[0]), motorLift, std::clamp(mz + (size[2] - slide[2]) / 2.0, 0.0, std::max(0.0, width - slide[2]))}));
    return true;
}

// The plate pack: plate side s, turned by 45° about the axis across the unit, as long as the
// exchanger across the unit, about the middle of its pack's part of the section.
bool AddPlate(const CRecupStaticoSect& plate, double height, double width, bool simplified, std::vector<ComponentPart>& parts)
{
    const PlateExchangerSolution& pack = plate.GetWinterResult();
    if (pack.rALTEZZA <= 0 || pack.rLUNGHEZZA <= 0)
        return false;
    const double diagonal = pack.rALTEZZA * std::numbers::sqrt2;
    const double across = pack.rLUNGHEZZA;
    parts.push_back(Part("PIASTRE", QStringLiteral("PIASTRE_%1X%2").arg(Mm(across), Mm(pack.rALTEZZA)), kSteel,
                         simplified ? Shape::Box : Shape::TurnedSquare, {diagonal, diagonal, across},
                         {std::max(0.0, plate.PackMiddle() - diagonal / 2.0), Centred(height, diagonal), Centred(width, across)}));
    return true;
}

bool AddWheel(const CRecupRotativoSect& wheel, double height, double width, bool simplified, std::vector<ComponentPart>& parts)
{
    const WheelSolution& w = wheel.GetWinterResult();
    if (w.WheelDiameter <= 0.0 || w.WheelDepth <= 0.0)
        return false;
    const double d = w.WheelDiameter;
    parts.push_back(Part("RUOTA", QStringLiteral("RUOTA_%1X%2").arg(Mm(d), Mm(w.WheelDepth)), kSteel,
                         simplified ? Shape::Box : Shape::RoundAlongX, {w.WheelDepth, d, d},
                         {Centred(wheel.GetLength(), w.WheelDepth), Centred(height, d), Centred(width, d)}));
    return true;
}

// One stage of a filter bank: the bank's width across, its height up, its cells' depth along
// the unit; the part's name carries the frame depth (0 for cells without a frame).
ComponentPart FilterStage(const RigaFiltro& cells, double bankWidth, double bankHeight, double x, double height, double width)
{
    const double depth = cells.cellDepth;
    const double frame = std::max(0, cells.frameDepth);
    return Part("FILTRI", QStringLiteral("FILTRI_%1X%2X%3-%4").arg(Mm(bankWidth), Mm(bankHeight), Mm(depth), Mm(frame)), kFilterWhite,
                Shape::Box, {depth, bankHeight, bankWidth}, {x, Centred(height, bankHeight), Centred(width, bankWidth)});
}

// The filter's cell bank by its arranged size: the prefilter stage, when the kind has one, in
// front of the main stage; the stages together in the middle of the section.
bool AddFilter(const CFiltri& filter, double height, double width, std::vector<ComponentPart>& parts)
{
    const auto& rows = filter.Rows();
    const RigaFiltro& main = rows[RigaFiltro::kMainRow];
    const RigaFiltro& front = rows[RigaFiltro::kMainRow + RigaFiltro::kPrefilterOffset];
    const double bankWidth = filter.GetBankWidth() * 1000.0;
    const double bankHeight = filter.GetBankHeight() * 1000.0;
    if (!main.InUse() || main.cellDepth <= 0 || bankWidth <= 0.0 || bankHeight <= 0.0)
        return false;
    const bool prefilter = front.InUse() && front.cellDepth > 0;
    const double frontDepth = prefilter ? front.cellDepth : 0.0;
    const double x = Centred(filter.GetLength(), frontDepth + main.cellDepth);
    if (prefilter)
        parts.push_back(FilterStage(front, bankWidth, bankHeight, x, height, width));
    parts.push_back(FilterStage(main, bankWidth, bankHeight, x + frontDepth, height, width));
    return true;
}

// The silencer's baffles at their length along the unit, the part's height and their thickness,
// the pack of baffles and passages in the middle of the slot.
bool AddSilencer(const CSilenziatore& silencer, double height, double width, std::vector<ComponentPart>& parts)
{
    const SilencerBaffles pack = silencer.CalcBaffles();
    const double length = silencer.GetBaffleLength();
    const double h = std::min(pack.height, height);
    if (pack.count <= 0 || length <= 0.0 || h <= 0.0)
        return false;
    const double across = pack.count * pack.thickness + (pack.count - 1) * pack.passage;
    const double z = Centred(width, across);
    const QString name = QStringLiteral("SILENZIATORE_%1X%2X%3").arg(Mm(length), Mm(h), Mm(pack.thickness));
    for (int i = 0; i < pack.count; ++i)
        parts.push_back(Part("SILENZIATORE", name, kBaffleGrey, Shape::Box, {length, h, pack.thickness},
                             {Centred(silencer.GetLength(), length), Centred(height, h), z + i * (pack.thickness + pack.passage)}));
    return true;
}

// The evaporative humidifier's wetted pack at its depth, the part's height and width: on its
// frame, after the component offset where the drawing puts it, across in the middle of the slot.
bool AddPack(const CUmidifPacco& humidifier, double height, double width, std::vector<ComponentPart>& parts)
{
    const IUnitGeometry* unit = humidifier.GetUnitGeometry();
    if (!unit)
        return false;
    const double depth = humidifier.GetPackDepth();
    const double h = std::min(unit->GetPartValue(PartValue::kAlt1, humidifier.GetPosition()), height);
    const double w = std::min(unit->GetPartValue(PartValue::kBase1, humidifier.GetPosition()), width);
    if (h <= 0.0 || w <= 0.0)
        return false;
    const PackDrawing::Values drawn = humidifier.PackDrawingValues(*unit, 0.0);
    const double x = std::clamp(PackDrawing::PackStart(drawn), 0.0, std::max(0.0, humidifier.GetLength() - depth));
    const double y = std::clamp(humidifier.GetComponentDepth(), 0.0, std::max(0.0, height - h));
    parts.push_back(Part("UMIDIFICATORE", QStringLiteral("UMIDIFICATORE_%1X%2X%3").arg(Mm(w), Mm(h), Mm(depth)), kPackBlue,
                         Shape::Box, {depth, h, w}, {x, y, Centred(width, w)}));
    // its droplet separator, when it has one, over the same face behind the pack, as the drawing puts it
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(humidifier.GetKind());
    if (const double d = separator.IsPresent(humidifier) ? separator.Depth(humidifier) : 0.0; d > 0.0)
        parts.push_back(Part("SEPARATORE", QStringLiteral("SEPARATORE_%1X%2X%3").arg(Mm(w), Mm(h), Mm(d)), kSteel, Shape::Box,
                             {d, h, w}, {std::max(0.0, PackDrawing::SeparatorStart(drawn)), y, Centred(width, w)}));
    return true;
}

// The face of the humidifier's part: its inner height and width (Alt1, Base1), in the slot.
std::pair<double, double> PartFace(const CBaseSect& humidifier, double height, double width)
{
    const IUnitGeometry* unit = humidifier.GetUnitGeometry();
    if (!unit)
        return {0.0, 0.0};
    return {std::min(unit->GetPartValue(PartValue::kAlt1, humidifier.GetPosition()), height),
            std::min(unit->GetPartValue(PartValue::kBase1, humidifier.GetPosition()), width)};
}

// The droplet separator of a humidifier over its part's face at the section's end, as the
// drawing puts it; nothing when it has none.
void AddSeparator(const CUmidificatore& humidifier, double height, double width, std::vector<ComponentPart>& parts)
{
    const HumidifierSeparator& separator = HumidifierSeparator::ForKind(humidifier.GetKind());
    const double depth = separator.IsPresent(humidifier) ? separator.Depth(humidifier) : 0.0;
    const auto [h, w] = PartFace(humidifier, height, width);
    if (depth <= 0.0 || h <= 0.0 || w <= 0.0)
        return;
    parts.push_back(Part("SEPARATORE", QStringLiteral("SEPARATORE_%1X%2X%3").arg(Mm(w), Mm(h), Mm(depth)), kSteel, Shape::Box,
                         {depth, h, w}, {std::max(0.0, humidifier.GetSeparatorPosition()), Centred(height, h), Centred(width, w)}));
}

// The steam humidifier's distributor: each lance across the part from the connection side at
// its height, its head where the drawing puts it; then its separator.
bool AddSteam(const CUmidifVapore& steam, double height, double width, bool simplified, std::vector<ComponentPart>& parts)
{
    const std::optional<SteamLanceDrawing::Values> distributor = steam.Distributor();
    if (!distributor || distributor->lances.empty())
        return false;
    const double d = SteamLanceDrawing::kDiameter;
    // the side view measures from the casing's floor, one panel below the slot's
    const double floor = distributor->halfPanel / 2.0;
    for (const SteamLanceDrawing::Lance& lance : distributor->lances) {
        const double length = std::min(lance.length, width);
        if (length <= 0.0)
            continue;
        const double x = std::clamp(lance.x - d / 2.0, 0.0, std::max(0.0, steam.GetLength() - d));
        const double y = std::clamp(lance.y - floor - d / 2.0, 0.0, std::max(0.0, height - d));
        const double z = distributor->nearSide ? 0.0 : width - length;
        parts.push_back(Part("LANCIA", QStringLiteral("LANCIA_%1X%2").arg(Mm(length), Mm(d)), kSteel,
                             simplified ? Shape::Box : Shape::RoundAcross, {d, d, length}, {x, y, z}));
    }
    AddSeparator(steam, height, width, parts);
    return true;
}

// The spray humidifier's water ramps, upright over the part's height and spread evenly across
// its width in the middle of the chamber before the separator; then its separator.
bool AddSpray(const CUmidifUgelli& spray, double height, double width, bool simplified, std::vector<ComponentPart>& parts)
{
    const auto [h, w] = PartFace(spray, height, width);
    if (spray.GetRampCount() <= 0 || h <= 0.0 || w <= 0.0)
        return false;
    const bool separated = HumidifierSeparator::ForKind(spray.GetKind()).IsPresent(spray);
    const double before = separated ? spray.GetSeparatorPosition() : spray.GetLength();
    const double d = kRampDiameter;
    const double pitch = w / spray.GetRampCount();
    const double x = Centred(before, d);
    for (int i = 0; i < spray.GetRampCount(); ++i)
        parts.push_back(Part("RAMPA", QStringLiteral("RAMPA_%1X%2").arg(Mm(h), Mm(d)), kSteel, simplified ? Shape::Box : Shape::RoundUp,
                             {d, h, d}, {x, Centred(height, h), Centred(width, w) + pitch * i + (pitch - d) / 2.0}));
    AddSeparator(spray, height, width, parts);
    return true;
}

// The junction's flexible joint: the section's length along the unit over the slot's face.
bool AddJoint(const CGiunzioneSect& joint, double height, double width, std::vector<ComponentPart>& parts)
{
    const double length = joint.GetLength();
    if (length <= 0.0 || height <= 0.0 || width <= 0.0)
        return false;
    const IUnitGeometry* unit = joint.GetUnitGeometry();
    parts.push_back(Part("GIUNTO", QStringLiteral("GIUNTO_%1X%2x%3x%4").arg(Mm(width), Mm(height), Mm(length)).arg(unit ? unit->GetSerie() : 0),
                         kRubber, Shape::Box, {length, height, width}, {0.0, 0.0, 0.0}));
    return true;
}

// The dampers of a plate exchanger that are fitted, each at its record's width across the unit
// and height, the unit's damper depth deep: the exhaust damper at the section's start and the
// outdoor damper at its end, on the roof of the section (`roof` mm above the slot's floor) or in
// its end face (the exhaust under the partition, the outdoor under the roof), the recirculation
// damper in the partition over the slot, at the start, the end or over the pack.
void AddPlateDampers(const CRecupStaticoSect& plate, double height, double width, double roof, std::vector<ComponentPart>& parts)
{
    using namespace RecoveryDamperCodes;
    const IUnitGeometry* unit = plate.GetUnitGeometry();
    if (!unit)
        return;
    const double depth = unit->GetDamperSettings().depth;
    const double length = plate.GetLength();
    for (const auto which : {CRecuperatoreSect::kExhaustDamper, CRecuperatoreSect::kOutdoorDamper, CRecuperatoreSect::kRecirculationDamper}) {
        const CSerrandeSect& damper = plate.GetDamper(which);
        const double w = std::min(damper.Width(), width);
        const double h = damper.Height();
        if (!damper.IsFitted() || damper.Record().m_nCount <= 0 || w <= 0.0 || h <= 0.0 || depth <= 0.0)
            continue;
        const QString name = QStringLiteral("SERRANDA_%1X%2X%3").arg(Mm(w), Mm(h), Mm(depth));
        const double z = Centred(width, w);
        const bool atStart = which == CRecuperatoreSect::kExhaustDamper;
        if (which == CRecuperatoreSect::kRecirculationDamper) {
            const int a = damper.GetAccessoryValue(kRecirculationAccessory);
            const double x = a == kRecirculationAtStart ? 0.0 : a == kRecirculationAtEnd ? length - h : Centred(length, h);
            parts.push_back(Part("SERRANDA", name, kSteel, Shape::Box, {h, depth, w}, {std::max(0.0, x), std::max(0.0, height - depth), z}));
        } else if (damper.GetAccessoryValue(kPositionAccessory) == kTopPosition) {
            parts.push_back(Part("SERRANDA", name, kSteel, Shape::Box, {h, depth, w},
                                 {atStart ? 0.0 : std::max(0.0, length - h), std::max(0.0, roof - depth), z}));
        } else {
            const double top = atStart ? height : roof;
            parts.push_back(Part("SERRANDA", name, kSteel, Shape::Box, {depth, h, w},
                                 {atStart ? 0.0 : std::max(0.0, length - depth), std::max(0.0, top - h), z}));
        }
    }
}

// One damper of a mixing box on the wall its location names: in the end face at the section's
// start (blades across the unit), on the roof, or in the side wall at z = 0.
void AddDamper(const CBaseSect& damper, int location, double length, double height, double width,
               std::vector<ComponentPart>& parts)
{
    const PanelDivisionInfo& info = damper.GetPanelDivision();
    const double l = info.m_dFirstSize;
    const double h = info.m_dSecondSize;
    if (l <= 0.0 || h <= 0.0)
        return;
    const double c = SectionComponents::kDamperCasing;
    const QString name = QStringLiteral("SERRANDA_%1X%2X%3").arg(Mm(l), Mm(h), Mm(c));
    switch (MixingBoxEntities::FaceOf(location)) {
    case MixingBoxEntities::Face::Roof:
        parts.push_back(Part("SERRANDA", name, kSteel, Shape::Box, {h, c, l}, {Centred(length, h), std::max(0.0, height - c), Centred(width, l)}));
        break;
    case MixingBoxEntities::Face::SideWall:
        parts.push_back(Part("SERRANDA", name, kSteel, Shape::Box, {l, h, c}, {Centred(length, l), Centred(height, h), 0.0}));
        break;
    case MixingBoxEntities::Face::EndFace:
        parts.push_back(Part("SERRANDA", name, kSteel, Shape::Box, {c, h, l}, {0.0, Centred(height, h), Centred(width, l)}));
        break;
    }
}

bool AddDampers(const CCamereMiscela& box, double height, double width, std::vector<ComponentPart>& parts)
{
    // where each damper lies, as the drawing places it (MixingBoxEntities): the box's own by its
    // location accessory, the return part's only in a three-damper box (else in the end face),
    // the exhaust part's by its own
    constexpr int kEndFace = -1;
    const size_t before = parts.size();
    const int own = box.GetAccessoryValue(box.GetKind() == kMixingBox3 ? CCamereMiscela::kThreeBoxLocationAccessory
                                                                       : CCamereMiscela::kLocationAccessory);
    AddDamper(box, own, box.GetLength(), height, width, parts);
    if (const CCamereMiscela* ret = box.GetReturnDamper()) {
        const int location = ret->GetKind() == kMixingBox3 ? ret->GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory) : kEndFace;
        AddDamper(*ret, location, box.GetLength(), height, width, parts);
    }
    if (const CCamereMiscela* exhaust = box.GetExhaustDamper())
        AddDamper(*exhaust, exhaust->GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory), box.GetLength(), height,
                  width, parts);
    return parts.size() > before;
}

} // namespace

namespace SectionComponents {

std::vector<ComponentPart> Of(const CBaseSect& section, double height, double width, bool simplified, double roof)
{
    std::vector<ComponentPart> parts;
    bool own = false;
    if (const auto* coil = dynamic_cast<const CBatteriaSect*>(&section))
        own = AddCoil(*coil, height, width, simplified, parts);
    else if (const auto* fan = dynamic_cast<const CVentMandata*>(&section))
        own = AddFan(*fan, height, width, simplified, parts);
    else if (const auto* plate = dynamic_cast<const CRecupStaticoSect*>(&section)) {
        own = AddPlate(*plate, height, width, simplified, parts);
        AddPlateDampers(*plate, height, width, std::max(roof, height), parts);
    }
    else if (const auto* wheel = dynamic_cast<const CRecupRotativoSect*>(&section))
        own = AddWheel(*wheel, height, width, simplified, parts);
    else if (const auto* box = dynamic_cast<const CCamereMiscela*>(&section))
        own = AddDampers(*box, height, width, parts);
    else if (const auto* filter = dynamic_cast<const CFiltri*>(&section))
        own = AddFilter(*filter, height, width, parts);
    else if (const auto* silencer = dynamic_cast<const CSilenziatore*>(&section))
        own = AddSilencer(*silencer, height, width, parts);
    else if (const auto* pack = dynamic_cast<const CUmidifPacco*>(&section))
        own = AddPack(*pack, height, width, parts);
    else if (const auto* steam = dynamic_cast<const CUmidifVapore*>(&section))
        own = AddSteam(*steam, height, width, simplified, parts);
    else if (const auto* spray = dynamic_cast<const CUmidifUgelli*>(&section))
        own = AddSpray(*spray, height, width, simplified, parts);
    else if (const auto* joint = dynamic_cast<const CGiunzioneSect*>(&section))
        own = AddJoint(*joint, height, width, parts);
    if (own)
        return parts;
    parts = ComponentParts::Of(section.GetKind(), section.GetLength(), height, width);
    if (simplified) {
        for (ComponentPart& p : parts)
            p.shape = Shape::Box;
    }
    return parts;
}

} // namespace SectionComponents
