#pragma once
// A test on the units of the sample offer, each opened from a fresh demo archive as the program
// opens a stored unit: read back, its size row read again and remeasured; `OpenAndPrice` then
// checks, recalculates and prices it as the price command does.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include <gtest/gtest.h>

class COffer;

class SampleOfferTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // Unit `row` (1-based) of the sample offer read back and remeasured.
    void Open(COffer& unit, int row);
    // Unit `row` opened, checked, recalculated in full and priced.
    void OpenAndPrice(COffer& unit, int row);

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
};
