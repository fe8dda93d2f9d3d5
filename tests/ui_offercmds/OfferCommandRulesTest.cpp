// When the offer and mode commands are enabled, as a table of unit states.
#include "app/OfferCommandRules.h"

#include "offer/COffer.h"
#include "ui/OvuMessages.h"
#include "support/GivenPrice.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct RuleCase
{
    const char* name;
    int command;
    bool expected;
    bool priced = false;
    bool glossary = false;
    bool production = false;
    bool templ = false;
    bool newOffer = true;
    int idOffer = -1;
    int units = 0;
    int views = 0;
    int supplyFlow = 0;
    int returnFlow = 0;
    int posRipresa = -1;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.command << " " << c.expected << " " << c.priced; }

class OfferCommandRulesTest : public ::testing::TestWithParam<RuleCase>
{
};

} // namespace

TEST_P(OfferCommandRulesTest, EnablesAsTheUnitStateSays)
{
    const RuleCase& c = GetParam();
    COffer unit;
    if (c.priced)
        GivePrice(unit);
    if (c.glossary)
        unit.m_aGlossaryRows.resize(1);
    unit.m_bProduction = c.production;
    unit.m_bTemplateMode = c.templ;
    unit.m_bNewOffer = c.newOffer;
    unit.SetHeaderKey(c.idOffer);
    unit.m_unitRows.resize(static_cast<size_t>(c.units));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = c.supplyFlow; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = c.returnFlow; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = c.posRipresa; });
    EXPECT_EQ(OfferCommandRules::Enabled(c.command, unit, OfferCommandState{c.views}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, OfferCommandRulesTest,
    ::testing::Values(
        RuleCase{"SaveWithoutPriceOrGlossary", ID_FILE_SAVE, true},
        RuleCase{"SavePriced", ID_FILE_SAVE, true, true},
        RuleCase{"SaveGlossaryOnly", ID_FILE_SAVE, true, false, true},
        RuleCase{"SaveWhileEditingProduction", ID_FILE_SAVE, false, true, false, true},
        RuleCase{"SaveAsTemplateOutsideTemplates", ID_SAVE_AS_TEMPLATE, false, true},
        RuleCase{"SaveAsTemplateInTemplates", ID_SAVE_AS_TEMPLATE, true, false, false, false, true},
        RuleCase{"EmptyTemplateKeepingOffer", ID_RESET_UNIT_KEEP_ID, true, false, false, false, true},
        RuleCase{"DeleteWithoutUnits", ID_DELETE_MACHINE, false},
        RuleCase{"DeleteOneUnit", ID_DELETE_MACHINE, true, false, false, false, false, false, 4, 1},
        RuleCase{"NewUnitUnsavedOffer", ID_START_WIZARD, false},
        RuleCase{"NewUnitSavedOffer", ID_START_WIZARD, true, false, false, false, false, false, 4, 1},
        RuleCase{"NewUnitTemplate", ID_START_WIZARD, false, false, false, false, true, false, 4, 1},
        RuleCase{"WholeOfferOneUnit", ID_PRINT_COMPLETE_OFFER, false, true, false, false, false, false, 4, 1},
        RuleCase{"WholeOfferTwoUnits", ID_PRINT_COMPLETE_OFFER, true, true, false, false, false, false, 4, 2},
        RuleCase{"WholeOfferPreviewNewOffer", ID_PRINT_COMPLETE_OFFER2, false, true, false, false, false, true, 4, 2},
        RuleCase{"PriceDetailNoSections", ID_RECALC_PRICE_DETAIL, false},
        RuleCase{"SizeWithoutViews", ID_SELECT_SIZE, false},
        RuleCase{"SizeWithAView", ID_SELECT_SIZE, true, false, false, false, false, true, -1, 0, 1},
        RuleCase{"SizeTemplate", ID_SELECT_SIZE, false, false, false, false, true, true, -1, 0, 1},
        RuleCase{"TreatmentNoFlow", ID_SELECT_SIZE_TREATMENT, false},
        RuleCase{"TreatmentSupplyFlow", ID_SELECT_SIZE_TREATMENT, true, false, false, false, false, true, -1, 0, 0, 3000},
        RuleCase{"TreatmentReturnWithoutFlow", ID_SELECT_SIZE_TREATMENT, false, false, false, false, false, true, -1, 0, 0,
                 3000, 0, 2},
        RuleCase{"TreatmentBothFlows", ID_SELECT_SIZE_TREATMENT, true, false, false, false, false, true, -1, 0, 0, 3000,
                 2500, 2},
        RuleCase{"ProductionUnpriced", ID_TOGGLE_PRODUCTION_MODE, false},
        RuleCase{"ProductionPricedNoSections", ID_TOGGLE_PRODUCTION_MODE, true, true},
        RuleCase{"ProductionPanelShown", ID_TOGGLE_PRODUCTION_MODE, true, false, false, true},
        RuleCase{"ProductionDrawingOutsidePanel", ID_PRODUCTION_32848, false, true},
        RuleCase{"ProductionDrawingInPanel", ID_PRODUCTION_32848, true, false, false, true},
        RuleCase{"DrawingExportOutsidePanel", ID_PRODUCTION_32886, false, true},
        RuleCase{"DrawingExportInPanel", ID_PRODUCTION_32886, true, false, false, true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(OfferCommandRulesOther, CommandWithoutRuleHasNoAnswer)
{
    COffer unit;
    EXPECT_FALSE(OfferCommandRules::Enabled(ID_FILE_NEW, unit, {}).has_value());
}
