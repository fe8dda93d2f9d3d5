#include "data/CLanguage.h"

#include "platform/DiagLog.h"
#include "platform/MessageSink.h"
#include "platform/RevisionCounter.h"
#include "platform/TextUtil.h"

#include <QSqlDriver>
#include <algorithm>
#include <utility>
#include <vector>

CLanguage g_Language;
CLanguage g_PrintLanguage;

namespace {

// The tables the calling thread reads from a private copy, each with its copy.
thread_local std::vector<std::pair<const CLanguage*, const CLanguage*>> t_copies;

void OwnEveryText(QHash<int, QString>& texts)
{
    for (QString& text : texts)
        OwnText(text);
}

} // namespace

bool CLanguage::Open(const QString& language, CDBCmdBase& session)
{
    if (m_bOpen && language == m_strLanguage)
        return true;
    QString table;
    if (!FindTable(language, session, table))
        return false;
    QHash<int, QString> texts;
    if (!LoadTable(table, session, texts))
        return false;
    // Without its base table a language still opens: its missing texts then stay empty.
    QHash<int, QString> base;
    QString baseName;
    if (!LoadBase(language, session, base, baseName))
        base.clear();
    m_texts.swap(texts);
    m_base.swap(base);
    m_strBase = baseName;
    m_untranslatedLogged.clear();
    m_strLanguage = language;
    m_bOpen = true;
    m_revision = RevisionCounter::Next();
    return true;
}

void CLanguage::CopyFrom(const CLanguage& other)
{
    m_texts = other.m_texts;
    OwnEveryText(m_texts);
    m_base = other.m_base;
    OwnEveryText(m_base);
    m_strBase = other.m_strBase;
    OwnText(m_strBase);
    m_strLanguage = other.m_strLanguage;
    OwnText(m_strLanguage);
    m_bOpen = other.m_bOpen;
    m_revision = other.m_revision;
    m_logger = &other.Logger();
}

void CLanguage::UseCopyOnThisThread(const CLanguage* copy) const
{
    std::erase_if(t_copies, [this](const auto& entry) { return entry.first == this; });
    if (copy)
        t_copies.emplace_back(this, copy);
}

const CLanguage* CLanguage::ThreadCopy() const
{
    const auto found = std::find_if(t_copies.cbegin(), t_copies.cend(),
                                    [this](const auto& entry) { return entry.first == this; });
    return found == t_copies.cend() ? nullptr : found->second;
}

bool CLanguage::LoadBase(const QString& language, CDBCmdBase& session, QHash<int, QString>& base, QString& baseName)
{
    QStringList names;
    if (!Listed(session, names))
        return false;
    if (names.isEmpty() || names.front() == language)
        return true;   // the base language itself has nothing to fall back on
    baseName = names.front();
    QString table;
    return FindTable(baseName, session, table) && LoadTable(table, session, base);
}

QString CLanguage::GetText(int id) const
{
    const CLanguage* copy = ThreadCopy();
    const CLanguage& table = copy ? *copy : *this;
    return table.Lookup(id, table.Logger());
}

QString CLanguage::Lookup(int id, const CLanguage& logger) const
{
    if (!m_bOpen)
        return QStringLiteral(" ");
    const auto own = m_texts.constFind(id);
    if (own != m_texts.cend() && !own->isEmpty())
        return *own;
    const auto base = m_base.constFind(id);
    if (base == m_base.cend() || base->isEmpty())
        return own != m_texts.cend() ? *own : QString();
    const std::lock_guard<std::mutex> hold(logger.m_logLock);
    if (!logger.m_untranslatedLogged.contains(id)) {
        logger.m_untranslatedLogged.insert(id);
        WriteDiagLog(QStringLiteral("Text %1 has no %2 translation: written in %3 (\"%4\")")
                         .arg(id)
                         .arg(m_strLanguage, m_strBase, *base));
    }
    return *base;
}

// The language name comes from the profile or the user's choice: it reaches SQL only as a
// bound value, and as a table name only once it is known to be a listed language whose table
// exists, written as the database's own quoted identifier.
bool CLanguage::FindTable(const QString& language, CDBCmdBase& session, QString& table)
{
    DbQuery listed;
    if (!session.OpenQuery(listed, QStringLiteral("SELECT DESCR FROM LINGUAGGI WHERE DESCR = ?"), {language}))
        return false;
    if (listed.IsEOF()) {
        ShowError(QStringLiteral("The language \"%1\" is not listed in %2.").arg(language, session.Name()));
        return false;
    }
    const QStringList tables = session.Database().tables(QSql::Tables);
    for (const QString& name : tables) {
        if (name.compare(language, Qt::CaseInsensitive) == 0) {
            table = name;
            return true;
        }
    }
    ShowError(QStringLiteral("The language \"%1\" has no table of texts in %2.").arg(language, session.Name()));
    return false;
}

bool CLanguage::LoadTable(const QString& table, CDBCmdBase& session, QHash<int, QString>& texts)
{
    const QString quoted = session.Database().driver()->escapeIdentifier(table, QSqlDriver::TableName);
    DbQuery rows;
    if (!session.OpenQuery(rows, QStringLiteral("SELECT IDDESCR, DESCR FROM %1").arg(quoted)))
        return false;
    for (; !rows.IsEOF(); rows.MoveNext())
        texts.insert(rows.GetInt(1), CutToBuffer(rows.GetString(2)));
    return true;
}

QString CLanguage::CutToBuffer(const QString& text)
{
    constexpr int fits = kBufferChars - 1;
    if (text.size() <= fits)
        return text;
    const bool splitsPair = text.at(fits - 1).isHighSurrogate();
    return text.left(splitsPair ? fits - 1 : fits);
}

bool CLanguage::Listed(CDBCmdBase& session, QStringList& names)
{
    names.clear();
    DbQuery rows;
    if (!session.OpenQuery(rows, QStringLiteral("SELECT IDLANG, DESCR FROM LINGUAGGI ORDER BY IDLANG")))
        return false;
    for (; !rows.IsEOF(); rows.MoveNext())
        names << rows.GetString(2);
    return true;
}
