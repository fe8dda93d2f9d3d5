// A report of several templates written as PDF, RTF, .xlsx and text, each read back by an
// independent reader: pdftotext and pdfinfo (poppler), unrtf, and openpyxl for the workbook.
// Also the template errors that must name the file, and files that are written whole or not
// at all.
#include "FakeValueSource.h"
#include "support/ExternalReader.h"

#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportPdfWriter.h"
#include "platform/report/ReportRtfWriter.h"
#include "platform/report/ReportTemplate.h"
#include "platform/report/ReportTextWriter.h"
#include "platform/report/XlsxGridWriter.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {


const char* kHead = R"({
  "columns": [20, 90, 40],
  "styles": {"title": {"size": 14, "bold": true, "border": "medium", "fill": "#dde7f0"},
             "amount": {"align": "right", "border": "thin"}},
  "rows": [
    {"height": 10, "cells": [{"text": "/d500", "style": "title", "span": 3}]},
    {"height": 6, "cells": [{"col": 1, "text": "/v1"}, {"text": "/n/v2", "style": "amount"}]},
    {"height": 6, "cells": [{"col": 1, "text": "Removed row"}, {"text": "/n/v3"}]}
  ]
})";

const char* kLine = R"({
  "columns": [20, 90, 40],
  "styles": {"cell": {"border": "thin"}, "amount": {"border": "thin", "align": "right"}},
  "rows": [{"height": 4, "cells": [{"text": "", "style": "cell"}, {"text": "/v10", "style": "cell"},
                                   {"text": "/v11", "style": "amount"}]}]
})";

const char* kDiagram = R"({
  "columns": [60, 100],
  "rows": [{"height": 8, "cells": [{"text": "Psychrometric chart"}, {"text": "/bmissing.png"}]},
           {"height": 90, "cells": [{"text": "/Y", "span": 2}]}]
})";

class ReportOutputTest : public ::testing::Test
{
protected:
    static constexpr int kLines = 70;   // two portrait pages of lines

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Save(QStringLiteral("Head.json"), kHead);
        Save(QStringLiteral("Line.json"), kLine);
        Save(QStringLiteral("Diagram.json"), kDiagram);
    }

    void Save(const QString& name, const char* text)
    {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Head, kLines lines (one page break on the way), then a landscape diagram page.
    ReportDocument Build()
    {
        LineSource source;
        source.values = {{1, QStringLiteral("2026/17")}, {2, QStringLiteral("Città €")}};
        ReportBuilder builder(m_dir.path(), source);
        QString error;
        EXPECT_TRUE(builder.AppendTemplate(QStringLiteral("Head.json"), error)) << error.toStdString();
        for (source.line = 1; source.line <= kLines; ++source.line)
            EXPECT_TRUE(builder.AppendTemplate(QStringLiteral("Line.json"), error)) << error.toStdString();
        ReportGrid diagram;
        EXPECT_TRUE(builder.LoadExpanded(QStringLiteral("Diagram.json"), diagram, error)) << error.toStdString();
        builder.AddPageBreak(true);
        builder.AppendFullPage(diagram, true);
        ReportDocument doc = builder.Document();
        doc.title = QStringLiteral("Test report");
        doc.footer[0][0] = QStringLiteral("Page $p/$n");
        doc.footer[2][0] = QStringLiteral("Off. N° 2026/17");
        return doc;
    }

    class LineSource : public FakeValueSource
    {
    public:
        QString Value(int code, const QString& text) const override
        {
            if (code == 10)
                return QStringLiteral("Line %1").arg(line);
            if (code == 11)
                return QStringLiteral("%1.00").arg(line * 10);
            return FakeValueSource::Value(code, text);
        }
        int line = 0;
    };

    QTemporaryDir m_dir;
};

TEST_F(ReportOutputTest, PdfHoldsTheTextsAndAFooterOnEveryPage)
{
    const ReportDocument doc = Build();
    const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    ASSERT_TRUE(ReportPdfWriter::Write(doc, path, error)) << error.toStdString();

    const QString info = ReaderOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                          QStringLiteral("9"), path});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    ASSERT_TRUE(pages.hasMatch()) << info.toStdString();
    const int count = pages.captured(1).toInt();
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+595 x 842"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page\\s+3 size:\\s+842 x 595"))))
        << info.toStdString();

    for (int page = 1; page <= count; ++page) {
        const QString text = ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                               QString::number(page), path, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1/%2").arg(page).arg(count))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Off. N° 2026/17"))) << page;
    }
    const QString all = ReaderOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const QString& part : {QStringLiteral("T500"), QStringLiteral("2026/17"), QStringLiteral("Città €"),
                                QStringLiteral("Line 1"), QStringLiteral("Line 70"), QStringLiteral("700.00"),
                                QStringLiteral("Psychrometric chart")})
        EXPECT_TRUE(all.contains(part)) << part.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Removed row")));
    EXPECT_FALSE(all.contains(QStringLiteral("/v")));
}

// A page header stands above the rows of every page, portrait and landscape, its left part
// beside its middle part; a report without one prints none.
TEST_F(ReportOutputTest, PdfPrintsThePageHeaderOnEveryPage)
{
    ReportDocument doc = Build();
    doc.header = {QStringLiteral("TESSORA S.p.a"), QStringLiteral("Internal cost detail")};
    const QString path = m_dir.filePath(QStringLiteral("header.pdf"));
    QString error;
    ASSERT_TRUE(ReportPdfWriter::Write(doc, path, error)) << error.toStdString();
    for (int page = 1; page <= 3; ++page) {
        const QString text = ReaderOutput(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                               QString::number(page), path, QStringLiteral("-")});
        EXPECT_EQ(text.count(QStringLiteral("TESSORA S.p.a")), 1) << page;
        EXPECT_EQ(text.count(QStringLiteral("Internal cost detail")), 1) << page;
    }
    doc.header = {};
    ASSERT_TRUE(ReportPdfWriter::Write(doc, path, error)) << error.toStdString();
    EXPECT_FALSE(ReaderOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).contains(QStringLiteral("TESSORA")));
}

// A cell that starts beyond the page's right edge is written neither to the PDF nor to the RTF
// (a customer could copy it out of the file); a line running over the edge is cut there.
TEST_F(ReportOutputTest, NothingIsWrittenBeyondThePagesRightEdge)
{
    ReportDocument doc;
    doc.grid.SetColumnWidths({150.0, 60.0, 40.0});   // 7 mm margin + 150 + 60 passes the 210 mm of A4
    doc.grid.InsertRows(0, 1, 8.0);
    doc.grid.SetText(0, 0, QStringLiteral("On the page"));
    doc.grid.SetText(0, 1, QStringLiteral("Across the edge ") + QString(40, QLatin1Char('x')) + QStringLiteral(" tail"));
    doc.grid.SetText(0, 2, QStringLiteral("Beyond the edge"));
    const QString pdf = m_dir.filePath(QStringLiteral("edge.pdf"));
    const QString rtf = m_dir.filePath(QStringLiteral("edge.rtf"));
    QString error;
    ASSERT_TRUE(ReportPdfWriter::Write(doc, pdf, error)) << error.toStdString();
    ASSERT_TRUE(ReportRtfWriter(doc).Write(rtf, error)) << error.toStdString();
    const QString text = ReaderOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("On the page"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Across the edge"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("tail"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Beyond the edge"))) << text.toStdString();
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(written.contains(QStringLiteral("On the page")));
    EXPECT_FALSE(written.contains(QStringLiteral("Beyond the edge")));
}

TEST_F(ReportOutputTest, RtfReadByUnrtfHoldsTheSameTextsAndAFooterPerPage)
{
    const ReportDocument doc = Build();
    const QString path = m_dir.filePath(QStringLiteral("report.rtf"));
    QString error;
    ASSERT_TRUE(ReportRtfWriter(doc).Write(path, error)) << error.toStdString();
    const QString text = ReaderOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    ASSERT_FALSE(text.isEmpty()) << "unrtf could not read the file";
    for (const QString& part : {QStringLiteral("T500"), QStringLiteral("2026/17"), QStringLiteral("Line 1"),
                                QStringLiteral("Line 70"), QStringLiteral("700.00"), QStringLiteral("Psychrometric chart")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Removed row")));

    // unrtf leaves footers out: the sections and their footers are read from the file itself.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromLatin1(file.readAll());
    EXPECT_EQ(rtf.count(QStringLiteral("\\sectd")), 3);
    EXPECT_EQ(rtf.count(QStringLiteral("\\lndscpsxn")), 1);
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(rtf.contains(QStringLiteral("{\\footer\\pard\\plain\\f0\\fs14 Page %1/3").arg(page))) << page;
    EXPECT_EQ(rtf.count(QStringLiteral("\\pngblip")), 1);   // the chart; the missing picture stays empty
}

TEST_F(ReportOutputTest, XlsxReadByOpenpyxlGivesTheCellMap)
{
    const ReportDocument doc = Build();
    const QString path = m_dir.filePath(QStringLiteral("report.xlsx"));
    QString error;
    ASSERT_TRUE(XlsxGridWriter::Write(doc.grid, QStringLiteral("Report"), path, error)) << error.toStdString();
    const QString script = QStringLiteral(
        "import sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "print(ws.title)\n"
        "for ref in ['A1', 'B2', 'C2', 'B3', 'C3', 'B72', 'C72']:\n"
        "    print(ref + '=' + repr(ws[ref].value))\n"
        "print('merged=' + ','.join(sorted(str(r) for r in ws.merged_cells.ranges)))\n"
        "print('bold=' + str(ws['A1'].font.b) + ' fill=' + str(ws['A1'].fill.fgColor.rgb))\n"
        "print('align=' + str(ws['C3'].alignment.horizontal) + ' border=' + str(ws['C3'].border.left.style))\n");
    const QString out = ReaderOutput(kDebianPython, {QStringLiteral("-c"), script, path});
    const QStringList expected{QStringLiteral("Report"), QStringLiteral("A1='T500'"), QStringLiteral("B2='2026/17'"),
                               QStringLiteral("C2='Città €'"), QStringLiteral("B3='Line 1'"), QStringLiteral("C3=10"),
                               QStringLiteral("B72='Line 70'"), QStringLiteral("C72=700"),
                               QStringLiteral("merged=A1:C1,A74:B74"), QStringLiteral("bold=True fill=FFDDE7F0"),
                               QStringLiteral("align=right border=thin")};
    EXPECT_EQ(out.trimmed().split(QLatin1Char('\n')), expected) << out.toStdString();
}

// The report's forced page breaks are the sheet's row breaks: the break before 0-based row r
// stands after the sheet's row r (1-based), as openpyxl reads it; a break before the first row
// is none.
TEST_F(ReportOutputTest, XlsxKeepsTheReportsPageBreaks)
{
    ReportDocument doc = Build();
    ASSERT_FALSE(doc.pageBreaks.empty());
    doc.pageBreaks.insert(0);
    const QString path = m_dir.filePath(QStringLiteral("breaks.xlsx"));
    QString error;
    ASSERT_TRUE(XlsxGridWriter::Write(doc, QStringLiteral("Report"), path, error)) << error.toStdString();
    const QString script = QStringLiteral(
        "import sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "print(','.join(str(b.id) for b in ws.row_breaks.brk))\n");
    QStringList expected;
    for (int row : doc.pageBreaks)
        if (row > 0)
            expected << QString::number(row);
    EXPECT_EQ(ReaderOutput(kDebianPython, {QStringLiteral("-c"), script, path}).trimmed(), expected.join(QLatin1Char(',')));
}

// Amounts are written as the program's locale shows them, thousands grouped: the workbook still
// holds them as numbers, in a merged range too; a text that is no number stays text.
TEST_F(ReportOutputTest, XlsxStoresGroupedAmountsAsNumbers)
{
    struct Case
    {
        QLocale::Language language;
        QString amount;
        QString merged;
    };
    for (const Case& c : {Case{QLocale::English, QStringLiteral("11,001.73"), QStringLiteral("2,500.00")},
                          Case{QLocale::Italian, QStringLiteral("11.001,73"), QStringLiteral("2.500,00")}}) {
        const QLocale before;
        QLocale::setDefault(QLocale(c.language));
        ReportGrid grid;
        grid.SetColumnWidths({20, 20, 20, 20});
        grid.InsertRows(0, 1);
        grid.SetText(0, 0, c.amount);
        grid.SetText(0, 1, QStringLiteral("12.5"));
        grid.SetText(0, 2, c.merged);
        grid.SetSpan(0, 2, 1, 2);
        grid.InsertRows(1, 1);
        grid.SetText(1, 0, QStringLiteral("Line 7"));
        const QString path = m_dir.filePath(QStringLiteral("amounts.xlsx"));
        QString error;
        const bool written = XlsxGridWriter::Write(grid, QStringLiteral("Amounts"), path, error);
        QLocale::setDefault(before);
        ASSERT_TRUE(written) << error.toStdString();
        const QString out = ReaderOutput(kDebianPython, {QStringLiteral("-c"),
                                                         QStringLiteral("import sys, openpyxl\n"
                                                                        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                                                        "print(repr([ws['A1'].value, ws['B1'].value, ws['C1'].value, ws['A2'].value]))\n"),
                                                         path});
        EXPECT_EQ(out.trimmed(), QStringLiteral("[11001.73, 12.5, 2500, 'Line 7']")) << c.amount.toStdString();
    }
}

TEST_F(ReportOutputTest, TextDumpSeparatesPagesAndExpandsTheFooter)
{
    const QString text = ReportTextWriter::Render(Build());
    const QStringList pages = text.split(QLatin1Char('\f'));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("T500\n\t2026/17\tCittà €\n\tLine 1\t10.00\n")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("[chart]")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Page 3/3")));
}

TEST_F(ReportOutputTest, AFailedWriteLeavesTheOldFileAndNamesThePath)
{
    const QString path = m_dir.filePath(QStringLiteral("missing-folder/report.pdf"));
    QString error;
    EXPECT_FALSE(ReportPdfWriter::Write(Build(), path, error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();

    const QString existing = m_dir.filePath(QStringLiteral("old.xlsx"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    ReportGrid tooWide;
    tooWide.SetColumnWidths(std::vector<double>(16385, 1.0));   // more columns than a worksheet has
    tooWide.InsertRows(0, 1);
    tooWide.SetText(0, 16384, QStringLiteral("x"));
    EXPECT_FALSE(XlsxGridWriter::Write(tooWide, QString(), existing, error));
    EXPECT_TRUE(error.contains(QStringLiteral("XFE1"))) << error.toStdString();
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.xlsx")}, QDir::Files | QDir::Hidden), QStringList{"old.xlsx"});
}

struct TemplateErrorCase
{
    const char* name;
    const char* content;   // null: no file
    ReportTemplate::Result result;
};

void PrintTo(const TemplateErrorCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.content ? c.content : "null"); }

class TemplateErrorTest : public ::testing::TestWithParam<TemplateErrorCase>
{
};

TEST_P(TemplateErrorTest, NamesTheFileAndAppendsNothing)
{
    const TemplateErrorCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Broken.json"));
    if (c.content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    ReportGrid grid;
    QString detail;
    EXPECT_EQ(ReportTemplate::Load(path, grid, detail), c.result);
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_FALSE(detail.isEmpty());

    FakeValueSource source;
    ReportBuilder builder(dir.path(), source);
    QString error;
    EXPECT_FALSE(builder.AppendTemplate(QStringLiteral("Broken.json"), error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_EQ(builder.Document().grid.RowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateErrorTest,
    ::testing::Values(TemplateErrorCase{"Missing", nullptr, ReportTemplate::Result::Missing},
                      TemplateErrorCase{"NotJson", "{\"columns\": [10,", ReportTemplate::Result::Malformed},
                      TemplateErrorCase{"NoColumns", "{\"rows\": []}", ReportTemplate::Result::Malformed},
                      TemplateErrorCase{"UnknownStyle", R"({"columns": [10], "rows": [{"cells": [{"text": "a", "style": "x"}]}]})",
                                        ReportTemplate::Result::Malformed},
                      TemplateErrorCase{"SpanOutsideTheGrid", R"({"columns": [10, 10], "rows": [{"cells": [{"text": "a", "span": 3}]}]})",
                                        ReportTemplate::Result::Malformed},
                      TemplateErrorCase{"CellBeyondTheColumns", R"({"columns": [10], "rows": [{"cells": [{"col": 4, "text": "a"}]}]})",
                                        ReportTemplate::Result::Malformed}),
    [](const ::testing::TestParamInfo<TemplateErrorCase>& info) { return std::string(info.param.name); });

} // namespace
