// The reference filters of the Ecodesign check (EU 1253/2014): a fine filter in the supply air
// and a medium filter in the return air, each a filter of the regulation's class laid out in the
// unit's face, counted when the stream has a filter section or a plate recovery's filter bank.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/SelectedRecoveries.h"

#include "offer/COffer.h"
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

TEST_F(ReferenceFilterTest, FineReferenceIsTheClassTwoBagFilterWhateverTheUnitsFilter)
{
    COffer panelUnit;
    Build(panelUnit, {kCellFilter, kFan});
    // The unit's own filter is a coarse panel filter (class 7): the reference must not follow it.
    COffer bagUnit;
    Build(bagUnit, {kBagFilter, kFan});
    auto& bag = dynamic_cast<CFiltri&>(*bagUnit.GetSectionAt(0));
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
}

struct BankCase
{
    const char* name;
    CRecuperatoreSect::Damper damper;
    int value;           // of accessory 238 on that damper
    bool fineCounted;    // a fine reference drop in the supply air
    bool mediumCounted;  // a medium one in the return air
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
}

INSTANTIATE_TEST_SUITE_P(
    Accessory238, PlateFilterBankTest,
    ::testing::Values(BankCase{"OutdoorBank", CRecuperatoreSect::kOutdoorDamper, Codes::kFilterFitted, true, false},
                      BankCase{"OutdoorSecondBank", CRecuperatoreSect::kOutdoorDamper, Codes::kSecondFilterFitted, true, false},
                      BankCase{"ExhaustBank", CRecuperatoreSect::kExhaustDamper, Codes::kFilterFitted, false, true},
                      BankCase{"NoBank", CRecuperatoreSect::kExhaustDamper, Codes::kNoFilter, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
