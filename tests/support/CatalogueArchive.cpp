#include "support/CatalogueArchive.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"

namespace {

bool LoadCatalogue(CDatabases& db, QStringList& problems)
{
    return CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems);
}

} // namespace

CatalogueArchive::CatalogueArchive()
{
    QString error;
    if (IsReady() && !Prepare(Databases(), error))
        SetFailed(error);
}

CatalogueArchive::~CatalogueArchive()
{
    ResetStartupTables();
    CCatalogue::Instance().Clear();
}

bool CatalogueArchive::Prepare(CDatabases& db, QString& error)
{
    QStringList problems;
    if (!LoadCatalogue(db, problems)) {
        error = QStringLiteral("catalogue not loaded: ") + problems.join(QStringLiteral("; "));
        return false;
    }
    // Both tables, as start-up opens them: what the sections print (and the filter classes
    // their grades are read from) comes from the print language.
    if (!g_Language.Open(QStringLiteral("English"), db.m_dbLanguage) ||
        !g_PrintLanguage.Open(QStringLiteral("English"), db.m_dbLanguage)) {
        error = QStringLiteral("English texts not opened");
        return false;
    }
    return true;
}

bool CatalogueArchive::ReloadCatalogue(QStringList& problems) { return LoadCatalogue(Databases(), problems); }
