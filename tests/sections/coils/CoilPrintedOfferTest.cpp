// What a water coil writes into the printed offer: its description lines by kind, rows and drop
// eliminator, its quotation rows, the check sheet of a printed cooling-coil check and the check
// codes, which give values only once the check has been rated. Texts of the demo archive.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/coils/CBatteriaCondSect.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/PrintedWordTexts.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SheetGrid.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

class CoilPrintedOfferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    }

    // A coil of `kind` rated with `rows` rows (a demo rating: designation, depth, stacked coils).
    static std::unique_ptr<CBatteriaSect> Rated(int kind, short rows, int separatore = 0, int provision = 0)
    {
        auto coil = std::make_unique<CBatteriaSect>(nullptr, kind);
        CoilSectionRow row = coil->Row();
        row.Ranghi = rows;
        row.Separatore = separatore;
        row.PREDISP = provision;
        row.Sigla = QStringLiteral("DEMO-P60-4R");
        row.Spessore = 130;
        row.NBatt = 1;
        coil->AdoptRating(row, CoilProductData());
        return coil;
    }

    static QString Text(int id) { return g_PrintLanguage.GetText(id); }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
};

} // namespace

TEST_F(CoilPrintedOfferTest, DescriptionLineNamesTheKindAndTheRows)
{
    QStringList one;
    Rated(kHeatingCoil, 1)->GetShortDescription(one);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0], Text(102140) + QStringLiteral(" 1 ") + Text(102160));
    QStringList three;
    Rated(kHeatingCoil, 3, 0, 1)->GetShortDescription(three);
    EXPECT_EQ(three.value(0), Text(102145) + QStringLiteral(" 3 ") + Text(98140));
}

TEST_F(CoilPrintedOfferTest, ACoolingCoilWithADropEliminatorAddsItsLine)
{
    QStringList withPvc;
    Rated(kCoolingCoil, 4, 1)->GetShortDescription(withPvc);
    ASSERT_EQ(withPvc.size(), 2);
    EXPECT_EQ(withPvc[1], QString(Text(102400)).replace(QStringLiteral("(V1)"), QString()));
    QStringList stainless;
    Rated(kCoolingCoil, 4, 2)->GetShortDescription(stainless);
    EXPECT_EQ(stainless.value(1), QString(Text(102400)).replace(QStringLiteral("(V1)"), Text(98150)));
    QStringList none;
    Rated(kCoolingCoil, 4, 0)->GetShortDescription(none);
    EXPECT_EQ(none.size(), 1);
}

// A direct-expansion and a condensing coil name their own kind, not the water coil's of their
// mode; the direct-expansion coil adds its drop eliminator's line (code 3: PVC on a galvanised
// frame).
TEST_F(CoilPrintedOfferTest, TwoPhaseCoilsNameTheirOwnKind)
{
    struct Case {
        std::function<std::unique_ptr<CBatteriaSect>()> make;
        short rows;
        int separatore;
        int provision;
        QStringList lines;
    };
    const auto dx = [] { return std::unique_ptr<CBatteriaSect>(new CBatteriaEvapSect(nullptr)); };
    const auto condensing = [] { return std::unique_ptr<CBatteriaSect>(new CBatteriaCondSect(nullptr)); };
    const QString eliminator = QString(Text(102400)).replace(QStringLiteral("(V1)"), Text(98165));
    const std::vector<Case> cases{
        {dx, 7, 0, 0, {Text(102180) + QStringLiteral(" 7 ") + Text(98140)}},
        {dx, 4, 3, 0, {Text(102180) + QStringLiteral(" 4 ") + Text(98140), eliminator}},
        {dx, 1, 0, 1, {Text(102185) + QStringLiteral(" 1 ") + Text(102160)}},
        {condensing, 2, 0, 0, {Text(102190) + QStringLiteral(" 2 ") + Text(98140)}},
        {condensing, 1, 3, 1, {Text(102195) + QStringLiteral(" 1 ") + Text(102160)}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<CBatteriaSect> coil = c.make();
        CoilSectionRow row = coil->Row();
        row.Ranghi = c.rows;
        row.Separatore = c.separatore;
        row.PREDISP = c.provision;
        coil->AdoptRating(row, CoilProductData());
        QStringList lines;
        coil->GetShortDescription(lines);
        EXPECT_EQ(lines, c.lines) << lines.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_NE(Text(102180), Text(102150));
    EXPECT_NE(Text(102190), Text(102140));
}

TEST_F(CoilPrintedOfferTest, QuotationRowsFollowTheGridsLastRow)
{
    SheetGrid grid;
    grid.InsertRows(0, 2);   // the rows the quotation holds already
    Rated(kHeatingCoil, 4, 0, 1)->GetQuotationRows(grid, 1);
    ASSERT_EQ(grid.RowCount(), 8);
    EXPECT_EQ(grid.Text(2, 3), QStringLiteral("Coil "));   // the rows follow the print language
    EXPECT_EQ(grid.Text(2, 11), QStringLiteral("DEMO-P60-4R"));
    EXPECT_EQ(grid.Text(2, 30), QStringLiteral("Prepared only"));
    EXPECT_EQ(grid.Text(3, 11), QStringLiteral("130"));
    EXPECT_TRUE(grid.Text(4, 3).contains(QStringLiteral("16.45 x")));
    EXPECT_EQ(grid.Text(6, 18), QStringLiteral("1"));
    EXPECT_TRUE(grid.Text(7, 3).isEmpty()) << "a heating coil has no sheet-metal parts: no 0.00 m\u00B2 row";
}

TEST_F(CoilPrintedOfferTest, TheCheckIsPrintedOnItsOwnSheetOnlyOnceRated)
{
    auto coil = Rated(kCoolingCoil, 4, 0);   // no drop eliminator: no page of its own
    CoilSectionRow row = coil->Row();
    row.STAMPAVERIFICA = 1;
    row.TGINVER = -5.0;
    coil->SetCheckInputs(row, CoilCheckRating::LiquidForm::Flow);
    EXPECT_TRUE(coil->GetExtraDataSheetLayouts().isEmpty());   // not rated yet
    EXPECT_EQ(coil->GetDescriptionValues(0, QStringLiteral("/v210")), QString());
    row = coil->Row();
    row.VERIFICA = 1;
    coil->AdoptRating(row, CoilProductData());
    EXPECT_EQ(coil->GetExtraDataSheetLayouts(), QStringList{QStringLiteral("bRaffreddamentoVer.ogl")});
    EXPECT_EQ(coil->GetDescriptionValues(0, QStringLiteral("/v210")), QStringLiteral("-5"));
    EXPECT_EQ(coil->GetDescriptionValues(0, QStringLiteral("/v200")), Text(92310));   // the winter check
    EXPECT_TRUE(Rated(kHeatingCoil, 4)->GetExtraDataSheetLayouts().isEmpty());
}

// The data sheet of a water coil: the reduced layout unless the unit's print option "Visualizza
// Geometria" is set, then the full layout of its mode (a printed cooling check keeps the cooling
// layout); asking for it changes nothing in the coil. The designation follows the same option.
TEST_F(CoilPrintedOfferTest, TheLayoutAndTheDesignationFollowTheGeometryPrintOption)
{
    COffer unit;
    // DEMO 10 at 5000 m³/h
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 5000));
    auto* heater = dynamic_cast<CBatteriaSect*>(unit.AddSection(kHeatingCoil, -1));
    auto* cooler = dynamic_cast<CBatteriaSect*>(unit.AddSection(kCoolingCoil, -1));
    ASSERT_NE(heater, nullptr);
    ASSERT_NE(cooler, nullptr);
    CoilSectionRow row = heater->Row();
    row.Ranghi = 4;
    row.Sigla = QStringLiteral("ABC P60-12-X DEF456 GH-7");
    heater->AdoptRating(row, CoilProductData());
    const CoilSectionRow before = heater->Row();
    EXPECT_EQ(heater->GetLayoutFile(), QStringLiteral("BatteriaStampaRidotta.ogl"));
    EXPECT_EQ(cooler->GetLayoutFile(), QStringLiteral("BatteriaStampaRidotta.ogl"));
    EXPECT_EQ(heater->GetDesignationPart(true), QStringLiteral("ABC P60-12-X 456 GH"));
    unit.SetGeometryShown(true);
    EXPECT_EQ(heater->GetLayoutFile(), QStringLiteral("bRiscaldamento.ogl"));
    EXPECT_EQ(cooler->GetLayoutFile(), QStringLiteral("bRaffreddamento.ogl"));
    EXPECT_EQ(heater->GetDesignationPart(false), row.Sigla);
    EXPECT_EQ(heater->Row(), before);
}

// The description codes of the data sheets, each against the value its rule gives for one coil:
// P60, copper 0.4 mm tubes (TipoTubo 1), aluminium fins 0.15 mm, stainless frame (MATTELAIO 1),
// drop eliminator 2 with two bends, 130 mm deep, a provision-only coil. Conditional codes print nothing when their condition fails.
struct CodeCase
{
    const char* name;
    int code;
    std::function<QString()> expected;   // empty: nothing is printed
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class CoilDescriptionCodeTest : public CoilPrintedOfferTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CoilDescriptionCodeTest, GivesTheValueOfItsRule)
{
    auto coil = std::make_unique<CBatteriaSect>(nullptr, kCoolingCoil);
    CoilSectionRow row = coil->Row();
    row.Ranghi = 4;
    row.TipoBatt = 1;
    row.TipoTubo = 1;
    row.TipoAletta = 0;
    row.MATTELAIO = 1;
    row.Separatore = 2;
    row.PIEGHE = 2;
    row.PREDISP = 1;
    row.Spessore = 130;
    row.BASE = 1200;
    row.ALT = 1000;
    CoilProductData product;
    product.SpessoreAletta = 0.15;
    coil->AdoptRating(row, product);
    const QString templ = QStringLiteral("/v%1").arg(GetParam().code);
    const QString expected = GetParam().expected ? GetParam().expected() : QString();
    EXPECT_EQ(coil->GetDescriptionValues(0, templ), expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, CoilDescriptionCodeTest, ::testing::Values(
    CodeCase{"TubeAndFinMaterials", 0, [] { return QStringLiteral("Cu0.4/Al 0.15"); }},
    CodeCase{"CoilText", 9, [] { return g_PrintLanguage.GetText(97130); }},
    CodeCase{"Captions", 23, [] { return g_PrintLanguage.GetText(100190); }},
    CodeCase{"DropEliminatorWithTwoBends", 100, [] {
        return g_PrintLanguage.GetText(100811).replace(QStringLiteral("(V1)"), QStringLiteral("2"))
            .replace(QStringLiteral("(V10)"), g_PrintLanguage.GetText(98150));
    }},
    CodeCase{"StainlessFrame", 104, [] { return g_PrintLanguage.GetText(47737); }},
    CodeCase{"Depth", 105, [] { return g_PrintLanguage.GetText(167860) + QStringLiteral(" 130 mm"); }},
    CodeCase{"ProvisionOnly", 180, [] { return g_PrintLanguage.GetText(102165); }},
    CodeCase{"NoLampNoLampText", 218, nullptr},
    CodeCase{"NoMasterStickNoText", 219, nullptr},
    // the separator's stainless frame and blades, in the print language
    CodeCase{"EliminatorFrame", 5028, [] { return g_PrintLanguage.GetText(PrintedWordTexts::kTextStainless); }},
    CodeCase{"EliminatorBlades", 5030, [] { return g_PrintLanguage.GetText(PrintedWordTexts::kTextStainless); }},
    CodeCase{"EuroventLineOnlyOnEuroventUnits", 6025, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The liquid-side drop limit the automatic circuits were chosen for (35 kPa asked of a cooling
// coil): printed with a warning when the rated drop exceeds it, nothing when the circuits were
// set by hand (the field then holds their number) or the coil is not rated.
TEST_F(CoilPrintedOfferTest, TheLiquidDropLimitPrintsWithAWarningWhenTheRatedDropExceedsIt)
{
    struct Case
    {
        const char* name;
        short rows;
        int circuitChoice;   // TipoCircuiti: 0 automatic within the limit, 1 set by hand
        double limit;        // CIRCUITIDPMAX, kPa (circuits when set by hand)
        double drop;         // DpLiq, kPa
        QString expected;
    };
    const QString exceeded = QStringLiteral("35 - ") + Text(169393);
    const Case cases[] = {{"WithinTheLimit", 4, 0, 35.0, 21.4, QStringLiteral("35")},
                          {"AboveTheLimit", 4, 0, 35.0, 83.9, exceeded},
                          {"CircuitsSetByHand", 4, 1, 8.0, 83.9, QString()},
                          {"NotRated", 0, 0, 35.0, 0.0, QString()}};
    for (const Case& c : cases) {
        auto coil = std::make_unique<CBatteriaSect>(nullptr, kCoolingCoil);
        CoilSectionRow row = coil->Row();
        row.Ranghi = c.rows;
        row.TipoCircuiti = c.circuitChoice;
        row.CIRCUITIDPMAX = c.limit;
        row.DpLiq = c.drop;
        coil->AdoptRating(row, CoilProductData());
        EXPECT_EQ(coil->GetDescriptionValues(0, QStringLiteral("/v5034")), c.expected) << c.name;
    }
}
