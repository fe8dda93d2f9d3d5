// The printed offer's construction codes read from the unit row (which text each option picks),
// the EN 13053 heat-recovery class, the radiated A-weighted sound pressure, and the unit codes
// that depend on the design location, the air pressure and the price-summary record.
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "pricing/CasingTextCodes.h"
#include "pricing/EuroventClass.h"
#include "pricing/ModuleReportCodes.h"
#include "pricing/OfferReportValues.h"
#include "pricing/ReportValueRules.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

QString FakeText(int id) { return QStringLiteral("T%1").arg(id); }

struct CasingCase
{
    const char* name;
    int code;
    std::function<void(COfferteRigheRowAccessor&)> set;
    const char* expected;
};
std::ostream& operator<<(std::ostream& os, const CasingCase& c) { return os << c.name; }

class CasingTextCodesTest : public ::testing::TestWithParam<CasingCase> {};

TEST_P(CasingTextCodesTest, PicksTheTextOfTheOption)
{
    COfferteRigheRowAccessor row;
    row.Basamento = 1;
    GetParam().set(row);
    const std::optional<QString> value = CasingTextCodes::Value(row, GetParam().code, FakeText);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Options, CasingTextCodesTest, ::testing::Values(
    CasingCase{"Serie4ThermalBreakRoundedAnodised", 17, [](auto& r) { r.Serie = 4; r.TAGLIOTERMICO = 1; r.arrotondato = 1; r.ANODIZZAZIONE = 1; }, "T101991"},
    CasingCase{"Serie4Plain", 17, [](auto& r) { r.Serie = 4; }, "T101992"},
    CasingCase{"Serie2Anodised", 17, [](auto& r) { r.Serie = 2; r.ANODIZZAZIONE = 1; }, "T101950"},
    CasingCase{"UnknownSerie", 17, [](auto& r) { r.Serie = 7; }, ""},
    CasingCase{"NoConstruction", 19, [](auto&) {}, "//"},
    CasingCase{"HygienicConstruction", 19, [](auto& r) { r.Costruzione = 6; }, "T99130"},
    CasingCase{"ThermalBreakPanels", 20, [](auto& r) { r.SpessorePannelli = 4; r.TAGLIOTERMICO = 1; }, "T101850"},
    CasingCase{"PanelsWithoutThermalBreak", 20, [](auto& r) { r.SpessorePannelli = 4; }, "T101851"},
    CasingCase{"LargeCompartmentWithBoard", 23, [](auto& r) { r.vanotecnico = 31; }, "T90455 T90456"},
    CasingCase{"MediumCompartmentWithoutBoard", 23, [](auto& r) { r.vanotecnico = 22; }, "T90451 T90457"},
    CasingCase{"NoCompartment", 23, [](auto&) {}, "//"},
    CasingCase{"SteelBaseFrame120", 193, [](auto& r) { r.Basamento = 3; r.matbasamento = 2; }, "T26373 120 mm "},
    CasingCase{"BaseFrameOfUnknownMaterial", 193, [](auto& r) { r.Basamento = 2; r.matbasamento = 5; }, "  80 mm"},
    CasingCase{"NoBaseFrame", 193, [](auto&) {}, ""},
    CasingCase{"BaseFrameHeight", 10939, [](auto& r) { r.Basamento = 4; }, "200"},
    CasingCase{"DrainingFloorsBuilt", 60, [](auto& r) { r.FONDIDRENANTI = 1; r.Costruzione = 1; }, "T101998"},
    CasingCase{"NoDrainingFloors", 60, [](auto&) {}, "T168407"},
    CasingCase{"Serie4HasNoGasket", 2131, [](auto& r) { r.Serie = 4; }, "T101880"},
    CasingCase{"Gasket", 2131, [](auto& r) { r.Serie = 1; }, "T101870"},
    CasingCase{"InnerSheetOfDrainingFloors", 2130, [](auto& r) { r.FONDIDRENANTI = 1; r.MatInterno = 10; }, "T90381"},
    CasingCase{"InnerSheetMaterial", 2130, [](auto& r) { r.MatInterno = 10; }, "T90360"},
    CasingCase{"MineralWool50", 569, [](auto& r) { r.SpessorePannelli = 2; r.Isolante = 1; }, "T90108"},
    CasingCase{"NoInsulationTextFor45", 569, [](auto& r) { r.SpessorePannelli = 1; }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CasingTextCodes, OtherCodesAreNotTheirs)
{
    EXPECT_FALSE(CasingTextCodes::Value(COfferteRigheRowAccessor{}, 5, FakeText).has_value());
    EXPECT_FALSE(CasingTextCodes::Value(COfferteRigheRowAccessor{}, 9104, FakeText).has_value());
}

struct DamperCase { short material; short variant; const char* expected; };
std::ostream& operator<<(std::ostream& os, const DamperCase& c) { return os << c.material << "/" << c.variant; }

class DamperMaterialTest : public ::testing::TestWithParam<DamperCase> {};

TEST_P(DamperMaterialTest, PicksTheMaterialAndOnlyTheVariantsItHas)
{
    COfferteRigheRowAccessor row;
    row.PrintScaledPrn = GetParam().material;
    row.EXTRAMATSERRANDE = GetParam().variant;
    EXPECT_EQ(CasingTextCodes::DamperMaterial(row, FakeText).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Materials, DamperMaterialTest, ::testing::Values(
    DamperCase{1, 0, "T166000"}, DamperCase{1, 2, "T166002"}, DamperCase{2, 1, "T166010"}, DamperCase{3, 0, "T166020"},
    DamperCase{4, 1, "T166031"}, DamperCase{5, 2, "T166040"}, DamperCase{0, 0, "//"}, DamperCase{6, 0, "//"},
    DamperCase{1, 3, "//"}));

struct RecoveryCase { double efficiency; const char* expected; };
std::ostream& operator<<(std::ostream& os, const RecoveryCase& c) { return os << c.efficiency << " % -> " << c.expected; }

class RecoveryClassTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(RecoveryClassTest, FollowsTheEn13053Limits)
{
    EXPECT_EQ(ReportValueRules::RecoveryClass(GetParam().efficiency).toStdString(), GetParam().expected);
}

// EN 13053:2006+A1:2011, heat-recovery classes: H1 from 71 %, H2 64 %, H3 55 %, H4 45 %,
// H5 36 %, H6 below.
INSTANTIATE_TEST_SUITE_P(Limits, RecoveryClassTest, ::testing::Values(
    RecoveryCase{75.0, "H1"}, RecoveryCase{71.0, "H1"}, RecoveryCase{70.9, "H2"}, RecoveryCase{55.0, "H3"},
    RecoveryCase{36.0, "H5"}, RecoveryCase{35.9, "H6"}, RecoveryCase{0.0, "-"}));

// Hand calculation: 80 dB at 63 Hz through 1 m² gives 80 - 26.2 - 10 log10(2 pi) = 45.82 dB(A);
// the total through a face of 2 pi m² keeps its level.
TEST(RadiatedLevel, TakesTheAWeightingAndTheFaceArea)
{
    EXPECT_NEAR(ReportValueRules::RadiatedLevel(80.0, 0, 1.0), 45.818, 1e-3);
    EXPECT_NEAR(ReportValueRules::RadiatedLevel(70.0, -1, 6.2831854), 70.0, 1e-9);
    EXPECT_NEAR(ReportValueRules::RadiatedLevel(70.0, 7, 6.2831854), 68.9, 1e-9);
    // IEC 61672-1 gives +1.0 dB at 4000 Hz (the table of the printed levels once held +1.1).
    EXPECT_NEAR(ReportValueRules::RadiatedLevel(70.0, 6, 6.2831854), 71.0, 1e-9);
}

class UnitCodesTest : public ::testing::Test
{
protected:
    void SetUp() override { m_unit.SetLevelSplit(-1); }
    QString Value(int code) const { return OfferReportValues(m_unit, m_options).Value(code, QString()); }

    COffer m_unit;
    OfferReportValues::Options m_options;
};

TEST_F(UnitCodesTest, DesignClimateNeedsADesignLocation)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.TEMPDRYSUM = -99.0; });
    EXPECT_TRUE(Value(5711).isEmpty());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.TEMPDRYSUM = 32.46; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.TEMPWETSUM = 23.0; });
    EXPECT_EQ(Value(5711), QStringLiteral("32.5"));
    EXPECT_EQ(Value(5713), QStringLiteral("23.0"));
}

// Hand calculation: 101325 Pa / (287.05 J/(kg K) x 293.1 K) = 1.204 kg/m³, the density of air
// at 20 °C at sea level.
TEST_F(UnitCodesTest, AirDensityAtTheSitePressure)
{
    EXPECT_EQ(Value(5555), QStringLiteral("1.204"));
}

TEST_F(UnitCodesTest, FixedZeroAndTheReturnPartMarkOnlyWithAReturnPart)
{
    EXPECT_EQ(Value(9218), QStringLiteral("0.00"));
    EXPECT_TRUE(Value(9129).isEmpty());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = 2; });
    EXPECT_EQ(Value(9129), QStringLiteral("/"));
}

// The summary record holds the unit price after its discounts: the net price of the record is
// that price, not discounted a second time.
TEST_F(UnitCodesTest, SummaryNetPriceIsNotDiscountedTwice)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.sconto = 10.0; });
    cip1 record;
    record.Prezzo = Currency(900, 0);
    record.Prezzo2 = Currency(120, 0);
    const std::vector<cip1> records{record};
    OfferReportValues values(m_unit, m_options);
    values.SetSummaries(&records, 0);
    EXPECT_EQ(values.Value(OfferReportValues::kValueSummaryNetPrice, QString()),
              QStringLiteral("\u20AC ") + FormatCurrency(Currency(900, 0)));
    EXPECT_TRUE(values.Value(OfferReportValues::kValueSummaryTransport, QString()).endsWith(FormatCurrency(Currency(120, 0))));
    m_options.printPrices = false;
    OfferReportValues hidden(m_unit, m_options);
    hidden.SetSummaries(&records, 0);
    EXPECT_TRUE(hidden.Value(OfferReportValues::kValueSummaryNetPrice, QString()).isEmpty());
}

} // namespace

namespace {

// Two supply modules, one return module on the upper line and the technical compartment.
std::vector<PrintedModule> DemoModules()
{
    return {{1, 1250.0, 900.0, 180.4, false, false, {1, 2}}, {2, 1100.0, 900.0, 150.6, false, false, {3}},
            {3, 1400.0, 950.0, 160.0, true, false, {4}}, {4, 720.0, 900.0, 60.0, false, true, {}}};
}

TEST(ModuleReportCodes, CurrentModuleAndModuleList)
{
    const std::vector<PrintedModule> modules = DemoModules();
    EXPECT_EQ(ModuleReportCodes(modules, 0, 0).Value(1001), QStringLiteral("1"));
    EXPECT_EQ(ModuleReportCodes(modules, 0, 0).Value(1002), QStringLiteral("180"));
    EXPECT_EQ(ModuleReportCodes(modules, 1, 0).Value(1003), QStringLiteral("1100.0"));
    EXPECT_EQ(ModuleReportCodes(modules, 3, 0).Value(1001), QStringLiteral("4 VT"));
    EXPECT_EQ(ModuleReportCodes(modules, -1, 0).Value(1001), QString());
    EXPECT_EQ(ModuleReportCodes(modules, -1, 0).Value(221), QStringLiteral("1100.0"));
    EXPECT_EQ(ModuleReportCodes(modules, -1, 0).Value(203), QStringLiteral("4 = V.T."));
    EXPECT_EQ(ModuleReportCodes(modules, -1, 0).Value(204), QString());
    EXPECT_EQ(ModuleReportCodes(modules, -1, 0).Value(224), QString());
    EXPECT_FALSE(ModuleReportCodes(modules, -1, 0).Value(240).has_value());
}

// The upper line holds the return module alone: its length, and its height with the base
// frame's extra height; a unit without an upper line gives nothing.
TEST(ModuleReportCodes, UpperLineLengthAndHeight)
{
    std::vector<PrintedModule> modules = DemoModules();
    EXPECT_EQ(ModuleReportCodes(modules, -1, 100).Value(131), QStringLiteral(" 1400"));
    EXPECT_EQ(ModuleReportCodes(modules, -1, 100).Value(152), QStringLiteral(" 950 + 100"));
    modules[2].upperLine = false;
    EXPECT_EQ(ModuleReportCodes(modules, -1, 100).Value(131), QString());
}

} // namespace

namespace {

// The certification pictures: the class picture and the mark only for a certified unit, the
// Ecodesign mark by the compliance level; other names stay as they are.
TEST(OfferReportPictures, FollowTheCertificationAndTheEcodesignLevel)
{
    COffer unit;
    UnitPrice price;
    price.euroventClass = 2;
    price.ecodesignLevel = 2;
    price.total = Currency(1000, 0);
    unit.SetCosting(price, {});
    OfferReportValues::Options options;
    options.pictureFolder = QStringLiteral("/p/");
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 1; });
    const OfferReportValues certified(unit, options);
    EXPECT_EQ(certified.PictureFile(QStringLiteral("Energia"), QStringLiteral("Energia")), QStringLiteral("/p/B.svg"));
    EXPECT_EQ(certified.PictureFile(QStringLiteral("eurovent"), QStringLiteral("eurovent")), QStringLiteral("/p/EuroVent.svg"));
    EXPECT_EQ(certified.PictureFile(QStringLiteral("eco.bmp"), QStringLiteral("eco.bmp")), QStringLiteral("/p/logoerp.svg"));
    EXPECT_EQ(certified.PictureFile(QStringLiteral("apre.svg"), QStringLiteral("apre.svg")), QStringLiteral("/p/apre.svg"));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 0; });
    const OfferReportValues plain(unit, options);
    EXPECT_TRUE(plain.PictureFile(QStringLiteral("Energia"), QStringLiteral("Energia")).isEmpty());
    EXPECT_TRUE(plain.PictureFile(QStringLiteral("eurovent"), QStringLiteral("eurovent")).isEmpty());
}

} // namespace

namespace {

// The Eurovent figures the costing kept print for a certified unit only; the face velocity is
// the larger of the two sides the evaluation read.
TEST(EuroventFigureCodes, PrintWhatTheEvaluationReadForACertifiedUnit)
{
    COffer unit;
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = 3; });
    UnitPrice price;
    price.total = Currency(1000, 0);
    price.euroventClass = 1;
    price.euroventTemperature = -5.0;
    price.euroventPowerRatio = 0.874;
    price.euroventSupplyVelocity = 2.1;
    price.euroventExhaustVelocity = 2.35;
    unit.SetCosting(price, {});
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 1; });
    const OfferReportValues certified(unit, {});
    EXPECT_EQ(certified.Value(56, QString()), QStringLiteral("-5.00"));
    EXPECT_EQ(certified.Value(9159, QString()), QStringLiteral("0.87"));
    EXPECT_EQ(certified.Value(9116, QString()), QStringLiteral("2.35"));
    EXPECT_EQ(certified.Value(9117, QString()), QStringLiteral("2.35"));
    EXPECT_TRUE(certified.Value(9169, QString()).isEmpty());   // no design climate
    price.euroventDesignPowerRatio = 1.236;
    unit.SetCosting(price, {});
    EXPECT_EQ(OfferReportValues(unit, {}).Value(9169, QString()), QStringLiteral("1.24"));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 0; });
    const OfferReportValues plain(unit, {});
    EXPECT_TRUE(plain.Value(56, QString()).isEmpty());
    EXPECT_TRUE(plain.Value(9159, QString()).isEmpty());
    EXPECT_TRUE(plain.Value(9169, QString()).isEmpty());
}

// The recovery's air ratio is its return flow over the supply flow, printed in per cent and not
// limited to the 0.85 the evaluation's mixing share is: 4000 / 5000 m³/h = 80.0 %,
// 6000 / 5000 m³/h = 120.0 %.
TEST(EuroventFigureCodes, RecoveryAirRatioIsTheReturnOverTheSupplyFlow)
{
    EXPECT_DOUBLE_EQ(EuroventClass::RecoveryAirRatio(6000.0, 0.0, 5000.0), 1.2);
    EXPECT_DOUBLE_EQ(EuroventClass::RecoveryAirRatio(6000.0, 1000.0, 5000.0), 1.0);
    EXPECT_DOUBLE_EQ(EuroventClass::RecoveryAirRatio(4000.0, 0.0, 0.0), 0.0);
    COffer unit;
    UnitPrice price;
    price.total = Currency(1000, 0);
    price.euroventRecoveryAirRatio = EuroventClass::RecoveryAirRatio(4000.0, 0.0, 5000.0);
    unit.SetCosting(price, {});
    EXPECT_EQ(OfferReportValues(unit, {}).Value(3012, QString()), QStringLiteral("80.0"));
}

} // namespace
