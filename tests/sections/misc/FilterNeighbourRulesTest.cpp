// The filter's own answers about its neighbours, on a demo unit of size 10 (Serie 1: corner
// 30 mm): its panel length gives a corner to each panel division at its start and its end (the
// division rows are the test's own, for a kind the demo catalogue gives none); asked for its
// neighbour's double door it answers the section before it; its deck flag goes to the inspection
// it is serviced through.
#include "SectionRowTest.h"

#include "data/CCatalogue.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CIspezione.h"

namespace {

class FilterNeighbourRulesTest : public SectionRowTest
{
protected:
    void TearDown() override { CCatalogue::Instance().InfoDivisioni().Assign(m_demoRows); }

    // The demo's division rows and, for the bag filter, one at its start (`start`) and one at
    // its end (`end`).
    void Divisions(bool start, bool end)
    {
        auto& divisions = CCatalogue::Instance().InfoDivisioni();
        if (m_demoRows.empty())
            m_demoRows = divisions.Rows();
        std::vector<PanelDivisionRow> rows = m_demoRows;
        const auto add = [&](const char* position) {
            PanelDivisionRow row;
            row.IDSEZIONE = kBagFilter;
            row.FACCIA = -1.0;
            row.POSIZIONE = QString::fromLatin1(position);
            row.LUNGHEZZA = row.ALTEZZA = QStringLiteral("0");
            rows.push_back(row);
        };
        if (start)
            add("0");
        if (end)
            add("-2");
        divisions.Assign(rows);
    }

    std::vector<PanelDivisionRow> m_demoRows;
};

} // namespace

TEST_F(FilterNeighbourRulesTest, ThePanelLengthGivesACornerToEachDivision)
{
    CBaseSect* filter = Build({kMixingBox1, kBagFilter, kCellFilter}, 1, 1);
    ASSERT_NE(filter, nullptr);
    const double length = filter->GetLength();
    ASSERT_GT(length, 0.0);
    Divisions(false, false);
    EXPECT_DOUBLE_EQ(filter->GetPanelLength(), length);
    Divisions(false, true);
    ASSERT_NE(filter->HasPanelDivision(2), 0);
    EXPECT_DOUBLE_EQ(filter->GetPanelLength(), length - 30.0);
    Divisions(true, false);
    ASSERT_NE(filter->HasPanelDivision(1), 0);
    EXPECT_DOUBLE_EQ(filter->GetPanelLength(), length - 30.0);
    Divisions(true, true);
    EXPECT_DOUBLE_EQ(filter->GetPanelLength(), length - 60.0);
}

TEST_F(FilterNeighbourRulesTest, AskedForItsNeighboursDoubleDoorItAnswersTheSectionBefore)
{
    CBaseSect* filter = Build({kInspection, kBagFilter}, 1, 1);
    ASSERT_NE(filter, nullptr);
    CBaseSect* inspection = m_unit.GetSectionAt(0);
    EXPECT_FALSE(filter->HasDoubleDoor(true));
    // accessory 241 = 655: the inspection's double door
    ASSERT_EQ(inspection->SetAccessoryValue(241, 655), 0);
    ASSERT_TRUE(inspection->HasDoubleDoor(false));
    EXPECT_TRUE(filter->HasDoubleDoor(true));
    EXPECT_FALSE(filter->HasDoubleDoor(false));
}

TEST_F(FilterNeighbourRulesTest, ItsDeckFlagGoesToTheInspectionItIsServicedThrough)
{
    CBaseSect* filter = Build({kInspection, kBagFilter, kCellFilter}, 1, 1);
    ASSERT_NE(filter, nullptr);
    filter->UpdateInspectionNeed();
    CBaseSect* inspection = m_unit.GetSectionAt(0);
    CBaseSect* after = m_unit.GetSectionAt(2);
    ASSERT_EQ(filter->GetInspectionNeed(), CBaseSect::kInspectionInFront);
    ASSERT_FALSE(inspection->IsOnTop());
    filter->SetOnTop(true);
    EXPECT_TRUE(inspection->IsOnTop());
    EXPECT_FALSE(after->IsOnTop());
    filter->SetOnTop(false);
    EXPECT_FALSE(inspection->IsOnTop());
}

// After five passes a module longer than the limit parts after the filter when a section that is
// no junction follows it on its deck (here a panel filter, longer than the 15 mm clearance); in
// the first five passes, or within the limit, the base rule holds (no part for a filter shorter
// than 2280 mm).
TEST_F(FilterNeighbourRulesTest, AfterFivePassesATooLongModulePartsAfterTheFilter)
{
    CBaseSect* filter = Build({kBagFilter, kCellFilter}, 0, 1);
    ASSERT_NE(filter, nullptr);
    ASSERT_LT(filter->GetLength(), CBaseSect::kLongSectionLength);
    EXPECT_TRUE(filter->CheckNextSectionLimit(5000.0, 6, 3000));
    EXPECT_FALSE(filter->CheckNextSectionLimit(5000.0, 5, 3000));
    EXPECT_FALSE(filter->CheckNextSectionLimit(2000.0, 6, 3000));
    CBaseSect* last = m_unit.GetSectionAt(1);
    EXPECT_FALSE(last->CheckNextSectionLimit(5000.0, 6, 3000)) << "nothing follows the last filter";
}
