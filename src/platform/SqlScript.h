#pragma once
// Runs a text of SQL statements separated by ";" (the schema and demo-row files).
// Quotes ('...', "..."), bracketed names ([...]) and comments (-- and /* */) are respected
// when the text is split. The word @AUTOKEY@ stands for the dialect's auto-numbered integer
// primary key, and on PostgreSQL bracketed names ([OFFERTE GLOSSARIO]) become quoted names,
// so one SQL text serves SQLite and PostgreSQL.
#include "platform/DataSource.h"

#include <QSqlDatabase>
#include <QStringList>

namespace SqlScript {

QStringList Split(const QString& script);
QString ForDialect(const QString& statement, SqlDialect dialect);
// Runs every statement of `script` on `db`; stops at the first failure, naming the statement.
bool Run(QSqlDatabase& db, const QString& script, SqlDialect dialect, QString& error);

} // namespace SqlScript
