#include "exchange/PanelListSheet.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportGrid.h"
#include "pricing/ReportFileName.h"
#include "production/PanelList.h"
#include "sections/core/SeriesConstants.h"

namespace {

const QString kTemplate = QStringLiteral("pannelli.json");
constexpr int kSplitDesignation = 100;   // PosRipresa from which the return part's designation names the unit

QString Size(double mm) { return FormatMinDecimals(1, QString::number(mm, 'f', 0).toDouble()); }

void WriteLine(ReportGrid& grid, int row, const PannelliDim& line, int noteColumn)
{
    while (grid.RowCount() <= row)
        grid.InsertRows(grid.RowCount(), 1);
    grid.SetText(row, PanelListSheet::kColumnCount, QString::number(line.count));
    grid.SetText(row, PanelListSheet::kColumnX, Size(line.x));
    grid.SetText(row, PanelListSheet::kColumnY, Size(line.y));
    grid.SetText(row, noteColumn, line.note);
}

} // namespace

PanelListSheet::PanelListSheet(const COffer& unit, QString user) : m_unit(unit), m_strUser(std::move(user)) {}

QString PanelListSheet::Text(int id) const { return g_PrintLanguage.GetText(id); }

QString PanelListSheet::MaterialWord(int code)
{
    switch (code) {
    case 1: return QStringLiteral("ZINCATO");
    case 2: return QStringLiteral("ALLUMINIO");
    case 3: return QStringLiteral("INOX");
    case 5: return QStringLiteral("VERNICIATO");
    case 8: return QStringLiteral("MAGNELIS ZN");
    case 9: return QStringLiteral("ZINCATO STIRATO");
    case 10: return QStringLiteral("PLASTIFICATO");
    default: return QString();
    }
}

QString PanelListSheet::Value(int code, const QString&) const
{
    const COfferteRigheRowAccessor& row = m_unit.Row();
    const COfferteRowAccessor& header = m_unit.Header();
    switch (code) {
    case kValueThickness: return QString::number(SeriesConstants::PanelThickness(row.SpessorePannelli));
    case kValueOuterSheet: return MaterialWord(row.MatEsterno);
    case kValueInnerSheet: return MaterialWord(row.MatInterno);
    case kValueInsulation: return PanelList::InsulationWord(row.Isolante);
    case kValueReference: return row.Riferimento;
    case kValueAttention: return header.Attenzione;
    case kValueDate: return header.DataOfferta.isValid() ? header.DataOfferta.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    case kValueUser: return m_strUser;
    case kValueOfferNumber: return header.PROGRS;
    case kValueCustomer: return header.Cliente;
    case kValueDesignation: return row.posRipresa >= kSplitDesignation ? row.siglaRip : row.Sigla;
    default:
        qWarning("panel list: unknown value code %d in the sheet template", code);
        return QString();
    }
}

bool PanelListSheet::Build(const QString& templateFolder, const std::vector<PannelliDim>& lines, ReportGrid& grid,
                           QString& error) const
{
    ReportBuilder builder(templateFolder, *this);
    if (!builder.LoadExpanded(kTemplate, grid, error))
        return false;
    FillLines(grid, lines);
    return true;
}

int PanelListSheet::FillLines(ReportGrid& grid, const std::vector<PannelliDim>& lines)
{
    int panels = 0;
    for (const PannelliDim& line : lines)
        if (line.bDoor == 0)
            ++panels;
    const int extra = panels > kPanelRows ? panels - kPanelRows : 0;
    const int doorStart = kFirstLineRow + kPanelRows;
    if (extra > 0 && grid.RowCount() > doorStart)
        grid.InsertRows(doorStart, extra);   // the door block moves down below the panel lines
    int panelRow = kFirstLineRow;
    int doorRow = doorStart + extra;
    for (const PannelliDim& line : lines) {
        if (line.bDoor == 0)
            WriteLine(grid, panelRow++, line, kColumnPanelNote);
        else
            WriteLine(grid, doorRow++, line, kColumnDoorNote);
    }
    return static_cast<int>(lines.size());
}

QString PanelListSheet::OutputPath(const QString& folder) const
{
    QString user = m_strUser;
    QString number = m_unit.Header().PROGRS;
    QString reference = m_unit.Row().Riferimento;
    for (QString* part : {&user, &number, &reference})
        COffer::MakeFileNameSafe(*part, false);
    return ReportFileName::Inside(folder, QStringLiteral("PAN%1-%2-%3.xlsx").arg(user, number, reference));
}
