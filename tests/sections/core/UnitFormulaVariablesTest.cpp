// The unit variables of the catalogue formulas: a section asks its unit for every name it does
// not answer itself (keys, machine size, part dimensions, profile sizes, execution and material
// codes); names of the panelisation stay without a value until the unit is panelised.
#include "SectionArchiveFixture.h"

#include <algorithm>

namespace {

struct UnitVariableCase
{
    const char* name;
    double expected;
};

void PrintTo(const UnitVariableCase& c, std::ostream* os) { *os << c.name; }

// A demo size-5 unit (DEMO 05: outer 740 x 510 mm, inner face 620 x 390 mm) of Serie 2, saved
// as row 7 of offer 42, with its execution, connection side and material codes.
void ChooseSize(COffer& unit)
{
    unit.SetHeaderKey(42);
    COfferteRigheRowAccessor r = unit.Row();
    r.IDOfferRighe = 7;
    r.IDMacchina = 5;
    r.NumeroMacchina = 5;
    r.BASE = 740.0;
    r.ALTEZZA = 510.0;
    r.base1 = 620;
    r.alt1 = 390;
    r.Serie = 2;
    r.Portata = 3000;
    r.ESECUZIONE = 1;
    r.latoattacchi = 2;
    r.MatEsterno = 5;
    r.MatInterno = 1;
    r.matBacinella = 3;
    r.verticale = 0;
    unit.ApplyRowEdit(r);
    unit.SetRowKey(7);
}

class UnitFormulaVariablesTest : public SectionArchiveFixture, public ::testing::WithParamInterface<UnitVariableCase>
{
protected:
    void SetUp() override
    {
        SectionArchiveFixture::SetUp();
        ChooseSize(m_unit);
    }
};

} // namespace

TEST_P(UnitFormulaVariablesTest, TheUnitAnswersItsNames)
{
    const UnitVariableCase& c = GetParam();
    CBaseSect* fan = m_unit.AddSection(21, -1);
    ASSERT_NE(fan, nullptr);
    const auto value = fan->EvaluateFormula(QStringLiteral("@%1@").arg(QLatin1String(c.name)));
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, c.expected);
}

// Profile width 50 and corner 30 mm are the Serie 2 casing's; 1.5 mm panel sheet, 45 mm pan.
INSTANTIATE_TEST_SUITE_P(DemoSize5, UnitFormulaVariablesTest, ::testing::Values(
    UnitVariableCase{"IDOFFER", 42}, UnitVariableCase{"IDRIGA", 7}, UnitVariableCase{"IDMAC", 5},
    UnitVariableCase{"PROF", 50}, UnitVariableCase{"OMEGA", 30}, UnitVariableCase{"BASE", 740},
    UnitVariableCase{"ALT", 510}, UnitVariableCase{"BASE1", 620}, UnitVariableCase{"ALT1", 390},
    UnitVariableCase{"TIPOESEC", 1}, UnitVariableCase{"POSATT", 2}, UnitVariableCase{"MATCARP", 5},
    UnitVariableCase{"MATINT", 1}, UnitVariableCase{"MATBAC", 3}, UnitVariableCase{"ISVERT", 0},
    UnitVariableCase{"SPESPAN", 1.5}, UnitVariableCase{"ALTBAC", 45}, UnitVariableCase{"idoffer", 42}));

TEST_F(SectionArchiveFixture, InnerSizesAreThoseOfTheUnitsGeometry)
{
    ChooseSize(m_unit);
    CBaseSect* fan = m_unit.AddSection(21, -1);
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->EvaluateFormula("@BASEOMEGA@"), m_unit.GetGeometry().GetInnerWidth(1));
    EXPECT_EQ(fan->EvaluateFormula("@ALTOMEGA@"), m_unit.GetGeometry().GetInnerHeight(1));
}

TEST_F(SectionArchiveFixture, AStackedUnitAndAnUnsetDrainPanMaterial)
{
    ChooseSize(m_unit);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.matBacinella.reset(); });
    CBaseSect* fan = m_unit.AddSection(21, -1);
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->EvaluateFormula("@ISVERT@"), 1.0);
    EXPECT_FALSE(fan->EvaluateFormula("@MATBAC@").has_value());
}

TEST_F(SectionArchiveFixture, PanelisationNamesHaveNoValueYet)
{
    ChooseSize(m_unit);
    CBaseSect* fan = m_unit.AddSection(21, -1);
    ASSERT_NE(fan, nullptr);
    for (const char* name : {"NPANNELLI", "NTOTPANNELLI", "LPANN", "LENBAC", "NOSUCHNAME"})
        EXPECT_FALSE(fan->EvaluateFormula(QStringLiteral("@%1@+1").arg(QLatin1String(name))).has_value()) << name;
}

TEST_F(SectionArchiveFixture, AFormulaPricedAccessoryPricesFromTheUnitsSize)
{
    ChooseSize(m_unit);
    CBaseSect* box = m_unit.AddSection(6, -1);
    ASSERT_NE(box, nullptr);
    // Accessory 22, value 53: "=@BASE@*@ALT@/1000000*85", 85 per m² of the part's face.
    ASSERT_EQ(box->SetAccessoryValue(22, 53), 0);
    const Currency price = box->CalcPrice();
    ASSERT_FALSE(price.IsInvalidPrice()) << box->GetPriceError().toStdString();
    // hand calculation: 740 mm × 510 mm = 0.3774 m²; × 85 = 32.079, cut to whole cents 32.07
    const auto item = std::find_if(box->ExtraPriceItems().begin(), box->ExtraPriceItems().end(),
                                   [](const priceInfo& i) { return i.Prezzo == Currency(32, 700); });
    EXPECT_NE(item, box->ExtraPriceItems().end());
}

TEST_F(SectionArchiveFixture, ModuleNamesAnswerFromTheSectionsPlaceInItsModule)
{
    ChooseSize(m_unit);
    CBaseSect* fan = m_unit.AddSection(21, -1);
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->EvaluateFormula("@ISUNICA@"), 1.0);   // the only section is a module on its own
    m_unit.AddSection(10, -1);
    CBaseSect* last = m_unit.AddSection(16, -1);
    ASSERT_NE(last, nullptr);
    // The last section ends its module; two places back stands a plug fan: the flange is the
    // series clearance, 20 mm for Serie 2.
    EXPECT_EQ(last->EvaluateFormula("@ALETTAULTIMA@"), 20.0);
    ASSERT_EQ(fan->SetAccessoryValue(51, 146), 0);
    EXPECT_EQ(last->EvaluateFormula("@ALETTAULTIMA@"), 0.0);
}
