#pragma once
// Where the formula parser's table functions (PRTABLE, DBTABLE, TMTABLE, GETSEZDATO) read: the
// price list and the catalogue. Every query only reads; its values are bound, one per "?".
// The program's implementation runs them on the read-only sessions (CFormulaDbTables); a fuzz
// target or a test can answer without any database. Borrowed by the parsers; UI thread only.
#include <QString>
#include <QVariantList>

class IFormulaTables
{
public:
    enum Database { Catalogue = 0, Prices = 1 };
    enum class RowResult { Row, NoRow, Failed };

    virtual ~IFormulaTables() = default;

    // The name of the table or view `name` (compared without regard to case) as the database
    // spells it; empty when the database has no such table.
    virtual QString FindTable(Database database, const QString& name) = 0;
    // Runs `sql` with `values` bound; on Row `row` holds the first row's columns (column 1 at
    // index 0). Failed when the query could not run (the data layer reports why).
    virtual RowResult FirstRow(Database database, const QString& sql, const QVariantList& values,
                               QVariantList& row) = 0;
};
