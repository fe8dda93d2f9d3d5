// The table of remote offers on Azurite: save with its blob, list, re-save in the safe order,
// and the lock that only one of two users can take.
#include "support/CloudFixture.h"
#include "exchange/CRemoteOfferTable.h"
#include "exchange/RemoteOfferKey.h"

#include <QFile>
#include <QTimeZone>
#include <atomic>
#include <thread>

namespace {

class RemoteOfferTableAzurite : public CloudFixture
{
protected:
    RemoteOfferInfo Offer(int number, int shared) const
    {
        RemoteOfferInfo info;
        info.codagenzia = QStringLiteral("0001");
        info.idutente = 12;
        info.anno = 2023;
        info.progr = number;
        info.idofferta = 600 + number;
        info.cliente = QString::fromUtf8("Rossi & Figli, Società");
        info.riferimento = QStringLiteral("Ospedale");
        info.revisione = QString();
        info.OffertaS = QStringLiteral("%1/23").arg(number);
        info.dataoffer = QDateTime(QDate(2023, 3, 5), QTime(9, 30), QTimeZone(3600));   // 09:30 at UTC+1
        info.totale = 12500.5;
        info.nmacchine = 2;
        info.shared = shared;
        return info;
    }

    QByteArray Blob(const RemoteOfferInfo& listed)
    {
        const QString file = Path(QStringLiteral("got.zip"));
        CloudError error;
        if (!m_cloud.DownloadBlob(file, listed.blobname, m_cloud.Container(), error))
            return QByteArray("missing: ") + error.text.toUtf8();
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    RemoteOfferInfo Listed(CRemoteOfferTable& table)
    {
        EXPECT_EQ(table.Query(QStringLiteral("0001"), 12, 2023, false), 1) << table.LastErrorText().toStdString();
        RemoteOfferInfo info;
        table.Read(0, info);
        return info;
    }
};

} // namespace

TEST_F(RemoteOfferTableAzurite, SavedOfferIsListedWithItsFiguresInUtc)
{
    CRemoteOfferTable table(m_cloud);
    ASSERT_TRUE(table.Save(Offer(45, -1), WriteFile("a.zip", "first"))) << table.LastErrorText().toStdString();
    const RemoteOfferInfo listed = Listed(table);
    EXPECT_EQ(listed.rowkey, QStringLiteral("00010001220230000450000645"));
    EXPECT_EQ(listed.cliente, QString::fromUtf8("Rossi & Figli, Società"));
    EXPECT_EQ(listed.revisione, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(listed.totale, 12500.5);
    EXPECT_EQ(listed.nmacchine, 2);
    EXPECT_EQ(listed.shared, -1);
    EXPECT_EQ(listed.dataoffertext, QStringLiteral("2023-03-05 08:30:00"));   // 09:30 at UTC+1 is 08:30 UTC
    EXPECT_EQ(Blob(listed), QByteArray("first"));
    EXPECT_EQ(table.Query(QStringLiteral("0001"), -1, 2023, true), 0);   // private: not among the shared
}

TEST_F(RemoteOfferTableAzurite, ResaveReplacesTheBlobAndFailedResaveKeepsTheOldOne)
{
    CRemoteOfferTable table(m_cloud);
    ASSERT_TRUE(table.Save(Offer(46, 0), WriteFile("a.zip", "first")));
    ASSERT_TRUE(table.Save(Offer(46, 0), WriteFile("b.zip", "second")));
    const RemoteOfferInfo second = Listed(table);
    EXPECT_EQ(Blob(second), QByteArray("second"));

    // Another user takes the project while the third save's blob is going up: the entity write
    // is refused on its ETag, and the shared offer stays as it was, blob included.
    CRemoteOfferTable other(m_cloud);
    table.SetStepObserver([&](CRemoteOfferTable::SaveStep step) {
        if (step == CRemoteOfferTable::SaveStep::BlobUploaded) {
            ASSERT_EQ(other.Lock(second.rowkey, 77), CRemoteOfferTable::LockResult::Locked);
        }
    });
    EXPECT_FALSE(table.Save(Offer(46, 0), WriteFile("c.zip", "third")));
    EXPECT_FALSE(table.LastErrorText().isEmpty());
    const RemoteOfferInfo after = Listed(table);
    EXPECT_EQ(after.blobname, second.blobname);
    EXPECT_EQ(after.shared, 77);
    EXPECT_EQ(Blob(after), QByteArray("second"));
}

TEST_F(RemoteOfferTableAzurite, LockTakenBySomeoneIsTakenAndUnshareFreesIt)
{
    CRemoteOfferTable table(m_cloud);
    ASSERT_TRUE(table.Save(Offer(47, 7), WriteFile("a.zip", "x")));
    const QString key = Listed(table).rowkey;
    EXPECT_EQ(table.Lock(key, 12), CRemoteOfferTable::LockResult::Taken);
    EXPECT_TRUE(table.LastErrorText().isEmpty());
    ASSERT_TRUE(table.Unshare(key));
    EXPECT_EQ(Listed(table).shared, -1);
    EXPECT_EQ(table.Lock(QStringLiteral("00010001220230000990000699"), 12), CRemoteOfferTable::LockResult::Failed);
    EXPECT_FALSE(table.LastErrorText().isEmpty());
}

TEST_F(RemoteOfferTableAzurite, OfTwoUsersTakingAtOnceExactlyOneSucceeds)
{
    CRemoteOfferTable owner(m_cloud);
    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(owner.Save(Offer(100 + round, 0), WriteFile("a.zip", "x")));
        QString key;
        QString error;
        RemoteOfferInfo info = Offer(100 + round, 0);
        ASSERT_TRUE(RemoteOfferKey::Build(info, key, error));
        std::atomic<bool> go{false};
        CRemoteOfferTable::LockResult first{}, second{};
        const auto take = [&](int user, CRemoteOfferTable::LockResult& result) {
            CRemoteOfferTable mine(m_cloud);
            while (!go.load()) {
            }
            result = mine.Lock(key, user);
        };
        std::thread a(take, 21, std::ref(first));
        std::thread b(take, 22, std::ref(second));
        go = true;
        a.join();
        b.join();
        const int locked = (first == CRemoteOfferTable::LockResult::Locked) + (second == CRemoteOfferTable::LockResult::Locked);
        EXPECT_EQ(locked, 1) << "round " << round;
        RemoteOfferInfo now;
        ASSERT_TRUE(owner.Current(key, now));
        EXPECT_EQ(now.shared, first == CRemoteOfferTable::LockResult::Locked ? 21 : 22) << "round " << round;
    }
}

TEST_F(RemoteOfferTableAzurite, NotReadyTableSaysNoTable)
{
    m_cloud.MarkNotReady();
    CRemoteOfferTable table(m_cloud);
    EXPECT_EQ(table.Query(QStringLiteral("0001"), -1, -1, false), -1);
    EXPECT_TRUE(table.LastErrorText().contains(QStringLiteral("no Table")));
    EXPECT_TRUE(m_cloud.IsTableReady());   // the query listed the tables again
}

TEST_F(RemoteOfferTableAzurite, CancelledSaveChangesNothing)
{
    CRemoteOfferTable table(m_cloud);
    ASSERT_TRUE(table.Save(Offer(48, 0), WriteFile("a.zip", "kept")));
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(table.Save(Offer(48, 0), WriteFile("b.zip", QByteArray(1 << 20, 'y')), &cancel));
    EXPECT_TRUE(table.LastErrorText().contains(QStringLiteral("Operation cancelled"))) << table.LastErrorText().toStdString();
    EXPECT_EQ(Blob(Listed(table)), QByteArray("kept"));
}
