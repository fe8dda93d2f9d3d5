// The workshop's panel list sheet: the heading cells, the panel and door lines in their columns,
// a sheet that grows for a long list, and the .xlsx read back by an independent reader.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/report/ReportGrid.h"
#include "platform/report/XlsxGridWriter.h"
#include "exchange/PanelListSheet.h"
#include "support/ExternalReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kTemplates = QStringLiteral(OVU_SOURCE_DIR "/share/rpt/");

PannelliDim Line(int count, double x, double y, short door, const char* note = "")
{
    PannelliDim line;
    line.count = count;
    line.x = x;
    line.y = y;
    line.bDoor = door;
    line.note = QString::fromUtf8(note);
    return line;
}

class PanelListSheetTest : public ::testing::Test
{
protected:
    PanelListSheetTest()
    {
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = 2; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.MatEsterno = 5; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.MatInterno = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Isolante = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("AHU/1: roof"); });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Sigla = QStringLiteral("OVU 30"); });
        m_unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
        m_unit.EditHeader([&](COfferteRowAccessor& header) { header.PROGRS = QStringLiteral("12"); });
        m_unit.EditHeader([&](COfferteRowAccessor& header) { header.DataOfferta = QDateTime(QDate(2026, 3, 5), QTime(9, 0)); });
    }

    // Sheet cell "B16" and the like as the grid holds it.
    static QString Cell(const ReportGrid& grid, char column, int row) { return grid.Text(row - 1, column - 'A'); }

    COffer m_unit;
};

TEST_F(PanelListSheetTest, HeadingAndLinesStandInTheirCells)
{
    const PanelListSheet sheet(m_unit, QStringLiteral("mario"));
    ReportGrid grid;
    QString error;
    ASSERT_TRUE(sheet.Build(kTemplates, {Line(3, 997.4, 497.0, 0, "lato"), Line(1, 600.0, 1200.0, 1, "destra")}, grid,
                            error))
        << error.toStdString();
    EXPECT_EQ(Cell(grid, 'B', 16), QStringLiteral("3"));
    EXPECT_EQ(Cell(grid, 'C', 16), QStringLiteral("997"));   // whole millimetres
    EXPECT_EQ(Cell(grid, 'D', 16), QStringLiteral("497"));
    EXPECT_EQ(Cell(grid, 'I', 16), QStringLiteral("lato"));
    EXPECT_EQ(Cell(grid, 'B', 46), QStringLiteral("1"));
    EXPECT_EQ(Cell(grid, 'H', 46), QStringLiteral("destra"));
    EXPECT_EQ(Cell(grid, 'N', 9), QStringLiteral("50"));       // thickness code 2: 50 mm
    EXPECT_EQ(Cell(grid, 'G', 7), QStringLiteral("VERNICIATO"));
    EXPECT_EQ(Cell(grid, 'G', 9), QStringLiteral("ZINCATO"));
    EXPECT_EQ(Cell(grid, 'N', 7), QStringLiteral("POLIURETANO"));
    EXPECT_EQ(Cell(grid, 'F', 1), QStringLiteral("Demo customer"));
    EXPECT_EQ(Cell(grid, 'F', 2), QStringLiteral("AHU/1: roof"));
    EXPECT_EQ(Cell(grid, 'O', 1), QStringLiteral("12"));
    EXPECT_EQ(Cell(grid, 'O', 2), QStringLiteral("05-03-2026"));
    EXPECT_EQ(Cell(grid, 'O', 3), QStringLiteral("mario"));
    EXPECT_EQ(Cell(grid, 'C', 7), QStringLiteral("OVU 30"));
}

TEST_F(PanelListSheetTest, MorePanelLinesThanTheSheetHoldsMoveTheDoorsDown)
{
    std::vector<PannelliDim> lines;
    for (int i = 0; i < 32; ++i)
        lines.push_back(Line(1, 500.0 + i, 400.0, 0));
    lines.push_back(Line(2, 600.0, 1200.0, 2));
    const PanelListSheet sheet(m_unit, QStringLiteral("mario"));
    ReportGrid grid;
    QString error;
    ASSERT_TRUE(sheet.Build(kTemplates, lines, grid, error)) << error.toStdString();
    EXPECT_EQ(Cell(grid, 'C', 47), QStringLiteral("531"));   // the 32nd panel line: row 16 + 31
    EXPECT_EQ(Cell(grid, 'B', 48), QStringLiteral("2"));     // the doors right after them
    EXPECT_EQ(Cell(grid, 'C', 48), QStringLiteral("600"));
}

TEST_F(PanelListSheetTest, AUnitWithoutPanelsGivesTheHeadingOnly)
{
    const PanelListSheet sheet(m_unit, QStringLiteral("mario"));
    ReportGrid grid;
    QString error;
    ASSERT_TRUE(sheet.Build(kTemplates, {}, grid, error));
    EXPECT_TRUE(Cell(grid, 'B', 16).isEmpty());
    EXPECT_EQ(Cell(grid, 'N', 9), QStringLiteral("50"));
}

TEST_F(PanelListSheetTest, TheFileNameIsMadeSafeAndStaysInItsFolder)
{
    QTemporaryDir dir;
    const PanelListSheet sheet(m_unit, QStringLiteral("ma..rio"));
    const QString path = sheet.OutputPath(dir.path());
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("PANma..rio-12-AHU-1 roof.xlsx"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(dir.path()).absolutePath());
}

TEST_F(PanelListSheetTest, TheWorkbookReadsBackWithTheCellMap)
{
    QTemporaryDir dir;
    const PanelListSheet sheet(m_unit, QStringLiteral("mario"));
    ReportGrid grid;
    QString error;
    ASSERT_TRUE(sheet.Build(kTemplates, {Line(3, 997.0, 497.0, 0, "lato"), Line(1, 600.0, 1200.0, 1)}, grid, error));
    const QString path = sheet.OutputPath(dir.path());
    ASSERT_TRUE(XlsxGridWriter::Write(grid, QStringLiteral("PANNELLI"), path, error)) << error.toStdString();
    const QString cells = ReaderOutput(
        kDebianPython, {QStringLiteral("-c"),
                        QStringLiteral("import sys, openpyxl\n"
                                       "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                       "for a in ['B16','C16','D16','I16','B46','C46','N9','G7','N7','O3','F1']:\n"
                                       "    print(a, ws[a].value)\n"),
                        path});
    EXPECT_TRUE(cells.contains(QStringLiteral("B16 3\n"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("C16 997\n"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("I16 lato\n"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("B46 1\n"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("C46 600\n"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("N9 50\n"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("G7 VERNICIATO\n"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("O3 mario\n"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("F1 Demo customer\n"))) << cells.toStdString();
}

} // namespace
