#pragma once
// The users and branches of the company in the cloud: the users of one agency (RowKey agency
// code + 5-digit user number, display name in "nome"), and the agency's branch record (RowKey
// agency code + company partition). Keys are checked before they go into a filter. Each
// object keeps its own results and last error; one object per thread.
#include "exchange/RemoteBranchInfo.h"
#include "exchange/RemoteUserInfo.h"
#include "platform/cloud/CloudEntity.h"
#include "platform/cloud/CloudError.h"

#include <vector>

class CCloudManager;

class CRemoteUserDirectory
{
public:
    static const QString kUsersTable;      // "USERS"
    static const QString kBranchesTable;   // "BRANCHES"
    static constexpr double kDefaultKFactor = 4.0;

    explicit CRemoteUserDirectory(CCloudManager& cloud) : m_cloud(cloud) {}

    // Reads the agency's branch (kept in Branch()), then lists the agency's users ("-1": all);
    // the count, 0 without partition, -1 on failure.
    int QueryUsers(const QString& agency);
    bool ReadUser(int index, RemoteUserInfo& user) const;
    const std::vector<RemoteUserInfo>& Users() const { return m_users; }
    bool ReadBranch(const QString& key, RemoteBranchInfo& branch);
    const RemoteBranchInfo& Branch() const { return m_branch; }
    // The display name of user `id`, empty when the user is not listed.
    QString NameOf(int id) const;

    QString LastErrorText() const { return m_error.text.isEmpty() ? QString() : m_error.Formatted(); }

private:
    bool Ready(QString& partition);
    static RemoteBranchInfo BranchFromEntity(const QString& key, const CloudEntity& e);

    CCloudManager& m_cloud;
    CloudError m_error;
    std::vector<RemoteUserInfo> m_users;
    RemoteBranchInfo m_branch;
};
