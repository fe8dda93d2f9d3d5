// How a stored run-around coil row is read back: null columns take the unit's values and the
// documented defaults, a row without a copy of the other coil takes the partner defaults (the
// exhaust coil's partner sees outdoor air, the supply coil's room air), out-of-range values are
// brought back, and rows of earlier versions get today's fin pitches, fin thicknesses and tubes.
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilListItem.h"
#include "sections/coils/RecoveryCoilLoadRules.h"

#include <gtest/gtest.h>

namespace {

constexpr int kP60 = CoilGeometryLists::kP60;
constexpr int kP3012 = CoilGeometryLists::kP3012;
constexpr int kP40 = CoilGeometryLists::kP40;

RecoveryCoilLoadRules::Context Unit()
{
    RecoveryCoilLoadRules::Context unit;
    unit.partAirFlow = 5000.0;
    unit.levelSize = 1020.0;
    unit.partHeight = 630.0;
    unit.summerOutdoorTemp = 32.0;
    unit.summerOutdoorRh = 45.0;
    unit.summerExtractTemp = 26.0;
    return unit;
}

// A row as a current version writes it: every column present and in range.
RecoveryCoilRow CompleteRow()
{
    RecoveryCoilRow row;
    row.coil.MARCA = CoilGeometryLists::kMakerZod;
    row.coil.TipoBatt = kP3012;
    row.coil.PassoAlette = 2.5;
    row.coil.CIRCUITIDPMAX = 40.0;
    row.coil.BASE = 1000;
    row.coil.ALT = 600;
    row.airFlow = 4800.0;
    row.pair.tolerance = 1;
    row.pair.minEfficiency = 60.0;
    row.pair.summerCase = 1;
    row.partner.geometry = kP3012;
    row.partner.rows = 8;
    row.partner.airFlow = 4700.0;
    row.partner.base = 990.0;
    row.partner.height = 570.0;
    return row;
}

} // namespace

TEST(RecoveryCoilLoadRules, ACompleteRowIsKeptAsWritten)
{
    RecoveryCoilRow row = CompleteRow();
    RecoveryCoilLoadRules::Apply(row, {}, Unit());
    const RecoveryCoilRow written = CompleteRow();
    EXPECT_EQ(row.partner, written.partner);
    EXPECT_EQ(row.pair, written.pair);
    EXPECT_EQ(row.coil.BASE, 1000);
    EXPECT_DOUBLE_EQ(row.airFlow, 4800.0);
}

TEST(RecoveryCoilLoadRules, NullColumnsTakeTheUnitsValuesAndTheDefaults)
{
    RecoveryCoilRow row = CompleteRow();
    row.airFlow = 0.0;
    row.coil.BASE = 0;
    row.coil.ALT = -1;
    const QSet<QString> missing{"marca", "EFFMIN", "TOLLERANZA", "CONVASCA", "TGINSUMMER", "UMINSUMMER",
                                "TGINRECSUMMER", "UMINRECSUMMER", "SELAHU", "VERIFICAESTIVA", "percglicole"};
    row.coil.MARCA = 0;
    RecoveryCoilLoadRules::Apply(row, missing, Unit());
    EXPECT_EQ(row.coil.MARCA, CoilGeometryLists::kMakerZod);
    EXPECT_DOUBLE_EQ(row.airFlow, 5000.0);
    EXPECT_EQ(row.coil.BASE, 1020);
    EXPECT_EQ(row.coil.ALT, 630);
    EXPECT_DOUBLE_EQ(row.pair.minEfficiency, 50.0);
    EXPECT_EQ(row.pair.tolerance, 0);
    EXPECT_EQ(row.pair.drainPan, 1);
    EXPECT_EQ(row.pair.selAhu, -1);
    EXPECT_EQ(row.pair.summerCase, 0);
    EXPECT_DOUBLE_EQ(row.pair.summerTemp, 32.0);
    EXPECT_DOUBLE_EQ(row.pair.summerRh, 45.0);
    EXPECT_DOUBLE_EQ(row.pair.summerRecTemp, 26.0);
    EXPECT_DOUBLE_EQ(row.pair.summerRecRh, 50.0);
    EXPECT_DOUBLE_EQ(row.coil.PercGlicole, 20.0);
}

TEST(RecoveryCoilLoadRules, OutOfRangeValuesAreBroughtBack)
{
    RecoveryCoilRow row = CompleteRow();
    row.pair.minEfficiency = 120.0;
    row.pair.tolerance = 3;
    row.pair.summerCase = 2;
    row.coil.TipoGlic = -1;
    RecoveryCoilLoadRules::Apply(row, {}, Unit());
    EXPECT_DOUBLE_EQ(row.pair.minEfficiency, 50.0);
    EXPECT_EQ(row.pair.tolerance, RecoveryCoilLoadRules::kDefaultTolerance);
    EXPECT_EQ(row.pair.summerCase, 0);
    EXPECT_EQ(row.coil.TipoGlic, 0);
}

class PartnerDefaultsTest : public ::testing::TestWithParam<int> {};

TEST_P(PartnerDefaultsTest, ARowWithoutACopyOfTheOtherCoilTakesThePartnerDefaults)
{
    RecoveryCoilRow row = CompleteRow();
    row.pair.side = GetParam();
    row.coil.CIRCUITIDPMAX = 0.0;
    RecoveryCoilLoadRules::Apply(row, {}, Unit());
    EXPECT_EQ(row.coil.TipoCircuiti, 1);
    EXPECT_DOUBLE_EQ(row.coil.CIRCUITIDPMAX, 50.0);
    EXPECT_EQ(row.partner.rows, 12);
    EXPECT_DOUBLE_EQ(row.partner.finPitch, 2.5);
    EXPECT_EQ(row.partner.tubeType, 1);
    EXPECT_EQ(row.partner.geometry, kP60);
    EXPECT_EQ(row.partner.tubeChoice, -1);
    EXPECT_DOUBLE_EQ(row.partner.airFlow, 5000.0);
    EXPECT_DOUBLE_EQ(row.partner.base, 1020.0);
    EXPECT_DOUBLE_EQ(row.partner.height, 630.0);
    const bool supply = GetParam() == RecoveryPairInputs::kSupplySide;
    EXPECT_DOUBLE_EQ(row.partner.inletTemp, supply ? 20.0 : -5.0);
    EXPECT_DOUBLE_EQ(row.partner.inletRh, supply ? 50.0 : 80.0);
}

INSTANTIATE_TEST_SUITE_P(BothSides, PartnerDefaultsTest,
                         ::testing::Values(RecoveryPairInputs::kSupplySide, RecoveryPairInputs::kExhaustSide));

struct PitchCase
{
    int geometry;
    double stored;
    double read;
};

class OldPitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(OldPitchTest, OldFinPitchesReadAsTheListsOfferThem)
{
    const PitchCase& c = GetParam();
    EXPECT_DOUBLE_EQ(RecoveryCoilLoadRules::CorrectedPitch(c.stored, c.geometry), c.read);
    // the same rule for both coils of the row
    RecoveryCoilRow row = CompleteRow();
    row.coil.TipoBatt = static_cast<short>(c.geometry);
    row.coil.PassoAlette = c.stored;
    row.partner.geometry = static_cast<short>(c.geometry);
    row.partner.finPitch = c.stored;
    RecoveryCoilLoadRules::Apply(row, {}, Unit());
    EXPECT_DOUBLE_EQ(row.coil.PassoAlette, c.read);
    EXPECT_DOUBLE_EQ(row.partner.finPitch, c.read);
}

INSTANTIATE_TEST_SUITE_P(Pitches, OldPitchTest, ::testing::Values(
    PitchCase{kP60, 1.6, 2.0}, PitchCase{kP60, 12.0, 10.0}, PitchCase{kP3012, 8.0, 6.0},
    PitchCase{kP60, 7.0, 8.0}, PitchCase{kP40, 7.0, 7.0}, PitchCase{kP3012, 2.5, 2.5}));

struct FinCase
{
    const char* name;
    int geometry;
    int material;
    int micrometres;
    int readMicrometres;
};

class OldFinTest : public ::testing::TestWithParam<FinCase> {};

void PrintTo(const FinCase& c, std::ostream* os) { *os << c.name; }

TEST_P(OldFinTest, OldFinThicknessesReadAsTheListsOfferThem)
{
    const FinCase& c = GetParam();
    RecoveryCoilRow row = CompleteRow();
    row.coil.TipoBatt = static_cast<short>(c.geometry);
    row.coil.SELTUBO = CoilListItem::Pack(1, 400);
    row.coil.SELALETTA = CoilListItem::Pack(c.material, c.micrometres);
    row.partner.tubeChoice = CoilListItem::Pack(1, 400);
    row.partner.finChoice = row.coil.SELALETTA;
    RecoveryCoilLoadRules::Apply(row, {}, Unit());
    EXPECT_EQ(row.coil.SELALETTA, CoilListItem::Pack(c.material, c.readMicrometres));
    EXPECT_EQ(row.partner.finChoice, CoilListItem::Pack(c.material, c.readMicrometres));
}

INSTANTIATE_TEST_SUITE_P(Fins, OldFinTest, ::testing::Values(
    FinCase{"ThickCodeTwoOnP3012", kP3012, 2, 250, 110},
    FinCase{"ThickCodeTwoOnP40Stays", kP40, 2, 250, 250},
    FinCase{"ThickCodeThreeOnP60", kP60, 3, 200, 110},
    FinCase{"ThickCodeOneOnP60Stays", kP60, 1, 200, 200},
    FinCase{"OldThinFin", kP3012, 1, 115, 110},
    FinCase{"TodaysThinFin", kP3012, 1, 110, 110}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecoveryCoilLoadRules, OldTubeCodesOfACoilWithoutChoicesAreRenumbered)
{
    RecoveryCoilRow row = CompleteRow();
    row.coil.SELTUBO = 0;
    row.coil.SELALETTA = 0;
    row.coil.TipoTubo = 5;
    row.partner.tubeChoice = -1;
    row.partner.finChoice = -1;
    row.partner.tubeType = 6;
    RecoveryCoilLoadRules::Apply(row, {}, Unit());
    EXPECT_EQ(row.coil.SELTUBO, -1);
    EXPECT_EQ(row.coil.SELALETTA, -1);
    EXPECT_EQ(row.coil.TipoTubo, 9);
    EXPECT_EQ(row.partner.tubeType, 11);
}
