#include "app/OffersMigrations.h"

#include "app/VersionText.h"

namespace OffersMigrations {

const std::vector<OffersMigrationStep>& BuiltIn()
{
    static const std::vector<OffersMigrationStep> steps{
        // Release 2.0.0 archives hold the tables of 2.0.1: only their version moves.
        {QStringLiteral("2.0.0.0"), QStringLiteral("2.0.1.0"), {}},
        // Inner parts (Crea 1) name the section row that owns them and their part number. Rows
        // stored before were found at the two keys after their owner's: that is how they are
        // assigned here, once, so that loads never rely on key arithmetic again.
        {QStringLiteral("2.0.1.0"), QStringLiteral("2.0.1.1"),
         {QStringLiteral("ALTER TABLE OFFERTA_SEZIONI ADD COLUMN IDSEZOWNER INTEGER REFERENCES OFFERTA_SEZIONI "
                         "(IDSezOfferta) ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED"),
          QStringLiteral("ALTER TABLE OFFERTA_SEZIONI ADD COLUMN PARTE SMALLINT NOT NULL DEFAULT 0"),
          QStringLiteral("CREATE INDEX OFFERTA_SEZIONI_IDSEZOWNER ON OFFERTA_SEZIONI (IDSEZOWNER)"),
          QStringLiteral("UPDATE OFFERTA_SEZIONI SET IDSEZOWNER = (SELECT MAX(o.IDSezOfferta) FROM OFFERTA_SEZIONI o "
                         "WHERE o.IDOfferRighe = OFFERTA_SEZIONI.IDOfferRighe AND o.Crea = 0 "
                         "AND o.IDSezOfferta < OFFERTA_SEZIONI.IDSezOfferta) WHERE Crea = 1"),
          QStringLiteral("UPDATE OFFERTA_SEZIONI SET PARTE = IDSezOfferta - IDSEZOWNER + 1 "
                         "WHERE Crea = 1 AND IDSEZOWNER IS NOT NULL")}},
        // The chosen exchanger of a heat-recovery section is kept in full in a table of its own
        // (where an archive has it already, it stays).
        {QStringLiteral("2.0.1.1"), QStringLiteral("2.0.1.2"),
         {QStringLiteral("CREATE TABLE IF NOT EXISTS SEZIONE_RECUP_SOLUZIONE (IDRecupSoluzione @AUTOKEY@, IDOfferRighe "
                         "INTEGER NOT NULL REFERENCES OFFERTE_RIGHE (IDOfferRighe) ON DELETE CASCADE DEFERRABLE INITIALLY "
                         "DEFERRED, IDSezOfferta INTEGER NOT NULL REFERENCES OFFERTA_SEZIONI (IDSezOfferta) ON DELETE "
                         "CASCADE DEFERRABLE INITIALLY DEFERRED, STATO SMALLINT NOT NULL, SOLUZIONE TEXT)"),
          QStringLiteral("CREATE INDEX IF NOT EXISTS SEZIONE_RECUP_SOLUZIONE_IDSEZOFFERTA ON SEZIONE_RECUP_SOLUZIONE "
                         "(IDSezOfferta)")}},
        // A water coil keeps its second connection as the rating gave it (a half-inch return
        // stays half an inch while the first connection is widened to 3/4"). Rows stored
        // before hold no value: their coil takes it from the next rating.
        {QStringLiteral("2.0.1.2"), QStringLiteral("2.0.1.3"),
         {QStringLiteral("ALTER TABLE SEZIONE_BATTERIE ADD COLUMN COLLOUT VARCHAR(10)")}},
        // A steam humidifier keeps the producer, lances, cabinets and atomiser result it chose.
        // Rows stored before hold none: their section chooses again when it is opened.
        {QStringLiteral("2.0.1.3"), QStringLiteral("2.0.1.4"),
         {QStringLiteral("ALTER TABLE SEZIONE_UMIDVAPORE ADD COLUMN SELEZIONE TEXT")}},
        // What a section computed (a coil's construction data, a multizone's coils, a mixing
        // box's damper sizes) is kept with it, and the air treatment's results with the unit, so
        // that a reopened unit is the same unit. Rows stored before hold none: their sections
        // rate themselves again when they are opened, as they did.
        {QStringLiteral("2.0.1.4"), QStringLiteral("2.0.1.5"),
         {QStringLiteral("CREATE TABLE IF NOT EXISTS SEZIONE_RISULTATI (IDRisultato @AUTOKEY@, IDOfferRighe INTEGER NOT "
                         "NULL REFERENCES OFFERTE_RIGHE (IDOfferRighe) ON DELETE CASCADE DEFERRABLE INITIALLY DEFERRED, "
                         "IDSezOfferta INTEGER NOT NULL REFERENCES OFFERTA_SEZIONI (IDSezOfferta) ON DELETE CASCADE "
                         "DEFERRABLE INITIALLY DEFERRED, RISULTATO TEXT NOT NULL, CATALOGO VARCHAR(4000))"),
          QStringLiteral("CREATE INDEX IF NOT EXISTS SEZIONE_RISULTATI_IDOFFERRIGHE ON SEZIONE_RISULTATI (IDOfferRighe)"),
          QStringLiteral("CREATE INDEX IF NOT EXISTS SEZIONE_RISULTATI_IDSEZOFFERTA ON SEZIONE_RISULTATI (IDSezOfferta)"),
          QStringLiteral("ALTER TABLE OFFERTE_RIGHE ADD COLUMN TRATTAMENTO VARCHAR(8000)")}},
        // A coil's check point keeps the form its liquid quantity was given in (an outlet
        // temperature or a flow). Rows stored before hold none: the form is told from the
        // stored quantity, as those archives were always read.
        {QStringLiteral("2.0.1.5"), QStringLiteral("2.0.1.6"),
         {QStringLiteral("ALTER TABLE SEZIONE_BATTERIE ADD COLUMN TIPOPORTLIQVER SMALLINT")}},
        // A fan section names its maker by the codes the program always gave them (0, 2 and 3;
        // 1 a maker no longer offered). Rows stored before held 1 for the second maker and 2 for
        // the third: they move up by one, so that the same fans open again.
        {QStringLiteral("2.0.1.6"), QStringLiteral("2.0.1.7"),
         {QStringLiteral("UPDATE SEZIONE_VENTILATORI SET MARCAVENT = MARCAVENT + 1 WHERE MARCAVENT IN (1, 2)")}},
        // A fan row holds in tipo its motor type, in orientamento whether the fan is turned round
        // and in TIPOVENT 1 for fans with stand-by fans (NUMSTANDBY their number, 1 otherwise).
        // Rows stored before held the inverter, isolator and base-frame options in tipo (they
        // move to dittamotore), the split of the unit in orientamento (the split now follows the
        // motor position, accessory 52) and the fan type in TIPOVENT (accessory 51 holds it); the
        // motor type is read from the stored motor's poles.
        {QStringLiteral("2.0.1.7"), QStringLiteral("2.0.1.8"),
         {QStringLiteral("UPDATE SEZIONE_VENTILATORI SET dittamotore = tipo, orientamento = 0, "
                         "TIPOVENT = CASE WHEN NUMSTANDBY > 0 THEN 1 ELSE 0 END, "
                         "NUMSTANDBY = CASE WHEN NUMSTANDBY > 1 THEN NUMSTANDBY ELSE 1 END, "
                         "tipo = CASE poli WHEN '2' THEN 0 WHEN '4' THEN 1 WHEN '6' THEN 2 WHEN '8' THEN 6 ELSE -1 END")}},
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
