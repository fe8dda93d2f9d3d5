// The filter bank of a heat recovery on the demo archive: the FILTRIREC cells replace the
// machine's only for openings of 457.5 mm or more, found by the opening's width less 40 mm or,
// without such a row, by the width of the tallest machine not above the opening; the bank's own
// air flow sets its face velocity (0: the part's); a top-mounted bank sits at the profile width.
#include "offer/COffer.h"
#include "sections/misc/CFiltriACellaRec.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kDemoSize = 10;
constexpr int kAirFlow = 8000;   // m³/h
// Every demo FILTRIREC row (one per machine's height and width) names the 98 mm cells 5 to 8
// (db/demo/macchine/71_filtrirec.sql).
const std::array<int, 4> kDemoRowIds{5, 6, 7, 8};

class BankProbe : public CFiltriACellaRec
{
public:
    using CFiltriACellaRec::CFiltriACellaRec;
    using CFiltriACellaRec::CandidateIds;
    using CFiltriACellaRec::MachineIds;
};

class RecoveryFilterBankTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, kDemoSize, kAirFlow));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_bank.SetPosition(1);
        m_bank.SetUnitGeometry(&m_unit.GetGeometry());
        ASSERT_TRUE(m_bank.LoadCatalogData());
    }

    static std::array<int, 4> BankCells(const std::array<int, CFiltri::kIdCount>& ids)
    {
        return {ids[2], ids[3], ids[10], ids[11]};
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
    BankProbe m_bank{&m_unit};
};

} // namespace

TEST_F(RecoveryFilterBankTest, FiltrirecCellsOnlyForOpeningsOfAtLeastTheLookupHeight)
{
    const auto machine = BankCells(m_bank.MachineIds());
    ASSERT_NE(machine, kDemoRowIds);
    EXPECT_EQ(BankCells(m_bank.CandidateIds(457.0, 5000.0)), machine);
    // A width of no row: the tallest machine not above the opening (machine 3, 440 mm, for
    // 457.5 mm; machine 9, 690 mm, for 700 mm) gives the width whose row is taken.
    EXPECT_EQ(BankCells(m_bank.CandidateIds(CFiltriACellaRec::kMinLookupHeight, 5000.0)), kDemoRowIds);
    EXPECT_EQ(BankCells(m_bank.CandidateIds(700.0, 5000.0)), kDemoRowIds);
}

TEST_F(RecoveryFilterBankTest, ARowOfTheOpeningsWidthLessFortyIsTakenFirst)
{
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(
        "INSERT INTO FILTRIREC (IDFILTRIREC, HMacchina, BMACCHINA, IDINTEROSINT98, IDMEZZOSINT98, "
        "IDINTEROSINT98ULTRIGA, IDMEZZOSINT98ULTRIGA) VALUES (900, 600, 1000, 1, 2, 3, 4)"));
    EXPECT_EQ(BankCells(m_bank.CandidateIds(700.0, 1040.0)), (std::array<int, 4>{1, 2, 3, 4}));
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(
        "UPDATE FILTRIREC SET IDINTEROSINT98 = 0 WHERE IDFILTRIREC = 900"));
    EXPECT_EQ(BankCells(m_bank.CandidateIds(700.0, 1040.0)), BankCells(m_bank.MachineIds()))
        << "a row without a main cell leaves the cells as they are";
}

TEST_F(RecoveryFilterBankTest, TheBanksOwnAirFlowSetsItsFaceVelocity)
{
    m_bank.SetAvailableHeight(700.0);
    m_bank.SetCellType(12, 7, 102);   // as its heat recovery sets it: the 98 mm G4 cells
    m_bank.SelectFilterLayout();
    ASSERT_GT(m_bank.GetFilterArea(), 0.0) << m_bank.GetFilterError().toStdString();
    // laid freely from the catalogue's cells of the bank's type and class
    EXPECT_EQ(m_bank.Rows()[0].cellDepth, 98);
    EXPECT_NE(std::find(kDemoRowIds.begin(), kDemoRowIds.end(), m_bank.Rows()[0].IDFILTRO), kDemoRowIds.end());
    const double partFlowVelocity = m_bank.GetFilterVelocity();
    ASSERT_GT(partFlowVelocity, 0.0);
    m_bank.SetAirFlow(kAirFlow / 2.0);
    EXPECT_NEAR(m_bank.GetFilterVelocity(), partFlowVelocity / 2.0, 1e-9);
}

TEST_F(RecoveryFilterBankTest, OffsetsInTheOpening)
{
    m_bank.SetOpeningHeight(900.0);
    m_bank.SetTopGap(130.0);
    m_bank.SetSideStrip(true);
    EXPECT_DOUBLE_EQ(m_bank.GetBankOffset(), 100.0 + 40.0);   // top gap less 30, plus the Serie 1 profile
    EXPECT_DOUBLE_EQ(m_bank.GetBankTop(), 100.0);
    EXPECT_TRUE(m_bank.DrawsFrontFrame());                     // 100 mm above the bank exceed the 40 mm profile
    m_bank.SetTopMounted(true);
    EXPECT_DOUBLE_EQ(m_bank.GetBankOffset(), 40.0);
    EXPECT_DOUBLE_EQ(m_bank.GetBankTop(), 0.0);
    EXPECT_DOUBLE_EQ(m_bank.GetBankBottom(), 900.0 + 30.0 - 120.0);
    EXPECT_FALSE(m_bank.DrawsFrontFrame());
}
