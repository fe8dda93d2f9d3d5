#pragma once
// Holds read snapshots of the catalogue and price databases (every session of them) for its
// lifetime: a long run of look-ups, such as a unit's load or its pricing, reads one state of
// each database under one lock of each, instead of taking and dropping the lock per query.
#include "data/CDatabases.h"
#include "platform/ReadSnapshot.h"

class CatalogueSnapshot
{
public:
    explicit CatalogueSnapshot(CDatabases& databases)
        : m_catalogue(databases.m_dbMacchine),
          m_catalogueReadOnly(databases.m_dbMacchineReadOnly),
          m_prices(databases.m_dbPrezzi),
          m_pricesReadOnly(databases.m_dbPrezziReadOnly)
    {
    }

private:
    ReadSnapshot m_catalogue;
    ReadSnapshot m_catalogueReadOnly;
    ReadSnapshot m_prices;
    ReadSnapshot m_pricesReadOnly;
};
