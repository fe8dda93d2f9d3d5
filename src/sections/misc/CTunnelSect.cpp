#include "sections/misc/CTunnelSect.h"

#include "sections/core/CPanelDivisions.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DoorPanelMarks.h"
#include "sections/core/DrawingCasing.h"
#include "sections/core/ProfileEntities.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "platform/TextUtil.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

#include <QDebug>

namespace {

constexpr double kTunnelLength = 1200.0;     // mm between the corners
constexpr double kLampPanelOffset = 450.0;   // LP1, mm
constexpr int kModulesText = 167940;
constexpr int kLampsText = 167960;
constexpr int kBoardText = 167980;

int CodeAt(int marker, const QString& templ)
{
    qsizetype end = marker + 2;
    while (end < templ.size() && templ[end].isDigit())
        ++end;
    return templ.mid(marker + 2, end - marker - 2).toInt();
}

} // namespace

CTunnelSect::CTunnelSect(ISectionUnit* unit) : CBaseSectGrid(unit, kUvTunnel)
{
    ApplyKind(kUvTunnel);
}

bool CTunnelSect::LoadCatalogData()
{
    m_nMessageTextId = 0;
    m_strTunnelError.clear();
    m_lamps = GermicidalLamp();
    if (!CBaseSect::LoadCatalogData())
        return false;
    const int machine = m_pUnit->GetMachineId();
    if (machine > GermicidalLamp::kLastLampSize)
        m_nMessageTextId = kNotOfferedTextId;
    const std::optional<GermicidalLamp> lamps =
        GermicidalLamp::Find(CDatabases::App(), machine, kTunnelLamps, m_strTunnelError);
    if (!lamps) {
        m_strTunnelError += QStringLiteral(" (SEZIONI_GERMICIDE, TIPO %1)").arg(kTunnelLamps);
        qWarning().noquote() << m_strTunnelError;
        m_bCatalogLoaded = false;   // in the unit, not valid, until a size with lamps is chosen
        return true;
    }
    m_lamps = *lamps;
    return true;
}

double CTunnelSect::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (!m_pUnit || !m_pUnit->IsProductionMode())
        m_dLength = kTunnelLength + 2.0 * SeriesConstants::CornerSize(m_pUnitGeometry ? m_pUnitGeometry->GetSerie() : 0);
    return CBaseSect::GetLength();
}

double CTunnelSect::GetWeight()
{
    if (!IsValid())
        return 0.0;
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    return *sheets + m_lamps.count * m_lamps.weight;
}

std::optional<double> CTunnelSect::GetFormulaVariable(const QString& name) const
{
    const QString n = name.toUpper();
    if (n == QLatin1String("LP1"))
        return kLampPanelOffset;
    if (n == QLatin1String("TF")) {
        const CBaseSect* next = m_pUnitGeometry ? m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1) : nullptr;
        return next && (next->GetKind() == kCellBagFilter || next->GetKind() == kAbsoluteFilter) ? 1.0 : 0.0;
    }
    return CBaseSect::GetFormulaVariable(name);
}

QString CTunnelSect::GetDescriptionValues(int marker, const QString& templ) const
{
    const auto whole = [](double v) { return QString::number(v, 'f', 0); };
    switch (CodeAt(marker, templ)) {
    case 1: {
        QString text = g_PrintLanguage.GetText(kModulesText);
        ReplaceFirst(text, QStringLiteral("(V1)"), QString::number(m_lamps.count));
        ReplaceFirst(text, QStringLiteral("(V2)"), m_lamps.code);
        ReplaceFirst(text, QStringLiteral("(V3)"), whole(m_lamps.size1));
        ReplaceFirst(text, QStringLiteral("(V4)"), whole(m_lamps.size2));
        return text;
    }
    case 2:
        return g_PrintLanguage.GetText(kLampsText);
    case 3:
        return GetAccessoryValue(kBoardAccessory) == kWithBoard ? g_PrintLanguage.GetText(kBoardText) : QStringLiteral(" ");
    case 5043:
        return QString::number(m_lamps.count);
    case 5044:
        return QStringLiteral("IP 55");
    case 5045:
        return QStringLiteral("253.7");
    case 5046:
        return QStringLiteral("230V/1ph/50Hz");
    case 5047:
        return whole(m_lamps.size1);
    case 5048:
        return whole(m_lamps.size2);
    case 5049:
        return m_lamps.code;
    default:
        return CBaseSect::GetDescriptionValues(marker, templ);
    }
}

QString CTunnelSect::BoardCode(int lampCount)
{
    return lampCount > 1 ? QStringLiteral("TUNNELSCHEDA2/16") : QStringLiteral("TUNNELSCHEDA1/8");
}

QString CTunnelSect::ModuleCode(const QString& lampCode, int machineId)
{
    return QStringLiteral("%1-%2").arg(lampCode).arg(machineId);
}

void CTunnelSect::BuildPriceItems()
{
    std::vector<priceInfo>& items = m_aPriceItems.Items();
    items.assign(3, priceInfo());
    const bool board = GetAccessoryValue(kBoardAccessory) == kWithBoard;
    AddPriceItem({board ? BoardCode(m_lamps.count) : QStringLiteral("-1"), QStringLiteral("ACC06"),
                  ModuleCode(m_lamps.code, m_pUnit ? m_pUnit->GetMachineId() : 0)},
                 false);
    items.back().Qta = m_lamps.count;
    items.emplace_back(BuildCarpentrySheets(m_unitValues.defaultMaterial));
}

void CTunnelSect::CalcPanelDivisions(IPanelModule& module)
{
    if (!IsValid())
        return;
    CBaseSect::CalcPanelDivisions(module);
    if (m_bPanelFlag)
        m_dPanelLength = kDoorPanelLength;
    CalcStandardDivisions(module, kReinforcementLength, false);
}

// The door reinforcements and the end profile go into every piece the section stands in.
bool CTunnelSect::DividesPiece(int) const { return true; }

void CTunnelSect::MarkModulePanels(IPanelModule& module)
{
    if (!IsValid() || !GetUnitGeometry())
        return;
    const int wall = CPanelDivisions(*this, *GetUnitGeometry()).WallOfFace(CPanelDivisions::kDoorSideFace);
    for (int i = 0; i < module.GetPanelCount(wall); ++i) {
        if (DoorPanelMarks::OpeningAlongIs(module, wall, i, kDoorPanelLength))
            module.SetPanelMark(wall, i, kOwnDoorPanelMark);
    }
    CBaseSect::MarkModulePanels(module);
}

void CTunnelSect::AddProductionEntities(IPanelModule& module)
{
    if (!m_pUnitGeometry || m_lamps.count < 1)
        return;
    constexpr double kLampStart = 150.0;   // mm, then the series' offset
    const int serie = m_pUnitGeometry->GetSerie();
    const double offset = kLampStart + (serie == 3 ? 490.0 : serie == 4 ? 510.0 : 480.0);
    const DrawingCasing casing = DrawingCasing::At(*m_pUnitGeometry, m_nPosition);
    CadEntityWriter out(module, m_nPosition);
    ProfileEntities::DrawGermicidalLamps(out, m_lamps, module.GetSectionStart() + offset, casing.F, casing.innerWidth,
                                         casing.innerHeight);
}
