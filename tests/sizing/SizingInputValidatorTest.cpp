// Range checks of the sizing wizard's fields: the first value refused, its message, and that a
// refused form leaves the unit's values untouched.
#include "sizing/SizingInputValidator.h"
#include "support/TestArchive.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

namespace V = SizingInputValidator;

// Baseline form that has to pass each check on its own, because every case starts from it and
// edits one or two values; a refusal can then only come from the edit. The climate values agree
// with each other: wet bulb 23.2 and dew point 22.5 both lie below the dry bulb of 33.0.
SizingInput ValidPage()
{
    SizingInput in;
    in.supplyFlow = 12000.0;
    in.returnFlow = 10000.0;
    in.velMaxAir = 2.5;
    in.altitude = 107.0;
    in.tempDrySum = 33.0;
    in.tempWetSum = 23.2;
    in.tempDewSum = 22.5;
    in.tempWDry = -4.6;
    return in;
}

// Compares with exact equality, which is enough because the values are expected to be copied, not
// computed. A NaN in a form would make it unequal even to its own copy. A value added to
// SizingInput has to be added here too, or the tests no longer notice when it changes.
bool SameValues(const SizingInput& a, const SizingInput& b)
{
    return a.supplyFlow == b.supplyFlow && a.returnFlow == b.returnFlow && a.velMaxAir == b.velMaxAir
        && a.altitude == b.altitude && a.tempDrySum == b.tempDrySum && a.tempWetSum == b.tempWetSum
        && a.tempDewSum == b.tempDewSum && a.tempWDry == b.tempWDry;
}

struct PageCase {
    const char* name;
    std::function<void(SizingInput&)> edit;
    const char* field;   // nullptr: accepted
    // Read only when field is set, so the accepted cases pass a plain 0.
    int textId;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PageCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class SizingPageCheck : public ::testing::TestWithParam<PageCase> {};

TEST_P(SizingPageCheck, RefusesTheFirstValueOutOfRangeAndChangesNothing)
{
    const PageCase& c = GetParam();
    SizingInput edited = ValidPage();
    c.edit(edited);
    SizingInput unit;
    // Copied before Commit runs, so that any value written by a refused commit shows up as a
    // difference.
    const SizingInput before = unit;
    const auto problem = V::Commit(edited, unit);
    if (!c.field) {
        EXPECT_FALSE(problem.has_value());
        // The comparison is with the edited form, so an accepted edit must really arrive in the
        // unit, for example the altitude of 6000.0 or the unchecked wet bulb of 99.0.
        EXPECT_TRUE(SameValues(unit, edited));
        return;
    }
    // Ends the test here if nothing was refused, since the next lines dereference the optional.
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->field, QString::fromLatin1(c.field));
    EXPECT_EQ(problem->textId, c.textId);
    EXPECT_TRUE(SameValues(unit, before));
}

// Limits are tested from both sides: altitude 6000.0 passes and 6000.5 fails, dry bulb 70.0 passes
// and 70.1 fails. NaN compares false with any limit, so a check written only as "below or above"
// would let it through. A wet bulb of 34.0 is refused for exceeding the dry bulb of 33.0, while a
// dew point of 23.6 above the wet bulb of 23.2 is accepted. The closing lambda turns the case name
// into the test name, so names must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Fields, SizingPageCheck, ::testing::Values(
    PageCase{"ValidPageIsTaken", [](SizingInput&) {}, nullptr, 0},
    PageCase{"ZeroFlowIsAllowed", [](SizingInput& i) { i.supplyFlow = 0.0; }, nullptr, 0},
    PageCase{"NegativeSupplyFlow", [](SizingInput& i) { i.supplyFlow = -1.0; }, "Q", V::kTextNegativeFlow},
    PageCase{"NegativeReturnFlow", [](SizingInput& i) { i.returnFlow = -500.0; }, "Qr", V::kTextNegativeFlow},
    PageCase{"ZeroMaximumVelocity", [](SizingInput& i) { i.velMaxAir = 0.0; }, "VELMAXAIR", V::kTextVelocityNotPositive},
    PageCase{"AltitudeAtTopIsAllowed", [](SizingInput& i) { i.altitude = 6000.0; }, nullptr, 0},
    PageCase{"AltitudeTooHigh", [](SizingInput& i) { i.altitude = 6000.5; }, "ALTITUDINE", V::kTextAltitudeOutOfRange},
    PageCase{"AltitudeTooLow", [](SizingInput& i) { i.altitude = -501.0; }, "ALTITUDINE", V::kTextAltitudeOutOfRange},
    PageCase{"AltitudeNotANumber", [](SizingInput& i) { i.altitude = std::nan(""); }, "ALTITUDINE",
             V::kTextAltitudeOutOfRange},
    PageCase{"SummerDryBulbAtLimitIsAllowed", [](SizingInput& i) { i.tempDrySum = 70.0; }, nullptr, 0},
    PageCase{"SummerDryBulbAboveLimit", [](SizingInput& i) { i.tempDrySum = 70.1; }, "TEMPDRYSUM",
             V::kTextTemperatureOutOfLimits},
    PageCase{"WinterDryBulbBelowLimit", [](SizingInput& i) { i.tempWDry = -40.5; }, "TEMPWDry",
             V::kTextTemperatureOutOfLimits},
    PageCase{"WetBulbAboveDryBulb", [](SizingInput& i) { i.tempWetSum = 34.0; }, "TEMPWETSUM",
             V::kTextClimateInconsistent},
    PageCase{"DewPointAboveCoincidentWetBulbIsAllowed", [](SizingInput& i) { i.tempDewSum = 23.6; }, nullptr, 0},
    PageCase{"ClimateOffIsNotChecked",
             [](SizingInput& i) { i.tempDrySum = SizingInput::kClimateOff; i.tempWetSum = 99.0; }, nullptr, 0},
    PageCase{"ClimateNotReadIsNotChecked",
             [](SizingInput& i) { i.tempDrySum = SizingInput::kClimateNotRead; i.tempWetSum = 5.0; }, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct TreatmentCase {
    const char* name;
    std::function<void(TreatmentInput&)> edit;
    const char* field;
    int textId;
};

void PrintTo(const TreatmentCase& c, std::ostream* os) { *os << c.name; }

class TreatmentPageCheck : public ::testing::TestWithParam<TreatmentCase> {};

TEST_P(TreatmentPageCheck, RefusesTheFirstValueOutOfRangeAndChangesNothing)
{
    const TreatmentCase& c = GetParam();
    TreatmentInput edited;
    c.edit(edited);
    TreatmentInput unit;
    // Differs from the default of 32 in the edited form, so both a missing write on acceptance and
    // an unwanted write on refusal can be seen.
    unit.tempEstEsterna = 30.0;
    const auto problem = V::Commit(edited, unit);
    if (!c.field) {
        EXPECT_FALSE(problem.has_value());
        EXPECT_DOUBLE_EQ(unit.tempEstEsterna, edited.tempEstEsterna);
        return;
    }
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->field, QString::fromLatin1(c.field));
    EXPECT_EQ(problem->textId, c.textId);
    EXPECT_DOUBLE_EQ(unit.tempEstEsterna, 30.0);
    // Tells something in the NegativeHumidity case, where the edited form holds -5; in the other
    // cases both forms hold 80 here.
    EXPECT_DOUBLE_EQ(unit.umInvEsterna, 80.0);
}

// FirstOfTwoIsNamed fixes the order of the checks: with 80.0 for the summer room and -50.0 for
// winter outdoors both out of limits, the summer room must be the one reported. Reordering the
// checks in the validator would break it.
INSTANTIATE_TEST_SUITE_P(Fields, TreatmentPageCheck, ::testing::Values(
    TreatmentCase{"DefaultsAreTaken", [](TreatmentInput&) {}, nullptr, 0},
    TreatmentCase{"SummerOutdoorAt70IsAccepted", [](TreatmentInput& i) { i.tempEstEsterna = 70.0; }, nullptr, 0},
    TreatmentCase{"SummerOutdoorAt70Point1IsRefused", [](TreatmentInput& i) { i.tempEstEsterna = 70.1; },
                  "TEMPESTESTERNA", V::kTextTemperatureOutOfLimits},
    TreatmentCase{"WinterRoomBelowLimit", [](TreatmentInput& i) { i.tempInvRicir = -41.0; }, "TEMPINVRICIR",
                  V::kTextTemperatureOutOfLimits},
    TreatmentCase{"FirstOfTwoIsNamed",
                  [](TreatmentInput& i) { i.tempEstRicir = 80.0; i.tempInvEsterna = -50.0; }, "TEMPESTRICIR",
                  V::kTextTemperatureOutOfLimits},
    TreatmentCase{"NegativeHumidity", [](TreatmentInput& i) { i.umInvEsterna = -5.0; }, "UMINVESTERNA",
                  V::kTextHumidityOutOfRange},
    TreatmentCase{"HumidityAbove100", [](TreatmentInput& i) { i.umEstRicir = 150.0; }, "UMESTRICIR",
                  V::kTextHumidityOutOfRange},
    TreatmentCase{"NegativeFlow", [](TreatmentInput& i) { i.portInvRicir = -1.0; }, "PORTINVRICIR",
                  V::kTextNegativeFlow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SizingInputValidatorTexts, EveryMessageExistsInBothLanguages)
{
    TestArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    CDBCmdBase& db = archive.Databases().m_dbLanguage;
    // Kept by hand: a new message id has to be added here before its texts are covered.
    const int ids[] = {V::kTextTemperatureOutOfLimits, V::kTextNegativeFlow, V::kTextHumidityOutOfRange,
                       V::kTextAltitudeOutOfRange, V::kTextVelocityNotPositive, V::kTextClimateInconsistent};
    for (const char* table : {"Italiano", "English"}) {
        for (int id : ids) {
            DbQuery q;
            // The table name is put into the SQL text because a bound parameter cannot stand for a
            // table; only the id is bound.
            ASSERT_TRUE(db.OpenQuery(q, QStringLiteral("SELECT DESCR FROM %1 WHERE IDDESCR = ?").arg(table), {id}));
            ASSERT_FALSE(q.IsEOF()) << table << " " << id;
            EXPECT_FALSE(q.GetString(1).isEmpty()) << table << " " << id;
        }
    }
}

} // namespace
