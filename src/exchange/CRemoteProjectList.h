#pragma once
// The list of the remote-project dialog as a table model: the remote offers of the chosen
// agency, user, year and "shared only", with the owner and the holder of a taken project shown
// by name from the agency's users, the rows coloured by sharing state (free light yellow,
// taken orange), and the total of all listed offers summed once after the query. Also the
// agencies the user may look at and the check made again before a project is chosen (a
// project taken since the list was read is told apart). Headless; UI thread.
#include "exchange/CRemoteOfferTable.h"
#include "exchange/CRemoteUserDirectory.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class CDBCmdBase;

struct RemoteAgency
{
    int id = 0;
    QString name;
    QString code;   // CODAGENZIA
};

class CRemoteProjectList : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        kOwner, kYear, kNumber, kDate, kCustomer, kReference, kRevision, kUnits, kTotal, kRowKey, kBlob, kIdOffer,
        kShared, kUserId, kOfferText, kLockedBy, kColumnCount
    };
    enum class Verdict { Free, Private, TakenAsListed, TakenSince };

    // `headers` holds the kColumnCount header texts.
    CRemoteProjectList(CCloudManager& cloud, QStringList headers, QObject* parent = nullptr);

    // The agencies of the catalogue the user may list: with internal use every agency of the
    // company (and those of every company), else only the user's own.
    static std::vector<RemoteAgency> Agencies(CDBCmdBase& catalogue, bool internalUse, int company,
                                              const QString& ownAgency, QString& error);

    // The users of the agency; -1 on failure (LastError()).
    int LoadUsers(const QString& agency);
    const std::vector<RemoteUserInfo>& Users() const { return m_users.Users(); }
    // The projects; their count, -1 on failure (LastError(); `unreachable` when the service
    // could not be reached).
    int Load(const QString& agency, int user, int year, bool sharedOnly, bool& unreachable);
    double Total() const { return m_total; }
    const RemoteOfferInfo& Project(int row) const { return m_rows.at(static_cast<size_t>(row)); }
    // Reads the project's state again: may it be chosen?
    Verdict Recheck(int row);
    const QString& LastError() const { return m_error; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Cell(const RemoteOfferInfo& row, int column) const;
    QString UserName(int id, bool fallbackToId) const;

    CCloudManager& m_cloud;
    CRemoteOfferTable m_table;
    CRemoteUserDirectory m_users;
    QStringList m_headers;
    std::vector<RemoteOfferInfo> m_rows;
    double m_total = 0.0;
    QString m_error;
};
