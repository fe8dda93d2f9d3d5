// The heights and lengths the casing, the panel divisions and the drawings read of a recovery
// section, on units of the demo archive: the partition between the two parts, the plate's
// reference height fixed by the unit's section check (and the filter banks' height it gives),
// the plate's length before a module split, and the space its engine may fill with the pack. Expected values are hand calculations from the
// demo size table (db/demo/macchine/10_macchine.sql) and the casing constants of the series.
#include "offer/COffer.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryFilterBanks.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace {

constexpr double kDoublePanel = 70.0;   // mm, panel-thickness code 1

class RecoveryCasingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
    }

    CRecupStaticoSect& AddPlate(int size, int flow, double outdoor, double exhaust)
    {
        EXPECT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, size, flow));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = 1; });
        auto* plate = dynamic_cast<CRecupStaticoSect*>(m_unit.AddSection(kPlateRecovery, -1));
        EXPECT_NE(plate, nullptr);
        RecoveryInputs in = plate->GetInputs();
        in.PORTESTERNA = outdoor;
        in.PORTESPULSA = exhaust;
        plate->SetInputs(in);
        m_unit.ValidateSections(true);
        return *plate;
    }

    double SupplyHeight() const
    {
        return m_unit.GetGeometry().GetPartValue(PartValue::kAltezza, PartValue::kSupplyPart);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

struct PartitionCase
{
    const char* name;
    int serie;
    int panelCode;
    double frameOffset;   // mm
};

class PartitionHeightTest : public RecoveryCasingTest, public ::testing::WithParamInterface<PartitionCase> {};

// The frame offset: the profile width for series 3 and 4 (40, 60), else half the double panel
// less the series clearance: 70 / 2 − 15 = 20 (series 1), 100 / 2 − 20 = 30 (series 2).
TEST_P(PartitionHeightTest, IsTheSupplyPartsInnerHeightAndTheFrameOffsetAboveAndBelow)
{
    const PartitionCase& c = GetParam();
    CRecupStaticoSect& plate = AddPlate(10, 5000, 5000, 4000);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = static_cast<short>(c.serie); });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = static_cast<short>(c.panelCode); });
    const double inner = m_unit.GetGeometry().GetInnerHeight(PartValue::kSupplyPart);
    EXPECT_DOUBLE_EQ(plate.GetPartitionHeight(), inner + 2.0 * c.frameOffset);
}

INSTANTIATE_TEST_SUITE_P(Series, PartitionHeightTest, ::testing::Values(
    PartitionCase{"Series1", 1, 1, 20.0}, PartitionCase{"Series2", 2, 2, 30.0},
    PartitionCase{"Series3", 3, 1, 40.0}, PartitionCase{"Series4", 4, 4, 60.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Streams at half the supply flow: 5000 m³/h at 3 m/s need 5000 / 3600 / 3 = 0.463 m² of face;
// the first demo size with as much is DEMO 07 (590 × 880 = 0.519 m²; DEMO 06 has 0.440 m²).
TEST_F(RecoveryCasingTest, SmallStreamsTakeTheHeightOfTheFirstSizeThatCarriesThemAt3MetresASecond)
{
    CRecupStaticoSect& plate = AddPlate(12, 10000, 5000, 5000);
    EXPECT_DOUBLE_EQ(plate.GetReferenceHeight(), 590.0 + kDoublePanel);
    EXPECT_DOUBLE_EQ(plate.FilterBankHeight(true), plate.GetReferenceHeight());
    EXPECT_DOUBLE_EQ(plate.FilterBankHeight(false), plate.GetReferenceHeight());
}

// A unit whose only upper parts are the plate's has no first level: the casing is lowered by
// 152.5 mm, or by 305 mm over a supply part taller than 1260 mm.
TEST_F(RecoveryCasingTest, WithoutAFirstLevelTheCasingIsLowered)
{
    CRecupStaticoSect& plate = AddPlate(12, 10000, 10000, 8000);
    ASSERT_EQ(plate.GetLevelValue(1), -1);
    ASSERT_LE(SupplyHeight(), 1260.0);
    EXPECT_DOUBLE_EQ(plate.GetReferenceHeight(), SupplyHeight() + kDoublePanel - 152.5);
    EXPECT_DOUBLE_EQ(m_unit.GetRecoveryOffset(), 152.5) << "the unit keeps the lowering";
}

TEST_F(RecoveryCasingTest, OverATallSupplyPartTheCasingIsLoweredBy305)
{
    CRecupStaticoSect& plate = AddPlate(18, 20000, 20000, 16000);
    ASSERT_GT(SupplyHeight(), 1260.0);
    EXPECT_DOUBLE_EQ(plate.GetReferenceHeight(), SupplyHeight() + kDoublePanel - 305.0);
    EXPECT_DOUBLE_EQ(m_unit.GetRecoveryOffset(), 305.0);
    // Without the plate the next check finds no lowering.
    m_unit.RemoveSection(plate.GetPosition() - 1);
    m_unit.ValidateSections(true);
    EXPECT_DOUBLE_EQ(m_unit.GetRecoveryOffset(), 0.0);
}

// Streams at half the supply flow take the height of a smaller size: the casing is not lowered.
TEST_F(RecoveryCasingTest, SmallStreamsLeaveTheUnitWithoutARecoveryOffset)
{
    AddPlate(12, 10000, 5000, 5000);
    EXPECT_DOUBLE_EQ(m_unit.GetRecoveryOffset(), 0.0);
}

// The pack stands across both parts. Hand calculations, series 1 with a 70 mm double panel, the
// return part as tall as the supply part: DEMO 12 is 890 mm tall outside, DEMO 02 410 mm.
TEST_F(RecoveryCasingTest, AnUprightPackSpansBothPartsAndTheirPanels)
{
    CRecupStaticoSect& plate = AddPlate(12, 10000, 10000, 8000);
    ASSERT_EQ(plate.SetAccessoryValue(CRecupStaticoSect::kLayoutAccessory, CRecupStaticoSect::kLayoutUpright), 0);
    ASSERT_DOUBLE_EQ(m_unit.GetGeometry().GetOuterHeight(PartValue::kReturnPart), 890.0);
    EXPECT_DOUBLE_EQ(plate.GetDimensionByUnitKind(), 890.0 + 890.0 + 2.0 * kDoublePanel);   // 1920
}

// Without a first level the casing over the pack is lowered (reference 890 + 70 - 152.5 = 807.5):
// the section holds the supply part and 807.5 - 70 = 737.5 mm of the return part, and the unit
// in line is as tall as its plate section.
TEST_F(RecoveryCasingTest, APackAcrossPartsInLineHoldsWhatTheLoweredCasingLeaves)
{
    CRecupStaticoSect& plate = AddPlate(12, 10000, 10000, 8000);
    ASSERT_EQ(plate.GetLevelValue(1), -1);
    EXPECT_DOUBLE_EQ(plate.GetDimensionByUnitKind(), 2.0 * kDoublePanel + 890.0 + 737.5);   // 1767.5
    EXPECT_DOUBLE_EQ(m_unit.CalcMachineHeight(), plate.GetDimensionByUnitKind());
}

// On DEMO 02 the plate has a first level: its casing keeps the supply part's height (410 mm, so
// 410 - 70 = 340 mm of the return part), until a recovery filter on the outdoor damper makes it
// hold the whole return part (410 + 70 = 480 mm of reference height, the section 960 mm tall).
TEST_F(RecoveryCasingTest, ARecoveryFilterMakesThePackAcrossHoldTheWholeReturnPart)
{
    CRecupStaticoSect& plate = AddPlate(2, 1500, 1500, 1200);
    ASSERT_NE(plate.GetLevelValue(1), -1);
    EXPECT_DOUBLE_EQ(plate.GetDimensionByUnitKind(), 2.0 * kDoublePanel + 410.0 + 340.0);   // 890
    ASSERT_EQ(plate.GetDamper(CRecuperatoreSect::kOutdoorDamper)
                  .SetAccessoryValue(RecoveryDamperCodes::kFilterAccessory, RecoveryDamperCodes::kFilterFitted), 0);
    EXPECT_DOUBLE_EQ(plate.GetDimensionByUnitKind(), 410.0 + 410.0 + 2.0 * kDoublePanel);   // 960
    EXPECT_DOUBLE_EQ(plate.GetReferenceHeight(), 410.0 + kDoublePanel);
}

// The unit's section check seats each recovery filter bank in its damper's opening: a filter on a
// top damper (220 = 584) lies on top of the exchanger, one on a frontal damper stands upright; the
// opening is the damper's height, at least the pack's half diagonal to 10 mm plus 50 mm and at
// least 305 mm (a bank on the exchanger has its bottom 90 mm below the opening's top).
TEST_F(RecoveryCasingTest, TheSectionCheckSeatsEachFilterBankInItsDampersOpening)
{
    CRecupStaticoSect& plate = AddPlate(10, 5000, 5000, 4000);
    CSerrandeSect& outdoor = plate.GetDamper(CRecuperatoreSect::kOutdoorDamper);
    CSerrandeSect& exhaust = plate.GetDamper(CRecuperatoreSect::kExhaustDamper);
    ASSERT_EQ(outdoor.SetAccessoryValue(RecoveryDamperCodes::kFilterAccessory, RecoveryDamperCodes::kFilterFitted), 0);
    ASSERT_EQ(outdoor.SetAccessoryValue(RecoveryDamperCodes::kPositionAccessory, RecoveryDamperCodes::kTopPosition), 0);
    ASSERT_EQ(exhaust.SetAccessoryValue(RecoveryDamperCodes::kFilterAccessory, RecoveryDamperCodes::kFilterFitted), 0);
    ASSERT_EQ(exhaust.SetAccessoryValue(RecoveryDamperCodes::kPositionAccessory, RecoveryDamperCodes::kFrontPosition), 0);
    m_unit.ValidateSections(true);
    const RecoveryFilterBanks& banks = plate.FilterBanks();
    EXPECT_TRUE(banks.Get(RecoveryFilterBanks::kOutdoorBank).IsTopMounted());
    EXPECT_FALSE(banks.Get(RecoveryFilterBanks::kExhaustBank).IsTopMounted());
    // the pack is not chosen here: its half diagonal is 0 and the opening at least 50 mm
    const double opening = std::max({outdoor.Height(), 50.0, 305.0});
    EXPECT_DOUBLE_EQ(banks.Get(RecoveryFilterBanks::kOutdoorBank).GetBankBottom(), opening + 30.0 - 120.0);
}

struct SplitCase
{
    const char* name;
    double length;
    int recirculation;   // accessory 121 of the recirculation damper
    int longestModule;   // mm; -1 before the unit's first full recalculation
    double expected;     // mm
};

class LengthBeforeSplitTest : public RecoveryCasingTest, public ::testing::WithParamInterface<SplitCase> {};

// Up to 2400 mm the section is not split; a longer one on a unit that is not stacked, with its
// recirculation damper in front of the pack or without one, splits at the unit's longest module
// (2175 mm here), or whole before the unit knows that length. (The demo catalogue offers no
// recirculation damper beside the pack.)
TEST_P(LengthBeforeSplitTest, FollowsTheRecirculationDamper)
{
    const SplitCase& c = GetParam();
    CRecupStaticoSect& plate = AddPlate(10, 5000, 5000, 4000);
    m_unit.GetMeasures().MaxModuleLength = c.longestModule;
    CSerrandeSect& recirculation = plate.GetDamper(CRecuperatoreSect::kRecirculationDamper);
    recirculation.LoadAccessories();
    ASSERT_EQ(recirculation.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, c.recirculation), 0);
    plate.SetLength(c.length);
    EXPECT_DOUBLE_EQ(plate.GetLengthBeforeSplit(), c.expected);
}

// On a stacked unit a long section splits 100 mm before its recirculation damper: L − Hd − 100.
TEST_F(RecoveryCasingTest, OnAStackedUnitTheSplitFallsBeforeTheRecirculationDamper)
{
    CRecupStaticoSect& plate = AddPlate(10, 5000, 5000, 4000);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    CSerrandeSect& recirculation = plate.GetDamper(CRecuperatoreSect::kRecirculationDamper);
    ASSERT_EQ(recirculation.SetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kRecirculationFitted), 0);
    plate.SizeDampers();
    const double damperHeight = plate.GetDamper(CRecuperatoreSect::kRecirculationDamper).Height();
    ASSERT_GT(damperHeight, 0.0);
    plate.SetLength(3000.0);
    EXPECT_DOUBLE_EQ(plate.GetLengthBeforeSplit(), 3000.0 - damperHeight - 100.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LengthBeforeSplitTest, ::testing::Values(
    SplitCase{"Short", 2400.0, RecoveryDamperCodes::kRecirculationFitted, 2175, 2400.0},
    SplitCase{"FrontalDamper", 3000.0, RecoveryDamperCodes::kRecirculationFitted, 2175, 2175.0},
    SplitCase{"NoRecirculationDamper", 3000.0, RecoveryDamperCodes::kNoRecirculation, 2175, 2175.0},
    SplitCase{"BeforeTheFirstRecalculation", 2410.0, RecoveryDamperCodes::kNoRecirculation, -1, 2410.0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PackSpaceCase
{
    const char* name;
    int layout;              // accessory 86
    double returnHeight;     // mm, the return part's height value
    double sideLimit;        // mm, the largest plate side the engine is offered
    double largerThan;       // mm, a side some listed pack exceeds at 10,000 m³/h
};

class PlatePackSpaceTest : public RecoveryCasingTest, public ::testing::WithParamInterface<PackSpaceCase> {};

// The pack stands turned by 45°, its diagonal S·√2 upright. DEMO 12 of series 1 with a 70 mm
// double panel: 890 + 30 = 920 mm inside each part, 1350 + 2 × 15 − 120 = 1260 mm of pack length
// across the unit. In either layout the pack is centred on the partition between the parts, half
// its diagonal in each; the free height of a part is its height + half the double panel − 100:
// 890 + 35 − 100 = 825, and the side R(825 / 1.4142 × 2 / 10) × 10 + 50 = R(116.67) × 10 + 50 =
// 1220 mm; over a DEMO 08 return part (640 mm) 575, R(81.32) × 10 + 50 = 860 mm, across parts in
// line as upright (the taller part would offer packs whose upper half does not fit the return
// part). Every pack the engine then lists fits: its side within the limit, half its diagonal
// within each part's inner height, its length within the width; with equal parts 10,000 m³/h
// take a pack larger than the supply part alone held upright (920 / √2 → 650 mm).
TEST_P(PlatePackSpaceTest, TheEngineIsOfferedTheSpaceOfTheLayoutAndListsPacksThatFitIt)
{
    const PackSpaceCase& c = GetParam();
    CRecupStaticoSect& plate = AddPlate(12, 10000, 10000, 10000);
    RecoveryInputs in = plate.GetInputs();
    in.TIPOREND = plate.UserEfficiencyType();
    in.RENDIMENTO = 50.0;
    plate.SetInputs(in);
    ASSERT_EQ(plate.SetAccessoryValue(CRecupStaticoSect::kLayoutAccessory, c.layout), 0);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZARIP = c.returnHeight; });
    const PlateExchangerRequest request = plate.MakeRequest();
    EXPECT_DOUBLE_EQ(request.PlateSide, -c.sideLimit);
    EXPECT_DOUBLE_EQ(request.PlateLength, -1260.0);

    const RecoverySelection selection = plate.Calculate();
    ASSERT_FALSE(selection.Failed()) << selection.message.toStdString();
    const double lowerPart = std::min(920.0, c.returnHeight + 30.0);
    double largest = 0.0;
    for (int row : selection.ListedRows()) {
        const RecoveryChoice& pack = selection.rows[static_cast<size_t>(row)];
        EXPECT_LE(pack.size, c.sideLimit) << pack.model.toStdString();
        EXPECT_LE(pack.length, 1260.0) << pack.model.toStdString();
        EXPECT_LE(pack.size * std::numbers::sqrt2 / 2.0, lowerPart) << pack.model.toStdString();
        largest = std::max(largest, pack.size);
    }
    EXPECT_GT(largest, c.largerThan);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlatePackSpaceTest, ::testing::Values(
    PackSpaceCase{"AcrossEqualParts", CRecupStaticoSect::kLayoutAcross, 890.0, 1220.0, 650.0},
    PackSpaceCase{"AcrossSmallerReturnPart", CRecupStaticoSect::kLayoutAcross, 640.0, 860.0, 0.0},
    PackSpaceCase{"UprightEqualParts", CRecupStaticoSect::kLayoutUpright, 890.0, 1220.0, 650.0},
    PackSpaceCase{"UprightSmallerReturnPart", CRecupStaticoSect::kLayoutUpright, 640.0, 860.0, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
