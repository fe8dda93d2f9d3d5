// Catalogue formulas evaluated by a section: its variables, the text of inserted numbers, marks
// without partners, names nobody answers, the neighbours on its deck and the developed sizes of
// its sheet-metal parts.
#include "SectionArchiveFixture.h"

#include "data/CCatalogue.h"
#include "support/RecordingSink.h"

namespace {

class SectionFormulaTest : public SectionArchiveFixture
{
protected:
    CBaseSect* Fan() { return m_unit.AddSection(21, -1); }
    RecordingSink m_sink;
};

CQuotaLamiera Sheet(const QStringList& formulas, double thickness, int partClass = 2)
{
    CQuotaLamiera part;
    part.Formule = formulas;
    part.Spessore = thickness;
    part.TipoParte = partClass;
    return part;
}

// Base 500, height 300, flanges of 20 on two base and two height edges, `pieces` pieces.
QStringList FlangedPanel(const QString& pieces)
{
    QStringList f(15, QString());
    f[0] = "500";
    f[1] = "300";
    f[2] = f[3] = f[6] = f[7] = "20";
    f[14] = pieces;
    return f;
}

} // namespace

TEST_F(SectionFormulaTest, KindTimesTwoOnAFan)
{
    CBaseSect* fan = Fan();
    EXPECT_EQ(fan->EvaluateFormula("=@SECT@*2"), 42.0);
    EXPECT_EQ(fan->EvaluateFormula("@SECT@*2"), 42.0);
    EXPECT_EQ(fan->EvaluateFormula("@sect@*2"), 42.0);
}

TEST_F(SectionFormulaTest, AccessoryVariablesIgnoreCase)
{
    CBaseSect* fan = Fan();
    EXPECT_EQ(fan->EvaluateFormula("@acc12@"), -1.0);      // accessory 12 is not the fan's
    EXPECT_EQ(fan->EvaluateFormula("@ACC12@+1"), 0.0);
    EXPECT_EQ(fan->EvaluateFormula("@Acc51@"), 650.0);
    fan->SetAccessoryValue(51, 146);
    EXPECT_EQ(fan->EvaluateFormula("@ACC51@"), 146.0);
}

TEST_F(SectionFormulaTest, NumbersGoInWithAtMostFourDecimals)
{
    CBaseSect* fan = Fan();
    fan->SetLength(2.5);
    EXPECT_EQ(fan->EvaluateFormula("@LEN@*2"), 5.0);
    fan->SetLength(1.0 / 3.0);
    EXPECT_DOUBLE_EQ(*fan->EvaluateFormula("@LEN@*3"), 0.9999);   // 0.3333 × 3
    fan->SetLength(7.0);
    EXPECT_EQ(fan->EvaluateFormula("@LEN@#7"), 0.0);              // "7" exactly
}

TEST_F(SectionFormulaTest, PlainVariablesOfTheSectionAndItsUnit)
{
    m_unit.AddSection(10, -1);
    CBaseSect* fan = Fan();
    fan->SetOnTop(true);
    EXPECT_EQ(fan->EvaluateFormula("@SECPOS@"), 2.0);
    EXPECT_EQ(fan->EvaluateFormula("@NCOMP@"), 2.0);
    EXPECT_EQ(fan->EvaluateFormula("@ONTOP@"), 1.0);
    EXPECT_EQ(fan->EvaluateFormula("@SPESSLAM@*2"), 3.0);
    EXPECT_EQ(fan->EvaluateFormula("@DOPPIAPORTA@"), 0.0);
    EXPECT_EQ(fan->EvaluateFormula("?NAME?"), -1.0);             // the base's text variables read "-1"
}

TEST_F(SectionFormulaTest, LengthInProductionModeIsTheStoredOne)
{
    CBaseSect* fan = Fan();
    fan->SetLength(1200.0);
    m_unit.m_bProduction = true;
    EXPECT_EQ(fan->EvaluateFormula("@LEN@"), 0.0);
}

TEST_F(SectionFormulaTest, UnclosedMarkIsShownAndNothingEvaluated)
{
    CBaseSect* fan = Fan();
    EXPECT_FALSE(fan->EvaluateFormula("@SECT*2").has_value());
    ASSERT_EQ(m_sink.errors.size(), 1);
    EXPECT_TRUE(m_sink.errors.first().contains("Error evaluating variable in formula"));
    EXPECT_FALSE(fan->EvaluateFormula("?NAME+1").has_value());
}

TEST_F(SectionFormulaTest, UnansweredNamesAndParserErrorsGiveNoValue)
{
    CBaseSect* fan = Fan();
    EXPECT_FALSE(fan->EvaluateFormula("@NOSUCHNAME@+1").has_value());
    EXPECT_FALSE(fan->EvaluateFormula("1/0").has_value());        // the parser would give 1
    EXPECT_FALSE(fan->EvaluateFormula("2+)").has_value());
    EXPECT_TRUE(m_sink.errors.isEmpty());                         // logged, not shown
}

TEST_F(SectionFormulaTest, NeighboursAreWalkedOnTheSameDeck)
{
    // lower: carbon filter, fan; upper: a coil between them in unit order.
    CBaseSect* filter = m_unit.AddSection(9, -1);
    m_unit.AddSection(3, -1)->SetOnTop(true);
    CBaseSect* fan = Fan();
    CBaseSect* coil = m_unit.GetSectionAt(1);
    EXPECT_EQ(filter->EvaluateFormula("ISPEZ(1)"), 0.0);   // the fan: no inspection door
    EXPECT_EQ(filter->EvaluateFormula("ISPEZ(2)"), -1.0);  // nothing further on the lower deck
    EXPECT_EQ(fan->EvaluateFormula("ISPEZ(-1)"), 1.0);     // the carbon filter takes a door
    EXPECT_EQ(coil->EvaluateFormula("ISPEZ(1)"), -1.0);    // alone on the upper deck
    EXPECT_EQ(fan->EvaluateFormula("TIPOSECT(-1)"), 9.0);
}

// ISOMEGA asks the next section whether it brings a divider at its start, and that section
// evaluates its division row's position and condition on the same parser (and asks the first
// whether it brings one at its end, evaluating them again): the asking formula goes on where it
// stood, with its own section and its own errors.
TEST_F(SectionFormulaTest, AFormulaAskingANeighboursDividerGoesOnAfterTheNeighboursFormulas)
{
    constexpr int kCarbonFilter = 9;
    CBaseSect* asking = m_unit.AddSection(kCarbonFilter, -1);
    CBaseSect* next = m_unit.AddSection(kCarbonFilter, -1);
    asking->SetLength(800.0);
    next->SetLength(600.0);
    const std::vector<PanelDivisionRow> catalogueRows = CCatalogue::Instance().InfoDivisioni().Rows();
    PanelDivisionRow row;
    row.IDSEZIONE = kCarbonFilter;
    row.FACCIA = -1;                          // the door side
    row.POSIZIONE = "=-1+0*@LEN@";            // at the section's start
    row.CONDIZIONE = "@LEN@>0";
    CCatalogue::Instance().InfoDivisioni().Assign({row});
    ASSERT_EQ(next->HasPanelDivision(1), 1) << asking->GetStoredLength();
    // ISOMEGA(1) = 1: 1 × 100 + the asking section's 800 mm = 900.
    EXPECT_EQ(asking->EvaluateFormula("ISOMEGA(1)*100+@LEN@"), 900.0);
    EXPECT_EQ(asking->EvaluateFormula("ISOMEGA(1)*100+ISOMEGA(1)+@LEN@"), 901.0);
    // An error of the asking formula after the neighbour's evaluation is the asking one's.
    EXPECT_FALSE(asking->EvaluateFormula("ISOMEGA(1)+1/0").has_value());
    EXPECT_EQ(asking->EvaluateFormula("ISOMEGA(1)+1"), 2.0);
    CCatalogue::Instance().InfoDivisioni().Assign(catalogueRows);
}

TEST_F(SectionFormulaTest, DevelopedSizesOfAFlangedPanel)
{
    // Hand calculation: allowance 1.5 / 2 = 0.75 per bend, two bends per side:
    // base 500 + 20 + 20 - 2 × 0.75 = 538.5, height 300 + 20 + 20 - 2 × 0.75 = 338.5,
    // two pieces: 2 × 538.5 × 338.5 / 10^6 = 0.3645645 m².
    CBaseSect* fan = Fan();
    fan->SheetMetalParts().assign(1, Sheet(FlangedPanel("2"), 1.5));   // in place of its catalogue parts
    const auto total = fan->EvaluatePriceFormula();
    ASSERT_TRUE(total.has_value());
    const CQuotaLamiera& part = fan->SheetMetalParts()[0];
    EXPECT_DOUBLE_EQ(part.Dim1, 538.5);
    EXPECT_DOUBLE_EQ(part.Dim2, 338.5);
    EXPECT_NEAR(part.Area, 0.3645645, 1e-9);
    EXPECT_NEAR(*total, 0.3645645, 1e-9);
    EXPECT_EQ(fan->EvaluateFormula("@BASELAM@"), 538.5);
    EXPECT_EQ(fan->EvaluateFormula("@PERLAM@"), 2 * (538.5 + 338.5));
}

TEST_F(SectionFormulaTest, APartLeftWithoutSizeHasNoSheet)
{
    // A section shorter than its part's formula allows (500 - 600 mm): no sheet, not a negative one.
    CBaseSect* fan = Fan();
    QStringList f = FlangedPanel("1");
    f[0] = "500-600";
    fan->SheetMetalParts() = {Sheet(f, 1.5), Sheet(FlangedPanel("1"), 1.5)};
    const auto total = fan->EvaluatePriceFormula();
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(fan->SheetMetalParts()[0].Area, 0.0);
    EXPECT_NEAR(*total, 538.5 * 338.5 / 1e6, 1e-9);
}

TEST_F(SectionFormulaTest, BendAllowanceByThickness)
{
    // Half the thickness, one less above 1.5 mm; -1 stands for 1.5.
    CBaseSect* fan = Fan();
    for (const auto& [thickness, allowance] : {std::pair{1.5, 0.75}, {-1.0, 0.75}, {1.0, 0.5}, {2.0, 0.0}, {3.0, 0.5}}) {
        fan->SheetMetalParts().assign(1, Sheet(FlangedPanel("1"), thickness));
        ASSERT_TRUE(fan->EvaluatePriceFormula().has_value());
        EXPECT_EQ(fan->EvaluateFormula("@PIEGA@"), allowance) << thickness;
    }
}

TEST_F(SectionFormulaTest, BoughtPartsCountPiecesAndConditionsSkipParts)
{
    CBaseSect* fan = Fan();
    CQuotaLamiera skipped = Sheet(FlangedPanel("4"), 1.5);
    skipped.Testo4 = "@SECT@=20";                      // false on a fan
    CQuotaLamiera bought = Sheet(FlangedPanel("3"), 1.5, 1);
    fan->SheetMetalParts() = {skipped, bought, Sheet(FlangedPanel("@PG@*4"), 1.5)};
    const auto total = fan->EvaluatePriceFormula();
    ASSERT_TRUE(total.has_value());
    EXPECT_EQ(fan->SheetMetalParts()[0].Valori4[14], 0.0);
    EXPECT_EQ(fan->SheetMetalParts()[0].Area, 0.0);
    EXPECT_EQ(fan->SheetMetalParts()[1].Area, 3.0);   // pieces, not an area
    // The third: @PG@ is the allowance 0.75, so 3 pieces.
    EXPECT_NEAR(*total, 3 * 538.5 * 338.5 / 1e6, 1e-9);
}

TEST_F(SectionFormulaTest, SheetFormulaWithoutItsPartnerStopsTheTotal)
{
    CBaseSect* fan = Fan();
    QStringList f = FlangedPanel("1");
    f[0] = "500+@PG";
    fan->SheetMetalParts() = {Sheet(f, 1.5)};
    EXPECT_FALSE(fan->EvaluatePriceFormula().has_value());
    EXPECT_EQ(m_sink.errors.size(), 1);
}
