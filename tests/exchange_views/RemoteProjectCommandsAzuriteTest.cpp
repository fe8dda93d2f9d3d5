// The cloud bar's commands from the main frame against Azurite: the upload after a save goes
// through the upload worker and records EXPORT 1 with a private remote offer; "Chiudi progetto
// condiviso" gives the offer back as shared (EXPORT 2) and starts an empty offer; without cloud
// projects switched on the commands do nothing.
#include "support/CloudFixture.h"
#include "support/DemoTransferOffer.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"
#include "ui_offerflow/ModalDriver.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "app/views/CExchangeCommands.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/CRemoteProjectCommands.h"
#include "data/CLanguage.h"
#include "data/ParamMaps.h"
#include "exchange/CRemoteOfferTable.h"
#include "exchange/RemoteOfferKey.h"
#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"
#include "platform/Profile.h"
#include "ui/OvuMessages.h"
#include "support/GivenPrice.h"

#include <QDir>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

namespace {

class RemoteProjectCommandsAzurite : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        // Leaves here too after a skip, because the return in the base SetUp doesn't end this one.
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_archive.IsReady());
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        // Fills the global parameter map, which holds the switch for cloud projects. Tests that
        // change the map call this again afterwards, as it outlives the fixture.
        SeedParamNumbers();
        g_strUserName = "tester";
        // User 12 and agency 0001 are the values the tests query the remote table with; an upload
        // under other values would not be found.
        Profile::App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("IDUTENTE"), 12);
        Profile::App().WriteProfileString(QStringLiteral("Options"), QStringLiteral("AGENZIA"), QStringLiteral("0001"));
        QDir(CExchangeCommands::ExportFolder()).removeRecursively();
        m_offer = DemoTransferOffer::Write(Offers(), 2, 11);
        ASSERT_GT(m_offer, 0);
        // The user's own offer, never uploaded yet.
        ASSERT_TRUE(Offers().ExecuteSQL(
            QStringLiteral("UPDATE OFFERTE SET export = NULL, locked = -1, RemoteOper = NULL WHERE IDOFFER = ?"), {m_offer}));
        m_frame.SetDocument(&m_doc);
        m_offerCommands = std::make_unique<COfferCommands>(m_frame, m_doc, m_archive.Databases());
        auto* exchange = new CExchangeCommands(m_frame, m_doc, m_archive.Databases());
        // Made last because it takes the offer commands, the exchange commands and the cloud
        // connection by reference.
        m_commands = new CRemoteProjectCommands(m_frame, m_doc, m_archive.Databases(), *m_offerCommands, *exchange, m_cloud);
        COffer& unit = *m_doc.GetOffer();
        DbQuery q;
        ASSERT_TRUE(Offers().OpenQuery(q, COfferteRowAccessor::Query(), {m_offer}));
        COfferteRowAccessor header;
        header.Read(q);
        unit.ApplyHeaderEdit(header);
        unit.SetHeaderKey(header.IDOffer);
        GivePrice(unit);
        m_doc.SetModifiedFlag(false);   // the offer as opened
        m_frame.UpdateCommandStates();
    }

    CDBCmdBase& Offers() { return m_archive.Databases().m_dbOfferte; }
    // Returns -100 for a missing row or a NULL, so "never uploaded" can't be mistaken for a
    // recorded state such as 0, 1 or 2.
    int ExportColumn()
    {
        DbQuery q;
        Offers().OpenQuery(q, QStringLiteral("SELECT export FROM OFFERTE WHERE IDOFFER = ?"), {m_offer});
        return q.IsEOF() || q.IsNull(1) ? -100 : q.GetInt(1);
    }
    RemoteOfferInfo Remote()
    {
        CRemoteOfferTable table(m_cloud);
        RemoteOfferInfo info;
        // With `false` as the last argument the query also finds an offer that is private (-1),
        // which is how it stands after a plain save. Expecting exactly one entry also catches an
        // upload that adds a second one.
        EXPECT_EQ(table.Query(QStringLiteral("0001"), 12, -1, false), 1) << table.LastErrorText().toStdString();
        table.Read(0, info);
        return info;
    }

    TestArchive m_archive;
    RecordingSink m_sink;
    COvuDoc m_doc;
    CMainFrame m_frame;
    std::unique_ptr<COfferCommands> m_offerCommands;
    CRemoteProjectCommands* m_commands = nullptr;   // a child of the frame
    qint64 m_offer = -1;
};

} // namespace

TEST_F(RemoteProjectCommandsAzurite, SaveUploadsOnTheWorkerAndCloseSharesTheOffer)
{
    for (int command : {ID_OPEN_REMOTE_PROJECT, ID_CLOSE_REMOTE_PROJECT, ID_DELETE_LOCAL_COPY})
        EXPECT_TRUE(m_frame.Commands().HasHandler(command)) << command;
    // Emitting the signal stands in for a save, so the test needs no save dialog.
    emit m_offerCommands->UnitSaved();
    // The upload runs on a worker. Without this wait the checks below would race with it.
    m_commands->WaitForUploads();
    EXPECT_EQ(ExportColumn(), 1) << m_sink.shown.join('\n').toStdString();
    // The open document must carry the new state as well as the archive, or the two would disagree
    // until the offer is opened again.
    EXPECT_EQ(m_doc.GetOffer()->Header().Export.value_or(-100), 1);
    EXPECT_EQ(Remote().shared, -1);
    EXPECT_EQ(Remote().idofferta, m_offer);

    // Closing asks for confirmation, and this is the Yes. Sharing then moves the remote state from
    // -1 to 0 and the local one from 1 to 2.
    m_sink.answers = {true};
    ASSERT_TRUE(m_frame.Commands().Execute(ID_CLOSE_REMOTE_PROJECT));
    EXPECT_EQ(ExportColumn(), 2) << m_sink.shown.join('\n').toStdString();
    EXPECT_EQ(Remote().shared, 0);
    EXPECT_EQ(m_doc.GetOffer()->Header().IDOffer, -1);   // an empty offer in its place
}

TEST_F(RemoteProjectCommandsAzurite, OpenTakesAnotherUsersSharedProjectChosenInTheDialog)
{
    // Another user's shared project of the test's company, holding this archive's offer.
    CExchangeCommands* exchange = m_frame.findChild<CExchangeCommands*>();
    // The silent export of this archive's offer provides a real zip, which is then saved as the
    // project of user 34.
    ASSERT_TRUE(exchange->OnExportOffer(false));
    RemoteOfferInfo project;
    project.codagenzia = QStringLiteral("0001");
    project.idutente = 34;
    project.anno = 2023;
    project.progr = 9;
    project.idofferta = 9;
    project.cliente = QStringLiteral("Demo shared customer");
    project.OffertaS = QStringLiteral("9/SHARED");
    project.dataoffer = QDateTime(QDate(QDate::currentDate().year(), 1, 2), QTime(8, 0));
    project.shared = 0;
    CRemoteOfferTable owner(m_cloud);
    ASSERT_TRUE(owner.Save(project, exchange->LastExport())) << owner.LastErrorText().toStdString();
    // Points the command at the company that the fixture made for this test, where the project was
    // saved.
    g_mapParamNumber.insert(QStringLiteral("COMPANY"), m_company);
    const int offers = [this] {
        DbQuery q;
        Offers().OpenQuery(q, QStringLiteral("SELECT COUNT(*) FROM OFFERTE"));
        return q.GetInt(1);
    }();

    ModalDriver driver;
    // Stays at -1 if the dialog never appears. The count is only stored inside the lambda and
    // checked after the dialog has closed.
    int listed = -1;
    driver.Then([&](QWidget& dialog) {
        auto* grid = dialog.findChild<QTableView*>(QStringLiteral("projects"));
        listed = grid->model()->rowCount();
        m_sink.answers = {true};
        // visualRect gives coordinates within the viewport, so both clicks go to viewport() and
        // not to the grid itself. The single click selects the row, and the double click opens it.
        const QRect cell = grid->visualRect(grid->model()->index(0, 4));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    });
    m_frame.Commands().Execute(ID_OPEN_REMOTE_PROJECT);
    // The parameters are set back before the first ASSERT, which could leave the test early and
    // pass the changed map on to the next one.
    SeedParamNumbers();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(driver.Pending(), 0u);
    DbQuery q;
    ASSERT_TRUE(Offers().OpenQuery(q, QStringLiteral("SELECT COUNT(*) FROM OFFERTE")));
    EXPECT_EQ(q.GetInt(1), offers + 1) << m_sink.shown.join('\n').toStdString();
    // The highest key comes first, so the first row is the copy that was just imported.
    ASSERT_TRUE(Offers().OpenQuery(q, QStringLiteral("SELECT locked, PROGRS FROM OFFERTE WHERE BLOBNAME <> '' "
                                                     "ORDER BY IDOFFER DESC")));
    ASSERT_FALSE(q.IsEOF());
    EXPECT_EQ(q.GetInt(1), 34);   // the owner of the taken copy
    EXPECT_EQ(q.GetString(2), QStringLiteral("9/SHARED"));
    CRemoteOfferTable check(m_cloud);
    RemoteOfferInfo now;
    QString key, error;
    // The row key is built from the project's own fields, which is enough to find the entry that
    // Save wrote.
    ASSERT_TRUE(RemoteOfferKey::Build(project, key, error));
    ASSERT_TRUE(check.Current(key, now));
    EXPECT_EQ(now.shared, 12);   // taken by this user
}

TEST_F(RemoteProjectCommandsAzurite, DeletingTheLastUnitRemovesTheRemoteOffer)
{
    emit m_offerCommands->UnitSaved();
    m_commands->WaitForUploads();
    // Makes sure there is an entry to remove; without it the count of 0 at the end would prove
    // nothing.
    ASSERT_EQ(Remote().idofferta, m_offer);
    emit m_offerCommands->UnitDeleted(false);
    m_commands->WaitForUploads();
    CRemoteOfferTable table(m_cloud);
    EXPECT_EQ(table.Query(QStringLiteral("0001"), 12, -1, false), 0);
}

TEST_F(RemoteProjectCommandsAzurite, AnOfferTakenFromAnotherUserIsNotUploadedAfterASave)
{
    // SetUp stores -1 here for the user's own offer. The id of another user marks it as a taken
    // copy, which a save must keep local.
    m_doc.GetOffer()->EditHeader([&](COfferteRowAccessor& header) { header.Locked = 34; });
    emit m_offerCommands->UnitSaved();
    m_commands->WaitForUploads();
    CRemoteOfferTable table(m_cloud);
    EXPECT_EQ(table.Query(QStringLiteral("0001"), 12, -1, false), 0);
}

TEST_F(RemoteProjectCommandsAzurite, AnOfferWithoutPriceIsNotUploadedAndTheUserIsToldWhy)
{
    m_doc.GetOffer()->InvalidatePrice();
    emit m_offerCommands->UnitSaved();
    m_commands->WaitForUploads();
    CRemoteOfferTable table(m_cloud);
    EXPECT_EQ(table.Query(QStringLiteral("0001"), 12, -1, false), 0);
    // After a save the reason appears in the status bar, as the two texts joined by a colon.
    EXPECT_EQ(m_frame.statusBar()->currentMessage(),
              g_Language.GetText(190250) + QStringLiteral(": ") + g_Language.GetText(190270));
    // Giving the project back says it too, in a message.
    m_sink.answers = {true};
    // Here the user asked for the action, so the refusal is shown as a message and the handler
    // returns false.
    EXPECT_FALSE(m_commands->OnCloseRemoteProject());
    ASSERT_FALSE(m_sink.shown.isEmpty());
    EXPECT_TRUE(m_sink.shown.last().contains(g_Language.GetText(190270))) << m_sink.shown.join('\n').toStdString();
}

TEST_F(RemoteProjectCommandsAzurite, WithoutCloudProjectsTheCommandsDoNothing)
{
    // Removing the entry switches cloud projects off. The command states are refreshed next
    // because the frame isn't told about changes to this map.
    g_mapParamNumber.remove(QStringLiteral("REMOTEPROJECT"));
    m_frame.UpdateCommandStates();
    EXPECT_FALSE(m_frame.Commands().IsEnabled(ID_OPEN_REMOTE_PROJECT));
    // Called directly, past the disabled command, to show that the handler checks the switch
    // itself.
    EXPECT_FALSE(m_commands->OnOpenRemoteProject());
    emit m_offerCommands->UnitSaved();
    m_commands->WaitForUploads();
    EXPECT_EQ(ExportColumn(), -100);   // never touched
    SeedParamNumbers();
}
