#pragma once
// A fresh, opened copy of the demo archive whose catalogue look-ups are loaded into
// CCatalogue::Instance() and whose English interface texts are open in g_Language, as the
// program has them after start-up. Not ready (with the reason in Error()) when the copy, the
// catalogue or the texts fail. The start-up tables are reset and the catalogue look-ups dropped
// when it goes, so the next test starts from nothing.
#include "support/TestArchive.h"

#include <QStringList>

class CatalogueArchive : public TestArchive
{
public:
    CatalogueArchive();
    ~CatalogueArchive();

    // Loads the catalogue of `db` into CCatalogue::Instance() and opens its English texts, as
    // start-up does (also for archives opened by other means); false with the reason in `error`.
    static bool Prepare(CDatabases& db, QString& error);
    // Reads the catalogue again (after a test changed the catalogue or the price list);
    // what could not be read goes to `problems`.
    bool ReloadCatalogue(QStringList& problems);
};
