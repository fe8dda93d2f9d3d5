// The table of the states a Mollier chart draws: the names the chart writes (label, or the number
// of the state in its season) and the humidity ratio and enthalpy of each state, checked against
// the Magnus saturation pressure and the textbook moist-air enthalpy.
#include "sizing/MollierStateTable.h"
#include "platform/ScopedDefaultLocale.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Humidity ratio (g/kg) at `t` °C, `rh` % and `p` bar from the Magnus saturation pressure.
double ReferenceX(double t, double rh, double p)
{
    const double ps = 610.94 * std::exp(17.625 * t / (t + 243.04));
    const double pv = rh / 100.0 * ps;
    return 622.0 * pv / (p * 1e5 - pv);
}

// Enthalpy (kJ/kg dry air) of moist air: 1.006 t + x (2501 + 1.86 t).
double ReferenceH(double t, double xGkg) { return 1.006 * t + xGkg / 1000.0 * (2501.0 + 1.86 * t); }

} // namespace

TEST(MollierStateTableTest, EveryStateHasTheHumidityRatioAndTheEnthalpyOfMoistAir)
{
    const PointList points{{-5.0, 80.0, true, true, {}},  {22.0, 45.0, true, false, {}},
                           {32.0, 50.0, false, true, {}}, {13.0, 95.0, false, false, {}}};
    const auto rows = MollierStateTable::Rows(points);
    ASSERT_EQ(rows.size(), points.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const double x = ReferenceX(points[i].temp, points[i].rh, MollierStateTable::kPressure);
        EXPECT_NEAR(rows[i].x, x, 0.02 * x + 0.02) << i;
        EXPECT_NEAR(rows[i].h, ReferenceH(points[i].temp, x), 0.6) << i;
        EXPECT_DOUBLE_EQ(rows[i].temp, points[i].temp);
        EXPECT_DOUBLE_EQ(rows[i].rh, points[i].rh);
        EXPECT_EQ(rows[i].winter, points[i].winter);
    }
    // 32 °C / 50 %: about 15 g/kg and 71 kJ/kg on any chart.
    EXPECT_NEAR(rows[2].x, 15.1, 0.3);
    EXPECT_NEAR(rows[2].h, 70.8, 1.0);
}

TEST(MollierStateTableTest, AStateIsNamedByItsLabelOrByItsNumberInItsSeason)
{
    pnt outdoor{-5.0, 80.0, true, true, {}};
    outdoor.label = QStringLiteral("E");
    const PointList points{outdoor, {22.0, 45.0, true, false, {}}, {32.0, 50.0, false, true, {}},
                           {13.0, 95.0, false, false, {}}};
    const auto rows = MollierStateTable::Rows(points);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, QStringLiteral("E"));
    EXPECT_EQ(rows[1].name, QStringLiteral("2"));
    EXPECT_EQ(rows[2].name, QStringLiteral("1"));
    EXPECT_EQ(rows[3].name, QStringLiteral("2"));
}

// The cells follow the default locale's notation, as a print in the print language sets it.
TEST(MollierStateTableTest, TheCellsWriteTheLocalesDecimalSeparator)
{
    MollierStateRow row;
    row.name = QStringLiteral("E");
    row.temp = -5.0;
    row.rh = 80.0;
    row.x = 2.054;
    row.h = 0.14;
    {
        const ScopedDefaultLocale italian{QLocale(QLocale::Italian)};
        EXPECT_EQ(MollierStateTable::Cells(row), (QStringList{"E", "-5,0", "80,0", "2,05", "0,1"}));
    }
    const ScopedDefaultLocale english{QLocale(QLocale::English)};
    EXPECT_EQ(MollierStateTable::Cells(row), (QStringList{"E", "-5.0", "80.0", "2.05", "0.1"}));
}
