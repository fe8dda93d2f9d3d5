#include "production/PanelList.h"

#include "offer/COfferteRigheRowAccessor.h"
#include "offer/StructurePrices.h"
#include "platform/NumberUtil.h"
#include "sections/core/SeriesConstants.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPolyurethane = 1;

bool SameSize(const PannelliDim& line, const svilPann& panel)
{
    const auto near = [](double a, double b) { return std::fabs(a - b) < PanelList::kSameSize; };
    return (near(line.x, panel.x) && near(line.y, panel.y)) || (near(line.x, panel.y) && near(line.y, panel.x));
}

void CountFace(PannelliDim& line, const QString& label)
{
    const auto face = std::find_if(line.faces.begin(), line.faces.end(),
                                   [&label](const panelFace& f) { return f.label == label; });
    if (face != line.faces.end())
        ++face->count;
    else
        line.faces.push_back(panelFace{label, 1, QString()});
}

} // namespace

PanelList::PanelList(const COfferteRigheRowAccessor& unitRow) : m_row(unitRow) {}

QString PanelList::Code(int matEsterno, int matInterno, double thicknessCode, int isolamento, double letter) const
{
    const int unitLetter = m_row.SPESPANEST.value_or(0);
    const int letterIndex = letter >= 0.0 ? static_cast<int>(letter) : std::max(unitLetter, 0);
    QString code = StructurePrices::PanelCode(static_cast<short>(matEsterno), static_cast<short>(matInterno),
                                              static_cast<short>(thicknessCode), static_cast<short>(isolamento),
                                              letterIndex);
    // "F" follows the unit's own thickness code and thermal break, not the panel's.
    if (m_row.SpessorePannelli == 4 && m_row.TAGLIOTERMICO.value_or(1) == 0)
        code += QLatin1Char('F');
    return code;
}

QString PanelList::WallLabel(int moduleIndex, int wallIndex)
{
    return QStringLiteral("%1%2").arg(moduleIndex + 1).arg(QChar(QLatin1Char('A').unicode() + wallIndex));
}

void PanelList::AddWallPanels(const infoPareteSezione& wall, int moduleIndex, int wallIndex,
                              std::vector<PannelliDim>& list) const
{
    const QString label = WallLabel(moduleIndex, wallIndex);
    for (const svilPann& panel : wall.Sviluppi) {
        if (panel.bEmpty)
            continue;
        const double letter = panel.spessoreLamInterno < 0.0 ? 0.0 : panel.spessoreLamInterno;
        const QString code = Code(panel.matEsterno, panel.matInterno, panel.spessore, panel.Isolamento, letter);
        const auto line = std::find_if(list.begin(), list.end(), [&](const PannelliDim& l) {
            return SameSize(l, panel) && l.bDoor == panel.bDoor && l.code == code;
        });
        if (line != list.end()) {
            ++line->count;
            CountFace(*line, label);
            continue;
        }
        PannelliDim added;
        added.x = panel.x;
        added.y = panel.y;
        added.count = 1;
        added.code = code;
        added.flag = 0;
        added.spessore = panel.spessore;
        added.matInterno = panel.matInterno;
        added.matEsterno = panel.matEsterno;
        added.Isolamento = panel.Isolamento;
        added.letter = letter;
        added.bDoor = panel.bDoor;
        added.faces.push_back(panelFace{label, 1, QString()});
        list.push_back(added);
    }
}

void PanelList::Build(const std::vector<infoPannelliSezione>& modules, bool lastIsCompartment,
                      std::vector<PannelliDim>& list, std::vector<ProfiliDim>& summary) const
{
    list.clear();
    const size_t count = lastIsCompartment && !modules.empty() ? modules.size() - 1 : modules.size();
    for (size_t m = 0; m < count; ++m) {
        for (int w = 0; w < infoPannelliSezione::kWallCount; ++w) {
            if (modules[m].wallShown[static_cast<size_t>(w)])
                AddWallPanels(modules[m].walls[static_cast<size_t>(w)], static_cast<int>(m), w, list);
        }
    }
    summary.erase(std::remove_if(summary.begin(), summary.end(),
                                 [](const ProfiliDim& l) { return l.kind == ProfiliDim::kPanelArea; }),
                  summary.end());
    for (const PannelliDim& line : list) {
        const QString code = Code(line.matEsterno, line.matInterno, line.spessore, line.Isolamento, line.letter);
        const double area = line.x * line.y * line.count / 1e6;
        const auto entry = std::find_if(summary.begin(), summary.end(), [&code](const ProfiliDim& l) {
            return l.kind == ProfiliDim::kPanelArea && l.code == code;
        });
        if (entry != summary.end()) {
            entry->total += area;
            continue;
        }
        ProfiliDim added;
        added.kind = ProfiliDim::kPanelArea;
        added.count = 1;
        added.total = area;
        added.code = code;
        summary.push_back(added);
    }
}

QString PanelList::InnerSheetWord(int code)
{
    switch (code) {
    case 1: return QStringLiteral("ZINCATO");
    case 3: return QStringLiteral("INOX");
    case 8: return QStringLiteral("MAGNELISZN");
    case 9: return QStringLiteral("ZN STIRATO");
    case 10: return QStringLiteral("ZN PLAST");
    default: return QStringLiteral("ALLUMINIO");
    }
}

QString PanelList::OuterSheetWord(int code)
{
    switch (code) {
    case 2: return QStringLiteral("ALLUMINIO");
    case 3: return QStringLiteral("INOX");
    case 8: return QStringLiteral("MAGNELISZN");
    case 9: return QStringLiteral("ZN STIRATO");
    default: return QStringLiteral("ZN PLAST");
    }
}

QString PanelList::InsulationWord(int code)
{
    return code == kPolyurethane ? QStringLiteral("POLIURETANO") : QStringLiteral("LANA MINERALE");
}

QString PanelList::Description(const PannelliDim& line)
{
    const int code = static_cast<int>(line.spessore);
    const int thickness = code >= 1 && code <= 3 ? SeriesConstants::PanelThickness(code) : 60;
    return QStringLiteral("%1 DIM. %2 x %3 SP %4 %5-%6 %7")
        .arg(line.bDoor != 0 ? QStringLiteral("PORTINA") : QStringLiteral("PANNELLO"))
        .arg(FormatMinDecimals(2, line.x), FormatMinDecimals(2, line.y))
        .arg(thickness)
        .arg(InnerSheetWord(line.matInterno), OuterSheetWord(line.matEsterno), InsulationWord(line.Isolamento));
}
