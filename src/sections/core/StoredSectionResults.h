#pragma once
// The stored results (SEZIONE_RISULTATI) of a unit's sections as its load hands them to the
// sections: read for the whole unit with one query, each section then taking its own row;
// where no unit was read (a section loaded on its own), a section's row is read when asked.
// A plain value, filled and read on one thread.
#include "sections/core/SectionResultStore.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

class CDBCmdBase;

class StoredSectionResults
{
public:
    // Reads the result rows of every section row of unit row `idOfferRighe`; false with `error`
    // when they cannot be read.
    bool ReadUnit(CDBCmdBase& db, int idOfferRighe, QString& error);
    // The stored result of section row `idSezOfferta`, or none (a row saved before results were
    // kept): the unit's row once the unit was read, else the row read from `db`. False with
    // `error` when the row cannot be read or holds no JSON object.
    bool Find(CDBCmdBase& db, int idSezOfferta, std::optional<StoredSectionResult>& stored, QString& error) const;

private:
    struct Texts
    {
        qint64 id = 0;   // IDRisultato
        QVariant result;
        QVariant catalogue;
    };
    std::optional<QHash<int, Texts>> m_unit;   // by section row, the first row of each; once read
};
