// The steam engine against hand calculations: the electric power of a producer from the steam
// tables, the absorption distance of a worked case and its trends, and the producers and lances
// it offers for a duct.
#include "makers/humidifiers/SteamHumidifierEngine.h"

#include <gtest/gtest.h>

namespace {

SteamRequest Duct(double steam)
{
    SteamRequest r;
    r.partWidth = 1200.0;
    r.partHeight = 900.0;
    r.airFlow = 10000.0;
    r.steamFlow = steam;
    r.inletTemp = 20.0;
    r.inletRh = 30.0;
    r.outletTemp = 20.0;
    r.outletRh = 64.0;
    return r;
}

std::vector<ProducerRow> Catalogue()
{
    return {{1, QStringLiteral("A10"), 10.0, 3, 1, 1, 32.0, 7.54}, {2, QStringLiteral("A25"), 25.0, 3, 2, 1, 50.0, 18.86},
            {3, QStringLiteral("B30"), 30.0, 3, 2, 11, 58.0, 22.6}};
}

} // namespace

TEST(SteamEngineTest, ElectricPowerHeatsAndEvaporatesTheWater)
{
    // Hand calculation with the steam tables: 10 kg/h x (4.186 kJ/(kg K) x 90 K + 2257 kJ/kg)
    // / 3600 s/h / 0.97 = 7.542 kW.
    EXPECT_NEAR(SteamHumidifierEngine::ElectricPower(10.0), 7.542, 0.001);
}

TEST(SteamEngineTest, AbsorptionDistanceOfAWorkedCase)
{
    // Hand calculation: 60 kg/h over 3 lances of 1.1 m = 18.18 kg/h/m; v = 2.5 m/s; outlet 70 %:
    // tau = 0.2 s x sqrt(18.18 / 10) x 0.5 / 0.3 = 0.4495 s; distance = 2.5 m/s x 0.4495 s = 1123.7 mm.
    EXPECT_NEAR(SteamHumidifierEngine::AbsorptionDistance(60.0 / 3.3, 2.5, 70.0), 1123.7, 1.0);
}

TEST(SteamEngineTest, AbsorptionDistanceGrowsWithLoadAndVelocityAndFallsWithTheMargin)
{
    double previous = 0.0;
    for (double load : {2.0, 5.0, 10.0, 20.0, 40.0}) {
        const double d = SteamHumidifierEngine::AbsorptionDistance(load, 2.5, 60.0);
        EXPECT_GT(d, previous) << "load " << load;
        previous = d;
    }
    previous = 0.0;
    for (double v : {1.0, 2.0, 3.0, 4.0}) {
        const double d = SteamHumidifierEngine::AbsorptionDistance(10.0, v, 60.0);
        EXPECT_GT(d, previous) << "velocity " << v;
        previous = d;
    }
    // A larger saturation margin (a drier outlet) shortens the distance.
    EXPECT_LT(SteamHumidifierEngine::AbsorptionDistance(10.0, 2.5, 40.0),
              SteamHumidifierEngine::AbsorptionDistance(10.0, 2.5, 80.0));
}

TEST(SteamEngineTest, SteamDemandIsTheDryAirTimesTheRise)
{
    // 12000 kg/h of dry air raised by 6 g/kg take 72 kg/h of steam.
    EXPECT_DOUBLE_EQ(SteamHumidifierEngine::SteamDemand(12000.0, 6.0), 72.0);
    EXPECT_DOUBLE_EQ(SteamHumidifierEngine::DuctVelocity(9000.0, 1000.0, 1000.0), 2.5);
    EXPECT_DOUBLE_EQ(SteamHumidifierEngine::DuctVelocity(9000.0, 0.0, 1000.0), 0.0);
}

TEST(SteamEngineTest, ProducersOfTheFamilyCoverTheSteamFlowByInstalledOutput)
{
    int error = -99;
    const auto producers = SteamHumidifierEngine::SelectProducers(Duct(40.0), Catalogue(), 1, error);
    ASSERT_EQ(error, SteamHumidifierEngine::kOk);
    ASSERT_EQ(producers.size(), 2u);
    // 4 x 10 kg/h = 40 kg/h installed comes before 2 x 25 kg/h = 50 kg/h; family 11 is not offered.
    EXPECT_EQ(producers[0].codice, QStringLiteral("A10"));
    EXPECT_DOUBLE_EQ(producers[0].numUnita, 4.0);
    EXPECT_EQ(producers[1].codice, QStringLiteral("A25"));
    for (const infoproduttore& p : producers)
        EXPECT_GE(p.numUnita * p.potenza, 40.0) << p.codice.toStdString();
    SteamHumidifierEngine::SelectProducers(Duct(200.0), Catalogue(), 1, error);
    EXPECT_EQ(error, SteamHumidifierEngine::kTooLarge);
    SteamHumidifierEngine::SelectProducers(Duct(0.0), Catalogue(), 1, error);
    EXPECT_EQ(error, SteamHumidifierEngine::kNoSteam);
}

TEST(SteamEngineTest, DistributorsCarryTheSteamAcrossTheDuct)
{
    int error = -99;
    const auto lances = SteamHumidifierEngine::SelectDistributors(Duct(40.0), error);
    ASSERT_EQ(error, SteamHumidifierEngine::kOk);
    ASSERT_FALSE(lances.empty());
    // 1200 mm duct less 2 x 50 mm: the longest catalogue lance is 350 + 5 x 150 = 1100 mm.
    EXPECT_DOUBLE_EQ(lances.front().lunghezza, 1100.0);
    // Two lances of 1.1 m carry 2 x 1.1 x 30 = 66 kg/h: enough; the duct's 900 mm take at least two.
    EXPECT_EQ(lances.front().numLance, 2);
    for (size_t i = 1; i < lances.size(); ++i)
        EXPECT_LT(lances[i].distanzaAssorbimento, lances[i - 1].distanzaAssorbimento) << "more lances mix sooner";
    SteamRequest narrow = Duct(40.0);
    narrow.partWidth = 400.0;
    EXPECT_TRUE(SteamHumidifierEngine::SelectDistributors(narrow, error).empty());
    EXPECT_EQ(error, SteamHumidifierEngine::kTooLarge);
    SteamRequest noAir = Duct(40.0);
    noAir.airFlow = 0.0;
    SteamHumidifierEngine::SelectDistributors(noAir, error);
    EXPECT_EQ(error, SteamHumidifierEngine::kNoDuct);
}
