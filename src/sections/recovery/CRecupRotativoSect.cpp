#include "sections/recovery/CRecupRotativoSect.h"
#include "platform/Profile.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/DamperSettings.h"
#include "sections/core/DamperFrameEntities.h"

#include "data/CLanguage.h"
#include "makers/recovery/RecoveryAir.h"
#include "makers/recovery/RecoveryStatus.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/DbRow.h"
#include "platform/NumberUtil.h"
#include "platform/RowBinding.h"
#include "platform/TextUtil.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/OmegaProfileRecord.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryCasing.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "sections/core/SeriesConstants.h"
#include "sections/recovery/RecoveryPictureOverlays.h"
#include "sections/recovery/RecoveryRequestStreams.h"
#include "sections/recovery/WheelDescriptionCodes.h"
#include "sections/recovery/WheelDrawing.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DamperDimensions.h"
#include "sections/recovery/PlateDamperDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEcodesignCriterion = 5;
constexpr int kUserCriterion = 1;
constexpr double kNormalSpeed = 15.0;   // rpm
constexpr double kFastSpeed = 20.0;     // rpm, rotor 453
constexpr int kFastRotorValue = 453;
constexpr double kAnyCheckHumidity = 0.0;   // %: the wheel engine takes the check set as it is

} // namespace

CRecupRotativoSect::CRecupRotativoSect(ISectionUnit* unit) : CRecuperatoreSect(unit, kRotaryRecovery)
{
    ApplyKind(kRotaryRecovery);
}

int CRecupRotativoSect::RotorTypeOf(int value)
{
    switch (value) {
    case 451:
        return 1;
    case 452:
        return 2;
    case 766:
        return 5;
    case kFastRotorValue:
        return 7;
    default:
        return 0;
    }
}

int CRecupRotativoSect::SectorCodeOf(int value, bool firstVersion, int code)
{
    constexpr int kFirstVersionSector = 1;
    switch (value) {
    case 740:
        return firstVersion ? kFirstVersionSector : RotaryWheelEngine::kNoPurgeCode;
    case 741:
        return 0;
    case 742:
        return 1;
    case 743:
        return 2;
    case 744:
        return 3;
    case 757:
        return 4;
    default:
        return code;
    }
}

double CRecupRotativoSect::LargestWheel() const
{
    if (!m_pUnitGeometry)
        return 0.0;
    return std::min(m_pUnitGeometry->GetInnerWidth(PartValue::kSupplyPart), 2.0 * m_pUnitGeometry->GetInnerHeight(PartValue::kSupplyPart));
}

QString CRecupRotativoSect::GetCodeText(int marker, const QString& templ) const
{
    constexpr int kFirstAccessoryCode = 1001, kLastAccessoryCode = 1999, kAccessoryCodeOffset = 1000;
    const int code = CodeNumber(marker, templ);
    if (code < kFirstAccessoryCode || code > kLastAccessoryCode)
        return CRecuperatoreSect::GetCodeText(marker, templ);
    QString accessory = QStringLiteral("/d%1").arg(code - kAccessoryCodeOffset);
    if (templ.contains(QLatin1String("/n")))
        accessory += QStringLiteral("/n");
    return GetCodeTextEx(0, accessory);
}

double CRecupRotativoSect::FilterBankHeight(bool outdoor) const
{
    if (m_bCalculated && m_winter.CasingSize > 0.0)
        return m_winter.CasingSize * 0.5;
    return CRecuperatoreSect::FilterBankHeight(outdoor);
}

WheelRequest CRecupRotativoSect::MakeRequest() const { return MakeRequest(m_inputs, GetImposedSizes()); }

WheelRequest CRecupRotativoSect::MakeRequest(const RecoveryInputs& in, const std::vector<RecoveryImposedSize>& imposed) const
{
    WheelRequest r;
    const double pressure = SitePressure();
    const double factor = RecoveryAir::StandardDensityFactor(pressure);
    r.AtmosphericPressure = pressure / 100.0;
    const int rotor = GetAccessoryValue(kRotorAccessory);
    r.RotorType = RotorTypeOf(rotor);
    r.RotorSpeed = rotor == kFastRotorValue ? kFastSpeed : kNormalSpeed;
    r.SectorCode = SectorCodeOf(GetAccessoryValue(kSectorAccessory), VER == 0 && m_pUnit && m_pUnit->IsLoading(), r.SectorCode);
    r.Option16B = GetAccessoryValue(kSealAccessory) == kLabyrinthSeals ? 1 : 0;
    r.SpeedControl = GetAccessoryValue(kSpeedAccessory) == kVariableSpeedValue ? 2 : 1;
    r.SpeedControlFlag = r.SpeedControl == 2;
    r.Input029 = CasingConstructionCode();
    r.MaxPressureDrop = in.DPIMPOSTATA;
    const bool ecodesign = in.TIPOREND == kEcodesignCriterion;
    r.EfficiencyCriterion = ecodesign ? kEcodesignCriterion : kUserCriterion;
    r.MinEfficiency = ecodesign ? RecoverySelection::kEcodesignMinimum : in.RENDIMENTO;
    FillRecoveryStreams(r, in, factor, kAnyCheckHumidity);
    const RecoveryImposedSize diameter = imposed.size() == 1 ? imposed[0] : RecoveryImposedSize{};
    if (diameter.fixed && diameter.size > 0)
        r.DiameterCode = static_cast<int>(diameter.size / RotaryWheelEngine::kDiameterStep - RotaryWheelEngine::kDiameterCodeOffset);
    else
        r.MaxWheelSize = LargestWheel();
    return r;
}

int CRecupRotativoSect::CasingConstructionCode() const
{
    constexpr int kRightSide = 1;          // the unit's inspection side, printed " DX"
    constexpr int kRightHandCasing = 121;
    constexpr int kLeftHandCasing = 131;
    constexpr int kSectionalCasing = 111;
    constexpr double kLargestWholeCasing = 3000.0;   // mm of the largest wheel the casing leaves room for
    if (LargestWheel() > kLargestWholeCasing)
        return kSectionalCasing;
    const bool right = m_pUnit && m_pUnit->GetSides().inspection == kRightSide;
    return right ? kRightHandCasing : kLeftHandCasing;
}

RecoveryChoice CRecupRotativoSect::ChoiceOf(const WheelSolution& s, int index, bool imposedDiameter) const
{
    RecoveryChoice c;
    c.engineIndex = index;
    c.model = s.Model;
    c.price = s.Price;
    c.weight = s.Weight;
    c.size = s.WheelDiameter;
    c.length = s.WheelDepth;
    c.efficiency = s.TemperatureEfficiency;
    c.ecodesign = s.EcodesignEfficiency;
    c.supplyDrop = s.SupplyPressureDrop;
    c.exhaustDrop = s.ExhaustPressureDrop;
    c.supplyOutlet = s.SupplyOutletTemperature;
    c.power = s.RecoveryPower;
    const double largest = LargestWheel();
    c.listed = s.Price > 0.0 && (imposedDiameter || largest <= 0.0 || largest - kFitAllowance > s.WheelCount * s.CasingSize);
    return c;
}

void CRecupRotativoSect::RunEngine(RecoverySelection& selection)
{
    const int code = m_engine.Calculate(MakeRequest(selection.inputs, selection.imposed));
    selection.status = code;
    if (code <= 0 || code >= RecoveryStatus::kWheelFirstFailure) {
        selection.message = FailureMessage(code, RecoveryStatus::WheelTextId(code));
        return;
    }
    for (int i = 0; i < static_cast<int>(m_engine.Solutions().size()); ++i)
        selection.rows.push_back(ChoiceOf(m_engine.Solutions()[i], i, selection.imposed.size() == 1 && selection.imposed[0].fixed));
}

bool CRecupRotativoSect::TakeSolution(int engineIndex)
{
    if (engineIndex < 0 || engineIndex >= static_cast<int>(m_engine.Solutions().size()))
        return false;
    m_winter = m_engine.Solutions()[engineIndex];
    POSIZIONE = engineIndex;
    DIAM = static_cast<int>(m_winter.WheelDiameter);
    TIPOROTORE = RotorTypeOf(GetAccessoryValue(kRotorAccessory));
    return true;
}

std::vector<RecoveryImposedSize> CRecupRotativoSect::GetImposedSizes() const
{
    return {{RecoveryTextIds::kTextWheelDiameter, DIAMEFF != 0, DIAM}};
}

void CRecupRotativoSect::SetImposedSizes(const std::vector<RecoveryImposedSize>& sizes)
{
    if (sizes.size() != 1)
        return;
    DIAMEFF = sizes[0].fixed ? 1 : 0;
    DIAM = sizes[0].size;
}

QString CRecupRotativoSect::PrintLayout(bool upperLine, int /*piece*/) const
{
    if (upperLine)
        return QStringLiteral("RecRotativo1.ogl");
    return PrintsSummerCheck() ? QStringLiteral("RecRotativoVer.ogl") : QStringLiteral("RecRotativo.ogl");
}

RecoverySummerFigures CRecupRotativoSect::SummerFigures() const
{
    if (!m_bCalculated || m_inputs.STAMPAVERIFICA == 0)
        return {};
    const WheelSolution& w = m_winter;
    return {w.SummerSupplyOutletTemperature, w.SummerSupplyOutletHumidity, w.SummerSupplyPressureDrop,
            w.SummerRecoveryPower, w.SummerTemperatureEfficiency};
}

int CRecupRotativoSect::UserEfficiencyType() const { return kUserCriterion; }

RecoveryChoice CRecupRotativoSect::ChosenSummary() const
{
    return m_bCalculated ? ChoiceOf(m_winter, POSIZIONE, DIAMEFF != 0) : RecoveryChoice();
}

double CRecupRotativoSect::GetEcodesignEfficiency() const
{
    if (!m_bCalculated)
        return 0.0;
    return m_winter.EcodesignEfficiency > 0.0 ? m_winter.EcodesignEfficiency : m_winter.TemperatureEfficiency;
}

double CRecupRotativoSect::DesignPressureDrop(bool supply) const
{
    return supply ? m_winter.SupplyPressureDrop : m_winter.ExhaustPressureDrop;
}

double CRecupRotativoSect::SummerPressureDrop(bool supply) const
{
    return supply ? m_winter.SummerSupplyPressureDrop : m_winter.SummerExhaustPressureDrop;
}

double CRecupRotativoSect::ReferencePressureDrop(bool supply) const
{
    return supply ? m_winter.RecoveryValue0 : m_winter.RecoveryValue1;
}

double CRecupRotativoSect::TemperatureRatio(TreatmentAir::Season season) const
{
    if (season == TreatmentAir::Season::Summer && m_winter.SummerTemperatureEfficiency > 0.0)
        return m_winter.SummerTemperatureEfficiency / 100.0;
    return m_winter.TemperatureEfficiency / 100.0;
}

double CRecupRotativoSect::MoistureRatio(TreatmentAir::Season season) const
{
    if (season == TreatmentAir::Season::Summer && m_winter.SummerTemperatureEfficiency > 0.0)
        return m_winter.SummerHumidityEfficiency / 100.0;
    return m_winter.HumidityEfficiency / 100.0;
}

double CRecupRotativoSect::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (m_bCalculated && m_winter.WheelDepth > 0.0) {
        m_dLength = m_winter.WheelDepth + kCasingAllowance;
        // A fitted recirculation damper stands beside the wheel: its height, its frame on both
        // sides and a casing corner.
        const CSerrandeSect& recirculation = GetDamper(kRecirculationDamper);
        if (recirculation.IsFitted() && m_pUnitGeometry)
            m_dLength += SeriesConstants::CornerSize(m_pUnitGeometry->GetSerie()) + 2.0 * m_nDamperCorner1 +
                         recirculation.Height();
    }
    return CBaseSect::GetLength();
}

double CRecupRotativoSect::GetDimensionByUnitKind() const
{
    // Over both parts in production mode too, unless the production layout gave it a height.
    if (!m_pUnitGeometry || HasProductionHeight())
        return CBaseSect::GetDimensionByUnitKind();
    return m_bCatalogLoaded ? HeightOverBothParts() : 0.0;
}

double CRecupRotativoSect::ExtraSupplyPressureDrop() const
{
    return GetAccessoryValue(kBypassAccessory) == kBypassFitted ? LookupPressureDrop(kBypassDropCurve, 0.0) : 0.0;
}

void CRecupRotativoSect::FindTableRow(int key, bool)
{
    CBaseSect::FindTableRow(key, false);
    if (GetAccessoryValue(kBypassAccessory) == kBypassFitted)
        CBaseSect::FindTableRow(kBypassAttenuationRow, true);
}

QString CRecupRotativoSect::GetDescriptionValues(int code, const QString& templ) const
{
    const int number = CodeNumber(code, templ);
    if (number == kSealAccessory)   // the seals print the text of their chosen value
        return GetCodeTextEx(code, templ);
    if (std::optional<QString> value = WheelDescriptionCodes(*this).Value(number))
        return *value;
    return CRecuperatoreSect::GetDescriptionValues(code, templ);
}

void CRecupRotativoSect::ExchangerQuotationRows(SheetGrid& grid, int idValuta) const
{
    constexpr int kHygroscopicRotor = 452;
    AddExchangerQuotationRows(grid, idValuta, m_winter.SupplyPressureDrop, m_winter.ExhaustPressureDrop, m_winter.WheelCount);
    AddQuotationRow(grid, GetAccessoryValue(kRotorAccessory) == kHygroscopicRotor ? RecoveryTextIds::kTextHygroscopicModel
                                                                                  : RecoveryTextIds::kTextStandardModel);
    AddQuotationRow(grid, GetAccessoryValue(kSpeedAccessory) == kVariableSpeedValue ? RecoveryTextIds::kTextWithSpeedDrive
                                                                                    : RecoveryTextIds::kTextWithoutSpeedDrive);
}

QString CRecupRotativoSect::ExtractSideRemark() const
{
    constexpr double kSmallestReported = 0.05;   // kg/h
    if (!m_bCalculated)
        return QString();
    // Water that drains from the extract side; or, on a condensation rotor, the water its extract
    // leaves on the matrix, which freezes there when the extract leaves below 0 °C.
    const bool frost = m_winter.ExhaustFrost != 0;
    double water = m_winter.ExhaustCondensate;
    if (water < kSmallestReported && frost)
        water = m_winter.MatrixCondensate;
    if (water < kSmallestReported)
        return QString();
    QString text = g_Language.GetText(frost ? RecoveryTextIds::kTextExtractFrost : RecoveryTextIds::kTextExtractCondensate);
    ReplaceFirst(text, QStringLiteral("(V1)"), QString::number(water, 'f', 1));
    return text;
}

int CRecupRotativoSect::DescriptionTextId() const { return RecoveryTextIds::kTextWheelDescription; }

bool CRecupRotativoSect::SaveKindRow(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    const RecoveryInputs& in = m_inputs;
    const WheelSolution& w = m_winter;
    const QStringList columns{"IDOffer", "IDSezOfferta", "PORTESTERNA", "PORTESPULSA", "TEMPESTERNA", "TEMPESPULSA",
                              "URESTERNA", "URESPULSA", "DPESTERNA", "DPESPULSA", "POTENZA", "MODELLO", "RENDIMENTO",
                              "POSIZIONE", "DPIMPOSTATA", "TIPOROTORE", "TEMPESTE", "UMESTE", "TEMPESTR", "UMESTR",
                              "STAMPAVERIFICA", "MARCA", "DIAMEFF", "DIAM", "VER", "TIPOREND"};
    const QVariantList values{idOfferRighe, idSezOfferta, in.PORTESTERNA, in.PORTESPULSA, in.TEMPESTERNA, in.TEMPESPULSA,
                              in.URESTERNA, in.URESPULSA, w.SupplyPressureDrop, w.ExhaustPressureDrop, w.RecoveryPower,
                              w.Model.left(50), in.RENDIMENTO, POSIZIONE, in.DPIMPOSTATA, TIPOROTORE, in.TEMPESTE,
                              in.UMESTE, in.TEMPESTR, in.UMESTR, in.STAMPAVERIFICA, in.MARCA, DIAMEFF, DIAM, VER,
                              in.TIPOREND};
    return db.ExecuteSQL(RowBinding::InsertSql(QStringLiteral("SEZIONE_RECUP_ROTATIVO"), columns), values);
}

bool CRecupRotativoSect::LoadKindRow(CDBCmdBase& db, int idSezOfferta, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM SEZIONE_RECUP_ROTATIVO WHERE IDSezOfferta = ?"), {idSezOfferta})) {
        error = QStringLiteral("the wheel row cannot be read from SEZIONE_RECUP_ROTATIVO");
        return false;
    }
    if (q.IsEOF())
        return true;   // saved while not calculated by an earlier version: the inputs stay
    // The inputs under the wheel's names of their columns, then the wheel's own columns.
    enum WheelColumn { kPosition = kCommonInputColumns, kRotorType, kFaceDiameter, kDiameter, kVersion, kModel };
    static const QStringList names = CommonInputNames({"URESTERNA", "URESPULSA", "RENDIMENTO", "DPIMPOSTATA"}) +
                                     QStringList{"POSIZIONE", "TIPOROTORE", "DIAMEFF", "DIAM", "VER", "MODELLO"};
    const DbRow row(q, names);
    ReadCommonInputs(row, kUserCriterion);
    POSIZIONE = ColumnOr(row, kPosition, 0);
    TIPOROTORE = ColumnOr(row, kRotorType, 0);
    DIAMEFF = ColumnOr(row, kFaceDiameter, 0);
    DIAM = ColumnOr(row, kDiameter, 0);
    VER = ColumnOr(row, kVersion, 0);
    m_winter = WheelSolution();
    m_winter.WheelDiameter = DIAM;
    m_winter.Model = row.Value(kModel).toString();
    // Rows of earlier versions keep only the diameter of the wheel: it is asked again when the
    // user calculates; until then the section has no wheel.
    m_bCalculated = false;
    return true;
}

// --- panelisation --------------------------------------------------------------------------------

namespace {

constexpr int kSupplyPiece = 0;
constexpr int kUpperPiece = 1;
constexpr int kStartMark = 1;
constexpr int kEndMark = 2;
constexpr int kFirstOpening = 1;
constexpr int kSecondOpening = 2;
constexpr double kSectionEndRing = -2.0;
constexpr double kShortNeighbour = 40.0;   // mm: a shorter upper-deck neighbour brings no ring
constexpr double kTopOpeningMargin = 100.0; // mm: an opening this close to the inner width spans it
constexpr int kLeftWall = 1;
constexpr int kRightWall = 3;
constexpr int kTopWall = 4;
constexpr int kBottomWall = 5;

} // namespace

void CRecupRotativoSect::AddProductionEntities(IPanelModule& module)
{
    if (!IsValid() || !m_pUnitGeometry)
        return;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    CadEntityWriter out(module, m_nPosition);
    DrawRecirculationDamper(module, out);
    if (unit.IsStacked())
        return;   // the wheel of a stacked unit is not drawn, its recirculation damper is
    WheelDrawing::Values v;
    v.start = module.GetSectionStart();
    v.cornerSize = SeriesConstants::CornerSize(unit.GetSerie());
    v.profileWidth = SeriesConstants::PanelProfileWidth(unit.GetSerie());
    v.frameOffset = SeriesConstants::UnitProfileOffset(unit.GetSerie(), unit.GetPanelThicknessCode());
    v.supplyInnerHeight = unit.GetInnerHeight(PartValue::kSupplyPart);
    v.innerWidth = unit.GetInnerWidth(m_nPosition);
    v.sectionHeight = GetDimensionByUnitKind();
    v.diameter = m_winter.WheelDiameter;
    v.depth = m_winter.WheelDepth;
    out.SetSectionNo(m_nPosition);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
    WheelDrawing::Draw(out, v);
}

bool CRecupRotativoSect::HasFrontalDamperInUse() const
{
    using namespace RecoveryDamperCodes;
    for (Damper which : {kOutdoorDamper, kExhaustDamper}) {
        const CSerrandeSect& d = GetDamper(which);
        if (d.GetAccessoryValue(kPositionAccessory) == kFrontPosition && d.IsFitted() && d.Record().m_nCount > 0)
            return true;
    }
    return false;
}

bool CRecupRotativoSect::IsRecirculationDrawn(int a, double length, double supplyBase)
{
    using namespace RecoveryDamperCodes;
    constexpr double kLongSection = 2400.0;   // mm: a longer section in a wide unit keeps only its dampers beside the wheel
    constexpr double kNarrowPart = 2300.0;    // mm of the supply part's width
    if (a == kNoRecirculation)
        return false;
    // The wheel keeps no casing piece after a split: the damper at the end stands in the first
    // piece whatever the section's length.
    return a == kRecirculationAtStart || a == kRecirculationAtEnd ||
           (a != kBypassRecirculation && (length < kLongSection || supplyBase < kNarrowPart));
}

void CRecupRotativoSect::DrawRecirculationDamper(IPanelModule& module, CadEntityWriter& out)
{
    using namespace RecoveryDamperCodes;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    CSerrandeSect& r = GetDamper(kRecirculationDamper);
    const int a = r.GetAccessoryValue(kRecirculationAccessory);
    if (!r.IsFitted() || !IsRecirculationDrawn(a, GetLength(), unit.GetPartValue(PartValue::kBase, PartValue::kSupplyPart)))
        return;
    r.SetPosition(m_nPosition);
    const bool drawOpenings = Profile::App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("PANNELLIPAR"), 0) == 0;
    const DamperFrameEntities frames(*this, unit, out, drawOpenings);
    if (unit.IsStacked())
        DrawStackedRecirculation(module, out, frames);
    else if (a == kRecirculationAtStart || a == kRecirculationAtEnd)
        DrawRecirculationBeside(module, frames, a);
    else
        DrawRecirculationFrame(module, out, frames, a);
}

// On a stacked unit the damper lies in the partition between the parts, drawn as a plate's.
void CRecupRotativoSect::DrawStackedRecirculation(IPanelModule& module, CadEntityWriter& out, const DamperFrameEntities& frames)
{
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const RecoveryCasing casing(*this, unit);
    PlateDamperDrawing::Values v;
    v.position = m_nPosition;
    v.start = module.GetSectionStart();
    v.length = GetLength();
    v.damperDepth = unit.GetDamperSettings().depth;
    v.stacked = true;
    v.P = casing.P();
    v.C = casing.C();
    v.F = casing.F();
    const DamperDimensions dimensions(*this, unit, out);
    const PlateDamperDrawing drawing(v, {GetDamper(kOutdoorDamper), GetDamper(kRecirculationDamper), GetDamper(kExhaustDamper)},
                                     out, frames, dimensions);
    drawing.DrawStackedRecirculation();
}

// Beside the wheel at the section's start (644) or end (645), on the partition between the two
// parts; a section longer than 2300 mm starts it one profile and 50 mm in, the profile as its
// first division.
void CRecupRotativoSect::DrawRecirculationBeside(IPanelModule& module, const DamperFrameEntities& frames, int a)
{
    constexpr double kShortSection = 2300.0;
    constexpr double kLongStart = 50.0;   // mm
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const RecoveryCasing casing(*this, unit);
    CSerrandeSect& r = GetDamper(kRecirculationDamper);
    std::vector<double>& widths = r.GetPanelDivision().m_adVertOffsets;
    const double firstWidth = widths.empty() ? 0.0 : widths.front();
    const double start = module.GetSectionStart();
    const double length = GetLength();
    double x = casing.P() + start;
    if (a == RecoveryDamperCodes::kRecirculationAtEnd)
        x = casing.P() + start + length - 3.0 * m_nDamperCorner1 - r.Height() - firstWidth;
    if (length > kShortSection) {
        x = casing.P() + kLongStart;
        if (!widths.empty())
            widths.front() = casing.P();
    }
    const double lower = unit.GetInnerHeight(PartValue::kSupplyPart) + 2.0 * casing.F();
    frames.DrawDamperAxes(r, true, DamperDimensions::kRoof, x, lower);
}

// The damper's frame at half the section (under the roof, or over the wheel for the fitted
// arrangement 314) with its "QUOTEESECUTIVO" height.
void CRecupRotativoSect::DrawRecirculationFrame(IPanelModule& module, CadEntityWriter& out, const DamperFrameEntities& frames,
                                                int a)
{
    constexpr double kRoofClearance = 50.0;    // mm from the casing's profile
    constexpr double kFrontalShift = 152.5;    // mm a frontal damper in use moves it along
    constexpr double kAfterFrame = 2.0;        // dimension numbers: beside the frame, before it
    constexpr double kBeforeFrame = 1.0;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    CSerrandeSect& r = GetDamper(kRecirculationDamper);
    const RecoveryCasing casing(*this, unit);
    PanelDivisionInfo& d = r.GetPanelDivision();
    const double height = r.Height();
    const double depth = unit.GetDamperSettings().depth;
    const double start = module.GetSectionStart();
    const bool overWheel = a == RecoveryDamperCodes::kRecirculationFitted;
    const double lower = overWheel ? casing.C() + casing.F() + kRoofClearance
                                   : module.GetHeightOverride() - (casing.C() + casing.F() + kRoofClearance) - height;
    const double offset = overWheel ? 0.0 : -depth - start;
    const double x = start + casing.P() + GetLength() * 0.5 + offset + (HasFrontalDamperInUse() ? kFrontalShift : 0.0);
    d.m_rcPlaced.y1 = lower;
    d.m_rcPlaced.y2 = lower + height;
    frames.DrawDamperFrame(r, true, x);
    out.SetLayer(QStringLiteral("QUOTEESECUTIVO"));
    out.Dimension(WheelDrawing::kSideWall, overWheel ? x + depth : x - depth, lower, lower + height, -1.0,
                  overWheel ? kAfterFrame : kBeforeFrame);
    out.SetLayer(CadEntityWriter::kDefaultLayer);
}

void CRecupRotativoSect::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid() || !m_pUnitGeometry)
        return;
    IPanelWallRecord* wall = IPanelWallRecord::Of(module);
    if (!wall) {
        qWarning("The wheel section %d was handed a module without a wall record.", m_nPosition);
        CBaseSect::CalcPanelDivisions(module);
        return;
    }
    const int view = module.GetVariantCode();
    if (view > kUpperPiece) {
        module.SetCompletionFlag(false);
        return;
    }
    if (view == kUpperPiece) {
        wall->SetOpeningFlag(kFirstOpening, true);
        wall->SetOpeningFlag(kSecondOpening, true);
    }
    module.SetCompletionFlag(true);
    if (m_pUnitGeometry->IsStacked())
        CalcStackedDivisions(module, *wall, view);
    else
        CalcSideBySideDivisions(module, *wall, view);
}

// The wheel's casing has the piece over it on the other line, never a piece after a split.
bool CRecupRotativoSect::DividesPiece(int piece) const { return piece == kUpperPiece; }

void CRecupRotativoSect::CalcSideBySideDivisions(IPanelModule& module, IPanelWallRecord& wall, int view)
{
    const RecoveryCasing casing(*this, *m_pUnitGeometry);
    const double length = GetLength();
    if (view == kSupplyPiece) {
        if (length < kLongSection) {
            if (IsAtModuleSplit())
                module.SetEndMark(kStartMark, false);
            wall.SetReferenceHeight(GetPartitionHeight());
        } else {
            wall.SetReferenceHeight(GetDimensionByUnitKind() - GetPartitionHeight());
            module.SetEndMark(kEndMark, false);
            wall.SetSectionStart(length - casing.P());
        }
        CBaseSect::CalcPanelDivisions(module);
        return;
    }
    const DeckIndices& deck = m_pUnitGeometry->GetDeckIndices();
    if (deck.R.firstUpper == -1 && deck.S.firstUpper == -1)
        module.SetEndMark(kEndMark, false);
    wall.SetReferenceHeight(m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart) + casing.T());
    wall.SetSectionStart(length);
    const CBaseSect* after = casing.UpperAfterPiece();
    // The piece shares its end ring with the module of its line it is joined with; the return
    // part's upper-deck run before it is a module of its own, against the piece's start frame.
    if (RecoveryCasing::IsPlain(after) && after->GetLength() > kShortNeighbour)
        AddNeighbourOmega(module, kSectionEndRing);
}

void CRecupRotativoSect::CalcStackedDivisions(IPanelModule& module, IPanelWallRecord& wall, int view)
{
    const RecoveryCasing casing(*this, *m_pUnitGeometry);
    if (view == kUpperPiece) {
        AddStackedPieceRing(module, wall);
        return;
    }
    if (module.GetWallCount() < IPanelModule::kWallCount) {
        qWarning("The wheel section %d needs a module of six walls for its profiles.", m_nPosition);
        return;
    }
    if (!RecoveryCasing::IsPlain(casing.OnDeck(-1)))
        return;
    OmegaProfileRecord side;
    side.POSXOMEGA = module.GetSectionStart();
    side.LUNGHEZZA = m_pUnitGeometry->GetInnerHeight(PartValue::kSupplyPart);
    OmegaProfileRecord across = side;
    across.LUNGHEZZA = m_pUnitGeometry->GetInnerWidth(PartValue::kSupplyPart);
    for (int wall : {kLeftWall, kRightWall})
        module.AddOmegaProfile(wall, side);
    for (int wall : {kTopWall, kBottomWall})
        module.AddOmegaProfile(wall, across);
}

void CRecupRotativoSect::MarkModulePanels(IPanelModule& module)
{
    const IPanelWallRecord* wall = IPanelWallRecord::Of(module);
    if (!IsValid() || !m_pUnitGeometry || !wall)
        return;
    const bool first = wall->IsOpeningFlag(kFirstOpening);
    if (first || wall->IsOpeningFlag(kSecondOpening))
        MarkDamperOpening(module, kBottomFace);
    if (!first)
        MarkDamperOpening(module, kTopFace);
}

void CRecupRotativoSect::MarkDamperOpening(IPanelModule& module, int face) const
{
    const IPanelWallRecord* wall = IPanelWallRecord::Of(module);
    if (!m_pUnitGeometry || !wall)
        return;
    const RecoveryCasing casing(*this, *m_pUnitGeometry);
    const PanelDivisionInfo size(GetDamper(kExhaustDamper).Record().m_strText);
    const double width = size.m_dSecondSize + casing.E();
    double height = size.m_dFirstSize;
    const double length = GetLength();
    if (height < (length - (casing.K() + casing.E())) * 0.5)
        height -= casing.K();
    const double innerWidth = m_pUnitGeometry->GetInnerWidth(PartValue::kSupplyPart);
    if (face == kTopFace && innerWidth - height < kTopOpeningMargin)
        height = innerWidth;
    const bool first = wall->IsOpeningFlag(kFirstOpening);
    double along = width;
    if ((face == kTopFace && module.GetVariantCode() == kSupplyPiece) || (face == kBottomFace && first)) {
        const bool stacked = m_pUnitGeometry->IsStacked();
        height = m_pUnitGeometry->GetInnerWidth(m_nPosition);
        along = length;
        const CBaseSect* ahead = first ? (stacked ? casing.OnDeck(-1) : casing.UpperAfterPiece()) : casing.OnDeck(1);
        if (RecoveryCasing::IsPlain(ahead))
            along -= casing.K();
        // The upper piece starts its module (nothing before it in its casing); the supply
        // piece shares its start with the section before it on its deck.
        if (!first && !stacked && RecoveryCasing::IsPlain(casing.OnDeck(-1)))
            along -= casing.K();
    }
    RecoveryCasing::MarkOpening(module, face - 1, along, height);
}

PictureOverlays CRecupRotativoSect::GetPictureOverlays(const PictureSizeOf& sizeOf) const
{
    return RecoveryPictureOverlays::Rotary(*this, sizeOf);
}

void CRecupRotativoSect::SelectionAccessoryChanged(int)
{
    ClearSelection(RecoveryTextIds::kTextOptionsChanged);
}
