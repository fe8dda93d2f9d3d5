#include "app/OffersUpgrade.h"

#include "app/DbVersion.h"
#include "app/UpgradeConnection.h"
#include "app/VersionText.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStorageInfo>

namespace {

const QString kCaption = QStringLiteral("VERSION CHECKING");
constexpr int kLockWaitMs = 2000;

QByteArray HashOf(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return {};
    return hash.result();
}

} // namespace

OffersUpgrade::OffersUpgrade(QString offersFile, QString language, QString targetVersion,
                             std::vector<OffersMigrationStep> steps)
    : m_file(std::move(offersFile)),
      m_italian(language == QLatin1String("Italiano")),
      m_target(std::move(targetVersion)),
      m_steps(std::move(steps))
{
}

QString OffersUpgrade::BackupFileOf(const QString& offersFile)
{
    const QFileInfo info(offersFile);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("Bkp") + suffix);
}

QString OffersUpgrade::LockFileOf(const QString& offersFile) { return offersFile + QStringLiteral(".lock"); }

bool OffersUpgrade::IsSharedFolder(const QString& folder)
{
    const QStorageInfo storage(folder);
    if (!storage.isValid())
        return true;
    static const QList<QByteArray> network{"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"};
    return network.contains(storage.fileSystemType());
}

QString OffersUpgrade::Say(const char* italian, const char* english) const
{
    return QString::fromUtf8(m_italian ? italian : english);
}

QString OffersUpgrade::FailureText(const QString& detail) const
{
    return Say("Errore nell'esecuzione del controllo archivi.", "Database update failed.")
           + QStringLiteral("\n\n") + detail;
}

// Copies the database to a temporary file, checks that the copy holds the same bytes, then puts
// it in place of an older backup. Called while the upgrade holds the write lock, so the file
// cannot change under the copy.
bool OffersUpgrade::MakeBackup(QString& backupFile, QString& error) const
{
    const QString target = BackupFileOf(m_file);
    const QString temporary = target + QStringLiteral(".tmp");
    QFile::remove(temporary);
    const QByteArray original = HashOf(m_file);
    const bool copied = QFile::copy(m_file, temporary);
    if (!copied || original.isEmpty() || HashOf(temporary) != original) {
        QFile::remove(temporary);
        error = Say("Impossibile creare la copia di sicurezza %1.", "The backup copy %1 could not be made.")
                    .arg(target);
        return false;
    }
    if (QFile::exists(target) && !QFile::remove(target)) {
        QFile::remove(temporary);
        error = Say("Impossibile sostituire la copia di sicurezza precedente %1.",
                    "The older backup copy %1 could not be replaced.").arg(target);
        return false;
    }
    if (!QFile::rename(temporary, target)) {
        error = Say("Impossibile creare la copia di sicurezza %1.", "The backup copy %1 could not be made.")
                    .arg(target);
        return false;
    }
    backupFile = target;
    return true;
}

// The one write transaction: backup, steps, new version, commit. On failure everything is
// rolled back and `result.error` says why.
bool OffersUpgrade::Migrate(const UpgradeConnection& connection, const std::vector<OffersMigrationStep>& path,
                            Result& result) const
{
    QString error;
    if (!connection.Exec(QStringLiteral("BEGIN IMMEDIATE"), {}, error)) {
        result.error = Say("L'archivio delle offerte è in uso da un altro programma: %1",
                           "The offers database is in use by another program: %1").arg(error);
        return false;
    }
    if (!MakeBackup(result.backupFile, error)) {
        connection.Rollback();
        result.error = error;
        return false;
    }
    if (!RunSteps(connection, path, error) || !WriteVersion(connection, error)
        || !connection.Exec(QStringLiteral("COMMIT"), {}, error)) {
        connection.Rollback();
        result.error = error + QStringLiteral("\n")
            + Say("L'archivio delle offerte non è stato modificato; la copia di sicurezza %1 è conservata.",
                  "The offers database was left unchanged; the backup copy %1 is kept.").arg(result.backupFile);
        return false;
    }
    return true;
}

bool OffersUpgrade::RunSteps(const UpgradeConnection& connection, const std::vector<OffersMigrationStep>& path,
                             QString& error) const
{
    for (const OffersMigrationStep& step : path) {
        for (const QString& statement : step.statements) {
            QString databaseError;
            if (!connection.Exec(statement, {}, databaseError)) {
                error = Say("Passo %1 -> %2, istruzione \"%3\": %4", "Step %1 -> %2, statement \"%3\": %4")
                            .arg(step.fromVersion, step.toVersion, statement, databaseError);
                return false;
            }
        }
    }
    return true;
}

// Replaces the stored version by the target and reads it back inside the transaction.
bool OffersUpgrade::WriteVersion(const UpgradeConnection& connection, QString& error) const
{
    QString databaseError;
    const bool written =
        connection.Exec(QStringLiteral("DELETE FROM VERSIONE"), {}, databaseError)
        && connection.Exec(QStringLiteral("INSERT INTO VERSIONE (VERSIONE) VALUES (?)"), {m_target}, databaseError);
    if (written && GetDbVersion(connection.Database(), true) == m_target)
        return true;
    error = Say("Impossibile scrivere la versione %1: %2", "The version %1 cannot be written: %2")
                .arg(m_target, databaseError);
    return false;
}

OffersUpgrade::Result OffersUpgrade::Run() const
{
    Result result;
    if (!QFileInfo::exists(m_file)) {
        result.error = Say("L'archivio delle offerte %1 non esiste.", "The offers database %1 does not exist.")
                           .arg(m_file);
        return result;
    }
    QLockFile lock(LockFileOf(m_file));
    lock.setStaleLockTime(0);   // an upgrade may take long: only a dead owner frees the lock
    if (!lock.tryLock(kLockWaitMs)) {
        result.error = lock.error() == QLockFile::LockFailedError
            ? Say("L'archivio delle offerte è già in aggiornamento da un altro programma OVU (file di blocco %1). "
                  "Attendere la fine dell'aggiornamento e riprovare.",
                  "The offers database is being updated by another OVU program (lock file %1). "
                  "Wait until that update ends and try again.").arg(LockFileOf(m_file))
            : Say("Impossibile creare il file di blocco %1.", "The lock file %1 cannot be created.")
                  .arg(LockFileOf(m_file));
        return result;
    }

    const UpgradeConnection connection(m_file);
    if (!connection.OpenError().isEmpty()) {
        result.error = Say("Impossibile aprire l'archivio delle offerte: %1", "The offers database cannot be opened: %1")
                           .arg(connection.OpenError());
        return result;
    }
    result.fromVersion = GetDbVersion(connection.Database(), true);
    if (DbVersion::IsError(result.fromVersion)) {
        result.error = Say("Impossibile leggere la versione dell'archivio delle offerte (%1).",
                           "The version of the offers database cannot be read (%1).").arg(result.fromVersion);
        return result;
    }
    const auto path = OffersMigrations::FindPath(m_steps, result.fromVersion, m_target);
    if (!path) {
        result.error = Say("Nessun aggiornamento noto dalla versione %1 alla versione %2.",
                           "No update is known from version %1 to version %2.").arg(result.fromVersion, m_target);
        return result;
    }
    if (path->empty()) {
        result.ok = true;
        return result;
    }

    // The backup is a copy of the one database file: in write-ahead-log mode committed changes
    // may still sit in the log beside it, so the copy would not be the whole database.
    if (connection.JournalMode() == QLatin1String("wal")) {
        result.error = Say("L'archivio delle offerte usa un registro write-ahead: la copia di sicurezza non sarebbe "
                           "completa, l'aggiornamento non viene eseguito.",
                           "The offers database uses a write-ahead log: a backup copy of its file would not be "
                           "complete, so the update is not run.");
        return result;
    }
    if (!Migrate(connection, *path, result))
        return result;

    const UpgradeConnection check(m_file);
    const QString stored = GetDbVersion(check.Database(), true);
    if (stored != m_target) {
        result.error = Say("Dopo l'aggiornamento l'archivio delle offerte riporta la versione %1 invece di %2: "
                           "ripristinarlo dalla copia di sicurezza %3.",
                           "After the update the offers database reads version %1 instead of %2: "
                           "restore it from the backup copy %3.").arg(stored, m_target, result.backupFile);
        return result;
    }
    result.ok = true;
    result.changed = true;
    qInfo().noquote() << "offers database" << m_file << "upgraded from" << result.fromVersion << "to" << m_target
                      << "; backup" << result.backupFile;
    return result;
}

bool OffersUpgrade::UpgradeOffersDatabase() const
{
    const bool shared = IsSharedFolder(QFileInfo(m_file).absolutePath());
    const QString question = shared
        ? Say("Operazione necessaria: verrà aggiornato l'archivo delle offerte. \n Chiudere tutti i programmi OVU aperti "
              "su altre postazioni \n Procedere con l'operazione?",
              "Operation needed: offer database will be updated. \n Close all OVU programs opened on other pc \n "
              "Do you confirm the operation?")
        : Say("Operazione necessaria: verrà aggiornato l'archivo delle offerte. \n Procedere con l'operazione?",
              "Operation needed: offer database will be updated. \n Do you confirm the operation?");
    if (!MessageSink::Current().Ask(kCaption, question, false))
        return false;
    const Result result = Run();
    if (!result.ok)
        ShowError(FailureText(result.error), kCaption);
    return result.ok;
}

OffersUpgrade::RequestOutcome OffersUpgrade::RunRequested(Profile& profile) const
{
    const QString options = QStringLiteral("Options");
    if (profile.GetProfileInt(options, QStringLiteral("Overwritten"), 0) != 1
        || profile.GetProfileInt(options, QStringLiteral("Updated"), 99) != 0)
        return RequestOutcome::NotRequested;
    const bool shared = IsSharedFolder(QFileInfo(m_file).absolutePath());
    ShowInfo(shared
        ? Say("Operazione necessaria: verrà aggiornato l'archivo delle offerte. \n Chiudere tutti i Software OVU aperti su "
              "altre postazioni \n Premere ok per procedere con l'operazione",
              "Operation needed: offer database will be updated. \n Close all AHU Software opened on other pc \n "
              "Press ok to confirm the operation")
        : Say("Operazione necessaria: verrà aggiornato l'archivo delle offerte. \n Premere ok per procedere con l'operazione",
              "Operation needed: offer database will be updated. \n Press ok to confirm the operation"));
    const Result result = Run();
    if (!result.ok) {
        ShowError(FailureText(result.error), kCaption);
        return RequestOutcome::Failed;
    }
    profile.WriteProfileInt(options, QStringLiteral("Updated"), 1);
    if (!profile.Sync())
        ShowWarning(Say("Impossibile scrivere il profilo %1.", "The profile %1 cannot be written.").arg(profile.FileName()),
                    kCaption);
    return RequestOutcome::Upgraded;
}

OffersUpgrade::RequestOutcome OffersUpgrade::RunPending() const
{
    if (!QFileInfo::exists(m_file))
        return RequestOutcome::NotRequested;
    QString stored;
    {
        const UpgradeConnection connection(m_file);
        if (!connection.OpenError().isEmpty())
            return RequestOutcome::NotRequested;
        stored = GetDbVersion(connection.Database(), true);
    }
    if (DbVersion::IsError(stored) || !VersionText::SameRelease(stored, m_target) ||
        !VersionText::IsBelow(stored, m_target))
        return RequestOutcome::NotRequested;
    const Result result = Run();
    if (!result.ok) {
        ShowError(FailureText(result.error), kCaption);
        return RequestOutcome::Failed;
    }
    qInfo().noquote() << QStringLiteral("%1 upgraded from %2 to %3; backup %4").arg(m_file, stored, m_target, result.backupFile);
    return RequestOutcome::Upgraded;
}
