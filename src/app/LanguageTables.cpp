#include "app/LanguageTables.h"

#include "platform/MessageSink.h"

#include <QSqlDatabase>

namespace {

// Standard SQL quoting of a name: inside double quotes, a double quote doubled. Unlike the
// driver's own escaping it neither splits the name at dots nor trusts a name already quoted.
QString QuoteIdentifier(QString name)
{
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

} // namespace

QString LanguageTables::QuotedTable(CDBCmdBase& session, const QString& language)
{
    if (!session.IsOpen()) {
        ShowError(QStringLiteral("The texts cannot be read: %1 is not open.").arg(session.Name()));
        return QString();
    }
    DbQuery listed;
    if (!session.OpenQuery(listed, QStringLiteral("SELECT DESCR FROM LINGUAGGI WHERE DESCR = ?"), {language}))
        return QString();
    if (listed.IsEOF()) {
        ShowError(QStringLiteral("The language \"%1\" is not listed in %2.").arg(language, session.Name()));
        return QString();
    }
    const QStringList tables = session.Database().tables(QSql::Tables);
    for (const QString& table : tables) {
        if (table.compare(language, Qt::CaseInsensitive) == 0)
            return QuoteIdentifier(table);
    }
    ShowError(QStringLiteral("The language \"%1\" has no table of texts in %2.").arg(language, session.Name()));
    return QString();
}
