#include "sections/misc/CFiltriElettrostatici.h"

#include "data/CLanguage.h"
#include "platform/TextUtil.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DrawingCasing.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/FilterComposition.h"

#include <array>
#include <cmath>

namespace {

constexpr int kModulesPerCard = 8;
constexpr int kCardsOfTheShortPanel = 4;   // more cards take the longer section
constexpr int kOutdoorExecution = 1;       // TIPOESEC of a unit in its weatherproof enclosure
constexpr int kShortTextId = 171950;       // the short description's line

int Side(int width, int height, int side) { return width == side || height == side ? 1 : 0; }

} // namespace

// Its cells are changed through the section behind it (in front where the air runs against the
// unit order outside the return part); on the small sizes they can be drawn out sideways.
CFiltriElettrostatici::CFiltriElettrostatici(ISectionUnit* unit) : CFiltri(unit, kElectrostaticFilter, kInspectionBehind)
{
    ApplyKind(kElectrostaticFilter);
    ChooseCells();
    SetSwapsServiceSide();
    SetSideWithdrawal(kLengthAccessory, kSideServiceValue, kLargestDoorMachine);
}

void CFiltriElettrostatici::OnAccessoryChanged(int accessory, int value)
{
    if (accessory == kModelAccessory)
        TakeEfficiencyAndCurve(value);
    if (accessory == kPrefilterAccessory) {
        m_bPrefiltro = value != -1 && value != kNoPrefilter;
        m_nIdPerditePrefiltro = value == kMetalPrefilter ? kMetalPrefilterDropCurve : kG4PrefilterDropCurve;
    }
    CFiltri::OnAccessoryChanged(accessory, value);
}

const CBaseSect* CFiltriElettrostatici::WithdrawalNeighbour(int need) const
{
    return CFiltri::WithdrawalNeighbour(FilterServiceSide::Opposite(need));
}

bool CFiltriElettrostatici::HasEnclosure() const
{
    const std::optional<double> execution =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("TIPOESEC"), m_nPosition) : std::nullopt;
    return execution && *execution == kOutdoorExecution;
}

void CFiltriElettrostatici::GetShortDescription(QStringList& lines) const { lines << g_PrintLanguage.GetText(kShortTextId); }

void CFiltriElettrostatici::GetQuotationRows(SheetGrid& grid, int idValuta) const
{
    AddTitleRow(grid, g_PrintLanguage.GetText(QuotationTexts::kElectrostaticFilter));
    CFiltri::GetQuotationRows(grid, idValuta);
}

int CFiltriElettrostatici::VelocityClassTextId(bool thinModel, double velocity)
{
    constexpr int kFirstClassTextId = 16300;
    constexpr int kFirstWideClass = 7;
    // The class limits, m/s: at a limit the class between, above it the next.
    static const std::array<double, 3> kThinLimits{1.27, 1.9, 2.54};
    static const std::array<double, 4> kWideLimits{1.49, 1.87, 2.24, 2.54};
    const double v = std::round(velocity * 100.0) / 100.0;
    const auto classOf = [v](const auto& limits) {
        int c = 0;
        for (double limit : limits) {
            if (v < limit)
                return c;
            if (v == limit)
                return c + 1;
            c += 2;
        }
        return c;
    };
    return kFirstClassTextId + (thinModel ? classOf(kThinLimits) : kFirstWideClass + classOf(kWideLimits));
}

QString CFiltriElettrostatici::VelocityClassText() const
{
    QString text = g_PrintLanguage.GetText(VelocityClassTextId(IsThinModel(), GetFilterVelocity()));
    ReplaceFirst(text, QStringLiteral("(V10)"), QString::number(static_cast<int>(GetFilterAirFlow())));
    return text;
}

int CFiltriElettrostatici::ModuleFigure() const
{
    constexpr double kLowPart = 600.0;   // mm
    constexpr int kPerModule = 5;
    constexpr int kPerModuleInALowPart = 7;
    constexpr int kPerWideCell = 16;
    if (!IsThinModel())
        return (Rows()[1].count + 2 * Rows()[0].count) * kPerWideCell;
    const double height = m_pUnitGeometry ? m_pUnitGeometry->GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart) : 0.0;
    return GetModuleCount() * (height < kLowPart ? kPerModuleInALowPart : kPerModule);
}

QString CFiltriElettrostatici::Cells() const { return FilterComposition::Cells(Rows(), {0, 1, kCornerRowIndex}); }

QString CFiltriElettrostatici::GetDescriptionValues(int marker, const QString& templ) const
{
    constexpr int kCellsTextId = 168230;
    constexpr int kIndoorPanelTextId = 69866;
    constexpr int kOutdoorPanelTextId = 69867;
    constexpr int kPanelTextId = 93656;
    constexpr int kVariantPanelTextId = 93657;
    constexpr int kMetalPrefilterTextId = 11056;
    constexpr int kSyntheticPrefilterTextId = 11055;
    constexpr int kCellsCode = 1;
    constexpr int kPrefilterCode = 2;
    constexpr int kVelocityClassCode = 5004;
    constexpr int kCompositionCode = 5006;
    constexpr int kSupplyCode = 5030;
    constexpr int kModuleFigureCode = 5031;
    switch (DescriptionCode(marker, templ)) {
    case kCellsCode: {
        const bool thin = IsThinModel();
        QString text = g_PrintLanguage.GetText(kCellsTextId);
        const bool variant = GetAccessoryValue(kVariantAccessory) == kVariantValue;
        const std::array<std::pair<const char*, QString>, 8> fields{{
            {"(V1)", QString::number(ModuleFigure())},
            {"(V3)", Cells()},
            {"(V4)", thin ? QStringLiteral("100") : QStringLiteral("150")},
            {"(V5)", QString::number(GetCardCount())},
            {"(V6)", VelocityClassText()},
            {"(V7)", g_PrintLanguage.GetText(HasEnclosure() ? kOutdoorPanelTextId : kIndoorPanelTextId)},
            {"(V8)", thin ? QStringLiteral("7") : QStringLiteral("9")},
            {"(V9)", HasEnclosure() ? g_PrintLanguage.GetText(variant ? kVariantPanelTextId : kPanelTextId) : QString()},
        }};
        for (const auto& [placeholder, value] : fields)
            ReplaceFirst(text, QString::fromLatin1(placeholder), value);
        return text;
    }
    case kPrefilterCode: {
        const int prefilter = GetAccessoryValue(kPrefilterAccessory);
        if (prefilter == kMetalPrefilter)
            return PrintText(kMetalPrefilterTextId);
        return prefilter == kSyntheticPrefilter ? PrintText(kSyntheticPrefilterTextId) : Blank();
    }
    case kVelocityClassCode:
        return VelocityClassText();
    case kCompositionCode:
        return QStringLiteral("N\u00B0 ") + Cells();
    case kSupplyCode:
        return QStringLiteral("230/50-60");
    case kModuleFigureCode:
        return QString::number(ModuleFigure());
    default:
        return CFiltri::GetDescriptionValues(marker, templ);
    }
}

bool CFiltriElettrostatici::IsThinModel() const
{
    const int model = GetAccessoryValue(kModelAccessory);
    return model == kThinModel || model == -1;   // a catalogue without the model accessory has the 100 mm cells
}

void CFiltriElettrostatici::ChooseCells() const
{
    if (IsThinModel())
        SetCells(19, 20, -1, 21, 13, 14);
    else
        SetCells(26, 27, -1, -1, 13, 16);
}

int CFiltriElettrostatici::ModulesPerCell(int width, int height)
{
    if (Side(width, height, 305))
        return 2;
    if (Side(width, height, 1220))
        return 8;
    if (Side(width, height, 915))
        return 6;
    if (Side(width, height, 455))
        return 3;
    return 4;
}

int CFiltriElettrostatici::CardCount(int modules, bool cornerCells)
{
    constexpr int kCornerCardModules = 16;
    const int cards = (modules + kModulesPerCard - 1) / kModulesPerCard;
    return cards + (cornerCells && modules == kCornerCardModules ? 1 : 0);
}

QString CFiltriElettrostatici::ControlPanelCode(bool thinModel, int cards, bool enclosure, bool variant)
{
    QString size;
    if (cards < 5)
        size = QStringLiteral("400x600x250_");
    else if (cards <= 6)
        size = QStringLiteral("600x600x250_");
    else if (cards <= 9)
        size = QStringLiteral("600x800x250_");
    else if (cards <= 12)
        size = QStringLiteral("600x1000x250_");
    else
        size = QStringLiteral("600x1200x250_");
    return QStringLiteral("QR_CRY%1_%2_%3%4%5")
        .arg(thinModel ? QStringLiteral("100") : QStringLiteral("150"))
        .arg(cards)
        .arg(size, enclosure ? QStringLiteral("IP55") : QStringLiteral("IP40"), variant ? QStringLiteral("V") : QString());
}

double CFiltriElettrostatici::LengthFor(bool shortLengths, int cards)
{
    const bool many = cards > kCardsOfTheShortPanel;
    if (shortLengths)
        return many ? 600.0 : 400.0;
    return many ? 1050.0 : 750.0;
}

int CFiltriElettrostatici::GetModuleCount() const
{
    int modules = 0;
    for (int row : {0, 1, kCornerRowIndex}) {
        const RigaFiltro& r = Rows()[static_cast<size_t>(row)];
        modules += r.count * ModulesPerCell(r.cellWidth, r.cellHeight);
    }
    return modules;
}

double CFiltriElettrostatici::GetLength() const
{
    if (!IsValid())
        return -1.0;
    if (m_pUnit && m_pUnit->IsProductionMode())
        return m_dProdLength;
    m_dLength = LengthFor(GetAccessoryValue(kLengthAccessory) == kShortLengthValue, GetCardCount());
    return m_dLength;
}

std::optional<double> CFiltriElettrostatici::GetFormulaVariable(const QString& name) const
{
    const QString n = name.toUpper();
    if (n == QLatin1String("NSCHEDE"))
        return GetCardCount();
    if (n == QLatin1String("NMODULI"))
        return Rows()[0].count + Rows()[1].count + Rows()[kCornerRowIndex].count;
    if (n == QLatin1String("SPESS"))
        return IsThinModel() ? 100.0 : 150.0;
    return CFiltri::GetFormulaVariable(name);
}

std::optional<QString> CFiltriElettrostatici::GetTextVariable(const QString& name) const
{
    if (name.compare(QLatin1String("=@QUADRO@"), Qt::CaseInsensitive) != 0)
        return CFiltri::GetTextVariable(name);
    return ControlPanelCode(IsThinModel(), GetCardCount(), HasEnclosure(), GetAccessoryValue(kVariantAccessory) == kVariantValue);
}

QString CFiltriElettrostatici::BlockName(int machine, bool side)
{
    return QStringLiteral("ELETT_%1-%2").arg(machine).arg(side ? QLatin1Char('L') : QLatin1Char('P'));
}

double CFiltriElettrostatici::SideBlockX(double start, bool moduleStart, bool panelDivision, double panelThickness,
                                         double profileWidth)
{
    if (moduleStart)
        return start + panelThickness;
    return panelDivision ? start + profileWidth : start;
}

void CFiltriElettrostatici::AddProductionEntities(IPanelModule& module)
{
    constexpr int kSideWall = 1;
    constexpr int kPlanWall = 4;
    constexpr int kPanelDivision = 1;
    if (!m_pUnitGeometry || !m_pUnit || module.GetVariantCode() >= 1)
        return;
    const DrawingCasing c = DrawingCasing::At(*m_pUnitGeometry, m_nPosition);
    const double start = module.GetSectionStart();
    const int machine = m_pUnit->GetMachineId();
    CadEntityWriter out(module, m_nPosition);
    out.Block(kSideWall, BlockName(machine, true),
              SideBlockX(start, IsModuleStart(), HasPanelDivision(kPanelDivision) != 0, c.t, c.P), 0.0);
    out.Block(kPlanWall, BlockName(machine, false), start + c.t, 0.0);
}
