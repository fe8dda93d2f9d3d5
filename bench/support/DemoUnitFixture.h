#pragma once
// The unit the storage and price benchmarks work on: a unit of 12 sections of the demo line on
// a fresh copy of the demo archive, opened as the program's own sessions (a loaded unit reads
// its structure prices there), with the catalogue and the English texts loaded.
#include "data/CCatalogue.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "data/DemoArchive.h"
#include "offer/COffer.h"

#include <QTemporaryDir>
#include <array>

struct DemoUnitFixture
{
    // Filters, mixing boxes, water coils, fans, plenums.
    static constexpr std::array<int, 12> kKinds{10, 6, 3, 4, 21, 16, 9, 10, 26, 3, 21, 10};

    QTemporaryDir dir;
    CDatabases& databases = CDatabases::App();
    COffer unit;
    bool ready = false;

    explicit DemoUnitFixture(const std::array<int, 12>& kinds = kKinds)
    {
        QString error;
        QString failed;
        QStringList problems;
        ready = DemoArchive::Install(QStringLiteral(OVU_ARCHIVE_DIR), dir.path(), true, error) &&
                databases.OpenArchive(dir.path(), failed, error) &&
                CCatalogue::Instance().Load(databases.m_dbMacchine, databases.m_dbPrezzi, [](int) { return QString(); },
                                            problems) &&
                g_Language.Open(QStringLiteral("English"), databases.m_dbLanguage);
        unit.m_bSizeChosen = true;
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 1; });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 4000; });
        for (int kind : kinds)
            unit.AddSection(kind, -1);
        unit.m_aExtraPrices = {{QStringLiteral("Transport"), Currency(150, 0)}};
    }
    ~DemoUnitFixture() { databases.CloseAll(); }
    DemoUnitFixture(const DemoUnitFixture&) = delete;
    DemoUnitFixture& operator=(const DemoUnitFixture&) = delete;
};
