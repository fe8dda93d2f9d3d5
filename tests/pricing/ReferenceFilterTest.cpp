// The reference filters of the Ecodesign check (EU 1253/2014): a fine filter in the supply air
// and a medium filter in the return air, each a filter of the regulation's class laid out in the
// unit's face, counted when the stream has a filter section or a plate recovery's filter bank;
// the filter corrections of the limits by the grade of the unit's own filters.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

#include "offer/COffer.h"
#include "offer/EcodesignCheck.h"
#include "pricing/UnitEcodesign.h"
#include "sections/core/CPressureDropTable.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CFiltri.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <gtest/gtest.h>

namespace {

namespace Codes = RecoveryDamperCodes;

constexpr int kFineFilterRow = 112;   // [PERDITE DI CARICO] rows of the reference filters
constexpr int kFineFilterClass = 2;   // INFOFILTRI EFFICIENZA of the fine bag cells

class ReferenceFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
    }

    // Size 5 of the demo line at 3000 m³/h with `kinds` in the supply part.
    void Build(COffer& unit, std::initializer_list<int> kinds)
    {
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 5, 3000));
        for (int kind : kinds)
            ASSERT_NE(unit.AddSection(kind, -1), nullptr) << kind;
        unit.ValidateSections(true);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
};

TEST_F(ReferenceFilterTest, NoFilterInTheSupplyAirNoFineReference)
{
    COffer unit;
    Build(unit, {kFan});
    EXPECT_EQ(UnitEcodesign(unit).GetFineFilterDp(), 0.0);
    EXPECT_EQ(UnitEcodesign(unit).GetMediumFilterDp(), 0.0);
}

// The fine reference is the class-two bag filter laid out in the unit's face, whatever the unit's
// own filter: a unit with a coarse G4 panel filter counts the same reference drop as one with F7
// bags; but only the bags are a fine filter, the G4 leaves the limit's filter correction on.
TEST_F(ReferenceFilterTest, FineReferenceIsTheClassTwoBagFilterAndOnlyAFineFilterCountsAsOne)
{
    COffer panelUnit;
    Build(panelUnit, {kCellFilter, kFan});
    EXPECT_EQ(dynamic_cast<const CFiltri&>(*panelUnit.GetSectionAt(0)).GetGrade(), FilterGrade::kCoarse);
    COffer bagUnit;
    Build(bagUnit, {kBagFilter, kFan});
    auto& bag = dynamic_cast<CFiltri&>(*bagUnit.GetSectionAt(0));
    EXPECT_EQ(bag.GetGrade(), FilterGrade::kFine);
    bag.SelectFilterLayoutForClass(kFineFilterClass);
    ASSERT_GT(bag.GetFilterArea(), 0.0);
    // At sea level the density ratio is 101325 / (287 x 293.15) / 1.20433 = 1.000, so the face
    // velocity is the flow over the filtering area.
    const double velocity = 3000.0 * (101325.0 / (287.0 * 293.15) / 1.20433) / bag.GetFilterArea() / 3600.0;
    const PressureDropRow* row = CPressureDropTable::Find(kFineFilterRow);
    ASSERT_NE(row, nullptr);
    const double expected = CPressureDropTable::Interpolate(*row, velocity, true);
    ASSERT_GT(expected, 0.0);
    EXPECT_NEAR(UnitEcodesign(panelUnit).GetFineFilterDp(), expected, 1e-9);
    EXPECT_NEAR(UnitEcodesign(bagUnit).GetFineFilterDp(), expected, 1e-9);
    EXPECT_FALSE(UnitEcodesign(panelUnit).HasFineFilter());
    EXPECT_TRUE(UnitEcodesign(bagUnit).HasFineFilter());
}

struct BankCase
{
    const char* name;
    CRecuperatoreSect::Damper damper;
    int value;           // of accessory 238 on that damper
    bool fineCounted;    // a fine reference drop in the supply air
    bool mediumCounted;  // a medium one in the return air
    bool fineFilter;     // the bank is a fine filter of the supply air
    bool mediumFilter;   // a medium one of the return air
};

class PlateFilterBankTest : public ReferenceFilterTest, public ::testing::WithParamInterface<BankCase>
{
};

TEST_P(PlateFilterBankTest, CountsAsTheStreamsFilter)
{
    const BankCase& c = GetParam();
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 5000));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    auto* plate = dynamic_cast<CRecuperatoreSect*>(unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(plate, nullptr);
    unit.ValidateSections(true);
    ASSERT_TRUE(SelectedRecoveries::Adopt(unit));
    for (int i = 0; i < CRecuperatoreSect::kDamperCount; ++i)
        plate->GetDamper(static_cast<CRecuperatoreSect::Damper>(i)).LoadAccessories();
    for (auto damper : {CRecuperatoreSect::kOutdoorDamper, CRecuperatoreSect::kExhaustDamper})
        ASSERT_EQ(plate->GetDamper(damper).SetAccessoryValue(Codes::kFilterAccessory, Codes::kNoFilter), 0);
    ASSERT_EQ(plate->GetDamper(c.damper).SetAccessoryValue(Codes::kFilterAccessory, c.value), 0);
    const UnitEcodesign ecodesign(unit);
    EXPECT_EQ(ecodesign.GetFineFilterDp() > 0.0, c.fineCounted);
    EXPECT_EQ(ecodesign.GetMediumFilterDp() > 0.0, c.mediumCounted);
    EXPECT_EQ(ecodesign.HasFineFilter(), c.fineFilter);
    EXPECT_EQ(ecodesign.HasMediumFilter(), c.mediumFilter);
}

// The filter corrections of the limits follow the grade: with a coarse G4 bank in the exhaust
// air the medium reference filter is missing, so the 2016 limit is 160 W/(m³/s) and the 2018
// limit 150 W/(m³/s) lower than with the M6 bank (EU 1253/2014, Annex IX: the corrections for a
// missing medium filter).
TEST_F(ReferenceFilterTest, ACoarseExhaustFilterLowersTheLimitsByTheMediumFilterCorrection)
{
    const auto limits = [this](int exhaustFilter) {
        COffer unit;
        unit.EditRow([](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
        EXPECT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        unit.EditRow([](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        auto* plate = dynamic_cast<CRecuperatoreSect*>(unit.AddSection(kPlateRecovery, -1));
        unit.ValidateSections(true);
        EXPECT_TRUE(SelectedRecoveries::Adopt(unit));
        for (int i = 0; i < CRecuperatoreSect::kDamperCount; ++i)
            plate->GetDamper(static_cast<CRecuperatoreSect::Damper>(i)).LoadAccessories();
        plate->GetDamper(CRecuperatoreSect::kOutdoorDamper).SetAccessoryValue(Codes::kFilterAccessory, Codes::kNoFilter);
        plate->GetDamper(CRecuperatoreSect::kExhaustDamper).SetAccessoryValue(Codes::kFilterAccessory, exhaustFilter);
        const UnitEcodesign source(unit);
        source.CalcSfpIntLimit();
        EcodesignCheck check;
        check.CheckSfpIntLimit(unit.GetGeometry(), source);
        return std::pair{source.LastFigures().limit, check.SfpIntLimit};
    };
    const auto [coarse2016, coarse2018] = limits(Codes::kFilterFitted);
    const auto [medium2016, medium2018] = limits(Codes::kSecondFilterFitted);
    ASSERT_NE(medium2016, 0.0);
    EXPECT_NEAR(medium2016 - coarse2016, 160.0, 1e-9);
    if (medium2018 != 0.0) {
        EXPECT_NEAR(medium2018 - coarse2018, 150.0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Accessory238, PlateFilterBankTest,
    // Every bank counts its stream's reference drop; the first bank holds G4 cells (coarse:
    // neither grade), the second M6 cells (medium: the return air's grade, not the supply's fine).
    ::testing::Values(BankCase{"OutdoorBank", CRecuperatoreSect::kOutdoorDamper, Codes::kFilterFitted, true, false, false, false},
                      BankCase{"OutdoorSecondBank", CRecuperatoreSect::kOutdoorDamper, Codes::kSecondFilterFitted, true, false, false, false},
                      BankCase{"ExhaustBank", CRecuperatoreSect::kExhaustDamper, Codes::kFilterFitted, false, true, false, false},
                      BankCase{"ExhaustSecondBank", CRecuperatoreSect::kExhaustDamper, Codes::kSecondFilterFitted, false, true, false, true},
                      BankCase{"NoBank", CRecuperatoreSect::kExhaustDamper, Codes::kNoFilter, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
