#pragma once
// One query at a time on the price list or on the catalogue, read by column position.
// An empty result counts as a failure (Open returns false, silently); the getters never fail:
// a position outside the result gives 0, an empty text or a valid zero amount.
// Queries run on the read-only sessions, so catalogue text can only read.
#include "data/CDatabases.h"
#include "platform/DbQuery.h"

class CPrezzi
{
public:
    enum Database { Catalogue = 0, Prices = 1 };

    explicit CPrezzi(CDatabases& databases = CDatabases::App()) : m_databases(databases) {}

    // Selector 1 queries the price database, any other value the catalogue. True when the
    // query ran and returned at least one row (the current row is the first); an SQL error is
    // reported once.
    bool Open(const QString& sql, int database, const QVariantList& values = {});

    Currency GetCurrency(int column) const { return m_query.GetCurrency(column); }
    QString GetString(int column) const { return m_query.GetString(column); }
    double GetDouble(int column) const { return m_query.GetDouble(column); }
    int ColumnCount() const { return m_query.ColumnCount(); }
    bool MoveNext() { return m_query.MoveNext(); }
    bool IsEOF() const { return m_query.IsEOF(); }
    const DbQuery& Query() const { return m_query; }

private:
    CDatabases& m_databases;
    DbQuery m_query;
};
