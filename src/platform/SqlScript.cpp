#include "platform/SqlScript.h"

#include <QSqlError>
#include <QSqlQuery>

namespace SqlScript {

QStringList Split(const QString& script)
{
    QStringList out;
    QString current;
    QChar closing;                 // the character that ends the quote or bracket we are in
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (!closing.isNull()) {
            current += c;
            if (c == closing)
                closing = QChar();
            continue;
        }
        if (c == '-' && i + 1 < n && script[i + 1] == '-') {
            while (i < n && script[i] != '\n')
                ++i;
            current += '\n';
            continue;
        }
        if (c == '/' && i + 1 < n && script[i + 1] == '*') {
            const qsizetype end = script.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 1;
            current += ' ';
            continue;
        }
        if (c == ';') {
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
            continue;
        }
        if (c == '\'' || c == '"')
            closing = c;
        else if (c == '[')
            closing = ']';
        current += c;
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

namespace {

// PostgreSQL folds unquoted names to lower case and keeps quoted ones as written: a bracketed
// name with a blank ([OFFERTE GLOSSARIO]) becomes a quoted name, a bracketed plain name
// ([OFFERTE_RIGHE]) loses its brackets, so it meets the same table the schema made. Text
// literals stay as they are.
QString BracketsToQuotes(const QString& sql)
{
    QString out;
    out.reserve(sql.size());
    bool inLiteral = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == '\'')
            inLiteral = !inLiteral;
        const qsizetype close = (!inLiteral && c == '[') ? sql.indexOf(']', i + 1) : -1;
        if (close < 0) {
            out += c;
            continue;
        }
        const QString name = sql.mid(i + 1, close - i - 1);
        out += name.contains(' ') ? '"' + name + '"' : name;
        i = close;
    }
    return out;
}

} // namespace

QString ForDialect(const QString& statement, SqlDialect dialect)
{
    QString s = statement;
    if (dialect == SqlDialect::SQLite)
        return s.replace(QLatin1String("@AUTOKEY@"), QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"));
    s.replace(QLatin1String("@AUTOKEY@"), QLatin1String("SERIAL PRIMARY KEY"));
    return BracketsToQuotes(s);
}

bool Run(QSqlDatabase& db, const QString& script, SqlDialect dialect, QString& error)
{
    QSqlQuery q(db);
    for (const QString& statement : Split(script)) {
        if (!q.exec(ForDialect(statement, dialect))) {
            error = QStringLiteral("%1\nin: %2").arg(q.lastError().text(), statement.left(300));
            return false;
        }
    }
    return true;
}

} // namespace SqlScript
