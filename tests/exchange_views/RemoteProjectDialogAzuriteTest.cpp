// The remote-project dialog through its widgets on the offscreen platform against Azurite: the
// company's shared projects listed and coloured, the holder shown by name, the total of the
// list, private projects only without "Shared projects", a taken project refused on double
// click and a free one chosen after the confirmation. Writes docs/screenshots/remote-projects.png
// when OVU_WRITE_SCREENSHOTS is set.
#include "support/CloudFixture.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include "data/CLanguage.h"
#include "exchange/CRemoteOfferTable.h"
#include "exchange/CRemoteUserDirectory.h"
#include "exchange/views/CDlgRemoteProject.h"
#include "platform/cloud/CloudTableClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class RemoteProjectDialogAzurite : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_archive.IsReady());
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        AddUser(12, "Mario Rossi");
        AddUser(34, "Anna Bianchi");
        CRemoteOfferTable table(m_cloud);
        ASSERT_TRUE(table.Save(Offer(1, 0, "Demo Ospedale Nord", 1000.0), WriteFile("a.zip", "a")));
        ASSERT_TRUE(table.Save(Offer(2, 34, "Demo Centro Commerciale", 2500.5), WriteFile("b.zip", "b")));
        ASSERT_TRUE(table.Save(Offer(3, -1, "Demo Uffici privati", 700.0), WriteFile("c.zip", "c")));
    }

    void AddUser(int id, const char* name)
    {
        CloudEntity user{m_cloud.Partition(), QStringLiteral("0001%1").arg(id, 5, 10, QLatin1Char('0')), {}, {}};
        user.Set(QStringLiteral("nome"), QStringLiteral("Edm.String"), QString::fromUtf8(name));
        CloudError error;
        ASSERT_TRUE(m_cloud.Table()->InsertEntity(CRemoteUserDirectory::kUsersTable, user, error));
    }

    static RemoteOfferInfo Offer(int number, int shared, const char* customer, double total)
    {
        RemoteOfferInfo info;
        info.codagenzia = QStringLiteral("0001");
        info.idutente = 12;
        info.anno = QDate::currentDate().year();
        info.progr = number;
        info.idofferta = 100 + number;
        info.cliente = QString::fromUtf8(customer);
        info.riferimento = QStringLiteral("Demo AHU %1").arg(number);
        info.OffertaS = QStringLiteral("%1/DEMO").arg(number);
        info.dataoffer = QDateTime(QDate(info.anno, 2, number), QTime(10, 0));
        info.totale = total;
        info.nmacchine = number;
        info.shared = shared;
        return info;
    }

    std::unique_ptr<CDlgRemoteProject> Dialog(bool chooseAgency = true)
    {
        QString error;
        auto agencies = CRemoteProjectList::Agencies(m_archive.Databases().m_dbMacchine, true, 56, QStringLiteral("0001"), error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        auto dialog = std::make_unique<CDlgRemoteProject>(m_cloud, std::move(agencies), g_Language, QDate::currentDate().year());
        auto* agency = dialog->findChild<QComboBox*>(QStringLiteral("agency"));
        if (chooseAgency)
            agency->setCurrentIndex(agency->findText(QStringLiteral("Demo Agenzia Nord")));
        return dialog;
    }

    static int RowOf(QTableView* grid, const QString& customer)
    {
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, CRemoteProjectList::kCustomer).data().toString() == customer)
                return r;
        return -1;
    }

    static void DoubleClick(QTableView* grid, int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, CRemoteProjectList::kCustomer));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    TestArchive m_archive;
    RecordingSink m_sink;
};

} // namespace

TEST_F(RemoteProjectDialogAzurite, ListsSharedProjectsColouredWithHolderAndTotal)
{
    auto dialog = Dialog();
    dialog->show();
    auto* grid = dialog->findChild<QTableView*>(QStringLiteral("projects"));
    ASSERT_EQ(grid->model()->rowCount(), 2) << m_sink.shown.join('\n').toStdString();
    const int taken = RowOf(grid, QStringLiteral("Demo Centro Commerciale"));
    const int free = RowOf(grid, QStringLiteral("Demo Ospedale Nord"));
    ASSERT_GE(taken, 0);
    ASSERT_GE(free, 0);
    EXPECT_EQ(grid->model()->index(taken, CRemoteProjectList::kLockedBy).data().toString(), QStringLiteral("Anna Bianchi"));
    EXPECT_EQ(grid->model()->index(free, CRemoteProjectList::kOwner).data().toString(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(grid->model()->index(taken, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(245, 183, 50));
    EXPECT_EQ(grid->model()->index(free, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 200));
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("total"))->text().contains(QStringLiteral("3")));
    EXPECT_DOUBLE_EQ(dialog->List().Total(), 3500.5);
    if (qEnvironmentVariableIsSet("OVU_WRITE_SCREENSHOTS")) {
        const QString file = QStringLiteral(OVU_SOURCE_DIR "/docs/screenshots/remote-projects.png");
        EXPECT_TRUE(dialog->grab().save(file, "PNG")) << file.toStdString();
    }

    dialog->findChild<QCheckBox*>(QStringLiteral("sharedOnly"))->setChecked(false);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("load")), Qt::LeftButton);
    EXPECT_EQ(grid->model()->rowCount(), 3);
}

TEST_F(RemoteProjectDialogAzurite, TakenProjectIsRefusedAndFreeOneChosenAfterConfirmation)
{
    auto dialog = Dialog();
    dialog->show();
    auto* grid = dialog->findChild<QTableView*>(QStringLiteral("projects"));
    DoubleClick(grid, RowOf(grid, QStringLiteral("Demo Centro Commerciale")));
    EXPECT_TRUE(m_sink.Said(g_Language.GetText(190180)));
    EXPECT_TRUE(dialog->isVisible());

    // Taken by someone else after the list was read.
    const int free = RowOf(grid, QStringLiteral("Demo Ospedale Nord"));
    CRemoteOfferTable other(m_cloud);
    ASSERT_EQ(other.Lock(dialog->List().Project(free).rowkey, 56), CRemoteOfferTable::LockResult::Locked);
    DoubleClick(grid, free);
    EXPECT_TRUE(m_sink.Said(g_Language.GetText(190181)));
    EXPECT_TRUE(dialog->isVisible());

    ASSERT_TRUE(other.Unshare(dialog->List().Project(free).rowkey));
    dialog->findChild<QCheckBox*>(QStringLiteral("sharedOnly"))->setChecked(false);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("load")), Qt::LeftButton);
    m_sink.answers = {true};
    DoubleClick(grid, RowOf(grid, QStringLiteral("Demo Uffici privati")));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->Selected().cliente, QStringLiteral("Demo Uffici privati"));
    EXPECT_EQ(dialog->Selected().idofferta, 103);
}

TEST_F(RemoteProjectDialogAzurite, CloudNotReadyListsNothingAndSaysNoTable)
{
    m_cloud.MarkNotReady();
    auto dialog = Dialog(false);
    EXPECT_EQ(dialog->findChild<QTableView*>(QStringLiteral("projects"))->model()->rowCount(), 0);
    EXPECT_TRUE(m_sink.Said(QStringLiteral("no Table")));
}
