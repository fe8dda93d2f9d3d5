#pragma once
// A fresh demo archive with the catalogue look-ups loaded into CCatalogue::Instance() and the
// English interface texts open, the program's sessions open on it, and a unit whose size is chosen, for the section tests.
#include "offer/COffer.h"
#include "pricing/UnitPartPrices.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include <QVariantList>
#include <gtest/gtest.h>

class SectionArchiveFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    // The first column of the rows of a catalogue query, as ints.
    QList<int> CatalogueInts(const QString& sql, const QVariantList& values);
    // A unit row of a new offer in the archive's offers database: its IDOfferRighe.
    qint64 AddOfferUnit();
    qint64 AddSectionRow(qint64 idOfferRighe, int kind, int position);

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // the sections' own catalogue queries read there
    COffer m_unit;
    UnitPartPrices m_partPrices{m_unit};   // the damper grids, as the unit's costing hands them out
};
