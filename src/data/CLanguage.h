#pragma once
// One table of translated texts of language.db ("Italiano", "English", ...): text id -> text.
// Opening loads the whole table (column DESCR by IDDESCR) into memory once, so a text costs
// one hash look-up and no query. Opening another language builds the new table first and
// replaces the old one only when that succeeded: after a failed open the table held before
// keeps answering.
// Texts may hold the placeholders "(V1)" to "(V4)"; callers fill them, CLanguage leaves them.
// The program keeps two: g_Language for the interface and g_PrintLanguage for printed
// documents, both closed until start-up opens them. Opened on the UI thread; GetText is also
// called by worker threads (the regression run's) while no table is being opened. A worker
// thread may read a private copy instead (CopyFrom, UseCopyOnThisThread): a text handed out
// from the shared table counts its reference in the one buffer every thread reads, so threads
// taking the same texts would take that counter's cache line from each other with every text.
#include "platform/CDBCmdBase.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <mutex>

class CLanguage
{
public:
    // Texts were read into a buffer of this many characters, terminator included; a longer
    // text comes back cut to the characters that fit.
    static constexpr int kBufferChars = 20000;

    // Loads the table named `language` from the open session on language.db. The name must be
    // a language listed in LINGUAGGI with a table of that name. True when that language is
    // open, also when it already was (exact name): then the database is not read at all.
    // False after a reported failure; the table held before stays open.
    bool Open(const QString& language, CDBCmdBase& session);

    // The text of `id`: " " (one blank) while no table is open, "" when neither the table nor the
    // base language (the first listed) has such an id. A text the table lacks, or holds empty,
    // where the base language has one comes in the base language, and the first time in a
    // language it is asked for it is written to the diagnostic log.
    QString GetText(int id) const;

    bool IsOpen() const { return m_bOpen; }

    // Makes this table a copy of `other`, every text with characters of its own; texts the
    // copy hands out in the base language are logged once by `other`, as they would be there.
    void CopyFrom(const CLanguage& other);
    // GetText on this table, on the calling thread only, answers from `copy` (borrowed, a
    // CopyFrom of this table); nullptr makes it answer from this table again.
    void UseCopyOnThisThread(const CLanguage* copy) const;
    // A number no other opening of a table had: a copy holds its source's, so it is the same
    // table while the numbers agree.
    quint64 Revision() const { return m_revision; }

    // The language names that LINGUAGGI lists, in IDLANG order. False (reported by the session)
    // when the query fails; `names` is then empty.
    static bool Listed(CDBCmdBase& session, QStringList& names);
    const QString& LanguageName() const { return m_strLanguage; }

private:
    static bool FindTable(const QString& language, CDBCmdBase& session, QString& table);
    static bool LoadTable(const QString& table, CDBCmdBase& session, QHash<int, QString>& texts);
    static QString CutToBuffer(const QString& text);
    // The calling thread's copy of this table, null when it reads this one.
    const CLanguage* ThreadCopy() const;
    // The text of `id` in this table; an untranslated one is logged by `logger`.
    QString Lookup(int id, const CLanguage& logger) const;
    // The table whose log names the untranslated texts this one hands out.
    const CLanguage& Logger() const { return m_logger ? *m_logger : *this; }

    // The base language's name and table, for a language that is not the base (false, told, when
    // it cannot be read).
    bool LoadBase(const QString& language, CDBCmdBase& session, QHash<int, QString>& base, QString& baseName);

    QHash<int, QString> m_texts;
    QHash<int, QString> m_base;
    QString m_strBase;
    mutable QSet<int> m_untranslatedLogged;   // ids already written to the diagnostic log
    mutable std::mutex m_logLock;              // guards m_untranslatedLogged across threads
    bool m_bOpen = false;
    QString m_strLanguage;
    quint64 m_revision = 0;
    const CLanguage* m_logger = nullptr;   // the table this one was copied from
};

// The interface texts (opened with Options Language) and the texts of printed documents.
extern CLanguage g_Language;
extern CLanguage g_PrintLanguage;
