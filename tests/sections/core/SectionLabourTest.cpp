// Labour of a section: the labour-time rows with their conditions, the accessories' minutes,
// and the sheet-metal labour from the component times at the labour price.
#include "PricingTestSection.h"
#include "SectionArchiveFixture.h"

namespace {

// The default class 3 is the one that earns labour from component times; a test passes 2 to get a
// part that earns none.
CQuotaLamiera ComponentPart(const QString& code, int pieces, int partClass = 3)
{
    CQuotaLamiera part;
    part.TipoParte = partClass;
    part.CodicePrezzo = code;
    // The values must exist before the piece count is written, since index 14 of an empty list
    // would be out of range. All the others stay zero.
    part.Valori4.assign(21, 0.0);
    part.Valori4[14] = pieces;
    return part;
}

class SectionLabourTest : public SectionArchiveFixture
{
protected:
    void SetLabourPrice(int price)
    {
        // Changes only the database; sections see the new price after the reload below, so leaving
        // that out would test the old one.
        ASSERT_TRUE(m_archive.Databases().m_dbPrezzi.ExecuteSQL(
            QStringLiteral("UPDATE PREZZI SET PREZZO = ? WHERE CODINTERNO = 'MDP'"), {price}));
        QStringList problems;
        ASSERT_TRUE(m_archive.ReloadCatalogue(problems)) << problems.join("; ").toStdString();
    }
};

} // namespace

TEST_F(SectionLabourTest, SheetMetalLabourOfFourPiecesAndTheMatchingRow)
{
    // demo component time LAMPIEGA: ESPR 2.5 min per piece, COND 1, MOLT 1, COSTOORA 30
    SetLabourPrice(30);
    // The labour price set above equals the component's COSTOORA, so the two cancel and the hours
    // show the minutes alone.
    PricingTestSection s(&m_unit, 9);
    s.SheetMetalParts() = {ComponentPart(QStringLiteral("LAMPIEGA"), 4)};
    // Both rows carry the same code, pieces and price, so only their order can decide which one
    // receives the labour.
    s.AddBomRow(QStringLiteral("first"), Currency(5, 0), QStringLiteral("LAMPIEGA"), QString(), 4, 0);
    s.AddBomRow(QStringLiteral("second"), Currency(5, 0), QStringLiteral("LAMPIEGA"), QString(), 4, 0);
    const auto hours = s.GetArticlePrice(true);
    ASSERT_TRUE(hours.has_value());
    // hand calculation: 4 × 2.5 = 10 min; 1 × 10 × 30 / 30 = 10; 10 / 60 h
    EXPECT_DOUBLE_EQ(*hours, 10.0 / 60.0);
    // Two matching rows still give one time entry, because there is one sheet-metal part.
    ASSERT_EQ(s.SheetMetalTimes().size(), 1u);
    EXPECT_DOUBLE_EQ(s.SheetMetalTimes()[0].Minuti, 10.0);
    EXPECT_EQ(s.SheetMetalTimes()[0].IDCC, 1);
    // 30 × 10 / 60 / 4 = 1.25 on the first matching row only
    EXPECT_EQ(s.BomRows()[0].Prezzo, Currency(6, 2500));
    // Still 5, while the first row has become 5 + 1.25 = 6.25; adding to both would charge the
    // same labour twice.
    EXPECT_EQ(s.BomRows()[1].Prezzo, Currency(5, 0));
}

TEST_F(SectionLabourTest, PartsWithoutPiecesOrOfAnotherClassHaveNoLabour)
{
    PricingTestSection s(&m_unit, 9);
    // Each part fails one condition only: the first has the right class but no pieces, the second
    // has four pieces but class 2.
    s.SheetMetalParts() = {ComponentPart(QStringLiteral("LAMPIEGA"), 0), ComponentPart(QStringLiteral("LAMPIEGA"), 4, 2)};
    const auto hours = s.GetArticlePrice(true);
    // Having nothing to count is a result of 0 hours; an absent value is kept for formula errors.
    ASSERT_TRUE(hours.has_value());
    EXPECT_DOUBLE_EQ(*hours, 0.0);
    EXPECT_TRUE(s.SheetMetalTimes().empty());
}

TEST_F(SectionLabourTest, LabourRowsCountOnlyWhenTheirConditionHolds)
{
    PricingTestSection s(&m_unit, 9);
    // Its condition stays empty, which counts as fulfilled.
    tempi counted;
    counted.Espressione = QStringLiteral("30");
    tempi skipped;
    skipped.Espressione = QStringLiteral("45");
    skipped.Condizione = QStringLiteral("0");
    tempi conditioned;
    conditioned.Espressione = QStringLiteral("12");
    conditioned.Condizione = QStringLiteral("2>1");
    s.LabourTimes() = {counted, skipped, conditioned};
    // The sum below shows that this choice brings no minutes: 30 + 12 = 42 come from the labour
    // rows alone.
    s.ChooseAccessory(900, QStringLiteral("-1"));
    const auto hours = s.SumAccessoryTotals();
    ASSERT_TRUE(hours.has_value());
    EXPECT_DOUBLE_EQ(*hours, 42.0 / 60.0);
    // The row left out is recorded with 0 minutes, not with the 45 of its expression.
    EXPECT_DOUBLE_EQ(s.LabourTimes()[1].Minuti, 0.0);
    EXPECT_DOUBLE_EQ(s.GetLabourMinutes(), 42.0);
}

TEST_F(SectionLabourTest, AFormulaErrorGivesNoLabourInsteadOfAWrongOne)
{
    PricingTestSection s(&m_unit, 9);
    tempi broken;
    // A division by zero makes the whole sum fail, and the error text quotes the formula so that
    // the row can be found.
    broken.Espressione = QStringLiteral("5/0");
    s.LabourTimes() = {broken};
    EXPECT_FALSE(s.SumAccessoryTotals().has_value());
    EXPECT_TRUE(s.GetPriceError().contains(QStringLiteral("5/0")));
}

TEST_F(SectionLabourTest, ASectionThatIsNotValidKeepsItsRowsAndCountsNothing)
{
    PricingTestSection s(&m_unit, 9);
    tempi row;
    row.Espressione = QStringLiteral("30");
    // A marker value: it differs both from 0 and from the 30 of the expression, so any
    // recalculation or reset would show.
    row.Minuti = 7.0;
    s.LabourTimes() = {row};
    s.SetCatalogLoaded(false);
    // The fallback of -1 tells a real total of 0 from an absent one.
    EXPECT_DOUBLE_EQ(s.SumAccessoryTotals().value_or(-1.0), 0.0);
    EXPECT_DOUBLE_EQ(s.LabourTimes()[0].Minuti, 7.0);
}

TEST_F(SectionLabourTest, LabourTimesAreTheKindsCatalogueRowsInOrder)
{
    PricingTestSection s(&m_unit, 1);
    s.LoadLabourTimes();
    // demo [TEMPI MANODOPERA] rows of kind 1: ORDINE 1 and 3
    ASSERT_EQ(s.LabourTimes().size(), 2u);
    // Loading keeps the formula as text; @LEN@ is filled in only when the row is evaluated.
    EXPECT_EQ(s.LabourTimes()[0].Espressione, QStringLiteral("40+@LEN@/50"));
    EXPECT_EQ(s.LabourTimes()[0].Condizione, QStringLiteral("1"));
    EXPECT_EQ(s.LabourTimes()[1].Espressione, QStringLiteral("20"));
    EXPECT_EQ(s.LabourTimes()[1].IDCC, 3);
    EXPECT_EQ(s.LabourTimes()[1].IDSezione, 1);
    // Null texts must arrive as empty strings, and the row itself is kept, not dropped.
    PricingTestSection plenum(&m_unit, 16);   // its second row has null texts
    plenum.LoadLabourTimes();
    ASSERT_EQ(plenum.LabourTimes().size(), 2u);
    EXPECT_FALSE(plenum.LabourTimes()[0].Espressione.isEmpty());
    EXPECT_TRUE(plenum.LabourTimes()[1].Espressione.isEmpty());
    EXPECT_TRUE(plenum.LabourTimes()[1].Condizione.isEmpty());
    // A kind with no catalogue rows ends up with an empty list.
    PricingTestSection unknown(&m_unit, 99);
    unknown.LoadLabourTimes();
    EXPECT_TRUE(unknown.LabourTimes().empty());
}
