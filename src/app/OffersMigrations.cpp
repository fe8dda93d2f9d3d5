#include "app/OffersMigrations.h"

#include "app/VersionText.h"

namespace OffersMigrations {

const std::vector<OffersMigrationStep>& BuiltIn()
{
    static const std::vector<OffersMigrationStep> steps{
        // Release 2.0.0 archives hold the tables of 2.0.1 but the table of the recovery sections'
        // chosen exchangers, which the step adds (where an archive has it already, it stays).
        {QStringLiteral("2.0.0.0"), QStringLiteral("2.0.1.0"),
         {QStringLiteral("CREATE TABLE IF NOT EXISTS SEZIONE_RECUP_SOLUZIONE (IDRecupSoluzione @AUTOKEY@, IDOfferRighe INTEGER NOT NULL "
                         "REFERENCES OFFERTE_RIGHE (IDOfferRighe) ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED, "
                         "IDSezOfferta INTEGER NOT NULL REFERENCES OFFERTA_SEZIONI (IDSezOfferta) ON DELETE CASCADE "
                         "DEFERRABLE INITIALLY DEFERRED, STATO SMALLINT NOT NULL, SOLUZIONE TEXT)"),
          QStringLiteral("CREATE INDEX IF NOT EXISTS SEZIONE_RECUP_SOLUZIONE_IDSEZOFFERTA ON SEZIONE_RECUP_SOLUZIONE (IDSezOfferta)")}},
    };
    return steps;
}

std::optional<std::vector<OffersMigrationStep>> FindPath(const std::vector<OffersMigrationStep>& steps,
                                                         const QString& from, const QString& to)
{
    if (!VersionText::Parse(from) || !VersionText::Parse(to))
        return std::nullopt;
    std::vector<OffersMigrationStep> path;
    QString current = from;
    // Each step must move the version up, so a chain is never longer than the list.
    while (!VersionText::IsEqual(current, to)) {
        if (path.size() >= steps.size())
            return std::nullopt;
        const OffersMigrationStep* next = nullptr;
        for (const OffersMigrationStep& step : steps) {
            if (VersionText::IsEqual(step.fromVersion, current)
                && VersionText::IsBelow(step.fromVersion, step.toVersion)) {
                next = &step;
                break;
            }
        }
        if (!next)
            return std::nullopt;
        path.push_back(*next);
        current = next->toVersion;
    }
    return path;
}

} // namespace OffersMigrations
