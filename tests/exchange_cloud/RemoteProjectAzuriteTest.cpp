// Two installations share an offer through Azurite: the owner shares it, another user lists it,
// takes it (locked for the others), opens it as a local offer and gives it back; and the bad
// cases: a lock taken between listing and opening, a blob gone, a zip that is not one, and a
// server that cannot be reached or stalls. Each installation has its own archive and manager.
#include "support/CloudFixture.h"
#include "exchange/COfferExport.h"
#include "exchange/CRemoteOfferTable.h"
#include "exchange/CRemoteProjectOpen.h"
#include "exchange/CRemoteUpload.h"
#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"
#include "support/DemoTransferOffer.h"
#include "support/TestArchive.h"

#include <QDir>
#include <QFile>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kOwner = 12;
// These ids end up in the `shared` field of the remote offer when a lock is taken, so they must
// differ from each other, from 56, the third user in the lock test, and from the two fixed states
// 0 (shared) and -1 (private).
constexpr int kTaker = 34;
const QString kAgency = QStringLiteral("0001");

// Holds only the local side of an installation. The cloud manager is passed in to Upload and Open,
// so the same archive can be driven through a working connection in one test and a broken one in
// another.
struct Installation
{
    TestArchive archive;
    CDBCmdBase& Offers() { return archive.Databases().m_dbOfferte; }

    // Loads the header row of a stored offer into `unit`; the unit rows are not read here. If no
    // row has this key, `unit` stays as it was and only a failed query is reported, so a wrong key
    // shows up later, in the export or the upload.
    void Unit(qint64 idOffer, COffer& unit)
    {
        DbQuery q;
        EXPECT_TRUE(Offers().OpenQuery(q, COfferteRowAccessor::Query(), {idOffer}));
        if (q.IsEOF())
            return;
        COfferteRowAccessor header;
        header.Read(q);
        unit.ApplyHeaderEdit(header);
        unit.SetHeaderKey(header.IDOffer);
    }

    // Export, prepare, send and finish as the program does for `job`; the new upload state.
    int Upload(CCloudManager& cloud, int job, qint64 idOffer, int user, QString& error)
    {
        // The header is loaded first because both later steps use it: the export takes its number
        // text from PROGRS and Prepare gets the unit itself.
        COffer unit;
        Unit(idOffer, unit);
        OfferExportRequest request;
        request.idOffer = idOffer;
        request.numberText = unit.Header().PROGRS;
        request.exportFolder = QDir(archive.Folder()).filePath(QStringLiteral("EXPORT"));
        request.userName = QStringLiteral("user%1").arg(user);
        // A silent export leaves a zip archive, and its path is what Prepare receives below
        // through WrittenPath().
        request.interactive = false;
        COfferExport exporter(Offers());
        // The markers -99 (export) and -98 (prepare) tell a failing test which step stopped. From
        // the send on, the result is whatever Finish returns.
        if (exporter.Run(request, nullptr, error) != COfferExport::Result::Written)
            return -99;
        CRemoteUpload upload(Offers());
        RemoteUploadTicket ticket;
        if (!upload.Prepare(job, unit, exporter.WrittenPath(), kAgency, user, ticket, error))
            return -98;
        bool unreachable = false;
        // Finish runs even when the send failed, and learns of it through `sent`. It writes its
        // own error into a separate string, so the text from Send, such as "Connection refused",
        // still reaches the caller.
        const bool sent = CRemoteUpload::Send(cloud, ticket, error, unreachable);
        QString finishError;
        return upload.Finish(ticket, sent, finishError);
    }

    // The download folder lies inside this installation's own archive folder, so files of the two
    // installations don't mix. The result is returned unchecked because several tests expect the
    // opening to fail.
    RemoteOpenResult Open(CCloudManager& cloud, const RemoteOfferInfo& project, int user)
    {
        RemoteOpenRequest request;
        request.project = project;
        request.userId = user;
        request.agency = kAgency;
        request.remoteFolder = QDir(archive.Folder()).filePath(QStringLiteral("REMOTE"));
        request.userName = QStringLiteral("user%1").arg(user);
        request.year = 2023;
        return CRemoteProjectOpen(Offers(), cloud).Run(request);
    }

    // Returns one string per row with the cells joined by '|', so two archives can be compared
    // with a plain list comparison: LOCKED 12 and BLOBNAME k give "12|k". The statement must have
    // exactly one placeholder, for `idOffer`; columns count from 1.
    QStringList Rows(const QString& sql, qint64 idOffer)
    {
        QStringList rows;
        DbQuery q;
        EXPECT_TRUE(Offers().OpenQuery(q, sql, {idOffer})) << sql.toStdString();
        for (; !q.IsEOF(); q.MoveNext()) {
            QStringList cells;
            for (int c = 1; c <= q.ColumnCount(); ++c)
                cells << q.GetString(c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Rows binds one value each time, so the statement needs a placeholder even though nothing is
    // filtered: with 1 bound, 1 > 0 holds for each row and the whole table is counted. The table
    // name is pasted in as text because a name can't be bound. An empty result gives 0.
    int Count(const QString& table) { return Rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ? > 0").arg(table), 1).value(0).toInt(); }
};

// What the two installations must agree on, field by field.
const char* const kComparedQueries[] = {
    "SELECT Cliente, Riferimento, Attenzione, LOCALITA FROM OFFERTE WHERE IDOffer = ?",
    "SELECT Sigla, Portata, PREZZOPREC, NMACCHINE, BASE, ALTEZZA, Riferimento FROM OFFERTE_RIGHE WHERE IDOFFER = ? "
    "ORDER BY IDOFFERRIGHE",
    "SELECT S.IDSezione, S.posizione FROM OFFERTA_SEZIONI S JOIN OFFERTE_RIGHE R ON R.IDOFFERRIGHE = S.IDOfferRighe "
    "WHERE R.IDOFFER = ? ORDER BY R.IDOFFERRIGHE, S.posizione",
};

// Two connections to one company: m_cloud, from the base fixture, acts for the owner and
// m_takerCloud for the taker. What one writes, the other has to fetch from the server.
class RemoteProjectAzurite : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for
        // here; otherwise the steps below would run without a server.
        if (IsSkipped())
            return;
        ASSERT_TRUE(m_owner.archive.IsReady() && m_taker.archive.IsReady());
        QString error;
        // The order matters: configure, list the tables, then select the company. Selecting the
        // same m_company as the owner's side is what lets the taker list the owner's offer.
        ASSERT_TRUE(m_takerCloud.Configure(AzuriteAccount::Config(), error));
        CloudError cloudError;
        ASSERT_TRUE(m_takerCloud.ListTables(cloudError));
        m_takerCloud.SelectCloudCompany(m_company);
        m_offer = DemoTransferOffer::Write(m_owner.Offers(), 2, 11);
        ASSERT_GT(m_offer, 0);
    }

    // The owner shares the offer; the entity the taker lists.
    RemoteOfferInfo Share()
    {
        // EXPECT is used because an ASSERT can't leave a function that returns a value. If the
        // upload or the listing fails, the caller still gets a RemoteOfferInfo, with whatever Read
        // left in it.
        QString error;
        EXPECT_EQ(m_owner.Upload(m_cloud, CRemoteUpload::kShareOwn, m_offer, kOwner, error), CRemoteUpload::kSharedBack)
            << error.toStdString();
        CRemoteOfferTable list(m_takerCloud);
        EXPECT_EQ(list.Query(kAgency, -1, -1, true), 1) << list.LastErrorText().toStdString();
        RemoteOfferInfo listed;
        list.Read(0, listed);
        return listed;
    }

    // Asks the server again instead of trusting an entry listed earlier. The answer is -1 for an
    // offer private to its owner, 0 for a shared one that is free, and otherwise the id of the
    // user who holds it.
    int SharedState(const QString& rowKey)
    {
        CRemoteOfferTable table(m_cloud);
        RemoteOfferInfo now;
        EXPECT_TRUE(table.Current(rowKey, now));
        return now.shared;
    }

    Installation m_owner;
    Installation m_taker;
    CCloudManager m_takerCloud;
    qint64 m_offer = -1;
};

} // namespace

TEST_F(RemoteProjectAzurite, ShareTakeOpenAndGiveBackBetweenTwoInstallations)
{
    const RemoteOfferInfo listed = Share();
    EXPECT_EQ(listed.shared, 0);
    EXPECT_EQ(listed.idutente, kOwner);

    const RemoteOpenResult opened = m_taker.Open(m_takerCloud, listed, kTaker);
    ASSERT_EQ(opened.outcome, RemoteOpenResult::Outcome::Opened) << opened.error.toStdString();
    EXPECT_EQ(SharedState(listed.rowkey), kTaker);   // taken: locked for the others
    // Each archive is queried with its own key, since the import gives the copy a new one. The
    // queries select no offer or row keys for the same reason, and their ORDER BY makes the rows
    // line up.
    for (const char* sql : kComparedQueries)
        EXPECT_EQ(m_taker.Rows(QString::fromLatin1(sql), opened.newOffer), m_owner.Rows(QString::fromLatin1(sql), m_offer))
            << sql;
    // In the local copy LOCKED holds the owner's id, 12, while the remote entry holds the taker's,
    // 34. BLOBNAME keeps the remote row key, the link back to the entry the offer came from.
    EXPECT_EQ(m_taker.Rows(QStringLiteral("SELECT LOCKED, BLOBNAME FROM OFFERTE WHERE IDOFFER = ?"), opened.newOffer),
              QStringList{QStringLiteral("%1|%2").arg(kOwner).arg(listed.rowkey)});

    // The taker changes the customer and gives the copy back under the owner's key.
    ASSERT_TRUE(m_taker.Offers().ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET Cliente = ? WHERE IDOFFER = ?"),
                                            {QStringLiteral("Changed by the taker"), opened.newOffer}));
    QString error;
    EXPECT_EQ(m_taker.Upload(m_takerCloud, CRemoteUpload::kGiveBack, opened.newOffer, kTaker, error),
              CRemoteUpload::kUploaded)
        << error.toStdString();
    CRemoteOfferTable ownerList(m_cloud);
    // Exactly one entry for the owner shows that giving back replaced the shared offer and did not
    // add a second one under the taker.
    ASSERT_EQ(ownerList.Query(kAgency, kOwner, -1, true), 1);
    RemoteOfferInfo back;
    ownerList.Read(0, back);
    EXPECT_EQ(back.rowkey, listed.rowkey);
    EXPECT_EQ(back.shared, 0);
    EXPECT_EQ(back.cliente, QStringLiteral("Changed by the taker"));
}

TEST_F(RemoteProjectAzurite, LockTakenBetweenListingAndOpeningDownloadsNothing)
{
    const RemoteOfferInfo listed = Share();
    CRemoteOfferTable third(m_cloud);
    // The lock is taken after the listing, so `listed` still says 0. Open can only notice it by
    // looking at the state on the server.
    ASSERT_EQ(third.Lock(listed.rowkey, 56), CRemoteOfferTable::LockResult::Locked);
    const int offers = m_taker.Count(QStringLiteral("OFFERTE"));
    const RemoteOpenResult opened = m_taker.Open(m_takerCloud, listed, kTaker);
    EXPECT_EQ(opened.outcome, RemoteOpenResult::Outcome::Taken);
    EXPECT_EQ(m_taker.Count(QStringLiteral("OFFERTE")), offers);
    // A refused opening must leave the other user's lock alone: neither overwritten with 34 nor
    // released.
    EXPECT_EQ(SharedState(listed.rowkey), 56);
}

TEST_F(RemoteProjectAzurite, MissingBlobAndBrokenZipLeaveTheArchiveAndReleaseTheLock)
{
    const RemoteOfferInfo listed = Share();
    const int offers = m_taker.Count(QStringLiteral("OFFERTE"));
    CloudError error;
    // Only the blob goes; the table entry stays. The taker can therefore still lock the offer, and
    // the failure comes at the download, when the lock has to be undone.
    ASSERT_TRUE(m_cloud.DeleteBlob(listed.blobname, m_cloud.Container(), error));
    RemoteOpenResult opened = m_taker.Open(m_takerCloud, listed, kTaker);
    EXPECT_EQ(opened.outcome, RemoteOpenResult::Outcome::BlobMissing) << opened.error.toStdString();
    EXPECT_EQ(SharedState(listed.rowkey), -1);   // given back, private to its owner
    EXPECT_EQ(m_taker.Count(QStringLiteral("OFFERTE")), offers);

    // The owner shares a blob that is not a zip.
    RemoteOfferInfo broken = listed;
    // The failed opening left the entry at -1, so it has to be saved as shared again before the
    // taker can list it. The copy keeps the key fields of `listed`, and the state is checked under
    // the same row key at the end.
    broken.shared = 0;
    CRemoteOfferTable owner(m_cloud);
    ASSERT_TRUE(owner.Save(broken, WriteFile(QStringLiteral("broken.zip"), "this is not a zip archive")));
    CRemoteOfferTable list(m_takerCloud);
    ASSERT_EQ(list.Query(kAgency, -1, -1, true), 1);
    // Read again so that Open gets the entry as it was just saved, not the one whose blob was
    // deleted.
    list.Read(0, broken);
    opened = m_taker.Open(m_takerCloud, broken, kTaker);
    EXPECT_EQ(opened.outcome, RemoteOpenResult::Outcome::UnpackFailed);
    EXPECT_FALSE(opened.error.isEmpty());
    EXPECT_EQ(SharedState(listed.rowkey), -1);
    EXPECT_EQ(m_taker.Count(QStringLiteral("OFFERTE")), offers);
}

namespace {

// A loopback port that accepts connections and never answers: a stalled server.
class SilentServer
{
public:
    // The zeroed address asks for port 0, which makes the system pick a free port; getsockname
    // then reads back which one. accept() isn't needed: after listen() the system completes
    // connections from the backlog by itself, so a client connects and then waits for an answer.
    SilentServer()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        listen(m_socket, 4);
        socklen_t length = sizeof(address);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(m_socket); }
    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

} // namespace

TEST_F(RemoteProjectAzurite, UnreachableOrStalledServerFailsTheUploadAndKeepsTheSharedOffer)
{
    const RemoteOfferInfo listed = Share();
    SilentServer stalled;
    // `text` is the part of the error the user must get to see, and `name` tells in a failure
    // message which case it was.
    struct Case
    {
        const char* name;
        QString endpoint;
        const char* text;
    };
    // `stalled` still holds its own port while the probe asks for one, so the two cases can't end
    // up with the same port.
    const int closedPort = [] {
        SilentServer probe;
        return probe.Port();
    }();   // closed again: nobody listens there
    const Case cases[] = {{"server down", QStringLiteral("http://127.0.0.1:%1/devstoreaccount1").arg(closedPort), "Connection refused"},
                          {"stalled", QStringLiteral("http://127.0.0.1:%1/devstoreaccount1").arg(stalled.Port()),
                           "Connection timed out"}};
    for (const Case& c : cases) {
        CloudConfig config = AzuriteAccount::Config(1);
        config.blobEndpoint = c.endpoint;   // the table service works, the blob upload cannot
        // Each case gets a new manager, because a failed upload leaves the manager no longer
        // ready, as checked below.
        CCloudManager down;
        QString error;
        ASSERT_TRUE(down.Configure(config, error));
        CloudError listing;
        ASSERT_TRUE(down.ListTables(listing));
        down.SelectCloudCompany(m_company);
        // The offer is shared already, so this is a second upload of it. The failure must come
        // back as kExportFailed and be recorded as export 0 in the local archive.
        EXPECT_EQ(m_owner.Upload(down, CRemoteUpload::kShareOwn, m_offer, kOwner, error), CRemoteUpload::kExportFailed)
            << c.name;
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.text))) << c.name << ": " << error.toStdString();
        EXPECT_FALSE(down.IsTableReady()) << c.name;
        EXPECT_EQ(m_owner.Rows(QStringLiteral("SELECT export FROM OFFERTE WHERE IDOFFER = ?"), m_offer),
                  QStringList{QStringLiteral("0")})
            << c.name;
        // Checked through m_cloud, the connection that still works. The same blob name means the
        // entry still points at the zip of the first upload.
        CRemoteOfferTable table(m_cloud);
        RemoteOfferInfo now;
        ASSERT_TRUE(table.Current(listed.rowkey, now));
        EXPECT_EQ(now.blobname, listed.blobname) << c.name;   // the shared offer is untouched
    }
}
