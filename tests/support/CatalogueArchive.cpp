#include "support/CatalogueArchive.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"

CatalogueArchive::CatalogueArchive()
{
    if (!IsReady())
        return;
    QStringList problems;
    if (!ReloadCatalogue(problems))
        SetFailed(QStringLiteral("catalogue not loaded: ") + problems.join(QStringLiteral("; ")));
    else if (!g_Language.Open(QStringLiteral("English"), Databases().m_dbLanguage))
        SetFailed(QStringLiteral("English texts not opened"));
}

CatalogueArchive::~CatalogueArchive() { ResetStartupTables(); }

bool CatalogueArchive::ReloadCatalogue(QStringList& problems)
{
    CDatabases& db = Databases();
    return CCatalogue::Instance().Load(db.m_dbMacchine, db.m_dbPrezzi, [](int) { return QString(); }, problems);
}
