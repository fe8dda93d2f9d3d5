#pragma once
// Brings the offers database (an SQLite file) to the program's version in place, inside the
// program: under a lock file beside the database, in one write transaction, after a verified
// backup copy of the file ("offerteBkp.db" beside "offerte.db", replacing an older backup), it
// runs the migration steps from the stored VERSIONE to the target and writes the new VERSIONE in
// the same transaction. Any failure rolls everything back, keeps the backup and says why; the
// stored version is read back after the commit before success is reported.
// Messages are Italian when the language is exactly "Italiano", English otherwise.
// UI thread; while it runs no other session of this program may hold the offers database.
#include "app/OffersMigrations.h"

#include <QString>
#include <vector>

class Profile;
class UpgradeConnection;

class OffersUpgrade
{
public:
    struct Result
    {
        bool ok = false;
        bool changed = false;   // false when the database was already at the target version
        QString fromVersion;    // the version found before the upgrade (or an error text)
        QString backupFile;     // the backup written, empty when none was made
        QString error;          // why it failed, in the chosen language
    };

    enum class RequestOutcome { NotRequested, Upgraded, Failed };

    // `offersFile`: the offers database; `targetVersion`: the program's database version.
    OffersUpgrade(QString offersFile, QString language, QString targetVersion,
                  std::vector<OffersMigrationStep> steps = OffersMigrations::BuiltIn());

    // The upgrade itself; shows nothing.
    Result Run() const;

    // The user's upgrade from the version dialog: asks for confirmation (warning to close the
    // program on other computers when the folder is on a network drive), runs, reports a
    // failure. True when the database is now at the target version.
    bool UpgradeOffersDatabase() const;

    // The upgrade that the profile requests (Options Overwritten 1 and Updated 0): tells the
    // user, runs, and only on success writes Options Updated = 1, so that a failed upgrade is
    // asked for again at the next start.
    RequestOutcome RunRequested(Profile& profile) const;

    // The upgrade a later build of the same release needs: the version check lets a stored
    // version of the program's release pass, so a database below the target within the release
    // is brought up here, without asking (a backup is made as always); a failure is reported.
    RequestOutcome RunPending() const;

    static QString BackupFileOf(const QString& offersFile);
    static QString LockFileOf(const QString& offersFile);
    // True when the folder is on a network file system, or its kind cannot be told.
    static bool IsSharedFolder(const QString& folder);

private:
    QString Say(const char* italian, const char* english) const;
    QString FailureText(const QString& detail) const;
    bool MakeBackup(QString& backupFile, QString& error) const;
    bool Migrate(const UpgradeConnection& connection, const std::vector<OffersMigrationStep>& path,
                 Result& result) const;
    bool RunSteps(const UpgradeConnection& connection, const std::vector<OffersMigrationStep>& path,
                  QString& error) const;
    bool WriteVersion(const UpgradeConnection& connection, QString& error) const;

    QString m_file;
    bool m_italian;
    QString m_target;
    std::vector<OffersMigrationStep> m_steps;
};
