// The price sheet's print outputs as a user reaches them: the export menu of the dialog writes
// the price detail, built from the installed templates in the print language, into the output
// folder under the price-detail file name; an existing file is replaced only when the user
// says so; a missing template is reported by its name and writes nothing.
#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/views/ReportPreview.h"
#include "pricing/DetailDumpFile.h"
#include "pricing/views/CDlgPrezziSheet.h"
#include "support/ExternalReader.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {


class PriceSheetExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        m_price.sections = {{QStringLiteral("Cooling coil"), Currency(1250, 0)}, {QStringLiteral("Supply fan"), Currency(2310, 5000)}};
        m_price.structure = {{QStringLiteral("Packing"), Currency(45, 0)}};
        m_price.total = Currency(3605, 5000);
        m_price.weight = 412.5;
        m_offer = {QStringLiteral("2026/17"), QStringLiteral("AHU roof"), QDateTime(QDate(2026, 3, 2), QTime(9, 0)),
                   QStringLiteral("rossi"), 2, 14};
        m_folders = {QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"), m_out.filePath(QStringLiteral("PDF/")),
                     m_out.filePath(QStringLiteral("RTF/")), m_out.filePath(QStringLiteral("EXPORT/"))};
    }

    // Chooses the export menu's entry `index` (0 PDF, 1 RTF, 2 Excel, 3 text).
    static void ChooseExport(CDlgPrezziSheet& sheet, int index)
    {
        auto* button = sheet.findChild<QPushButton*>(QStringLiteral("export"));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->menu(), nullptr);
        button->menu()->actions().at(index)->trigger();
    }

    TestArchive m_archive;
    QTemporaryDir m_out;
    RecordingSink m_sink;
    UnitPrice m_price;
    PriceDetailReport::Offer m_offer;
    PriceDetailReport::Folders m_folders;
};

TEST_F(PriceSheetExportTest, PdfFromTheMenuHoldsTheLinesTotalAndFooter)
{
    CDlgPrezziSheet sheet(m_price, m_offer, m_folders);
    ChooseExport(sheet, 0);
    const QString path = m_out.filePath(QStringLiteral("PDF/rossi2026-17BDettaglioPrezzi-14.PDF"));
    ASSERT_TRUE(QFileInfo::exists(path)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_TRUE(m_sink.Said(QDir::toNativeSeparators(path)));
    const QString text = ReaderOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const QString& part : {QStringLiteral("Unit price"), QStringLiteral("Offer No."), QStringLiteral("2026/17"),
                                QStringLiteral("AHU roof"), QStringLiteral("Sections"), QStringLiteral("Cooling coil"),
                                FormatCurrency(Currency(2310, 5000)), QStringLiteral("Structure"), QStringLiteral("Packing"),
                                QStringLiteral("Total"), FormatCurrency(m_price.total), QStringLiteral("412.5 kg"),
                                QStringLiteral("Page 1/1"), QStringLiteral("Off. N° 2026/17"), QStringLiteral("02-03-2026")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
}

TEST_F(PriceSheetExportTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    CDlgPrezziSheet sheet(m_price, m_offer, m_folders);
    const QString path = m_out.filePath(QStringLiteral("EXPORT/rossi2026-17BDettaglioPrezzi-14.txt"));
    ASSERT_TRUE(sheet.Export(PriceDetailReport::Format::Text));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();

    m_sink.answers = {false};
    EXPECT_FALSE(sheet.Export(PriceDetailReport::Format::Text));
    ASSERT_EQ(m_sink.questions.size(), 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kept"));
    file.close();

    m_sink.answers = {true};
    EXPECT_TRUE(sheet.Export(PriceDetailReport::Format::Text));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Supply fan"));
}

TEST_F(PriceSheetExportTest, XlsxAndRtfGoToTheirFolders)
{
    CDlgPrezziSheet sheet(m_price, m_offer, m_folders);
    ChooseExport(sheet, 1);
    ChooseExport(sheet, 2);
    const QString rtf = m_out.filePath(QStringLiteral("RTF/rossi2026-17BDettaglioPrezzi-14.RTF"));
    const QString xlsx = m_out.filePath(QStringLiteral("EXPORT/rossi2026-17BDettaglioPrezzi-14.xlsx"));
    EXPECT_TRUE(ReaderOutput(QStringLiteral("unrtf"), {QStringLiteral("--text"), rtf}).contains(QStringLiteral("Cooling coil")));
    const QString cells = ReaderOutput(kDebianPython,
                              {QStringLiteral("-c"),
                               QStringLiteral("import sys, openpyxl\n"
                                              "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                              "print([c.value for row in ws.iter_rows() for c in row if c.value])\n"),
                               xlsx});
    EXPECT_TRUE(cells.contains(QStringLiteral("'Supply fan'"))) << cells.toStdString();
    EXPECT_TRUE(cells.contains(QStringLiteral("'Total'"))) << cells.toStdString();
}

TEST_F(PriceSheetExportTest, PreviewShowsThePagesOfTheReport)
{
    CDlgPrezziSheet sheet(m_price, m_offer, m_folders);
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (QWidget* preview = QApplication::activeModalWidget()) {
            shown = preview->objectName();
            preview->close();
        }
    });
    auto* button = sheet.findChild<QPushButton*>(QStringLiteral("printPreview"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(shown, QStringLiteral("reportPreview"));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();

    ReportDocument doc;
    QString error;
    ASSERT_TRUE(PriceDetailReport(m_price, m_offer, m_folders).Build(doc, error)) << error.toStdString();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_out.filePath(QStringLiteral("printed.pdf")));
    EXPECT_EQ(ReportPreview::Render(doc, printer), 1);
    EXPECT_TRUE(ReaderOutput(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")})
                    .contains(QStringLiteral("Supply fan")));
}

// The cost-detail button previews the costing's detail from its layout file, which is deleted
// again after the page is built.
TEST_F(PriceSheetExportTest, CostDetailPreviewsTheLayoutFile)
{
    CDlgPrezziSheet sheet(m_price, m_offer, m_folders);
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (QWidget* preview = QApplication::activeModalWidget()) {
            shown = preview->objectName();
            preview->close();
        }
    });
    auto* button = sheet.findChild<QPushButton*>(QStringLiteral("costDetail"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(shown, QStringLiteral("reportPreview"));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(DetailDumpFile::DefaultFolder()).filePath(DetailDumpFile::FileName(m_offer.idOffer, true))));
}

TEST_F(PriceSheetExportTest, AMissingTemplateIsNamedAndNothingIsWritten)
{
    m_folders.templates = m_out.filePath(QStringLiteral("no-templates/"));
    CDlgPrezziSheet sheet(m_price, m_offer, m_folders);
    EXPECT_FALSE(sheet.Export(PriceDetailReport::Format::Pdf));
    ASSERT_EQ(m_sink.errors.size(), 1);
    EXPECT_TRUE(m_sink.errors.front().contains(QStringLiteral("DettaglioPrezziHead.json"))) << m_sink.errors.front().toStdString();
    EXPECT_FALSE(QDir(m_out.filePath(QStringLiteral("PDF"))).exists());
}

// The unit price tab cuts no text, even in a window made narrow: the Eurovent block's criteria
// and notes, two levels deep, read whole (the list scrolls instead).
TEST_F(PriceSheetExportTest, TheUnitPriceTabCutsNoText)
{
    m_price.euroventClass = 1;
    m_price.euroventFigures[0][1] = 1.0;   // criterion 1
    CDlgPrezziSheet sheet(m_price, m_offer, m_folders);
    sheet.resize(360, 400);
    sheet.show();
    auto* list = sheet.findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    list->expandAll();   // the user opens the Eurovent block to read it
    bool criteria = false;
    for (QTreeWidgetItemIterator it(list); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        criteria = criteria || (*it)->text(0) == g_Language.GetText(180240);
        const int needed = list->indentation() * (depth + 1) + list->fontMetrics().horizontalAdvance((*it)->text(0));
        EXPECT_GE(list->columnWidth(0), needed) << (*it)->text(0).toStdString();
        EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance((*it)->text(1))) << (*it)->text(1).toStdString();
    }
    EXPECT_TRUE(criteria) << "the Eurovent block with its criteria is listed";
}

} // namespace
