#pragma once
// The steps that bring an offers database from an older version to the program's: each step
// starts from one stored VERSIONE text and runs its SQL statements, after which the database is
// at the step's target version. Later releases append their steps here; a database is upgraded
// by the chain of steps from its own version to the program's (see FindPath).
// Statements are portable SQL (SQLite and PostgreSQL), written as SqlScript accepts them.
// Plain data; safe on any thread.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct OffersMigrationStep
{
    QString fromVersion;     // the stored version this step applies to (compared as numbers)
    QString toVersion;       // the version the database holds after it
    QStringList statements;  // run in order, in the upgrade's one transaction
};

namespace OffersMigrations {

// The steps known to this program.
const std::vector<OffersMigrationStep>& BuiltIn();

// The steps leading from `from` to `to`, in order: empty when the versions are equal, nullopt
// when no chain of steps leads there (an unknown or newer version, or a text that is no version).
std::optional<std::vector<OffersMigrationStep>> FindPath(const std::vector<OffersMigrationStep>& steps,
                                                         const QString& from, const QString& to);

} // namespace OffersMigrations
