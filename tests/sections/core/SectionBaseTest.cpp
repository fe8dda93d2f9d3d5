// The base behaviour of a section: length rounding, middle length, sound attenuation, the
// inspection-door rule, and its row of the regression-test details.
#include "SectionArchiveFixture.h"

#include "data/StartupTables.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include <ostream>

namespace {

// A section whose kind's catalogue data count as loaded.
class LoadedSection : public CBaseSect
{
public:
    // Sets directly the flag that catalogue loading would set, so the length tests need neither an
    // archive nor a unit. Without it GetLength answers -1.
    LoadedSection(ISectionUnit* unit, int kind) : CBaseSect(unit, kind) { m_bCatalogLoaded = true; }
};

// One row of the length table: the value handed to SetLength and the one expected from GetLength,
// and from the stored length after that.
struct LengthCase
{
    double stored;
    double length;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LengthCase; a failing row then prints as its two numbers.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.stored << " " << c.length; }

class SectionLengthTest : public ::testing::TestWithParam<LengthCase>
{
};

} // namespace

TEST_P(SectionLengthTest, RoundsUpToTenWhenTheWholeMillimetresAreNotAMultiple)
{
    LoadedSection s(nullptr, 21);
    s.SetLength(GetParam().stored);
    EXPECT_DOUBLE_EQ(s.GetLength(), GetParam().length);
    EXPECT_DOUBLE_EQ(s.GetStoredLength(), GetParam().length);   // stored back
}

// The whole millimetres decide: 1234.5 has 1234, no multiple of ten, and goes up to 1240, while
// 1230.5 has 1230 and keeps its fraction. 1239.99 counts as 1239 and is rounded. The negative
// length stays as it is although 35 is no multiple of ten.
INSTANTIATE_TEST_SUITE_P(Lengths, SectionLengthTest,
                         ::testing::Values(LengthCase{1234.5, 1240.0}, LengthCase{1230.5, 1230.5},
                                           LengthCase{1239.99, 1240.0}, LengthCase{1240.0, 1240.0},
                                           LengthCase{-35.0, -35.0}, LengthCase{0.0, 0.0}));

TEST(SectionBase, FreshSectionIsInvalidWithUnknownLength)
{
    // The plain base class leaves the catalogue flag unset, so the 1200 set below is masked by the
    // -1 that stands for an unknown length.
    CBaseSect s(nullptr, 21);
    s.SetLength(1200.0);
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(s.GetLength(), -1.0);
}

TEST(SectionBase, ValidOnlyWhileSelected)
{
    LoadedSection s(nullptr, 21);
    EXPECT_TRUE(s.IsValid());
    // A new section starts out selected. Loaded data alone do not keep it valid: clearing the
    // selection is enough to end validity.
    s.SetSelected(false);
    EXPECT_FALSE(s.IsValid());
}

TEST(SectionBase, ProductionModeReadsTheStoredProductionLength)
{
    COffer unit;
    LoadedSection s(&unit, 21);
    s.SetLength(1234.0);
    // Switched on only after the length is set, so the 1234 belongs to normal mode. The production
    // length is a separate value that nothing has set, hence 0 rather than 1240.
    unit.m_bProduction = true;
    EXPECT_EQ(s.GetLength(), 0.0);
}

TEST(SectionBase, MiddleLength)
{
    // Both lengths are multiples of ten, so rounding plays no part. At 110 the answer is half the
    // length, 110 / 2 = 55; at 120 it drops to 10, so the rule changes between the two.
    LoadedSection s(nullptr, 21);
    s.SetLength(110.0);
    EXPECT_DOUBLE_EQ(s.GetMidLength(), 55.0);
    s.SetLength(120.0);
    EXPECT_DOUBLE_EQ(s.GetMidLength(), 10.0);
}

TEST(SectionBase, InspectionDoorByKind)
{
    // No unit and no catalogue data are given, so the answer rests on the kind number alone.
    for (int kind : {7, 8, 10, 16, 20, 21, 22, 23, 24, 26, 38})
        EXPECT_FALSE(CBaseSect(nullptr, kind).AcceptsInspectionDoor()) << kind;
    for (int kind : {6, 9, 11, 17, 25})
        EXPECT_TRUE(CBaseSect(nullptr, kind).AcceptsInspectionDoor()) << kind;
}

TEST_F(SectionArchiveFixture, MixingBoxWithSomeDampersTakesNoInspectionDoor)
{
    CBaseSect* box = m_unit.AddSection(6, -1);
    ASSERT_TRUE(box->Accessories().contains(26));
    // Kind 6 accepts a door by its kind; these values of accessory 26 withdraw it.
    for (int value : {61, 62, 473}) {
        box->SetAccessoryValue(26, value);
        EXPECT_FALSE(box->AcceptsInspectionDoor()) << value;
    }
    // The same box accepts again, so the answer follows the current value and an earlier refusal
    // leaves no trace.
    box->SetAccessoryValue(26, 63);
    EXPECT_TRUE(box->AcceptsInspectionDoor());
}

TEST_F(SectionArchiveFixture, AttenuationRowsReplaceOrAdd)
{
    // Demo rows: IDATT 2 has 1..8 dB, IDATT 1 has 1, 2.2, 3.4, ... 9.4 dB.
    CBaseSect s(&m_unit, 2);
    // False as second argument replaces the eight bands, true adds to them: band 2 goes from 2 to
    // 2 + 2.2 = 4.2 in the next call.
    s.FindTableRow(2, false);
    EXPECT_EQ(s.GetAttenuation(), (std::array<double, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    s.FindTableRow(1, true);
    const std::array<double, 8> sum{2, 4.2, 6.4, 8.6, 10.8, 13, 15.2, 17.4};
    for (size_t i = 0; i < sum.size(); ++i)
        EXPECT_NEAR(s.GetAttenuation()[i], sum[i], 1e-9) << i;
    s.FindTableRow(99999, false);   // no such row: unchanged
    EXPECT_NEAR(s.GetAttenuation()[7], 17.4, 1e-9);
    // Each band is the given level less the attenuation held: 80 - 2 = 78 in the first, 80 - 17.4
    // = 62.6 in the last.
    const std::array<double, 8> left = s.SubtractOffsets({80, 80, 80, 80, 80, 80, 80, 80});
    EXPECT_NEAR(left[0], 78.0, 1e-9);
    EXPECT_NEAR(left[7], 62.6, 1e-9);
}

namespace {

class TestDetailsTest : public SectionArchiveFixture
{
protected:
    void SetUp() override
    {
        // The override hides the fixture's own set-up, which must run first because the table goes
        // into its archive.
        SectionArchiveFixture::SetUp();
        ASSERT_TRUE(Db().ExecuteSQL(
            "CREATE TABLE [TEST ROWS - SECTDETAILS] (IDTESTROWSEZDET INTEGER PRIMARY KEY AUTOINCREMENT, "
            "IDTEST INTEGER, IDTESTROW INTEGER, IDMOD INTEGER, IDSEZ INTEGER, IDNUM INTEGER, "
            "val1 TEXT, val2 TEXT, val3 TEXT, val4 TEXT, val26 REAL, val27 REAL, val28 REAL, val29 REAL, "
            "val30 REAL, val31 REAL)"));
    }
    CDBCmdBase& Db() { return m_archive.Databases().m_dbOfferte; }
};

} // namespace

TEST_F(TestDetailsTest, DamperOfAOneDamperBox)
{
    CBaseSect* box = m_unit.AddSection(6, -1);
    PanelDivisionInfo& damper = box->GetPanelDivision();
    damper.m_strText = QStringLiteral("1\"x600'x400");   // quotes stay as typed
    damper.m_dFirstSize = 400;
    damper.m_dSecondSize = 600;
    damper.m_adHorzOffsets = {10, 11};
    damper.m_adVertOffsets = {20};
    damper.m_adOpeningWidths = {30};
    damper.m_adOpeningHeights = {40};
    bool ok = false;
    // The five numbers follow the order of the id columns, from IDTEST to IDNUM.
    const QString sql = box->WriteTestDetails(7, 3, 1, 6, 2, Db(), ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(sql.isEmpty());

    DbQuery q;
    // Result columns count from 1 in the order selected, so val1 is column 6 and val26 to val31
    // are columns 7 to 12.
    ASSERT_TRUE(Db().OpenQuery(q, "SELECT IDTEST, IDTESTROW, IDMOD, IDSEZ, IDNUM, val1, val26, val27, val28, val29, "
                                  "val30, val31 FROM [TEST ROWS - SECTDETAILS]"));
    ASSERT_FALSE(q.IsEOF());
    EXPECT_EQ(q.GetInt(1), 7);
    EXPECT_EQ(q.GetInt(4), 6);
    EXPECT_EQ(q.GetInt(5), 2);
    EXPECT_EQ(q.GetString(6), QStringLiteral("1\"x600'x400"));
    // The first size comes before the second, and only the first entry of a list is written: 10 of
    // the horizontal offsets, not 11.
    const double expected[] = {400, 600, 10, 20, 30, 40};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(q.GetDouble(7 + i), expected[i]) << i;
}

TEST_F(TestDetailsTest, EmptyDivisionListKeepsOnlyTheIds)
{
    CBaseSect* box = m_unit.AddSection(6, -1);
    // One empty list is enough to drop all the details, sizes included. The empty text returned is
    // no failure: ok is true and the row exists with a null val1.
    box->GetPanelDivision().m_adVertOffsets.clear();
    bool ok = false;
    EXPECT_TRUE(box->WriteTestDetails(7, 3, 1, 6, 2, Db(), ok).isEmpty());
    EXPECT_TRUE(ok);
    DbQuery q;
    ASSERT_TRUE(Db().OpenQuery(q, "SELECT COUNT(*), MAX(val1) FROM [TEST ROWS - SECTDETAILS]"));
    EXPECT_EQ(q.GetInt(1), 1);
    EXPECT_TRUE(q.IsNull(2));
}

// A coil of kinds 1 to 4 and 29 writes its designation; the electric heater, a coil section of
// another kind, writes only its row.
TEST_F(TestDetailsTest, CoilsWriteTheirDesignation)
{
    for (int kind : {kEvaporatingCoil, kCondensingCoil, kCoolingCoil, kHeatingCoil, kRecoveryCoil}) {
        SCOPED_TRACE(kind);
        auto* coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kind, -1));
        ASSERT_NE(coil, nullptr);
        // A copy of the coil's row; the new designation reaches the coil only through AdoptRating.
        CoilSectionRow rated = coil->Row();
        rated.Sigla = QStringLiteral("DEMO-4R-%1").arg(kind);
        coil->AdoptRating(rated, {});
        EXPECT_EQ(coil->GetTestDetails().texts, QStringList{rated.Sigla});
        EXPECT_TRUE(coil->GetTestDetails().values.empty());
    }
    bool ok = false;
    CBaseSect* heater = m_unit.AddSection(kElectricCoil, -1);
    // The heater passes the same cast as the coils above, so the kind and not the class decides
    // whether a designation is written.
    ASSERT_NE(dynamic_cast<CBatteriaSect*>(heater), nullptr);
    EXPECT_TRUE(heater->WriteTestDetails(1, 1, 1, kElectricCoil, 1, Db(), ok).isEmpty());
    EXPECT_TRUE(ok);
}

TEST_F(TestDetailsTest, KindWithoutDetailsWritesOnlyItsRow)
{
    CBaseSect* fan = m_unit.AddSection(21, -1);
    bool ok = false;
    EXPECT_TRUE(fan->WriteTestDetails(1, 1, 1, 21, 1, Db(), ok).isEmpty());
    EXPECT_TRUE(ok);
}
