// The export and import commands from the main window: the menu command, the import dialog
// filled as a person would, the mail question, the silent export of the cloud jobs, and Cancel
// in the wait dialog.
#include "support/DemoTransferOffer.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"
#include "ui_offerflow/ModalDriver.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "app/views/CExchangeCommands.h"
#include "app/views/CMainFrame.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "ui/OvuMessages.h"
#include "support/GivenPrice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The archive is declared first and so destroyed last, after the document and the frame that work
// on it. The commands object is owned by the frame and must not be deleted here.
class ExchangeCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        // The user name starts the name of the exported file: "tester" and number 57/B give
        // "tester57-B".
        g_strUserName = "tester";
        // Files of an earlier run are removed, so a file found later was written by this test.
        QDir(CExchangeCommands::ExportFolder()).removeRecursively();
        m_offer = DemoTransferOffer::Write(Offers(), 3, 11);
        ASSERT_GT(m_offer, 0);
        m_frame.SetDocument(&m_doc);
        m_commands = new CExchangeCommands(m_frame, m_doc, m_archive.Databases());
        COffer& unit = *m_doc.GetOffer();
        // Export needs an offer that has a key and a price; without either one the command is
        // disabled. The states are refreshed at the end, once both are set.
        unit.SetHeaderKey(static_cast<int>(m_offer));
        // The slash can't stand in a file name, so this number also tests its replacement by '-'.
        unit.EditHeader([&](COfferteRowAccessor& header) { header.PROGRS = "57/B"; });
        GivePrice(unit);
        m_frame.UpdateCommandStates();
    }

    CDBCmdBase& Offers() { return m_archive.Databases().m_dbOfferte; }
    int Offers(const QString& progrs)
    {
        DbQuery q;
        Offers().OpenQuery(q, "SELECT COUNT(*) FROM OFFERTE WHERE PROGRS = ?", {progrs});
        return q.GetInt(1);
    }

    TestArchive m_archive;
    RecordingSink m_sink;
    COvuDoc m_doc;
    CMainFrame m_frame;
    CExchangeCommands* m_commands = nullptr;   // a child of the frame
    qint64 m_offer = -1;
};

TEST_F(ExchangeCommandsTest, ExportIsDisabledForAnUnsavedOrUnpricedUnit)
{
    EXPECT_TRUE(m_frame.Commands().IsEnabled(ID_EXPORT_OFFER));
    m_doc.GetOffer()->InvalidatePrice();
    // UpdateCommandStates isn't called after the change, so the command must follow the unit's
    // state without it.
    EXPECT_FALSE(m_frame.Commands().IsEnabled(ID_EXPORT_OFFER));
    GivePrice(*m_doc.GetOffer());
    m_doc.GetOffer()->SetHeaderKey(-1);
    EXPECT_FALSE(m_frame.Commands().IsEnabled(ID_EXPORT_OFFER));
}

TEST_F(ExchangeCommandsTest, InteractiveExportAsksToMailAndNoLeavesTheFile)
{
    // The answer has to be waiting before the command runs, because the question comes up inside
    // Execute.
    m_sink.answers = {false};
    ASSERT_TRUE(m_frame.Commands().Execute(ID_EXPORT_OFFER));
    const QString path = m_commands->LastExport();
    EXPECT_EQ(QFileInfo(path).fileName(), "tester57-B.txp");
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(m_sink.questions.size(), 1);
    EXPECT_TRUE(m_sink.questions.front().contains(path));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

TEST_F(ExchangeCommandsTest, WithoutAMailProgramYesShowsWhereTheFileIs)
{
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir empty;
    qputenv("PATH", empty.path().toLocal8Bit());   // no xdg-email to be found
    m_sink.answers = {true};
    const bool exported = m_commands->OnExportOffer(true);
    // PATH is put back before the first ASSERT. A failed ASSERT leaves the test at once and would
    // leave the whole process with an empty search path for the tests that follow.
    qputenv("PATH", path);
    ASSERT_TRUE(exported);
    ASSERT_EQ(m_sink.messages.size(), 1);
    EXPECT_TRUE(m_sink.messages.front().contains(m_commands->LastExport()));
    EXPECT_TRUE(m_sink.errors.isEmpty());
}

TEST_F(ExchangeCommandsTest, SilentExportLeavesTheArchiveAndNoTextFile)
{
    ASSERT_TRUE(m_commands->OnExportOffer(false));
    EXPECT_TRUE(m_commands->LastExport().endsWith("tester57-B.zip"));
    EXPECT_TRUE(QFile::exists(m_commands->LastExport()));
    // The silent export keeps only the zip, where the interactive one leaves the .txp file.
    EXPECT_FALSE(QFile::exists(QDir(CExchangeCommands::ExportFolder()).filePath("tester57-B.txp")));
    EXPECT_TRUE(m_sink.questions.isEmpty());
}

TEST_F(ExchangeCommandsTest, CancelInTheWaitDialogStopsTheExportWithoutTheMailQuestion)
{
    // Cancel is pressed as soon as the wait dialog shows.
    QTimer clicker;
    // An interval of 0 fires on each pass of the event loop, so the press comes while the export
    // is still running.
    clicker.setInterval(0);
    QObject::connect(&clicker, &QTimer::timeout, [&clicker] {
        // The list of top-level windows includes hidden ones, hence the check for visibility. The
        // timer stops before the click so that events handled during the click can't press Cancel
        // again.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* cancel = w->findChild<QPushButton*>("cancelButton"); cancel && w->isVisible()) {
                clicker.stop();
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
    });
    clicker.start();
    EXPECT_FALSE(m_commands->OnExportOffer(true));
    EXPECT_TRUE(m_sink.questions.isEmpty());
    // A cancelled export leaves its partial file behind, and LastExport() still names it.
    QFile file(m_commands->LastExport());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is UTF-16 with two bytes to a unit, so the length passed is half the byte count.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(file.readAll().constData()),
                                            file.size() / 2);
    // The demo offer has 3 units, so fewer than 3 headings shows that the export stopped before
    // the last one.
    EXPECT_LT(text.count("[MACCHINA = "), 3);
}

TEST_F(ExchangeCommandsTest, SendOrderWithoutTheManagementServerIsToldAndWritesNothing)
{
    EXPECT_FALSE(m_frame.Commands().IsEnabled(ID_SEND_ORDER));   // no bill of materials yet
    elemdistbase line;
    line.Descr = "Pannello";
    line.Qta = 1;
    m_doc.GetOffer()->m_aBillOfMaterials.push_back(line);
    ASSERT_TRUE(m_frame.Commands().IsEnabled(ID_SEND_ORDER));
    // Removes a link that an earlier run could have left, so that the management server is surely
    // missing.
    QFile::remove(CExchangeCommands::ManagementLink());
    m_frame.Commands().Execute(ID_SEND_ORDER);
    ASSERT_EQ(m_sink.errors.size(), 1);
    EXPECT_TRUE(m_sink.errors.front().contains("Impossibile comunicare con il server"));
    EXPECT_TRUE(m_sink.questions.isEmpty());
}

TEST_F(ExchangeCommandsTest, ImportThroughTheDialogAddsANewOffer)
{
    m_sink.answers = {false};
    ASSERT_TRUE(m_commands->OnExportOffer(true));
    const QString path = m_commands->LastExport();
    ModalDriver driver;
    // The steps are queued before the command runs, since Execute doesn't return until the dialog
    // is closed. The lambda holds `path` by reference, so `path` must live until then.
    driver.Then([&path](QWidget& dialog) {
        QLineEdit* file = dialog.findChild<QLineEdit*>("file");
        QLineEdit* number = dialog.findChild<QLineEdit*>("number");
        QTest::keyClicks(file, path);
        number->clear();
        QTest::keyClicks(number, "IMP-9");
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
    ASSERT_TRUE(m_frame.Commands().Execute(ID_IMPORT_OFFER));
    // No step left over proves that the dialog did appear and was filled in.
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_EQ(Offers("IMP-9"), 1);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

TEST_F(ExchangeCommandsTest, ImportOfAFileThatIsNoTransferFileIsToldAndAddsNothing)
{
    const QString path = QDir(CExchangeCommands::ExportFolder()).filePath("not-an-offer.txp");
    // SetUp deleted the export folder, so it has to be made before a file can be written into it.
    QDir().mkpath(CExchangeCommands::ExportFolder());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some text\n");
    // Closing flushes the text to disk before the dialog reads the file.
    file.close();
    ModalDriver driver;
    driver.Then([&path](QWidget& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>("file"), path);
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
    m_frame.Commands().Execute(ID_IMPORT_OFFER);
    EXPECT_EQ(m_sink.errors.size(), 1);
    DbQuery q;
    Offers().OpenQuery(q, "SELECT COUNT(*) FROM OFFERTE");
    // The one offer left is the demo offer from SetUp.
    EXPECT_EQ(q.GetInt(1), 1);
}

} // namespace
