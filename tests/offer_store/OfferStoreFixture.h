#pragma once
// A fresh demo archive with the catalogue and the English texts loaded (the program's sessions
// opened on it too, for the structure prices), a store over its sessions, and helpers that
// build units of mixed sections, compare two units field by field and dump every table of a
// database.
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "support/AppSessions.h"
#include "support/RecordingSink.h"
#include "support/CatalogueArchive.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class OfferStoreFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    CDBCmdBase& Offers() { return m_archive.Databases().m_dbOfferte; }
    CDBCmdBase& Templates() { return m_archive.Databases().m_dbTemplate; }

    // Fills `unit` with the sections, the row, the lines and the header of sample `variant`
    // (0, 1, 2: demo sizes 1 to 3, different sections, options, texts); the stored keys are kept.
    void FillUnit(COffer& unit, int variant);
    // Every field of the header, the unit row and its terms, the lines and the sections of
    // `loaded` against `saved`; a failure names the field.
    static void ExpectSameUnit(const COffer& saved, const COffer& loaded);
    // Every row of every table of `db`, one text per row, tables in name order.
    static QStringList Dump(CDBCmdBase& db);
    // The number of rows of `table` whose `column` holds `id`.
    static int CountRows(CDBCmdBase& db, const QString& table, const QString& column, int id);
    // Runs a statement that must succeed.
    static void Exec(CDBCmdBase& db, const QString& sql, const QVariantList& values = {});

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // a loaded unit reads its structure prices there
    RecordingSink m_sink;
    std::unique_ptr<COfferStore> m_store;
};
