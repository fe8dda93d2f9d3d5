// Carpentry rows of a section's sheet metal: one row per material and thickness, aluminium at
// 2.0 mm, component rows, scrap, the invalid price where a row cannot be priced; the weight of
// the sheets.
#include "PricingTestSection.h"
#include "SectionArchiveFixture.h"

#include "platform/NumberUtil.h"
#include "sections/core/CarpentrySheetBuilder.h"
#include <ostream>

namespace {

CQuotaLamiera Sheet(const QString& material, double thickness, double area, double weight, int partClass = 2)
{
    CQuotaLamiera part;
    part.TipoParte = partClass;
    part.MaterialeTesto = material;
    part.Spessore = thickness;
    part.Area = area;
    part.Peso = weight;
    part.Valori4.assign(21, 0.0);
    part.Valori4[14] = 1;
    return part;
}

// A unit that prices sheet at 2.00 per m² and mm of thickness and each sheet at 9.00.
SectionUnitValues PricedUnit()
{
    SectionUnitValues unit;
    unit.defaultMaterial = 1;
    unit.secondMaterial = 3;
    unit.sheetMetalCost = [](double area, int, double thickness) { return DoubleToCurrency(2.0 * area * thickness); };
    unit.sheetPrice = [](double, int) { return Currency(9, 0); };
    unit.sheetCode = [](double thickness, int material) { return QStringLiteral("S%1-%2").arg(material).arg(thickness); };
    return unit;
}

struct RowTextCase
{
    int material;
    double thickness;
    const char* text;
};

void PrintTo(const RowTextCase& c, std::ostream* os) { *os << c.material << " " << c.thickness << " " << (c.text ? c.text : "null"); }

class CarpentryRowTextTest : public ::testing::TestWithParam<RowTextCase>
{
};

class CarpentrySheetTest : public SectionArchiveFixture
{
protected:
    void SetUp() override
    {
        SectionArchiveFixture::SetUp();
        m_section = std::make_unique<PricingTestSection>(&m_unit, 9);
        m_section->SetUnitValues(PricedUnit());
    }
    std::unique_ptr<PricingTestSection> m_section;
};

} // namespace

TEST_P(CarpentryRowTextTest, NamesMaterialAndThicknessInTenths)
{
    EXPECT_EQ(CarpentrySheetBuilder::MaterialRowText(GetParam().material, GetParam().thickness),
              QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Materials, CarpentryRowTextTest,
                         ::testing::Values(RowTextCase{1, 1.5, "CARPENTERIA LAM ZN    15/10"},
                                           RowTextCase{2, 2.0, "CARPENTERIA LAM AL    20/10"},
                                           RowTextCase{4, 1.2, "CARPENTERIA LAM IX    12/10"},
                                           RowTextCase{5, 0.8, "CARPENTERIA LAM PR     8/10"},
                                           RowTextCase{8, 1.25, "CARPENTERIA LAM MA    12/10"},
                                           RowTextCase{10, 1.0, "CARPENTERIA LAM PL    10/10"},
                                           RowTextCase{7, 1.5, "CARPENTERIA LAM     15/10"}));

TEST_F(CarpentrySheetTest, SheetsOfOneMaterialAndThicknessShareARow)
{
    m_section->SheetMetalParts() = {Sheet("1", -1.0, 1.0, 10.0), Sheet("1", 1.5, 2.0, 20.0)};
    const Currency total = m_section->BuildCarpentrySheets(-1);
    // hand calculation: 2.00 × 1.0 × 1.5 + 2.00 × 2.0 × 1.5 = 9.00
    EXPECT_EQ(total, Currency(9, 0));
    ASSERT_EQ(m_section->BomRows().size(), 1u);
    const elemdistbase& row = m_section->BomRows()[0];
    EXPECT_EQ(row.Descr, QStringLiteral("CARPENTERIA LAM ZN    15/10"));
    EXPECT_DOUBLE_EQ(row.Qta, 30.0);
    EXPECT_EQ(row.Prezzo, Currency(9, 0));
    EXPECT_EQ(row.CodArt, QStringLiteral("S1-1.5"));
    EXPECT_EQ(row.TestoAgg, QStringLiteral("LAMDB"));
}

TEST_F(CarpentrySheetTest, AluminiumIsAlwaysTwoMillimetres)
{
    m_section->SheetMetalParts() = {Sheet("2", 1.2, 1.0, 5.0)};
    EXPECT_EQ(m_section->BuildCarpentrySheets(-1), Currency(4, 0));   // 2.00 × 1.0 × 2.0
    EXPECT_EQ(m_section->BomRows()[0].Descr, QStringLiteral("CARPENTERIA LAM AL    20/10"));
}

TEST_F(CarpentrySheetTest, DefaultAndSecondMaterialAndScrap)
{
    CQuotaLamiera scrapped = Sheet("-2", 1.0, 1.0, 10.0);
    scrapped.Sfrido = 10.0;
    m_section->SheetMetalParts() = {Sheet("-1", 1.0, 1.0, 10.0), scrapped};
    m_section->BuildCarpentrySheets(4);
    ASSERT_EQ(m_section->BomRows().size(), 2u);
    EXPECT_EQ(m_section->BomRows()[0].CodArt, QStringLiteral("S4-1"));   // the caller's material
    EXPECT_EQ(m_section->BomRows()[1].CodArt, QStringLiteral("S3-1"));   // the unit's second
    EXPECT_DOUBLE_EQ(m_section->BomRows()[1].Qta, 11.0);                 // 10 kg + 10 %
    EXPECT_EQ(m_section->SheetMetalParts()[1].Prezzo, Currency(2, 2000)); // 2.00 × 1.1 m²
}

TEST_F(CarpentrySheetTest, PartsWithoutAreaAreSkippedUnlessTheyAreOtherParts)
{
    CQuotaLamiera extra = Sheet("1", 1.0, 0.0, 0.0, 0);
    extra.PrezzoUnitario = 3.0;
    m_section->SheetMetalParts() = {Sheet("1", 1.0, 0.0, 10.0), extra};
    EXPECT_EQ(m_section->BuildCarpentrySheets(-1), Currency(3, 0));
    EXPECT_EQ(m_section->BomRows().size(), 1u);
}

TEST_F(CarpentrySheetTest, AComponentRowIsPricedPerWholePiece)
{
    CQuotaLamiera component = Sheet("1", 1.0, 1.0, 4.0, 3);
    component.CodicePrezzo = QStringLiteral("LAMPIEGA");
    component.Valori4[14] = 4;
    m_section->SheetMetalParts() = {component};
    EXPECT_EQ(m_section->BuildCarpentrySheets(-1), Currency(2, 0));
    const elemdistbase& row = m_section->BomRows()[0];
    EXPECT_EQ(row.Descr, QStringLiteral("LAMPIEGA"));
    EXPECT_EQ(row.Prezzo, Currency(0, 5000));   // 2.00 / 4 pieces
    EXPECT_DOUBLE_EQ(row.Qta, 4.0);
    EXPECT_EQ(row.UM, QStringLiteral("N"));
}

TEST_F(CarpentrySheetTest, AComponentRowWithoutAWholePieceMakesThePriceInvalid)
{
    CQuotaLamiera component = Sheet("1", 1.0, 1.0, 4.0, 3);
    component.CodicePrezzo = QStringLiteral("LAMPIEGA");
    component.Valori4[14] = 0.5;
    m_section->SheetMetalParts() = {component};
    EXPECT_EQ(m_section->BuildCarpentrySheets(-1), Currency::Invalid());
    EXPECT_TRUE(m_section->BomRows()[0].Prezzo.IsInvalidPrice());
    EXPECT_TRUE(m_section->GetPriceError().contains(QStringLiteral("LAMPIEGA")));
}

TEST_F(CarpentrySheetTest, NoUnitOrNoSheetPriceIsTheInvalidPrice)
{
    PricingTestSection alone(nullptr, 9);
    alone.SheetMetalParts() = {Sheet("1", 1.0, 1.0, 4.0)};
    EXPECT_EQ(alone.BuildCarpentrySheets(-1), Currency::Invalid());
    PricingTestSection unpriced(&m_unit, 9);
    unpriced.SheetMetalParts() = {Sheet("1", 1.0, 1.0, 4.0)};
    EXPECT_EQ(unpriced.BuildCarpentrySheets(-1), Currency::Invalid());
    EXPECT_TRUE(unpriced.BomRows().empty());
}

TEST_F(CarpentrySheetTest, NoPartsCostNothing)
{
    EXPECT_EQ(m_section->BuildCarpentrySheets(-1), Currency());
    EXPECT_TRUE(m_section->BomRows().empty());
}

struct WeightCase
{
    const char* material;
    double thickness;
    double area;
    double kg;
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << (c.material ? c.material : "null") << " " << c.thickness << " " << c.area << " " << c.kg; }

class SheetWeightTest : public SectionArchiveFixture, public ::testing::WithParamInterface<WeightCase>
{
};

TEST_P(SheetWeightTest, AreaTimesThicknessTimesDensity)
{
    PricingTestSection s(&m_unit, 9);
    s.SheetMetalParts() = {Sheet(GetParam().material, GetParam().thickness, GetParam().area, 0.0)};
    EXPECT_NEAR(s.CalcSheetMetalWeight().value_or(-1.0), GetParam().kg, 1e-9);
}

// hand calculations, densities in kg/dm³ (aluminium 2.7, steel 7.85)
INSTANTIATE_TEST_SUITE_P(Materials, SheetWeightTest,
                         ::testing::Values(WeightCase{"2", -1.0, 1.0, 4.05},     // 1.0 × 1.5 × 2.7
                                           WeightCase{"8", 1.0, 2.0, 17.06},     // 2.0 × 1.0 × 8.53
                                           WeightCase{"1", 2.0, 0.5, 7.85},      // 0.5 × 2.0 × 7.85
                                           WeightCase{"0", 2.0, 0.5, 0.0}));     // no material: no weight

TEST_F(SectionArchiveFixture, SheetWeightIsZeroBeforeTheCatalogueIsLoaded)
{
    PricingTestSection s(&m_unit, 9);
    s.SetCatalogLoaded(false);
    s.SheetMetalParts() = {Sheet("2", -1.0, 1.0, 0.0)};
    EXPECT_DOUBLE_EQ(s.CalcSheetMetalWeight().value_or(-1.0), 0.0);
}
