#pragma once
// A demo unit of size 10 at 8000 m³/h built from a row of section kinds, for the tests of the
// rules a section takes from its neighbours.
#include "offer/COffer.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

#include <vector>

class SectionRowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    }

    // The unit of `serie` with the sections `kinds` in order; the one at `index` (null, with a
    // failure, when the row cannot be built).
    CBaseSect* Build(const std::vector<int>& kinds, int index, int serie)
    {
        if (!DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, kDemoSize, kAirFlow))
            return nullptr;
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = static_cast<short>(serie); });
        m_unit.LoadStructurePrices();   // as sizing the unit reads its size's values
        CBaseSect* chosen = nullptr;
        for (size_t i = 0; i < kinds.size(); ++i) {
            CBaseSect* s = m_unit.AddSection(kinds[i], -1);
            EXPECT_NE(s, nullptr) << "kind " << kinds[i];
            if (static_cast<int>(i) == index)
                chosen = s;
        }
        return chosen;
    }

    static constexpr int kDemoSize = 10;
    static constexpr int kAirFlow = 8000;   // m³/h
    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};
