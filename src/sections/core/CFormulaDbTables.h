#pragma once
// The formula parser's tables on the program's read-only sessions of the price list and the
// catalogue (through CPrezzi), so that catalogue text given to a look-up can never write.
// Table names found once are remembered for the run. UI thread only.
#include "sections/core/IFormulaTables.h"

#include <QHash>

class CDatabases;

class CFormulaDbTables : public IFormulaTables
{
public:
    // On the application's databases (looked up at the first query, not at construction).
    CFormulaDbTables() = default;
    explicit CFormulaDbTables(CDatabases& databases) : m_databases(&databases) {}

    QString FindTable(Database database, const QString& name) override;
    RowResult FirstRow(Database database, const QString& sql, const QVariantList& values,
                       QVariantList& row) override;

private:
    CDatabases& Databases();

    CDatabases* m_databases = nullptr;
    QHash<QString, QString> m_knownTables;   // database + lower-case name -> name as spelled
};
