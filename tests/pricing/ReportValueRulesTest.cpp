// The rules behind the printed offer's value codes: the EN 13053 classes of face velocity and
// fan power, the option price by size and the designation completed by the panel thickness;
// and the codes as a unit answers them (a sound spectrum cell: the bands of its group), without
// changing the unit.
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "platform/charts/PolylineText.h"
#include "pricing/OfferReport.h"
#include "pricing/OfferReportValues.h"
#include "pricing/ReportValueRules.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct VelocityCase { double v; const char* expected; };
std::ostream& operator<<(std::ostream& os, const VelocityCase& c) { return os << c.v << " m/s -> " << c.expected; }

class VelocityClassTest : public ::testing::TestWithParam<VelocityCase> {};

TEST_P(VelocityClassTest, FollowsTheEn13053Limits)
{
    EXPECT_EQ(ReportValueRules::VelocityClass(GetParam().v).toStdString(), GetParam().expected);
}

// EN 13053 table of velocity classes: V1 up to 1.6 m/s ... V8 up to 3.6 m/s, V9 above; the
// velocity is cut to two decimals first, so 1.609 still is 1.60.
INSTANTIATE_TEST_SUITE_P(Limits, VelocityClassTest, ::testing::Values(
    VelocityCase{1.6, "V1"}, VelocityCase{1.609, "V1"}, VelocityCase{1.61, "V2"}, VelocityCase{2.5, "V5"},
    VelocityCase{3.6, "V8"}, VelocityCase{3.61, "V9"}, VelocityCase{0.0, ""}));

struct PowerCase { double shareOfReference; const char* expected; };
std::ostream& operator<<(std::ostream& os, const PowerCase& c) { return os << c.shareOfReference << " Pref -> " << c.expected; }

class FanPowerClassTest : public ::testing::TestWithParam<PowerCase> {};

// Hand calculation: at p = 450 Pa and q = 0.92 m³/s the reference power is
// (450/450)^0.925 x (0.92 + 0.08)^0.95 = 1 kW exactly, so the power drawn is its share of Pref.
TEST_P(FanPowerClassTest, FollowsTheEn13053Limits)
{
    EXPECT_NEAR(ReportValueRules::ReferenceFanPower(450.0, 0.92), 1.0, 1e-12);
    EXPECT_EQ(ReportValueRules::FanPowerClass(GetParam().shareOfReference, 450.0, 0.92).toStdString(),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Limits, FanPowerClassTest, ::testing::Values(
    PowerCase{0.85, "P1"}, PowerCase{0.9, "P2"}, PowerCase{1.00, "P4"}, PowerCase{1.06, "P5"},
    PowerCase{1.0601, "P6"}, PowerCase{1.13, "P7"}));

TEST(FanPowerClass, NeedsPressureAndFlow)
{
    EXPECT_TRUE(ReportValueRules::FanPowerClass(1.0, 0.0, 0.92).isEmpty());
    EXPECT_TRUE(ReportValueRules::FanPowerClass(1.0, 450.0, 0.0).isEmpty());
}

TEST(OptionPrice, BySizeAndNothingForAEuroventUnit)
{
    EXPECT_EQ(ReportValueRules::OptionPrice(1, false), 250);
    EXPECT_EQ(ReportValueRules::OptionPrice(2, false), 300);
    EXPECT_EQ(ReportValueRules::OptionPrice(14, false), 400);
    EXPECT_EQ(ReportValueRules::OptionPrice(23, false), 900);
    EXPECT_EQ(ReportValueRules::OptionPrice(14, true), 0);
}

// A unit row as the codes read it: designation, quantity, face velocity, size.
class OfferValueCodesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Sigla = QStringLiteral("AHU-"); });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = 2; });   // 50 mm panels
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.NMACCHINE = 2; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = -1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 14; });
    }
    QString Value(int code) const { return OfferReportValues(m_unit, {}).Value(code, QString()); }

    COffer m_unit;
};

TEST_F(OfferValueCodesTest, DesignationEndingInADashTakesThePanelThicknessAndTheUnitKeepsItsOwn)
{
    EXPECT_TRUE(Value(OfferReportValues::kValueDesignation).endsWith(QStringLiteral(" AHU-0")))
        << Value(OfferReportValues::kValueDesignation).toStdString();
    EXPECT_EQ(m_unit.Row().Sigla, QStringLiteral("AHU-"));
}

TEST_F(OfferValueCodesTest, VelocityClassOfTheSupplyPart)
{
    // The face velocity follows the flow through the free face of 1000 x 500 mm (0.5 m²):
    // 2880 m³/h give 1.6 m/s, 6498 m³/h 3.61 m/s.
    const auto flowThroughHalfSquareMetre = [this](int flow) {
        m_unit.EditRow([flow](COfferteRigheRowAccessor& row) {
            row.base1 = 1000;
            row.alt1 = 500;
            row.Portata = flow;
        });
    };
    flowThroughHalfSquareMetre(2880);
    EXPECT_NEAR(m_unit.GetVelgas(), 1.6, 1e-12);
    EXPECT_EQ(Value(OfferReportValues::kValueSupplyVelocityClass), QStringLiteral("V1"));
    flowThroughHalfSquareMetre(6498);
    EXPECT_NEAR(m_unit.GetVelgas(), 3.61, 1e-12);
    EXPECT_EQ(Value(OfferReportValues::kValueSupplyVelocityClass), QStringLiteral("V9"));
}

// A certified unit has no option price: its removable line goes instead of "~ € 0,00".
TEST_F(OfferValueCodesTest, AEuroventUnitHasNoOptionPriceLine)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 1; });
    const QString value = Value(OfferReportValues::kValueOptionPrice);
    EXPECT_TRUE(value.isEmpty()) << value.toStdString();
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 0; });
    EXPECT_TRUE(Value(OfferReportValues::kValueOptionPrice).contains(FormatCurrency(Currency(400, 0))));
}

TEST_F(OfferValueCodesTest, ReturnCodesAreEmptyWithoutAReturnPart)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.velgas = 2.0; });
    EXPECT_TRUE(Value(OfferReportValues::kValueReturnFlow).isEmpty());
    EXPECT_TRUE(Value(OfferReportValues::kValueReturnVelocityClass).isEmpty());
    EXPECT_TRUE(Value(OfferReportValues::kValueReturnPowerClass).isEmpty());
}

TEST_F(OfferValueCodesTest, SoundSpectrumCellsDrawTheBandsOfTheirGroup)
{
    UnitPrice price;
    price.soundLevels[1] = {72.0, 75.0, 79.0, 81.0, 80.0, 77.0, 71.0, 64.0, 85.6};
    m_unit.SetCosting(price, {});
    const OfferReportValues values(m_unit, {});
    const auto spectrum = values.Chart(ReportValueSource::ChartKind::SoundSpectrum, 2);
    ASSERT_NE(spectrum.control, nullptr);
    const PolylineText::Values bands = PolylineText::Read(spectrum.valueText);
    EXPECT_EQ(bands.first, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(bands.second, (std::vector<double>{72, 75, 79, 81, 80, 77, 71, 64}));   // the total is no band
    EXPECT_TRUE(values.Chart(ReportValueSource::ChartKind::SoundSpectrum, 1).valueText.isEmpty());   // never computed
    EXPECT_EQ(values.Chart(ReportValueSource::ChartKind::SoundSpectrum, 0).control, nullptr);
    const int beyond = OfferReportValues::kSpectra + 1;
    EXPECT_EQ(values.Chart(ReportValueSource::ChartKind::SoundSpectrum, beyond).control, nullptr);
}

TEST_F(OfferValueCodesTest, UnknownCodesAndCodeZeroAreEmpty)
{
    EXPECT_TRUE(Value(0).isEmpty());
    EXPECT_TRUE(Value(777).isEmpty());
}

TEST(CompleteDesignation, OnlyADashTakesTheThickness)
{
    EXPECT_EQ(ReportValueRules::CompleteDesignation(QStringLiteral("AHU-"), QStringLiteral("50")), QStringLiteral("AHU-0"));
    EXPECT_EQ(ReportValueRules::CompleteDesignation(QStringLiteral("AHU 12"), QStringLiteral("50")), QStringLiteral("AHU 12"));
}

} // namespace

struct EcodesignBlockCase { const char* name; short eurovent; short application; bool shown; };

void PrintTo(const EcodesignBlockCase& c, std::ostream* os) { *os << c.name; }

class EcodesignBlockTest : public ::testing::TestWithParam<EcodesignBlockCase> {};

// A unit without a compliant Ecodesign check closes its pages with the compliant block only when
// it is Eurovent certified for the ordinary application (TIPOUTA 0).
TEST_P(EcodesignBlockTest, TheCompliantBlockGoesToCompliantAndCertifiedOrdinaryUnits)
{
    const EcodesignBlockCase& c = GetParam();
    COffer unit;
    unit.EditRow([&c](COfferteRigheRowAccessor& row) {
        row.EUROVENT = c.eurovent;
        row.TIPOUTA = c.application;
    });
    ASSERT_LE(unit.GetUnitPrice().ecodesignLevel, 0);
    EXPECT_EQ(OfferReport::ShowsEcodesignBlock(unit), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Units, EcodesignBlockTest, ::testing::Values(
    EcodesignBlockCase{"CertifiedOrdinary", 1, 0, true},
    EcodesignBlockCase{"CertifiedOtherApplication", 1, 2, false},
    EcodesignBlockCase{"NotCertified", 0, 0, false}));
