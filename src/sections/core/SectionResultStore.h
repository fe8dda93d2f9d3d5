#pragma once
// What a section computed when it was rated or chosen, kept in SEZIONE_RISULTATI beside the
// section's own rows: the result as a JSON object, and the catalogue and price figures the
// result was computed from (each by a name the section gives it), so that a reopened section
// shows, prices and prints the same figures without a new calculation, and knows when a row it
// used has changed since. Runs inside the caller's save or load transaction; UI thread only.
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class CDBCmdBase;

struct StoredSectionResult
{
    QJsonObject result;      // the kind's own figures
    QJsonObject catalogue;   // name -> the catalogue or price figure the result used
};

namespace SectionResultStore {

// Writes the result row of section row `idSezOfferta`; false at a failing statement.
bool Write(CDBCmdBase& db, int idOfferRighe, int idSezOfferta, const StoredSectionResult& stored);
// The stored result of section row `idSezOfferta`, or none (a row saved before results were
// kept). False with `error` when the row cannot be read or holds no JSON object.
bool Read(CDBCmdBase& db, int idSezOfferta, std::optional<StoredSectionResult>& stored, QString& error);
// The stored result of a row's RISULTATO and CATALOGO (NULL: no catalogue figures); false with
// `error` when either holds no JSON object.
bool FromTexts(const QVariant& result, const QVariant& catalogue, std::optional<StoredSectionResult>& stored,
               QString& error);
// What a read of SEZIONE_RISULTATI that failed on `db` says.
QString ReadError(const CDBCmdBase& db);
// The names of the figures of `stored` that `now` gives another value (or no longer gives).
QStringList ChangedFigures(const QJsonObject& stored, const QJsonObject& now);

} // namespace SectionResultStore
