// What a stored unit row gives the unit when loaded: the defaults of columns left null by an
// older version, out-of-range codes, the design air states of a row without them, the face
// velocities of both parts and the site pressure.
#include "OfferStoreFixture.h"

#include <cmath>
#include <functional>
#include <ostream>

namespace {

struct RowCase
{
    const char* name;
    const char* assignments;   // SET clause applied to a unit row of 5000 m³/h, all else null
    std::function<void(const COffer&)> check;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.assignments ? c.assignments : "null"); }

class UnitRowLoadTest : public OfferStoreFixture, public ::testing::WithParamInterface<RowCase>
{
};

} // namespace

TEST_P(UnitRowLoadTest, LoadsAsTheRulesSay)
{
    const RowCase& c = GetParam();
    Exec(Offers(), "INSERT INTO OFFERTE (ANNO, PROGR) VALUES (2026, 1)");
    Exec(Offers(), "INSERT INTO OFFERTE_RIGHE (IDOffer, POSMACCHINA, Portata) VALUES (1, 1, 5000)");
    if (*c.assignments)
        Exec(Offers(), QStringLiteral("UPDATE OFFERTE_RIGHE SET %1").arg(QLatin1String(c.assignments)));
    COffer unit;
    ASSERT_TRUE(m_store->LoadUnit(unit, 1, -1, false)) << m_sink.errors.join("; ").toStdString();
    c.check(unit);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnitRowLoadTest,
    ::testing::Values(
        RowCase{"TechnicalCompartmentBelowTenGainsTen", "vanotecnico = 2",
                [](const COffer& u) { EXPECT_EQ(u.Row().vanotecnico, 12); }},
        RowCase{"TechnicalCompartmentTwelveStays", "vanotecnico = 12",
                [](const COffer& u) { EXPECT_EQ(u.Row().vanotecnico, 12); }},
        RowCase{"DamperMaterialOutOfRangeReadsOne", "PrintScaledPrn = 7, POSMACCHINA = 0",
                [](const COffer& u) {
                    EXPECT_EQ(u.Row().PrintScaledPrn, 1);
                    EXPECT_EQ(u.Row().POSMACCHINA, 1);
                }},
        RowCase{"RowWithoutClimateColumns", "",
                [](const COffer& u) {
                    EXPECT_EQ(u.Row().TEMPDRYSUM, -99.0);
                    EXPECT_EQ(u.Row().COUNTRY, -1.0);
                    EXPECT_EQ(u.Row().PLACE, -1.0);
                    EXPECT_EQ(u.Row().Basamento, 2);
                    EXPECT_EQ(u.Row().Trans, QStringLiteral("Nessuno"));
                    EXPECT_EQ(u.Row().NComm, QString());
                }},
        RowCase{"RoundedNullIsOffWhateverTheJunctionOption", "AUTOGIUNZIONE = 5",
                [](const COffer& u) {
                    EXPECT_EQ(u.Row().arrotondato, 0);
                    EXPECT_EQ(u.Row().AUTOGIUNZIONE, 1);
                }},
        RowCase{"InspectionSideNullGivesOneAndZero", "latoattacchi = 3",
                [](const COffer& u) {
                    EXPECT_EQ(u.Row().latoispezione, 1);
                    EXPECT_EQ(u.Row().latoattacchi, 0);
                }},
        RowCase{"NoSummerOutdoorStateGivesTheDefaultStates", "umestesterna = 12",
                [](const COffer& u) {
                    EXPECT_EQ(u.GetSummerOutdoor(), (DesignAirState{32.0, 50.0, 5000.0}));
                    EXPECT_EQ(u.GetSummerRecirculated().dAirFlow, 5000.0);
                    EXPECT_EQ(u.GetWinterOutdoor(), (DesignAirState{-5.0, 80.0, 5000.0}));
                    EXPECT_EQ(u.Row().tlinFreddaVer, 45.0);
                }},
        RowCase{"ThermalBreakNullFollowsTheSeries", "Serie = 4",
                [](const COffer& u) { EXPECT_EQ(u.Row().TAGLIOTERMICO, 1); }},
        // hand calculation: 5000 m³/h / 3600 = 1.3889 m³/s over 0.5 m × 1.0 m = 2.778 m/s;
        // the return part, 2000 m³/h over its own 0.4 m × 0.5 m face, 2.778 m/s too.
        RowCase{"FaceVelocitiesOfEachPartOnItsOwnFace",
                "alt1 = 500, base1 = 1000, portatarip = 2000, alt1RIP = 400, base1RIP = 500",
                [](const COffer& u) {
                    EXPECT_NEAR(u.GetVelgas(), 2.7778, 1e-4);
                    EXPECT_NEAR(u.GetVelgasRip(), 2.7778, 1e-4);
                }},
        // ICAO standard atmosphere table: 1000 m, 89 875 Pa; 0 m, 101 325 Pa.
        RowCase{"SitePressureFromTheAltitude", "Altitudine = 1000",
                [](const COffer& u) { EXPECT_NEAR(u.GetPressure(), 89875.0, 5.0); }}),
    [](const auto& info) { return std::string(info.param.name); });
