/*
 * Offers the plate packs that fit the unit and turns the chosen one into the section's length,
 * heights, casing pieces and drawing. MakeRequest joins the inputs, imposed sizes and free space
 * into an engine request; RunEngine keeps the corrected solutions in m_solutions, and TakeSolution
 * copies one of them by index into m_winter, so a run must come before a choice. Lengths, heights,
 * print figures and drawings then read m_winter, several of them guarded by m_bCalculated. The
 * recirculation damper's arrangement and height run through the code: they limit the pack,
 * lengthen the section, decide where it is split and move the pack inside it.
 */
#include "sections/recovery/CRecupStaticoSect.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "makers/recovery/RecoveryAir.h"
#include "makers/recovery/RecoveryStatus.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/DbRow.h"
#include "platform/NumberUtil.h"
#include "platform/Profile.h"
#include "platform/RowBinding.h"
#include "platform/TextUtil.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DamperDimensions.h"
#include "sections/core/DamperFrameEntities.h"
#include "sections/core/DrainPanOutline.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryPriceSlots.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "sections/recovery/PlateDescriptionCodes.h"
#include "sections/recovery/PlateDamperDrawing.h"
#include "sections/recovery/PlateSizeClassCorrection.h"
#include "sections/core/UnitSizeClass.h"
#include "sections/recovery/PlatePackDrawing.h"
#include "sections/recovery/RecoveryCasing.h"
#include "sections/recovery/RecoveryFilterBanks.h"
#include "sections/recovery/RecoveryPictureOverlays.h"
#include "sections/recovery/RecoveryRequestStreams.h"

#include <QDebug>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kWidthAllowance = 120.0;     // mm of the outer width the pack casing does not take
// The pack's half diagonal in one part: the part's height and half the partition, less the
// clearance at the pack's corner. The side offered to the engine is that free height × 2 / 1.4142,
// to the nearest 10 mm, plus 50 mm.
constexpr double kCornerClearance = 100.0;    // mm
constexpr double kHalfDiagonalRatio = 1.4142;
constexpr double kSideAllowance = 50.0;       // mm
constexpr double kLowestCheckHumidity = 1.0;  // %: the plate engine takes no drier summer check air
constexpr int kEcodesignType = 5;
constexpr int kUserType = 2;
constexpr int kUserEfficiencyType = kUserType;   // stored rows without a type
// The reference height of the pack's casing.
constexpr double kSmallStreamShare = 0.66;     // streams at most this share of the supply flow
constexpr double kTallSupplyPart = 1260.0;     // mm; a taller supply part is lowered by 305 mm
constexpr double kTallLowering = 305.0;
constexpr double kLowering = 152.5;
constexpr int kSizeNotLowered = 2;             // the one catalogue size never lowered
constexpr double kPackClearance = 100.0;       // mm above the pack's half diagonal
constexpr double kCasingDiagonal = 1.414;
constexpr int kNoFirstLevel = -1;
constexpr double kTallReturnPart = 1260.0;     // mm; over a taller return part the casing is not lowered
// The length before the module split.
constexpr double kLongestUnsplit = 2400.0;     // mm
constexpr double kTallestUnsplit = 2600.0;     // mm of section height
constexpr double kDamperSplitAllowance = 100.0;
// The narrowest parts a split section keeps its casing pieces after the split in.
constexpr double kNarrowestSplitPart = 2300.0;         // mm: the section's own part
constexpr double kNarrowestSplitSupplyPart = 2135.0;   // mm: the supply part
// The casing piece of a split pack on the other line, after the split.
constexpr int kPieceAfterSplit = 3;

} // namespace

CRecupStaticoSect::CRecupStaticoSect(ISectionUnit* unit) : CRecuperatoreSect(unit, kPlateRecovery)
{
    ApplyKind(kPlateRecovery);
    // MakeRequest sends RENDIMENTO as the minimum efficiency of a selection that is not an
    // Ecodesign one, so it needs a usable value before a row is loaded or the user enters one.
    m_inputs.RENDIMENTO = kDefaultMinEfficiency;
}

// Twice the free height is the pack's whole diagonal, and the diagonal over 1.4142 is its side. A
// free height of 1000 mm gives 1414.2, rounded to 1410, and with the allowance 1460 mm.
double CRecupStaticoSect::SideLimit(double freeHeight)
{
    return RoundTo(0, freeHeight / kHalfDiagonalRatio * 2.0 / 10.0) * 10.0 + kSideAllowance;
}

// Two accessory values count as a by-pass. The answer acts in three places that must agree: the
// request's by-pass type, the width taken off an imposed length, and the smallest pack ChoiceOf
// lists.
bool CRecupStaticoSect::HasBypass() const
{
    const int v = GetAccessoryValue(kBypassAccessory);
    return v == kBypassValue || v == kBypassValue2;
}

// The request for the section as it stands. RunEngine uses the other overload with the inputs and
// sizes of the selection, so that trial values are rated without being written into the section
// first.
PlateExchangerRequest CRecupStaticoSect::MakeRequest() const { return MakeRequest(m_inputs, GetImposedSizes()); }

// Builds the engine's question. The two sizes carry their meaning in the sign: a positive size is
// imposed, a negative one is the largest the unit has room for. Without a unit geometry a size
// that is not imposed keeps the request's own default.
PlateExchangerRequest CRecupStaticoSect::MakeRequest(const RecoveryInputs& in, const std::vector<RecoveryImposedSize>& imposed) const
{
    PlateExchangerRequest r;
    const double pressure = SitePressure();
    const double factor = RecoveryAir::StandardDensityFactor(pressure);
    // The density factor is taken from the pressure as SitePressure gives it, while the request
    // carries a hundredth of that figure; mixing the two would scale the flows or the pressure by
    // 100.
    r.AtmosphericPressure = pressure / 100.0;
    r.PlateOption = GetAccessoryValue(kPlateAccessory) == kCoatedPlates ? 2 : 1;
    r.MaxPressureDrop = in.DPIMPOSTATA;
    const bool ecodesign = in.TIPOREND == kEcodesignType;
    // Any type other than Ecodesign is sent as the user type with the user's own minimum. An
    // Ecodesign selection ignores RENDIMENTO and takes the fixed minimum.
    r.EfficiencyType = ecodesign ? kEcodesignType : kUserType;
    r.MinEfficiency = ecodesign ? RecoverySelection::kEcodesignMinimum : in.RENDIMENTO;
    FillRecoveryStreams(r, in, factor, kLowestCheckHumidity);
    // The sizes are read by position, length first and side second, as GetImposedSizes returns
    // them. A list of another length counts as nothing imposed.
    const RecoveryImposedSize length = imposed.size() == 2 ? imposed[0] : RecoveryImposedSize{};
    const RecoveryImposedSize side = imposed.size() == 2 ? imposed[1] : RecoveryImposedSize{};
    // An imposed side of 800 is sent as 800; with nothing imposed and a free height of 1000 mm the
    // field holds -1460. A side marked as fixed but with size 0 is treated as free.
    if (side.fixed && side.size > 0)
        r.PlateSide = side.size;
    else if (m_pUnitGeometry)
        r.PlateSide = -SideLimit(FreeHeight());
    // The imposed length holds the pack and its by-pass; the engine is asked for the pack.
    const int bypass = HasBypass() ? LARGHBYPASS : 0;
    // LARGHBYPASS comes from the pack last taken or loaded. An imposed length of 1500 with a
    // by-pass of 200 asks for a pack of 1300; a length that the by-pass uses up completely falls
    // back to the free width.
    if (length.fixed && length.size - bypass > 0)
        r.PlateLength = length.size - bypass;
    else if (m_pUnitGeometry)
        r.PlateLength = -FreeLength();
    r.BypassType = HasBypass() ? 2 : 0;
    r.AccessoryFlag284 = GetAccessoryValue(kPackOptionAccessory) == kPackOnTrayFrame ? 1 : 0;
    return r;
}

// Needs a unit geometry; MakeRequest tests for it before calling. With a supply part of 900 mm, a
// return part of 800 and a double panel of 100 the result is 800 + 50 - 100 = 750 mm, and a fitted
// end-face damper 310 mm high brings it down to 440.
double CRecupStaticoSect::FreeHeight() const
{
    // The turned pack stands over both parts with its centre on the partition between them (in
    // either layout), so each half of its diagonal stands in one part: the lower part bounds it.
    const double supply = m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart);
    // An outer height of 0 means that the unit has no return part. The supply height then stands
    // for both halves; taking the missing part's height into the minimum would leave no room for a
    // pack.
    const bool returnPart = m_pUnitGeometry->GetOuterHeight(PartValue::kReturnPart) > 0.0;
    const double other = returnPart ? m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kReturnPart) : supply;
    const double partition = SeriesConstants::DoublePanelThickness(m_pUnitGeometry->GetPanelThicknessCode()) / 2.0;
    return std::min(supply, other) + partition - kCornerClearance - FittedRecirculationHeight();
}

// A recirculation damper fitted in the end face of a unit in line (314) stands between the
// casing and the pack's corner in each part: the pack's half diagonal gives up its height there.
// An unsized damper (height 0) takes nothing yet.
double CRecupStaticoSect::FittedRecirculationHeight() const
{
    using namespace RecoveryDamperCodes;
    const CSerrandeSect& recirculation = GetDamper(kRecirculationDamper);
    // A stacked unit gives up nothing here, whatever the damper's height, because only a unit in
    // line has the damper standing at the pack's corner.
    if (m_pUnitGeometry->IsStacked() || !recirculation.Has(kRecirculationAccessory, kRecirculationFitted))
        return 0.0;
    return recirculation.Height();
}

// Needs a unit geometry, like FreeHeight. A supply part 1600 mm wide offers 1480 mm; an upright
// pack over a return part of 1400 mm gets 1280. In the layout across the unit the return part's
// width is not looked at.
double CRecupStaticoSect::FreeLength() const
{
    // Across the unit the pack runs the casing's width; an upright pack stands in both stacked
    // parts, so a narrower return part bounds it.
    const double supply = m_pUnitGeometry->GetOuterWidth(PartValue::kSupplyPart);
    const bool returnPart = m_pUnitGeometry->GetPartValue(PartValue::kBase, PartValue::kReturnPart) > 0.0;
    const double width = IsUpright() && returnPart ? std::min(supply, m_pUnitGeometry->GetOuterWidth(PartValue::kReturnPart)) : supply;
    return width - kWidthAllowance;
}

// Turns an engine solution into a row for the selection list; ChosenSummary uses it too, so the
// list and the summary of the chosen pack show the same figures. The index is the solution's place
// in m_solutions, which TakeSolution expects back.
RecoveryChoice CRecupStaticoSect::ChoiceOf(const PlateExchangerSolution& s, int index) const
{
    RecoveryChoice c;
    c.engineIndex = index;
    c.model = s.rCODICE;
    c.price = s.rPREZZO;
    c.weight = s.rPESO;
    c.size = s.rALTEZZA;
    c.length = s.rLUNGHEZZA;
    c.efficiency = s.rRAPPTEMP;
    // The second efficiency figure stands in when the first is not positive.
    // GetEcodesignEfficiency follows the same rule, and the two must change together.
    c.ecodesign = s.EcoEfficiency > 0.0 ? s.EcoEfficiency : s.EcoEfficiencyAlt;
    c.supplyDrop = s.rDPESTERNA;
    c.exhaustDrop = s.rDPESPULSA;
    c.supplyOutlet = s.rTESTERNA;
    c.power = s.rPOTENZA;
    // A row stays in the selection even when it is not listed. It is listed when it has a price
    // and at least one piece and, with a by-pass, when its side reaches kSmallestBypassPack.
    c.listed = s.rPREZZO > 0.0 && !(HasBypass() && s.rALTEZZA < kSmallestBypassPack) && s.PieceCount > 0;
    return c;
}

// Runs the engine, keeps its solutions and fills the selection's rows. A failed run ends with a
// message before m_solutions is replaced and adds no rows. Nothing of the chosen pack changes
// here; that is left to TakeSolution.
void CRecupStaticoSect::RunEngine(RecoverySelection& selection)
{
    if (m_pUnitGeometry)
        m_dReferenceHeight = m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart);
    PlateExchangerRequest request = MakeRequest(selection.inputs, selection.imposed);
    int code = m_engine.Calculate(request);
    const auto& first = m_engine.Solutions();
    // One solution with its pass indicator set is enough to repeat the calculation with SecondPass
    // on the same request. The solutions are copied into m_solutions after the last run, so those
    // of the first are not offered when there was a second.
    const bool again = std::any_of(first.begin(), first.end(), [](const auto& s) { return s.PassIndicator1 != 0; });
    if (code == RecoveryStatus::kPlateOk && again) {
        request.SecondPass = 1;
        code = m_engine.Calculate(request);
    }
    selection.status = code;
    // Both tests are needed: the status may report no failure while the first solution still has
    // no pieces, and then there is nothing to list either.
    if (code > RecoveryStatus::kPlateFailureAbove || m_engine.GetPieceCount(1) == 0) {
        const int textId = RecoveryStatus::PlateTextId(code);
        selection.message = FailureMessage(code, textId);
        return;
    }
    m_solutions = m_engine.Solutions();
    // The correction works on the section's copies and before the rows are made, so that the list,
    // the chosen pack and the saved row carry the same corrected figures. It is built from the
    // final request, with the second pass already marked in it.
    const PlateSizeClassCorrection correction(request, m_pUnit ? m_pUnit->GetSizeClass() : UnitSizeClass::kNone,
                                              m_pUnitGeometry ? m_pUnitGeometry->GetOuterWidth(PartValue::kSupplyPart) : 0.0);
    for (PlateExchangerSolution& s : m_solutions)
        correction.Apply(s);
    for (int i = 0; i < static_cast<int>(m_solutions.size()); ++i)
        selection.rows.push_back(ChoiceOf(m_solutions[i], i));
    selection.notice = LeftOutNotice(selection, HasBypass());
}

// Empty without a by-pass, or when the listed rows are as many as the rows in all. Otherwise the
// notice names the smallest pack side accepted beside a by-pass in place of (V1).
QString CRecupStaticoSect::LeftOutNotice(const RecoverySelection& selection, bool bypass)
{
    if (!bypass || selection.ListedRows().size() == selection.rows.size())
        return QString();
    QString notice = g_Language.GetText(RecoveryTextIds::kTextSmallPacksHidden);
    ReplaceFirst(notice, QStringLiteral("(V1)"), FormatMinDecimals(2, kSmallestBypassPack));
    return notice;
}

// The index counts in the list of the last successful RunEngine. An index outside that list, or a
// call with the list still empty, returns false and leaves the present pack as it is.
bool CRecupStaticoSect::TakeSolution(int engineIndex)
{
    if (engineIndex < 0 || engineIndex >= static_cast<int>(m_solutions.size()))
        return false;
    TakeChosenPack(m_solutions[engineIndex], engineIndex);
    return true;
}

// ALT receives the pack's side and LATO its length, the pairing that GetImposedSizes and
// MakeRequest rely on. Both are overwritten with the sizes of the pack taken, while the flags that
// mark them as imposed stay unchanged. LARGHBYPASS enters the next request with an imposed length.
void CRecupStaticoSect::TakeChosenPack(const PlateExchangerSolution& solution, int engineIndex)
{
    m_winter = solution;
    POS = engineIndex;
    LARGHBYPASS = m_winter.rLUNGHBYPASS;
    ALT = m_winter.rALTEZZA;
    LATO = m_winter.rLUNGHEZZA;
}

std::vector<RecoveryImposedSize> CRecupStaticoSect::GetImposedSizes() const
{
    return {{RecoveryTextIds::kTextPlateLength, LATOEFF != 0, LATO}, {RecoveryTextIds::kTextPlateSide, ALTEFF != 0, ALT}};
}

// The order is that of GetImposedSizes: length, then side. A list with another number of entries
// changes nothing, so sizes meant for another kind of exchanger cannot land in the wrong column.
void CRecupStaticoSect::SetImposedSizes(const std::vector<RecoveryImposedSize>& sizes)
{
    if (sizes.size() != 2)
        return;
    LATOEFF = sizes[0].fixed ? 1 : 0;
    LATO = sizes[0].size;
    ALTEFF = sizes[1].fixed ? 1 : 0;
    ALT = sizes[1].size;
}

// Answers the names that belong to the plate and its dampers, in upper or lower case, and passes
// the rest to the base. The pack's sizes come from m_winter, so they are those of the pack last
// taken or loaded.
std::optional<double> CRecupStaticoSect::GetFormulaVariable(const QString& name) const
{
    constexpr double kSideFiller = 120.0;   // mm: (200 + 20 + 20) / 2 beside every pack
    constexpr double kHalfDiagonal = 0.7071;
    const QString n = name.toUpper();
    const double side = m_winter.rALTEZZA;
    if (n == QLatin1String("TAMPSX"))
        return kSideFiller;
    // Half of what remains of the section's inner height beside half the pack's diagonal. A height
    // of 2000 mm, panels of 100, a clearance of 5 on both sides and a side of 1000 give (2000 -
    // 100 - 10 - 707.1) × 0.5 = 591.45 mm.
    if (n == QLatin1String("TAMPSUP")) {
        if (!m_pUnitGeometry)
            return std::nullopt;
        const double panels = SeriesConstants::DoublePanelThickness(m_pUnitGeometry->GetPanelThicknessCode());
        const double clearance = 2.0 * SeriesConstants::Clearance(m_pUnitGeometry->GetSerie());
        return (GetDimensionByUnitKind() - panels - clearance - side * kHalfDiagonal) * 0.5;
    }
    if (n == QLatin1String("LATOREC"))
        return side;
    if (n == QLatin1String("LUNGREC"))
        return m_winter.rLUNGHEZZA;
    // The four letters choose the damper and are then replaced by ACC, the form in which the
    // damper knows its own variables: ACSE12 is asked of the outdoor damper as ACC12.
    const std::array<std::pair<QLatin1String, Damper>, 3> prefixes{{{QLatin1String("ACSE"), kOutdoorDamper},
                                                                     {QLatin1String("ACSX"), kExhaustDamper},
                                                                     {QLatin1String("ACSR"), kRecirculationDamper}}};
    for (const auto& [prefix, damper] : prefixes) {
        if (n.contains(prefix))
            return GetDamper(damper).GetFormulaVariable(QStringLiteral("ACC") + n.mid(4));
    }
    // The place in this list gives both answers: half of it is the damper's number and an even
    // place means the height. LSERR2 stands at 3, so it is the width of damper 1. The pairs must
    // therefore keep the order of the Damper values.
    const QStringList sizes{QStringLiteral("HSERR1"), QStringLiteral("LSERR1"), QStringLiteral("HSERR2"),
                            QStringLiteral("LSERR2"), QStringLiteral("HSERR3"), QStringLiteral("LSERR3")};
    if (const qsizetype index = sizes.indexOf(n); index >= 0) {
        const CSerrandeSect& d = GetDamper(static_cast<Damper>(index / 2));
        return index % 2 == 0 ? d.Height() : d.Width();
    }
    return CRecuperatoreSect::GetFormulaVariable(name);
}

// The caller's add flag is not used: the section's own row is looked up with false, and the row of
// a lined chamber is then added to it. The lining's row has to come second.
void CRecupStaticoSect::FindTableRow(int key, bool)
{
    CBaseSect::FindTableRow(key, false);
    if (GetAccessoryValue(kLiningAccessory) == kLinedChamber)
        CBaseSect::FindTableRow(kLiningAttenuationRow, true);
}

// The upper line is decided first, whatever the piece. On the other line the piece after a split
// has its own sheet, and the summer check changes the sheet of the remaining pieces only.
QString CRecupStaticoSect::PrintLayout(bool upperLine, int piece) const
{
    if (upperLine)
        return QStringLiteral("RecStatico1.ogl");
    if (piece == kPieceAfterSplit)
        return QStringLiteral("RecStatico2.ogl");
    return PrintsSummerCheck() ? QStringLiteral("RecStaticoVer.ogl") : QStringLiteral("RecStatico.ogl");
}

// Returns blank figures unless a pack is chosen and the inputs ask for the summer check to be
// printed.
RecoverySummerFigures CRecupStaticoSect::SummerFigures() const
{
    if (!m_bCalculated || m_inputs.STAMPAVERIFICA == 0)
        return {};
    const PlateExchangerSolution& w = m_winter;
    return {w.SummerSupplyTemperature, static_cast<double>(w.SummerSupplyHumidity),
            static_cast<double>(w.SummerOutdoorPressureDrop), w.SummerPower, w.SummerTemperatureRatio};
}

void CRecupStaticoSect::ExchangerQuotationRows(SheetGrid& grid, int idValuta) const
{
    const std::vector<priceInfo>& items = m_aPriceItems.Items();
    // The number of packs is the quantity of the exchanger's price item; a price list too short to
    // hold that item counts as one pack. The drops quoted include the extra drops of each air path
    // and not the pack's alone.
    const double pieces = items.size() > RecoveryPriceSlots::kExchanger ? items[RecoveryPriceSlots::kExchanger].Qta : 1.0;
    AddExchangerQuotationRows(grid, idValuta, m_winter.rDPESTERNA + PathExtraDrop(true),
                              m_winter.rDPESPULSA + PathExtraDrop(false), static_cast<int>(pieces));
}

QString CRecupStaticoSect::GetDescriptionValues(int code, const QString& templ) const
{
    // The frost protection, the pack's frame and the chamber's lining print the text of their
    // chosen value.
    const int number = CodeNumber(code, templ);
    // These codes are answered before PlateDescriptionCodes is asked. A code that neither of them
    // answers goes on to the base.
    if (number == kFrostAccessory || number == kPackOptionAccessory || number == kLiningAccessory)
        return GetCodeTextEx(code, templ);
    if (std::optional<QString> value = PlateDescriptionCodes(*this).Value(number))
        return *value;
    return CRecuperatoreSect::GetDescriptionValues(code, templ);
}

int CRecupStaticoSect::TrayMaterial() const
{
    return m_pUnitValues ? static_cast<int>(m_pUnitValues->GetUnitFormulaValue(QStringLiteral("MATBAC"), m_nPosition).value_or(0.0))
                         : 0;
}

int CRecupStaticoSect::UserEfficiencyType() const { return kUserType; }

RecoveryChoice CRecupStaticoSect::ChosenSummary() const
{
    return m_bCalculated ? ChoiceOf(m_winter, POS) : RecoveryChoice();
}

double CRecupStaticoSect::GetEcodesignEfficiency() const
{
    if (!m_bCalculated)
        return 0.0;
    return m_winter.EcoEfficiency > 0.0 ? m_winter.EcoEfficiency : m_winter.EcoEfficiencyAlt;
}

// In the pressure drops the supply side is the outdoor stream through the pack (ESTERNA) and the
// other side the exhaust stream (ESPULSA). The summer and reference drops below keep the same
// pairing.
double CRecupStaticoSect::DesignPressureDrop(bool supply) const { return supply ? m_winter.rDPESTERNA : m_winter.rDPESPULSA; }

double CRecupStaticoSect::SummerPressureDrop(bool supply) const
{
    return supply ? m_winter.SummerOutdoorPressureDrop : m_winter.SummerExhaustPressureDrop;
}

double CRecupStaticoSect::ReferencePressureDrop(bool supply) const
{
    return supply ? m_winter.EcoPressureDropOutdoor : m_winter.EcoPressureDropExhaust;
}

// The engine gives percentages and callers get a fraction: 75 becomes 0.75. Summer uses its own
// ratio when the summer check produced one, otherwise the ratio of the main result.
double CRecupStaticoSect::TemperatureRatio(TreatmentAir::Season season) const
{
    if (season == TreatmentAir::Season::Summer && m_winter.SummerTemperatureRatio > 0.0)
        return m_winter.SummerTemperatureRatio / 100.0;
    return m_winter.rRAPPTEMP / 100.0;
}

// Answers -1 while the catalogue data are not loaded. With a pack chosen the length is worked out
// again at each call and stored in m_dLength, so a changed damper or layout shows without a
// separate update; without a pack the stored length goes to the base as it is.
double CRecupStaticoSect::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (m_bCalculated && m_winter.rALTEZZA > 0)
        m_dLength = PlateSectionLength::Of(LengthInputs());
    return CBaseSect::GetLength();
}

// Collects what PlateSectionLength needs, so that the length rule itself does not depend on the
// section. Without a unit geometry the corner, profile and clearance keep the defaults of Inputs.
PlateSectionLength::Inputs CRecupStaticoSect::LengthInputs() const
{
    using namespace RecoveryDamperCodes;
    const auto damper = [this](Damper which) {
        const CSerrandeSect& d = GetDamper(which);
        return PlateSectionLength::Damper{d.IsFitted(), d.GetAccessoryValue(kPositionAccessory),
                                          d.GetAccessoryValue(kFittedAccessory), d.Height()};
    };
    PlateSectionLength::Inputs in;
    in.side = m_winter.rALTEZZA;
    // Every value other than upright counts as across, including an accessory that is not set.
    in.layout = GetAccessoryValue(kLayoutAccessory) == kLayoutUpright ? kLayoutUpright : kLayoutAcross;
    in.outdoor = damper(kOutdoorDamper);
    in.exhaust = damper(kExhaustDamper);
    const CSerrandeSect& recirculation = GetDamper(kRecirculationDamper);
    in.recirculation = recirculation.GetAccessoryValue(kRecirculationAccessory);
    in.recirculationHeight = recirculation.Height();
    in.damperFrame = m_nDamperCorner1;
    if (m_pUnitGeometry) {
        const int serie = m_pUnitGeometry->GetSerie();
        in.corner = SeriesConstants::CornerSize(serie);
        in.profileWidth = SeriesConstants::PanelProfileWidth(serie);
        in.clearance = SeriesConstants::Clearance(serie);
    }
    in.previous = m_dLength;
    return in;
}

// The length of the first piece of a section longer than 2400 mm; a shorter one is its own first
// piece. Take 3000 mm, profiles of 50, a clearance of 5 and a recirculation damper 610 high, in
// line: at the start the piece is 100 + 10 + 610 = 720 mm, at the end 3000 - 620 - 100 = 2280.
double CRecupStaticoSect::GetLengthBeforeSplit() const
{
    using namespace RecoveryDamperCodes;
    const double length = GetLength();
    if (length <= kLongestUnsplit || !m_pUnitGeometry)
        return length;
    const CSerrandeSect& recirculation = GetDamper(kRecirculationDamper);
    const int arrangement = recirculation.GetAccessoryValue(kRecirculationAccessory);
    const double damperHeight = recirculation.Height();
    // On a stacked unit without recirculation the section is halved only when it is taller than
    // 2600 mm. With a damper, 3000 mm and a height of 610 leave 3000 - 610 - 100 = 2290 mm before
    // the split.
    if (m_pUnitGeometry->IsStacked()) {
        if (arrangement == kNoRecirculation)
            return GetDimensionByUnitKind() > kTallestUnsplit ? length / 2.0 : length;
        return length - damperHeight - kDamperSplitAllowance;
    }
    if (arrangement == kRecirculationAtStart || arrangement == kRecirculationAtEnd) {
        const int serie = m_pUnitGeometry->GetSerie();
        const double profiles = 2.0 * SeriesConstants::PanelProfileWidth(serie);
        const double damper = 2.0 * SeriesConstants::Clearance(serie) + damperHeight;
        return arrangement == kRecirculationAtStart ? profiles + damper : length - damper - profiles;
    }
    // The other arrangements in line split at the unit's longest module. Without a unit, or with a
    // limit that is not positive, the whole length comes back and there is no split.
    const int longest = m_pUnit ? m_pUnit->GetMaxModuleLength() : -1;
    return longest > 0 ? longest : length;
}

// What remains after the first piece and the two profiles at the joint. In the example of 3000 mm
// the damper at the start leaves 3000 - 720 - 100 = 2180 mm and the damper at the end 620. An
// unsplit section would come out negative and is held at 0.
double CRecupStaticoSect::GetLengthAfterSplit() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    const double profiles = 2.0 * SeriesConstants::PanelProfileWidth(m_pUnitGeometry->GetSerie());
    return std::max(GetLength() - GetLengthBeforeSplit() - profiles, 0.0);
}

// A length after the split is not enough: the section's own part and the supply part must both
// reach their least width. PackMiddle and PackStandsAfterSplit depend on this answer, so the pack
// is moved into a piece only when that piece exists.
bool CRecupStaticoSect::KeepsPiecesAfterSplit() const
{
    if (!m_pUnitGeometry || GetLengthAfterSplit() <= 0.0)
        return false;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    return unit.GetPartValue(PartValue::kBase, m_nPosition) >= kNarrowestSplitPart &&
           unit.GetPartValue(PartValue::kBase, PartValue::kSupplyPart) >= kNarrowestSplitSupplyPart;
}

// Distance of the pack's centre from the section's start. With 3000 mm and the damper at the start
// the pack stands in the last 2180 mm, so its centre is at 3000 - 1090 = 1910; with the damper at
// the end it is at 2280 / 2 = 1140. Without pieces after the split it is the middle of the
// section, 1500.
double CRecupStaticoSect::PackMiddle() const
{
    const double after = GetLengthAfterSplit();
    if (!KeepsPiecesAfterSplit())
        return GetLength() / 2.0;
    const int a = GetDamper(kRecirculationDamper).GetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory);
    return a == RecoveryDamperCodes::kRecirculationAtStart ? GetLength() - after / 2.0 : GetLengthBeforeSplit() / 2.0;
}

// Decides which pass of AddProductionEntities draws the pack: the last piece when this is true,
// otherwise the lower piece. Both passes must ask this same method, or the pack would be drawn
// twice or not at all.
bool CRecupStaticoSect::PackStandsAfterSplit() const
{
    using namespace RecoveryDamperCodes;
    if (!m_pUnitGeometry || m_pUnitGeometry->IsStacked() || !KeepsPiecesAfterSplit())
        return false;
    return GetDamper(kRecirculationDamper).GetAccessoryValue(kRecirculationAccessory) == kRecirculationAtStart;
}

double CRecupStaticoSect::GetDimensionByUnitKind() const
{
    // Over both parts in production mode too, unless the production layout gave it a height.
    if (!m_pUnitGeometry || HasProductionHeight())
        return CBaseSect::GetDimensionByUnitKind();
    if (!m_bCatalogLoaded)
        return 0.0;
    if (IsUpright() || HoldsWholeReturnPart())
        return HeightOverBothParts();
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const double panels = SeriesConstants::DoublePanelThickness(unit.GetPanelThicknessCode());
    // The return part counts only as far as the casing reaches into it. With panels of 100 mm, a
    // supply part of 1000, a return part of 1100 and a reference height of 1000, the part taken is
    // 900 and the section 200 + 1000 + 900 = 2100 mm high.
    const double returnPart = std::min(unit.GetOuterHeight(PartValue::kReturnPart), GetReferenceHeight() - panels);
    return 2.0 * panels + unit.GetOuterHeight(PartValue::kSupplyPart) + returnPart;
}

// Whether a pack lying across a unit in more than one level has its casing over the full return
// part. An upper deck, a return part over 1260 mm or a recovery filter at either damper is enough.
// It is false without a geometry, which lets GetReferenceHeight use the geometry without a test of
// its own.
bool CRecupStaticoSect::HoldsWholeReturnPart() const
{
    using namespace RecoveryDamperCodes;
    if (IsUpright() || !m_pUnitGeometry || GetLevelValue(1) == kNoFirstLevel)
        return false;
    const DeckIndices& decks = m_pUnitGeometry->GetDeckIndices();
    const bool upperDeck = decks.S.firstUpper != -1 || decks.R.firstUpper != -1;
    const bool filters = GetDamper(kOutdoorDamper).GetAccessoryValue(kFilterAccessory) != kNoFilter ||
                         GetDamper(kExhaustDamper).GetAccessoryValue(kFilterAccessory) != kNoFilter;
    return upperDeck || m_pUnitGeometry->GetOuterHeight(PartValue::kReturnPart) > kTallReturnPart || filters;
}

double CRecupStaticoSect::GetReferenceHeight() const
{
    if (!HoldsWholeReturnPart())
        return m_dReferenceHeight;
    return m_pUnitGeometry->GetOuterHeight(PartValue::kReturnPart) +
           SeriesConstants::DoublePanelThickness(m_pUnitGeometry->GetPanelThicknessCode());
}

bool CRecupStaticoSect::LoadCatalogData()
{
    const bool loaded = CRecuperatoreSect::LoadCatalogData();
    // Remembers the layout the section was loaded with, so that OnAccessoryChanged can tell a real
    // change from the same value set again.
    m_nUnitLayout = GetAccessoryValue(kLayoutAccessory);
    return loaded;
}

void CRecupStaticoSect::OnAccessoryChanged(int accessory, int value)
{
    CRecuperatoreSect::OnAccessoryChanged(accessory, value);
    if (accessory != kLayoutAccessory || (value != kLayoutAcross && value != kLayoutUpright))
        return;
    // The new layout is stored before the tests below, so a change made while the unit loads does
    // not reshape it but still becomes the value the next change is compared with. A former value
    // of -1 means that no layout was known.
    const int before = m_nUnitLayout;
    m_nUnitLayout = value;
    // Only a user's change of a known layout reshapes the unit: the unit is found (or loaded) with
    // the parts as they stand, whichever layout a new or reopened plate holds.
    if (before == -1 || before == value || !m_pUnit || m_pUnit->IsLoading())
        return;
    m_pUnit->TakePartsLayout(value == kLayoutUpright);
}

// A module over the limit is reported when the next section of the group is anything but a
// junction. In the other cases, including a plate with no section after it, the base decides.
bool CRecupStaticoSect::CheckNextSectionLimit(double moduleLength, int pass, int maxModuleLength) const
{
    const CBaseSect* next = m_pUnitGeometry ? m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1) : nullptr;
    if (next && next->GetKind() != kJunction && moduleLength > maxModuleLength)
        return true;
    return CRecuperatoreSect::CheckNextSectionLimit(moduleLength, pass, maxModuleLength);
}

bool CRecupStaticoSect::CheckSection(bool firstPass)
{
    const bool valid = CRecuperatoreSect::CheckSection(firstPass);
    // The reference height and the filter openings depend on the chosen pack and the dampers, so
    // they are settled in the later pass, after the base's checks. They are set even when the
    // section is not valid.
    if (!firstPass) {
        FixReferenceHeight();
        FixFilterBankOpenings();
    }
    return valid;
}

// Each recovery filter bank sits in the opening of its stream's damper, at least as high as the
// pack's half diagonal (to 10 mm) and 50 mm, and at least 305 mm; on top of the exchanger with a
// top damper.
void CRecupStaticoSect::FixFilterBankOpenings()
{
    using namespace RecoveryDamperCodes;
    constexpr double kLowestOpening = 305.0;    // mm
    constexpr double kOpeningAllowance = 50.0;  // mm above the half diagonal
    // A side of 800 mm gives 564, rounded to 560, and 610 with the allowance; a damper 510 high
    // then has its bank's opening raised to 610. Without a pack the figure is 50 mm, and the lower
    // bound of 305 takes over for a small damper.
    const double diagonal = std::round(m_winter.rALTEZZA * 1.41 * 0.5 / 10.0) * 10.0 + kOpeningAllowance;
    RecoveryFilterBanks& banks = FilterBanks();
    for (const auto bank : {RecoveryFilterBanks::kOutdoorBank, RecoveryFilterBanks::kExhaustBank}) {
        const CSerrandeSect& damper = GetDamper(bank == RecoveryFilterBanks::kOutdoorBank ? kOutdoorDamper : kExhaustDamper);
        const double opening = std::max(damper.Height(), diagonal);
        CFiltriACellaRec& filter = banks.Get(bank);
        filter.SetOpeningHeight(opening > kLowestOpening ? opening : kLowestOpening);
        filter.SetTopMounted(banks.IsFitted(bank) && damper.Has(kPositionAccessory, kTopPosition));
    }
}

// Works out the height of the pack's casing afresh from the supply part. Small streams get the
// height of a catalogue size that suits them, a unit with a first level keeps the supply height,
// and the rest take the supply height with panels, lowered where the pack allows it.
void CRecupStaticoSect::FixReferenceHeight()
{
    if (!m_pUnitGeometry)
        return;
    const auto offset = [this](double mm) {
        if (m_pUnit)
            m_pUnit->SetRecoveryOffset(mm);
    };
    // The unit's offset is cleared before any of the early returns, so that a lowering from a
    // former check does not survive a change to small streams or to another level.
    offset(0.0);
    const double panels = SeriesConstants::DoublePanelThickness(m_pUnitGeometry->GetPanelThicknessCode());
    const double supplyHeight = m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart);
    m_dReferenceHeight = supplyHeight;   // as a calculation leaves it
    const double larger = std::max(m_inputs.PORTESPULSA, m_inputs.PORTESTERNA);
    const double supplyFlow = PartFlow(PartValue::kSupplyPart);
    // With a supply flow of 10000 the larger recovery stream may be 6600 at most to count as
    // small. When no catalogue size is found the supply height set above remains.
    if (supplyFlow > 0.0 && larger / supplyFlow <= kSmallStreamShare) {
        if (const double height = HeightForFaceVelocity(larger); height > 0.0)
            m_dReferenceHeight = height + panels;
        return;
    }
    if (GetLevelValue(1) != kNoFirstLevel)
        return;
    m_dReferenceHeight = supplyHeight + panels;
    // With panels of 100 mm, a supply height of 1300 gives 1400 - 305 = 1095, and one of 1000
    // gives 1100 - 152.5 = 947.5. In the second casing a pack of side 1100 needs 777.7 + 100 =
    // 877.7 mm but finds 847.5, so the test below puts the height back to 1100.
    const double lowering = supplyHeight > kTallSupplyPart                ? kTallLowering
                            : m_nCatalogMachineId != kSizeNotLowered ? kLowering
                                                                       : 0.0;
    m_dReferenceHeight -= lowering;
    offset(lowering);
    // The lowered casing must still hold the turned pack (the unit keeps the offset).
    if (m_winter.rALTEZZA * kCasingDiagonal * 0.5 + kPackClearance > m_dReferenceHeight - panels)
        m_dReferenceHeight = supplyHeight + panels;
}

// In a unit in line with no upper deck both banks face the pack's casing, so the stream makes no
// difference. Stacked units, units with an upper deck and a reference height of 0 take the base's
// answer.
double CRecupStaticoSect::FilterBankHeight(bool outdoor) const
{
    const bool oneLevel = m_pUnitGeometry && !m_pUnitGeometry->IsStacked() &&
                          m_pUnitGeometry->GetDeckIndices().S.firstUpper == -1 &&
                          m_pUnitGeometry->GetDeckIndices().R.firstUpper == -1;
    if (const double reference = GetReferenceHeight(); oneLevel && reference > 0.0)
        return reference;
    return CRecuperatoreSect::FilterBankHeight(outdoor);
}

// Gives the height of the first catalogue size, in the order of its identifier, through which the
// flow passes at 3 m/s or less. A flow of 10800 m³/h needs a face of 1 m², so a size of 1000 ×
// 1000 mm just qualifies. Returns 0 when the catalogue cannot be read or no size is large enough;
// the caller then keeps its height.
double CRecupStaticoSect::HeightForFaceVelocity(double flow)
{
    DbQuery q;
    // m³/h over the face in mm², as m/s.
    if (!CDatabases::App().m_dbMacchine.OpenQuery(q, QStringLiteral("SELECT HMACCHINA FROM MACCHINE "
                                                                    "WHERE ? / HMACCHINA / BMACCHINA * 1000 * 1000 / 3600 <= 3.0 "
                                                                    "ORDER BY IDMACCHINA"),
                                                  {flow})) {
        qWarning().noquote() << QStringLiteral("The catalogue sizes cannot be read for the plate's reference height");
        return 0.0;
    }
    return q.IsEOF() ? 0.0 : q.GetDouble(1);
}

int CRecupStaticoSect::DescriptionTextId() const { return RecoveryTextIds::kTextPlateDescription; }

void CRecupStaticoSect::SetDamperBypass(bool on)
{
    const int value = on ? 1 : 0;
    // Setting the state it already has returns early, so the offer is not marked as changed.
    if (BYPASSDUMPER == value)
        return;
    BYPASSDUMPER = value;
    NoteChange();
}

bool CRecupStaticoSect::SaveKindRow(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    const RecoveryInputs& in = m_inputs;
    const PlateExchangerSolution& w = m_winter;
    // Names and values are matched by position alone, so a new column must go to the same place in
    // both lists. Some inputs are stored under other names: RENDIMENTO as MINREND and DPIMPOSTATA
    // as DPMAX. The model code is cut to 30 characters.
    const QStringList columns{
        "IDOfferRighe", "IDSezOfferta", "PORTESTERNA", "PORTESPULSA", "TEMPESTERNA", "TEMPESPULSA", "URELESTERNA",
        "URELESPULSA", "MINREND", "LARGHBYPASS", "rSINGDOPP", "rTESPULSA", "rURESPULSA", "rTESTERNA", "rURESTERNA",
        "rVESPULSA", "rDPESPULSA", "rVESTERNA", "rDPESTERNA", "rPESO", "rLUNGHEZZA", "rALTEZZA", "rLUNGHALETTATA",
        "rLUNGHBYPASS", "rPOTENZA", "rPREZZO", "rCODICE", "rRENDIMENTO", "rRAPPTEMP", "DPMAX", "POS", "TEMPESTE",
        "UMESTE", "TEMPESTR", "UMESTR", "STAMPAVERIFICA", "MARCA", "LATOEFF", "ALTEFF", "LATO", "ALT", "BYPASSDUMPER",
        "TIPOREND"};
    const QVariantList values{
        idOfferRighe, idSezOfferta, in.PORTESTERNA, in.PORTESPULSA, in.TEMPESTERNA, in.TEMPESPULSA, in.URESTERNA,
        in.URESPULSA, in.RENDIMENTO, LARGHBYPASS, w.rSINGDOPP, w.rTESPULSA, w.rURESPULSA, w.rTESTERNA, w.rURESTERNA,
        w.rVESPULSA, w.rDPESPULSA, w.rVESTERNA, w.rDPESTERNA, w.rPESO, w.rLUNGHEZZA, w.rALTEZZA, w.rLUNGHALETTATA,
        w.rLUNGHBYPASS, w.rPOTENZA, w.rPREZZO, w.rCODICE.left(30), w.rRENDIMENTO, w.rRAPPTEMP, in.DPIMPOSTATA, POS,
        in.TEMPESTE, in.UMESTE, in.TEMPESTR, in.UMESTR, in.STAMPAVERIFICA, in.MARCA, LATOEFF, ALTEFF, LATO, ALT,
        BYPASSDUMPER, in.TIPOREND};
    return db.ExecuteSQL(RowBinding::InsertSql(QStringLiteral("SEZIONE_RECUP_STATICO"), columns), values);
}

// Restores the inputs, the plate's own columns and the chosen pack. A query that fails returns
// false with an error text; a section without a row is no error and keeps what it has.
bool CRecupStaticoSect::LoadKindRow(CDBCmdBase& db, int idSezOfferta, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM SEZIONE_RECUP_STATICO WHERE IDSezOfferta = ?"), {idSezOfferta})) {
        error = QStringLiteral("the plate row cannot be read from SEZIONE_RECUP_STATICO");
        return false;
    }
    if (q.IsEOF())
        return true;   // saved while not calculated by an earlier version: the inputs stay
    // The inputs under the plate's names of their columns, then the plate's own columns.
    enum PlateColumn { kBypassWidth = kCommonInputColumns, kPackPosition, kFaceSide, kFaceHeight, kSide, kHeight, kDamper };
    // The enumerators above are positions in this list: the common inputs come first and the
    // plate's columns follow in the enumerators' order. Inserting a name without its enumerator
    // would make the reads below take a neighbour's column.
    static const QStringList names = CommonInputNames({"URELESTERNA", "URELESPULSA", "MINREND", "DPMAX"}) +
                                     QStringList{"LARGHBYPASS", "POS", "LATOEFF", "ALTEFF", "LATO", "ALT", "BYPASSDUMPER"};
    const DbRow row(q, names);
    ReadCommonInputs(row, kUserEfficiencyType);
    LARGHBYPASS = ColumnOr(row, kBypassWidth, 0);
    POS = ColumnOr(row, kPackPosition, -1);
    LATOEFF = ColumnOr(row, kFaceSide, 0);
    ALTEFF = ColumnOr(row, kFaceHeight, 0);
    LATO = ColumnOr(row, kSide, 0);
    ALT = ColumnOr(row, kHeight, 0);
    BYPASSDUMPER = ColumnOr(row, kDamper, 0);
    // The chosen pack's columns, read in the order the solution visits them.
    static const QStringList solutionNames = [] {
        const PlateExchangerSolution blank;
        RowBinding::NameCollector collected;
        PlateExchangerSolution::Fields(blank, collected);
        return collected.names;
    }();
    const DbRow solution(q, solutionNames);
    PlateExchangerSolution w;
    int place = 0;
    // Fields visits the members in the same order as when the names were collected, so a running
    // place pairs each member with its column. The place moves on for an empty column too; that
    // member keeps its default and the later ones stay aligned.
    PlateExchangerSolution::Fields(w, [&solution, &place](const char*, auto& field) {
        const QVariant v = solution.Value(place++);
        if (v.isValid() && !v.isNull())
            RowBinding::Read(v, field);
    });
    m_winter = w;
    // Rows of earlier versions hold the chosen pack in these columns only.
    m_bCalculated = POS >= 0 && w.rALTEZZA > 0 && w.rPREZZO > 0.0;
    return true;
}

// --- panelisation --------------------------------------------------------------------------------

PlatePanelRules::Measures CRecupStaticoSect::PanelMeasures() const
{
    PlatePanelRules::Measures measures;
    measures.beforeSplit = GetLengthBeforeSplit();
    measures.partition = GetPartitionHeight();
    measures.reference = GetReferenceHeight();
    measures.machineId = m_nCatalogMachineId;
    return measures;
}

// A module without a wall record still gets the base's divisions, with a warning in the log. When
// the rules report a filter panel, the section's panel length becomes the fixed filter length,
// which ResetPanelMembers clears again after the drawing.
void CRecupStaticoSect::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid() || !m_pUnitGeometry)
        return;
    IPanelWallRecord* wall = IPanelWallRecord::Of(module);
    if (!wall) {
        qWarning("The plate section %d was handed a module without a wall record.", m_nPosition);
        CBaseSect::CalcPanelDivisions(module);
        return;
    }
    if (PlatePanelRules(*this, *m_pUnitGeometry, module, *wall, PanelMeasures()).CalcDivisions())
        m_dPanelLength = PlatePanelRules::kFilterPanelLength;
}

// The plate's casing reaches over the other line and past a split inside it: every piece.
bool CRecupStaticoSect::DividesPiece(int) const { return true; }

void CRecupStaticoSect::MarkModulePanels(IPanelModule& module)
{
    IPanelWallRecord* wall = IPanelWallRecord::Of(module);
    // A section that is not on top and has no pack taken (POS at -1) marks nothing. The openings
    // are marked first and the base's marks follow on the same module.
    if (!IsValid() || !m_pUnitGeometry || !wall || (!IsOnTop() && POS == -1))
        return;
    PlatePanelRules(*this, *m_pUnitGeometry, module, *wall, PanelMeasures()).MarkOpenings();
    CBaseSect::MarkModulePanels(module);
}

// Draws the part of the section that belongs to the module's piece. The lower piece carries the
// dampers, the filter banks and, as a rule, the pack; the last piece carries its dampers and the
// pack when that stands after the split. The remaining pieces add nothing.
void CRecupStaticoSect::AddProductionEntities(IPanelModule& module)
{
    if (!m_pUnitGeometry)
        return;
    CadEntityWriter out(module, m_nPosition);
    const bool drawOpenings = Profile::App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("PANNELLIPAR"), 0) == 0;
    const DamperDimensions dimensions(*this, *m_pUnitGeometry, out);
    const DamperFrameEntities frames(*this, *m_pUnitGeometry, out, drawOpenings);
    const PlateDamperDrawing dampers(DamperDrawingValues(module), {GetDamper(kOutdoorDamper), GetDamper(kRecirculationDamper),
                                                                   GetDamper(kExhaustDamper)},
                                     out, frames, dimensions);
    // The lower piece's pass draws the section's side and roof; after the split of a long
    // section the last piece holds the recirculation damper at the section's end.
    const int piece = module.GetVariantCode();
    if (piece != PlateDamperDrawing::kLowerPiece) {
        if (piece == PlateDamperDrawing::kLastPiece) {
            dampers.DrawInLastPiece();
            if (PackStandsAfterSplit())
                DrawPack(out, PackDrawingValuesAfterSplit(module.GetSectionStart()));
        }
        return;
    }
    const double start = module.GetSectionStart();
    // Kept for GetAnchorPoint, which gives the outdoor damper's anchor from it and therefore
    // relies on the lower piece having been drawn first.
    m_dModuleStart = start;
    dampers.DrawBeforePack();
    if (!PackStandsAfterSplit())
        DrawPack(out, PackDrawingValues(start));
    // The pack's drawing shares this writer, so the section number and the layer are set again
    // before the remaining dampers are drawn.
    out.SetSectionNo(m_nPosition);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    dampers.DrawAfterPack();
    DrawFilterBanks(module);
    if (m_pUnit && m_pUnit->UsesProductionPanels())
        ResetPanelMembers();
}

// The pack, its drip tray and the tray's executive dimensions under it.
void CRecupStaticoSect::DrawPack(CadEntityWriter& out, const PlatePackDrawing::Values& v)
{
    // The section number is set even when there is no pack to draw. The tray's dimensions use the
    // same values as the pack, so they follow it into whichever piece it stands in; the geometry
    // must be present here.
    out.SetSectionNo(m_nPosition);
    if (!m_bCalculated || m_winter.rALTEZZA <= 0)
        return;
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    PlatePackDrawing::Draw(out, v);
    DrainPanOutline::DrawExecutiveDimensions(out, *this, *m_pUnitGeometry, PlatePackDrawing::TrayWidth(v.side),
                                             PlatePackDrawing::TrayStart(v));
}

void CRecupStaticoSect::ResetPanelMembers()
{
    m_bPanelFlag = false;
    m_bOwnPanelLength = true;
    m_dPanelLength = 0.0;
}

// The fitted recovery filter banks draw themselves in the section's module from the section's
// own start, so that they stand at the front of the pack beside the outdoor and exhaust dampers.
// Drawn from the start less the section's length they would fall in the sections before the
// plate, or before the unit when the plate starts its module.
void CRecupStaticoSect::DrawFilterBanks(IPanelModule& module)
{
    RecoveryFilterBanks& banks = FilterBanks();
    for (const auto bank : {RecoveryFilterBanks::kOutdoorBank, RecoveryFilterBanks::kExhaustBank})
        if (banks.IsFitted(bank))
            banks.Get(bank).AddProductionEntities(module);
}

// Gathers the measures the damper drawing works from; the geometry must be present. The reference
// here is the module's height override, not the section's own reference height, because the
// drawing follows the module it is placed in.
PlateDamperDrawing::Values CRecupStaticoSect::DamperDrawingValues(const IPanelModule& module) const
{
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const RecoveryCasing casing(*this, unit);
    const DeckIndices& decks = unit.GetDeckIndices();
    PlateDamperDrawing::Values v;
    v.position = m_nPosition;
    v.start = module.GetSectionStart();
    v.reference = module.GetHeightOverride();
    v.length = GetLength();
    v.beforeSplit = GetLengthBeforeSplit();
    v.afterSplit = GetLengthAfterSplit();
    v.piecesAfterSplit = KeepsPiecesAfterSplit();
    v.height = GetDimensionByUnitKind();
    v.side = m_winter.rALTEZZA;
    v.divisionProfile = m_nDamperCorner1;
    v.damperDepth = unit.GetDamperSettings().depth;
    v.supplyInnerHeight = unit.GetInnerHeight(PartValue::kSupplyPart);
    v.frontalDamper = HasFrontalDamperInUse();
    v.stacked = unit.IsStacked();
    v.upperDeck = decks.S.firstUpper != -1 || decks.R.firstUpper != -1;
    v.P = casing.P();
    v.C = casing.C();
    v.F = casing.F();
    return v;
}

// A damper counts when it is in the front position, fitted, and its record holds at least one
// item; a fitted front damper with a count of 0 does not move the pack or its tray.
bool CRecupStaticoSect::HasFrontalDamperInUse() const
{
    using namespace RecoveryDamperCodes;
    const auto inUse = [this](Damper which) {
        const CSerrandeSect& d = GetDamper(which);
        return d.GetAccessoryValue(kPositionAccessory) == kFrontPosition && d.IsFitted() && d.Record().m_nCount > 0;
    };
    return inUse(kOutdoorDamper) || inUse(kExhaustDamper);
}

// Index 0 is the outdoor damper's anchor at the start of the module last drawn, index 1 the
// exhaust damper's, placed at the outdoor damper's far edge. A damper with no recorded widths
// gives 0, and any other index the origin.
std::array<double, 3> CRecupStaticoSect::GetAnchorPoint(int index) const
{
    const auto firstWidth = [](const CSerrandeSect& d) {
        const std::vector<double>& widths = d.Record().m_adVertOffsets;
        return widths.empty() ? 0.0 : widths.front();
    };
    const CSerrandeSect& outdoor = GetDamper(kOutdoorDamper);
    if (index == 0) {
        const double profile = m_pUnitGeometry ? SeriesConstants::PanelProfileWidth(m_pUnitGeometry->GetSerie()) : 0.0;
        return {m_dModuleStart, firstWidth(outdoor) + profile, 0.0};
    }
    if (index == 1)
        return {outdoor.Record().m_rcPlaced.x2, firstWidth(GetDamper(kExhaustDamper)), 0.0};
    return {0.0, 0.0, 0.0};
}

// The drip tray starts half the pack's diagonal (to the next 10 mm) and the partition's half
// thickness before the pack's axis, which stands in the middle of the part of the section that
// holds it, beside a recirculation damper at the section's start or end.
double CRecupStaticoSect::GetComponentOffset() const
{
    using namespace RecoveryDamperCodes;
    if (!m_pUnitGeometry)
        return 0.0;
    const RecoveryCasing casing(*this, *m_pUnitGeometry);
    double D = casing.P() + PackMiddle();
    const CSerrandeSect& recirculation = GetDamper(kRecirculationDamper);
    const double recirculationHeight = recirculation.Height();
    // The damper moves the pack's axis here only in a section up to kLongSection. With P 50, a
    // pack middle of 1000, K 40, a corner of 30 and a damper 500 high, the axis goes from 1050 to
    // 1050 - 300 = 750 with the damper at the end, or to 1300 with it at the start. In a longer
    // section PackMiddle already centres the pack in its piece.
    if (GetLength() <= PlatePackDrawing::kLongSection) {
        const int arrangement = recirculation.GetAccessoryValue(kRecirculationAccessory);
        if (arrangement == kRecirculationAtEnd)
            D -= (casing.K() + 2.0 * m_nDamperCorner1 + recirculationHeight) / 2.0;
        else if (arrangement == kRecirculationAtStart)
            D += recirculationHeight / 2.0;
    }
    if (HasFrontalDamperInUse())
        D += PlatePackDrawing::kFrontalShift;
    constexpr int kEndDivider = 2;
    if (HasPanelDivision(kEndDivider) && m_nPosition > 1)
        D -= casing.K();
    return D - PlatePackDrawing::TrayWidth(m_winter.rALTEZZA) - PlatePackDrawing::kPartitionGap;
}

// Values for drawing the pack in the section's first piece, all read from the section's present
// state. The geometry must be present. The by-pass is passed on as its raw accessory value, not as
// yes or no.
PlatePackDrawing::Values CRecupStaticoSect::PackDrawingValues(double start) const
{
    using namespace RecoveryDamperCodes;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const RecoveryCasing casing(*this, unit);
    const CSerrandeSect& recirculation = GetDamper(kRecirculationDamper);
    PlatePackDrawing::Values v;
    v.start = start;
    v.length = GetLength();
    v.beforeSplit = GetLengthBeforeSplit();
    v.packMiddle = PackMiddle();
    v.height = GetDimensionByUnitKind();
    v.side = m_winter.rALTEZZA;
    v.packLength = m_winter.rLUNGHEZZA;
    v.finnedLength = m_winter.rLUNGHALETTATA;
    v.bypassLength = m_winter.rLUNGHBYPASS;
    v.bypass = GetAccessoryValue(kBypassAccessory);
    // The casing's lower edge on a by-passed pack, as the section's height less the reference
    // height: 2100 - 1000 = 1100 mm.
    v.bypassTop = v.height - GetReferenceHeight();
    v.pieces = m_winter.PieceCount;
    v.recirculation = recirculation.GetAccessoryValue(kRecirculationAccessory);
    v.recirculationHeight = recirculation.Height();
    v.divisionProfile = m_nDamperCorner1;
    v.frontalDamper = HasFrontalDamperInUse();
    v.nextPlain = RecoveryCasing::IsPlain(casing.OnDeck(1));
    v.stacked = unit.IsStacked();
    v.upright = IsUpright();
    v.P = casing.P();
    v.K = casing.K();
    v.C = casing.C();
    v.F = casing.F();
    v.returnInnerHeight = unit.GetInnerHeight(PartValue::kReturnPart);
    v.supplyInnerWidth = unit.GetInnerWidth(PartValue::kSupplyPart);
    v.ownInnerWidth = unit.GetInnerWidth(m_nPosition);
    v.piecesAfterSplit = KeepsPiecesAfterSplit();
    v.supplyFrameWidth = v.supplyInnerWidth + 2.0 * v.P;
    v.executiveOffset = GetComponentOffset();
    v.extraOffset = unit.GetDamperSettings().RoofExtraOffset();
    return v;
}

// The piece after the split is the part of the section that holds the pack, with no damper
// beside it there: the pack in its middle, the partitions from the piece's start to its end, the
// drip tray under the pack.
PlatePackDrawing::Values CRecupStaticoSect::PackDrawingValuesAfterSplit(double start) const
{
    // The first piece's values serve as the base and the split's own values replace them. The
    // tray's offset is worked out last, because the axis has to be taken from the values already
    // changed for this piece.
    PlatePackDrawing::Values v = PackDrawingValues(start);
    v.afterSplit = true;
    v.beforeSplit = GetLengthAfterSplit();
    v.executiveOffset = PlatePackDrawing::Axis(v) - PlatePackDrawing::TrayWidth(v.side) - PlatePackDrawing::kPartitionGap;
    return v;
}

PictureOverlays CRecupStaticoSect::GetPictureOverlays(const PictureSizeOf& sizeOf) const
{
    return RecoveryPictureOverlays::Plate(*this, sizeOf);
}

void CRecupStaticoSect::CollectResultInputs(ResultInputs& inputs) const
{
    CRecuperatoreSect::CollectResultInputs(inputs);
    // The arrangement belongs to the recirculation damper and not to the section's own
    // accessories, so it is added here by hand. It affects the free height offered to the engine
    // and so the packs that can be chosen.
    const int arrangement = GetDamper(kRecirculationDamper).GetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory);
    inputs.Add({kAccessoryInput, RecoveryDamperCodes::kRecirculationAccessory}, arrangement);
}

void CRecupStaticoSect::SelectionAccessoryChanged(int accessory)
{
    using namespace RecoveryDamperCodes;
    const int arrangement = GetDamper(kRecirculationDamper).GetAccessoryValue(kRecirculationAccessory);
    // Of the recirculation arrangements, only the damper fitted in the end face takes height from
    // the pack, so a change that arrives at it or at no recirculation asks for a new selection.
    // Other arrangements alter the section's length but not the request.
    const bool recirculation =
        accessory == kRecirculationAccessory && (arrangement == kNoRecirculation || arrangement == kRecirculationFitted);
    // The plate option, the by-pass and the pack option go directly into the request, and the
    // layout reaches it through the free length. A new accessory that changes the request has to
    // be added here, or the old pack would stay chosen for options it was not rated with.
    if (accessory == kPlateAccessory || accessory == kConstructionAccessory || accessory == kBypassAccessory ||
        accessory == kPackOptionAccessory || accessory == kLayoutAccessory || recirculation)
        Reselect(RecoveryTextIds::kTextOptionsChanged);
}
