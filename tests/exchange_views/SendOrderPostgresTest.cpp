// The send-order command from the main window against the PostgreSQL test server: a saved,
// priced unit, the order dialog driven as a person would (select all, OK), and the job order
// found in a management database of its own.
#include "support/ChosenFans.h"
#include "support/CatalogueArchive.h"
#include "support/RatedCoils.h"
#include "support/AppSessions.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"
#include "ui_offerflow/ModalDriver.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "app/views/CExchangeCommands.h"
#include "app/views/CMainFrame.h"
#include "exchange/CJobOrderTransfer.h"
#include "offer/COffer.h"
#include "offer/UnitRowRules.h"
#include "offer/storage/COfferStore.h"
#include "pricing/UnitCosting.h"
#include "ui/OvuMessages.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QUuid>
#include <algorithm>

namespace {

class SendOrderPostgresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("OVU_TEST_PG_LINK"))
            GTEST_SKIP() << "no PostgreSQL test server (OVU_TEST_PG_LINK)";
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_NO_FATAL_FAILURE(MakeManagementDatabase());
        g_strUserName = "tester";
        COffer& unit = *m_doc.GetOffer();
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 2, 1200));
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = "Unit A"; });
        unit.EditRow([](COfferteRigheRowAccessor& row) { UnitRowRules::ApplyLoadRules(row); });
        unit.UpdateFaceVelocities();
        for (int kind : {10, 3, 21})
            ASSERT_NE(m_doc.AddSection(kind, -1), nullptr);
        RatedCoils::Adopt(unit);   // the cooling coil rated as its view would rate it
        ASSERT_TRUE(ChosenFans::Adopt(unit));
        unit.EditHeader([&](COfferteRowAccessor& header) { header.PROGRS = "77"; });
        unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = "Demo customer"; });
        COfferStore store(m_archive.Databases());
        ASSERT_TRUE(store.Save(unit));
        ASSERT_TRUE(store.LoadUnitList(unit));
        ASSERT_TRUE(UnitCosting::PriceUnit(unit)) << unit.GetUnitPrice().error.toStdString();
        m_frame.SetDocument(&m_doc);
        new CExchangeCommands(m_frame, m_doc, m_archive.Databases());
        m_frame.UpdateCommandStates();
    }

    void TearDown() override
    {
        m_management.Close();
        if (m_admin.IsOpen() && !m_database.isEmpty())
            m_admin.ExecuteSQL("DROP DATABASE " + m_database + " WITH (FORCE)");
        QFile::remove(CExchangeCommands::ManagementLink());
    }

    // A database of its own on the test server, named by the data-link file the command reads.
    void MakeManagementDatabase()
    {
        DataSource source;
        QString error;
        const QString testLink = qEnvironmentVariable("OVU_TEST_PG_LINK");
        ASSERT_TRUE(OpenDataSource(testLink, source, error) && m_admin.OpenSession(source)) << error.toStdString();
        m_database = "m" + QUuid::createUuid().toString(QUuid::Id128);
        ASSERT_TRUE(m_admin.ExecuteSQL("CREATE DATABASE " + m_database));
        QFile in(testLink);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(in.readAll());
        text.replace("database=" + source.database, "database=" + m_database);
        QDir().mkpath(QFileInfo(CExchangeCommands::ManagementLink()).path());
        QFile out(CExchangeCommands::ManagementLink());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toUtf8());
        out.close();
        ASSERT_TRUE(OpenDataSource(CExchangeCommands::ManagementLink(), source, error) && m_management.OpenSession(source));
        ASSERT_TRUE(CJobOrderTransfer::InstallSchema(m_management, QStringLiteral(OVU_SOURCE_DIR "/db/management/gestioneovu.sql"),
                                                     error))
            << error.toStdString();
    }

    qint64 Count(const QString& table)
    {
        DbQuery q;
        EXPECT_TRUE(m_management.OpenQuery(q, "SELECT COUNT(*) FROM " + table));
        return q.GetInt64(1);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    CDBCmdBase m_admin{"postgres-admin"};
    CDBCmdBase m_management{"gestioneovu-check"};
    QString m_database;
    COvuDoc m_doc;
    CMainFrame m_frame;
};

TEST_F(SendOrderPostgresTest, TheTickedUnitArrivesAsAJobOrderWithItsBillOfMaterials)
{
    ASSERT_TRUE(m_frame.Commands().IsEnabled(ID_SEND_ORDER));
    ModalDriver driver;
    driver.Then([](QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("selectAll"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
    ASSERT_TRUE(m_frame.Commands().Execute(ID_SEND_ORDER));
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_TRUE(m_sink.Said("Inserimento completato: commessa 1/"));
    EXPECT_EQ(Count("dbo_comtesta"), 1);
    EXPECT_EQ(Count("dbo_comrighe"), 1);
    EXPECT_GT(Count("dbo_dbase"), 0);
    EXPECT_GT(Count("dbo_fabbisogno"), 0);
    // The unit keeps the record it sent; the row was written from it.
    const COffer& unit = *m_doc.GetOffer();
    ASSERT_EQ(unit.m_aJobOrders.size(), 1u);
    const ord& record = unit.m_aJobOrders.front();
    EXPECT_EQ(record.IDOfferRighe, unit.Row().IDOfferRighe);
    EXPECT_EQ(record.Riferimento, "Unit A");
    EXPECT_EQ(record.NComm, "NN");   // the unit had no order code: the dialog's prefix went in
    EXPECT_EQ(record.Righe, unit.GetBillOfMaterials());
    DbQuery q;
    ASSERT_TRUE(m_management.OpenQuery(q, "SELECT riferimento, commessariga FROM dbo_comrighe"));
    EXPECT_EQ(q.GetString(1), "Unit A");
    EXPECT_EQ(q.GetString(2), "NN");
}

} // namespace

namespace {

// A ticked unit that is not open goes into the order as the full recalculation leaves it: unit B
// is saved with an absolute filter and no inspection behind it, and its ordered rows hold the
// inspection the recalculation puts there.
TEST_F(SendOrderPostgresTest, AUnitNotOpenIsOrderedAfterItsRecalculation)
{
    COffer& current = *m_doc.GetOffer();
    COffer other;
    other.ApplyHeaderEdit(current.Header());
    other.SetHeaderKey(current.Header().IDOffer);
    other.m_bNewOffer = false;
    ASSERT_TRUE(DemoUnitSize::Choose(other, m_archive.Databases().m_dbMacchine, 2, 1200));
    other.EditRow([&](COfferteRigheRowAccessor& row) { row.IDOffer = current.Header().IDOffer; });
    other.EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = "Unit B"; });
    other.EditRow([](COfferteRigheRowAccessor& row) { UnitRowRules::ApplyLoadRules(row); });
    other.UpdateFaceVelocities();
    for (int kind : {13, 20})   // absolute filter, silencer
        ASSERT_NE(other.AddSection(kind, -1), nullptr);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(other)) << m_sink.errors.join("; ").toStdString();
    ASSERT_NE(other.Row().IDOfferRighe, current.Row().IDOfferRighe);
    COffer stored;
    ASSERT_TRUE(store.LoadUnit(stored, current.Header().IDOffer, other.Row().IDOfferRighe, true));
    ASSERT_EQ(stored.GetSectionCount(), 2) << "stored without the inspection";
    ASSERT_TRUE(store.LoadUnitList(current));
    ASSERT_EQ(current.m_unitRows.size(), 2u);

    ModalDriver driver;
    driver.Then([](QWidget& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>("selectAll"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
    ASSERT_TRUE(m_frame.Commands().Execute(ID_SEND_ORDER));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_EQ(Count("dbo_comrighe"), 2);
    const ord* ordered = nullptr;
    for (const ord& record : m_doc.GetOffer()->m_aJobOrders)
        if (record.IDOfferRighe == other.Row().IDOfferRighe)
            ordered = &record;
    ASSERT_NE(ordered, nullptr);
    EXPECT_EQ(ordered->Riferimento, "Unit B");
    const auto inspectionRows = std::count_if(ordered->Righe.begin(), ordered->Righe.end(),
                                              [](const elemdistbase& row) { return row.IDSezione == 26; });
    EXPECT_GT(inspectionRows, 0) << "the inspection behind the absolute filter is ordered";
    EXPECT_EQ(m_doc.GetOffer()->Row().IDOfferRighe, current.Row().IDOfferRighe) << "the open unit stays open";
}

} // namespace
