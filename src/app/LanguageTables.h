#pragma once
// The tables of texts of language.db's languages (CLanguage::Listed gives their names). A
// language name comes from the database or from the user: it reaches SQL as a table name only
// through QuotedTable, once it is known to be listed and to have a table.
// Stateless; UI thread only.
#include "platform/CDBCmdBase.h"

#include <QString>
#include <QStringList>

class LanguageTables
{
public:
    // The table of texts of `language` as a quoted identifier, ready to be put into SQL text.
    // Empty, with a message, when the language is not listed or has no table.
    static QString QuotedTable(CDBCmdBase& session, const QString& language);
};
