// The three dampers of a heat-recovery section on a fresh demo archive (DEMO 10, 5000 m³/h with
// 4000 m³/h of return air): what a choice in their grids does, their option prices (joint by the
// metre of damper perimeter, rain louvre from the damper grid, bird screen by the m² of face,
// manual control by the face), their quotation rows and descriptions, and their choices saved
// and reopened with the section.
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/NumberUtil.h"
#include "pricing/CostDetailGrid.h"
#include "sections/core/CarpentrySheetBuilder.h"
#include "pricing/UnitPartPrices.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/coils/CoilProductData.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryDamperItems.h"
#include "sections/recovery/RecoveryDamperRules.h"
#include "sections/recovery/RecoveryFilterBanks.h"
#include "sections/recovery/RecoveryPriceSlots.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"
#include "support/SelectedRecoveries.h"
#include "sections/core/SectionPictureNames.h"
#include "ui/UnitDrawingSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

namespace Codes = RecoveryDamperCodes;

// One band case: a damper face in m² and the list code it must give. The code is a plain C string,
// so the table needs no Qt object while the tests are being registered.
struct ControlCase
{
    double area;
    const char* code;
};

// No SetUp and no archive: ManualControlCode is static and needs nothing but the area, so these
// cases run without a unit or a catalogue.
class ManualControlCodeTest : public ::testing::TestWithParam<ControlCase> {};

// The table steps just over each band end: 0.5 still gives COMMANSER1 while 0.5001 gives
// COMMANSER2. A change between "less than" and "less than or equal" in the rule therefore fails
// exactly one case.
TEST_P(ManualControlCodeTest, TheControlFollowsTheDamperFace)
{
    // Converting to std::string makes the comparison go by content; two character pointers would
    // be compared by address.
    EXPECT_EQ(RecoveryDamperItems::ManualControlCode(GetParam().area).toStdString(), GetParam().code);
}

// The bands end at 0.5 m² and 1.2 m², each end belonging to the smaller control.
INSTANTIATE_TEST_SUITE_P(Bands, ManualControlCodeTest,
                         ::testing::Values(ControlCase{0.1, "COMMANSER1"}, ControlCase{0.5, "COMMANSER1"},
                                           ControlCase{0.5001, "COMMANSER2"}, ControlCase{1.2, "COMMANSER2"},
                                           ControlCase{1.2001, "COMMANSER3"}));

// The sizes go in as millimetres and the length comes out in metres, because the joint is sold by
// the metre. The damper count is left at its default, so the value checked is that of a single
// damper.
TEST(RecoveryDamperJointTest, TheJointGoesRoundTheDamper)
{
    PanelDivisionInfo damper;
    damper.m_dFirstSize = 600.0;
    damper.m_dSecondSize = 400.0;
    // Hand calculation: 2 × (0.6 m + 0.4 m) = 2.0 m.
    EXPECT_DOUBLE_EQ(RecoveryDamperItems::JointLength(damper), 2.0);
}

// Base of most tests below: a demo unit holding one plate recovery with its exchanger adopted, the
// part prices connected and the damper grids loaded. A test starts from that state, makes its
// choices with Choose and then prices, sizes or describes the section.
class RecoveryDamperTest : public ::testing::Test
{
protected:
    // The work is done here and not in a constructor because UnitSize() is virtual: during the
    // base constructor a derived fixture's size would not be seen yet. A failed ASSERT in SetUp
    // also keeps the test body from running, so the tests may use m_plate without checking it for
    // null.
    void SetUp() override
    {
        // Archive and sessions are checked before anything reads a database, so a broken setup
        // reports its own error text instead of a strange figure further on.
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        // The expected texts are Italian and the print language is a global that one test switches
        // to English. Opening it for every test keeps the result independent of the order in which
        // the tests run.
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        // The return flow follows the size: size 10 gives 10 × 400 = 4000 m³/h of return air
        // beside 10 × 500 = 5000 m³/h of supply air, and size 16 gives 6400 and 8000.
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = UnitSize() * 400; });
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, UnitSize(), UnitSize() * 500));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        // Position -1 appends the section at the end and 0 puts it in front. AddSection hands back
        // a general section pointer, so the cast gives null if the kind did not produce a
        // recovery, which the next line catches.
        m_plate = dynamic_cast<CRecuperatoreSect*>(m_unit.AddSection(kPlateRecovery, -1));
        ASSERT_NE(m_plate, nullptr);
        m_unit.ValidateSections(true);
        // From here on the plate has a chosen exchanger: tests read its model, drops and price
        // without calculating a selection first.
        ASSERT_TRUE(SelectedRecoveries::Adopt(m_unit));
        m_unit.SetPartPrices(&m_prices);
        // The damper enumerators are walked as plain integers, so they have to run without gaps
        // from 0 to kDamperCount - 1. The price slots rely on the same numbering when they add an
        // enumerator to kOutdoorDamper.
        for (int i = 0; i < CRecuperatoreSect::kDamperCount; ++i)
            DamperOf(static_cast<CRecuperatoreSect::Damper>(i)).LoadAccessories();   // as the dampers tab fills its grids
    }

    // DEMO 10 at 5000 m³/h; a tall unit, whose half casing takes the 98 mm filter cells.
    virtual int UnitSize() const { return 10; }

    // Gives the plate's own damper, not a copy, so a choice made through it is seen by the next
    // sizing or pricing of the section.
    CSerrandeSect& DamperOf(CRecuperatoreSect::Damper which) { return m_plate->GetDamper(which); }

    // Sets one value in a damper's grid, where 0 from SetAccessoryValue means accepted. It does
    // not call RecoveryDamperRules::OnAccessoryChosen; a test that wants the rule's effects calls
    // it itself. The ASSERT leaves only this helper, so after a refused value the calling test
    // goes on, already marked as failed.
    void Choose(CRecuperatoreSect::Damper which, int accessory, int value)
    {
        ASSERT_EQ(DamperOf(which).SetAccessoryValue(accessory, value), 0) << accessory << " = " << value;
    }

    // Reads the expected price from the same catalogue the section prices from, so the tests hold
    // no amounts of their own. A code without a list row gives the invalid price instead of
    // reading through a null row.
    static Currency ListPrice(const char* code)
    {
        const PriceRow* row = CCatalogue::Instance().Prezzi().Seek(QString::fromLatin1(code));
        return row ? row->PREZZO : Currency::Invalid();
    }

    // Returns the article code as the list row stores it, which is the form to compare with a
    // price item's CodArt. A code without a row gives an empty string.
    static QString ListCode(const char* code)
    {
        const PriceRow* row = CCatalogue::Instance().Prezzi().Seek(QString::fromLatin1(code));
        return row ? row->CODARTICOLO : QString();
    }

    // Finds the first damper line that begins with the given text, so a caller can leave out the
    // size and count printed after it. The pointer leads into the plate's own lines and must not
    // be kept across another CalcPrice.
    const RecoveryDamperLine* Line(const QString& text) const
    {
        for (const RecoveryDamperLine& line : m_plate->DamperLines())
            if (line.text.startsWith(text))
                return &line;
        // Null is a proper answer here: tests use it to show that an option has no line.
        return nullptr;
    }

    // Declared first because m_sessions is built from it. Members are destroyed in reverse order,
    // so the archive outlives the sessions and the unit that read its databases.
    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    // Collects the error messages raised while a test runs; the save and reopen tests add them to
    // their failure text.
    RecordingSink m_sink;
    COffer m_unit;
    // Built on m_unit and so declared after it. SetUp connects it to the unit, since the price
    // items need a source for their amounts.
    UnitPartPrices m_prices{m_unit};
    // A plain pointer to a section living in m_unit, null until SetUp has added it and not deleted
    // here. Some tests add further sections and go on using it.
    CRecuperatoreSect* m_plate = nullptr;
};

} // namespace

// An opening without a damper still gets its quotation row, with a count of zero, while the absent
// recirculation damper gets none. That makes seven closing rows: four for the exchanger, one
// heading and two openings.
TEST_F(RecoveryDamperTest, WithoutDampersOnlyTheOpeningsAreQuoted)
{
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFittedAccessory, Codes::kOpeningOnly);
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kFittedAccessory, Codes::kOpeningOnly);
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kNoRecirculation);
    const Currency price = m_plate->CalcPrice();
    // An invalid price would leave the rows below meaningless, so the test stops here and prints
    // the section's own reason.
    ASSERT_FALSE(price.IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    SheetGrid grid;
    m_plate->GetQuotationRows(grid, 0);
    // The exchanger's rows: both sides' drops (openings only add nothing), the model at its
    // item's amount, the pieces; then the dampers' heading and the two openings.
    const auto& chosen = dynamic_cast<const CRecupStaticoSect&>(*m_plate).GetWinterResult();
    // The rows are counted back from the end of the grid, so whatever the section writes ahead of
    // them does not matter. The lower bound of 7 keeps the first index from going negative.
    const int n = grid.RowCount();
    ASSERT_GE(n, 7);
    const int first = n - 7;
    EXPECT_EQ(grid.Text(first, 3), QStringLiteral("Perdita di carico lato espulsione"));
    // rDPESPULSA is the exhaust side and rDPESTERNA the supply side. Printing the bare figures
    // shows that neither opening added a drop.
    EXPECT_EQ(grid.Text(first, 20), QStringLiteral("%1 Pa").arg(chosen.rDPESPULSA));
    EXPECT_EQ(grid.Text(first + 1, 3), QStringLiteral("Perdita di carico lato mandata"));
    EXPECT_EQ(grid.Text(first + 1, 20), QStringLiteral("%1 Pa").arg(chosen.rDPESTERNA));
    EXPECT_EQ(grid.Text(first + 2, 3), QStringLiteral("Modello selezionato"));
    EXPECT_EQ(grid.Text(first + 2, 11), m_plate->ChosenSummary().model);
    EXPECT_EQ(grid.Text(first + 2, 26),
              CoilPriceText::FormatAmount(m_plate->PriceItems().Items()[RecoveryPriceSlots::kExchanger].Prezzo, 0));
    EXPECT_EQ(grid.Text(first + 3, 3), QStringLiteral("Numero di pezzi:"));
    EXPECT_EQ(grid.Text(first + 3, 11), QStringLiteral("1"));
    EXPECT_TRUE(grid.Text(first + 4, 3).startsWith(QLatin1String("SERRANDE "))) << grid.Text(first + 4, 3).toStdString();
    // N°0 is the damper count of an opening. The match stops there, leaving whatever follows the
    // count unchecked.
    EXPECT_TRUE(grid.Text(first + 5, 3).startsWith(QStringLiteral("Solo foro aria esterna N°0"))) << grid.Text(first + 5, 3).toStdString();
    EXPECT_TRUE(grid.Text(first + 6, 3).startsWith(QStringLiteral("Solo foro per espulsione N°0"))) << grid.Text(first + 6, 3).toStdString();
    // The English offer prints them in English.
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    // The section is priced again under the new language before its rows are read, because the
    // damper lines belong to the last price calculation.
    ASSERT_FALSE(m_plate->CalcPrice().IsInvalidPrice());
    SheetGrid english;
    m_plate->GetQuotationRows(english, 0);
    // The same seven rows counted from the end: 7 back is the exhaust drop, and 2 back is the
    // outdoor opening, which stood at first + 5 above.
    EXPECT_EQ(english.Text(english.RowCount() - 7, 3), QStringLiteral("Pressure drop, exhaust side"));
    EXPECT_TRUE(english.Text(english.RowCount() - 2, 3).startsWith(QStringLiteral("Outdoor-air opening only N°0")));
    // The print language is global, so Italian is put back for whatever is read afterwards.
    ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    // An opening weighs nothing and has no layout drawing, so neither a weight nor a file name may
    // be left from a damper.
    EXPECT_DOUBLE_EQ(m_plate->DamperWeight(), 0.0);
    EXPECT_EQ(DamperOf(CRecuperatoreSect::kOutdoorDamper).GetLayoutFile(), QString());
}

// All four options of the outdoor damper are priced in one pass and each line is compared with its
// list price times the quantity rule of that option: perimeter, face or piece. The control is then
// exchanged to show which of the two kinds enters the section's price.
TEST_F(RecoveryDamperTest, TheOptionsArePricedFromTheirListPrices)
{
    constexpr int kSideDamper = 585;
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFittedAccessory, kSideDamper);
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kJointAccessory, Codes::kJointFitted);
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kBirdScreenAccessory, Codes::kBirdScreenFitted);
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kControlAccessory, Codes::kManualControl);
    // This price contains the manual control; the later one with the actuator is subtracted from
    // it.
    const Currency plain = m_plate->CalcPrice();
    ASSERT_FALSE(plain.IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    // Read after pricing, so that the expected amounts use the very sizes and count the damper was
    // priced with.
    const PanelDivisionInfo& d = DamperOf(CRecuperatoreSect::kOutdoorDamper).Record();
    ASSERT_GE(d.m_nCount, 1);
    // Sizes are in mm, so the product is divided by a million: a damper of 600 × 400 mm has a face
    // of 0.24 m².
    const double area = d.m_dFirstSize * d.m_dSecondSize / 1.0e6;
    const double count = d.m_nCount;

    const RecoveryDamperLine* joint = Line(QStringLiteral("Giunto antivibrante per aria esterna"));
    ASSERT_NE(joint, nullptr);
    // The joint: list price × 2 (width + height) / 1000 m per damper.
    EXPECT_NEAR(CurrencyToDouble(*joint->amount),
                CurrencyToDouble(ListPrice("GIUNTI")) * count * 2.0 * (d.m_dFirstSize + d.m_dSecondSize) / 1000.0, 0.01);
    // The two blanks after "volatile" belong to the printed text; with one blank the line would
    // not be found.
    const RecoveryDamperLine* screen = Line(QStringLiteral("Rete anti volatile  per aria esterna"));
    ASSERT_NE(screen, nullptr);
    // The screen goes by face and number: two dampers of 0.24 m² are charged as 0.48 m².
    EXPECT_NEAR(CurrencyToDouble(*screen->amount),
                CurrencyToDouble(ListPrice("RETEANTIVOLATILIxSERRANDE")) * area * count, 0.01);
    // The manual control is charged by the piece. The face decides only which of the three
    // controls is taken, so the expected code comes from the same rule.
    const RecoveryDamperLine* control = Line(QStringLiteral("Comando manuale aria esterna"));
    ASSERT_NE(control, nullptr);
    EXPECT_NEAR(CurrencyToDouble(*control->amount),
                CurrencyToDouble(ListPrice(qPrintable(RecoveryDamperItems::ManualControlCode(area)))) * count, 0.01);
    const double manualControl = CurrencyToDouble(*control->amount);   // the lines go with the next price

    // The actuator is shown with its price but priced with the unit's controls.
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kControlAccessory, Codes::kActuator);
    const Currency withActuator = m_plate->CalcPrice();
    // The actuator replaces the manual control in the lines, since both are values of one
    // accessory.
    ASSERT_NE(Line(QStringLiteral("Servocomando aria esterna")), nullptr);
    EXPECT_EQ(Line(QStringLiteral("Comando manuale aria esterna")), nullptr);
    // Taking the actuator lowers the price by the whole manual control. Had the actuator been
    // charged here as well, the difference would be smaller by its price.
    EXPECT_NEAR(CurrencyToDouble(plain) - CurrencyToDouble(withActuator), manualControl, 0.05);
}

// Follows the heating choice through its effects: the rule's outcome, the damper's own state, the
// recorded damper type, the bill of materials and the printed description.
TEST_F(RecoveryDamperTest, AHeatedDamperIsPricedAndDescribedAsHeated)
{
    constexpr int kHeatingAccessory = 262;   // of the demo catalogue
    constexpr int kSideDamper = 585;
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kFittedAccessory, kSideDamper);
    Choose(CRecuperatoreSect::kExhaustDamper, kHeatingAccessory, Codes::kHeatedValue);
    // The value is set first and the rule is then called with the same accessory and value, the
    // order the rule cases below use too. Heating must not ask for a new exchanger.
    const RecoveryDamperRules::Outcome outcome = RecoveryDamperRules::OnAccessoryChosen(
        *m_plate, CRecuperatoreSect::kExhaustDamper, kHeatingAccessory, Codes::kHeatedValue);
    EXPECT_FALSE(outcome.reselectPlate);
    EXPECT_TRUE(DamperOf(CRecuperatoreSect::kExhaustDamper).IsHeated());
    ASSERT_FALSE(m_plate->CalcPrice().IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    // The type is read after CalcPrice, together with the bill-of-materials rows that the same
    // calculation filled.
    EXPECT_EQ(DamperOf(CRecuperatoreSect::kExhaustDamper).Record().m_nDamperType, CSerrandeSect::kHeatedDamperType);
    // One matching row is enough. The rows are searched by the start of their text because the
    // exchanger and other parts share the list.
    bool heatedRow = false;
    for (const elemdistbase& row : m_plate->BomRows())
        heatedRow = heatedRow || row.Descr.startsWith(QLatin1String("SERRANDA RISCALDATA ZN/AL"));
    EXPECT_TRUE(heatedRow);
    // The expected words come from the print language by number, so this check holds whatever
    // language is open.
    EXPECT_TRUE(m_plate->GetDescriptionValues(0, QStringLiteral("/v39")).contains(g_PrintLanguage.GetText(168326)));
}

// One choice in the recirculation grid and what the rule must answer. The last three fields stand
// against reselectPlate, gridReverted and airPathChanged of the outcome.
struct RuleCase
{
    // Also becomes the end of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    int kind;
    int accessory;
    int value;
    bool reselect;
    bool reverted;
    bool airPath;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Stands apart from RecoveryDamperTest, whose SetUp always adds a plate; here the section kind is
// part of the case.
class RecoveryDamperRulesTest : public ::testing::TestWithParam<RuleCase> {};

// Builds a unit of its own with a single recovery of the kind under test. No exchanger is adopted
// and no prices are connected, since the rule's answer is compared without pricing anything.
TEST_P(RecoveryDamperRulesTest, AChoiceInTheRecirculationGridDoesWhatTheKindAllows)
{
    const RuleCase& c = GetParam();
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 5000));
    auto* section = dynamic_cast<CRecuperatoreSect*>(unit.AddSection(c.kind, -1));
    ASSERT_NE(section, nullptr);
    CSerrandeSect& damper = section->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    damper.LoadAccessories();
    // The choice is already in the grid when the rule is asked, so a refusal has something to take
    // back.
    damper.SetAccessoryValue(c.accessory, c.value);
    const auto outcome =
        RecoveryDamperRules::OnAccessoryChosen(*section, CRecuperatoreSect::kRecirculationDamper, c.accessory, c.value);
    EXPECT_EQ(outcome.reselectPlate, c.reselect);
    EXPECT_EQ(outcome.gridReverted, c.reverted);
    EXPECT_EQ(outcome.airPathChanged, c.airPath);
    // Reporting a refusal is not enough: the grid must really read "no recirculation" again. For
    // the other cases the grid value is left unchecked.
    if (c.reverted) {
        EXPECT_EQ(damper.GetAccessoryValue(Codes::kRecirculationAccessory), Codes::kNoRecirculation);
    }
}

// On the plate, fitting or removing the damper asks for a new exchanger selection, while the
// bypass does not. The rotary kind puts either recirculation choice back and asks for nothing. No
// row expects the air path to change, including the one for the control accessory.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryDamperRulesTest,
    ::testing::Values(
        RuleCase{"PlateRemovesTheDamper", kPlateRecovery, Codes::kRecirculationAccessory, Codes::kNoRecirculation, true, false, false},
        RuleCase{"PlateFitsTheDamper", kPlateRecovery, Codes::kRecirculationAccessory, Codes::kRecirculationFitted, true, false, false},
        RuleCase{"PlateTakesTheBypass", kPlateRecovery, Codes::kRecirculationAccessory, Codes::kBypassRecirculation, false, false, false},
        RuleCase{"WheelRefusesTheDamper", kRotaryRecovery, Codes::kRecirculationAccessory, Codes::kRecirculationFitted, false, true, false},
        RuleCase{"WheelRefusesTheBypass", kRotaryRecovery, Codes::kRecirculationAccessory, Codes::kBypassRecirculation, false, true, false},
        RuleCase{"WheelKeepsNoDamper", kRotaryRecovery, Codes::kRecirculationAccessory, Codes::kNoRecirculation, false, false, false},
        RuleCase{"ControlChangesNothingElse", kPlateRecovery, Codes::kRecirculationControlAccessory, Codes::kRecirculationActuator, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A different accessory is set on each damper, so values stored under the wrong damper or the
// wrong accessory would come back wrong.
TEST_F(RecoveryDamperTest, TheDampersChoicesAreSavedAndReopened)
{
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFilterAccessory, Codes::kSecondFilterFitted);
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kLouvreAccessory, Codes::kLouvreFitted);
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationControlAccessory, Codes::kRecirculationActuator);
    COfferStore store(m_archive.Databases());
    // The identifiers used for loading are read from the unit after this save.
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    // A fresh unit, so the values compared below can only have come from the store.
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    // GetSectionAt counts from 0 and the plate is the unit's only section. The kind is stored as
    // well: another section type would make the cast null.
    auto* back = dynamic_cast<CRecuperatoreSect*>(reopened.GetSectionAt(0));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetDamper(CRecuperatoreSect::kOutdoorDamper).GetAccessoryValue(Codes::kFilterAccessory),
              Codes::kSecondFilterFitted);
    EXPECT_EQ(back->GetDamper(CRecuperatoreSect::kExhaustDamper).GetAccessoryValue(Codes::kLouvreAccessory),
              Codes::kLouvreFitted);
    EXPECT_EQ(back->GetDamper(CRecuperatoreSect::kRecirculationDamper).GetAccessoryValue(Codes::kRecirculationControlAccessory),
              Codes::kRecirculationActuator);
}

// Runs the same SetUp on size 16, hence with 8000 m³/h of supply air and 6400 m³/h of return air.
// The override takes effect because the size is asked for in SetUp.
class RecoveryFilterBankOfTallUnitTest : public RecoveryDamperTest
{
protected:
    int UnitSize() const override { return 16; }
};

// One filter choice has to show up in four places that must agree: the bank's geometry and drop,
// the section's price, the last damper line and the printed description. The price before the
// choice is kept so the filter's share can be separated.
TEST_F(RecoveryFilterBankOfTallUnitTest, ARecoveryFilterChosenOnADamperIsLaidOutPricedAndDescribed)
{
    const Currency without = m_plate->CalcPrice();
    ASSERT_FALSE(without.IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    // A description value with nothing to print is a single blank, not an empty string. The same
    // is expected for the exhaust bank further down.
    EXPECT_EQ(m_plate->GetDescriptionValues(0, QStringLiteral("/v50")), QStringLiteral(" "));
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFilterAccessory, Codes::kFilterFitted);
    const Currency with = m_plate->CalcPrice();
    ASSERT_FALSE(with.IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    const CFiltriACellaRec& bank = m_plate->FilterBanks().Get(RecoveryFilterBanks::kOutdoorBank);
    // A bank with no area would have no meaningful face velocity, on which the pressure drop
    // lookup below depends.
    EXPECT_GT(bank.GetFilterArea(), 0.0);
    // The clean drop of the first filter choice's curve at the bank's face velocity.
    EXPECT_NEAR(bank.GetCleanDrop(), bank.LookupPressureDrop(102, bank.GetFilterVelocity()), 1e-9);
    // Without this the comparison above would also hold for a curve that gave zero on both sides.
    EXPECT_GT(bank.GetCleanDrop(), 0.0);
    // The filter's line comes after those of the dampers. The reference points into the plate's
    // lines, so its last use has to stay ahead of the next CalcPrice.
    const RecoveryDamperLine& line = m_plate->DamperLines().back();
    ASSERT_TRUE(line.amount.has_value());
    // The whole price difference must be this one amount: choosing the filter may not move any
    // other item.
    EXPECT_NEAR(CurrencyToDouble(with) - CurrencyToDouble(without), CurrencyToDouble(*line.amount), 0.05);
    // The text names the cells by their depth, 98 mm on this unit, and the offer line must carry
    // the very same text.
    const QString cells = m_plate->GetDescriptionValues(0, QStringLiteral("/v50"));
    EXPECT_TRUE(cells.contains(QLatin1String("98"))) << cells.toStdString();
    EXPECT_EQ(line.text, cells);
    // The drop is printed in whole pascals, so the expected figure is formatted without decimals
    // too.
    const QString drops = m_plate->GetDescriptionValues(0, QStringLiteral("/v501"));
    EXPECT_TRUE(drops.contains(QString::number(bank.GetCleanDrop(), 'f', 0))) << drops.toStdString();
    EXPECT_EQ(m_plate->GetDescriptionValues(0, QStringLiteral("/v51")), QStringLiteral(" "));   // no exhaust filter
    // The second filter variant prints the class of the M6 filter row, as its choice names it.
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFilterAccessory, Codes::kSecondFilterFitted);
    // Priced again so that the bank is arranged for the new variant before its text is read.
    ASSERT_FALSE(m_plate->CalcPrice().IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    const QString second = m_plate->GetDescriptionValues(0, QStringLiteral("/v50"));
    EXPECT_TRUE(second.contains(QLatin1String("M6"))) << second.toStdString();
    // Checked as well as M6 because a text naming both classes would pass the first check alone.
    EXPECT_FALSE(second.contains(QLatin1String("M5"))) << second.toStdString();
}

// The counterpart of the tall unit's test, on the smaller size and the exhaust side: the price
// must be valid although the opening is low.
TEST_F(RecoveryDamperTest, AFilterInALowOpeningFindsCellsOfItsClass)
{
    // DEMO 10's parts take no row of the machine's own bank cells; the bank, arranged freely from
    // every 98 mm G4 cell of the catalogue, finds cells for its opening and is priced.
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kFilterAccessory, Codes::kFilterFitted);
    EXPECT_FALSE(m_plate->CalcPrice().IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    const CFiltriACellaRec& bank = m_plate->FilterBanks().Get(RecoveryFilterBanks::kExhaustBank);
    // The first row must be in use before its depth means anything.
    ASSERT_TRUE(bank.Rows()[0].InUse());
    EXPECT_EQ(bank.Rows()[0].cellDepth, 98);
}

// Builds the supply path up one element at a time and compares the total after each: exchanger
// alone, then a fitted damper, then the filter.
TEST_F(RecoveryFilterBankOfTallUnitTest, TheSupplyAirPathCarriesTheExchangerTheFilterAndTheDamper)
{
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFittedAccessory, Codes::kOpeningOnly);
    // Side 2 is the exchanger's supply side and side 3, used by the fan test, its exhaust side.
    const double exchanger = m_plate->GetSidePressureDrop(2);
    ASSERT_GT(exchanger, 0.0);
    // An opening without a damper adds no resistance, which makes the exchanger's figure the base
    // for the next steps.
    EXPECT_DOUBLE_EQ(m_plate->GetPressureDrop(), exchanger);
    constexpr int kSideDamper = 585;
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFittedAccessory, kSideDamper);
    // A fitted damper counts 50 Pa, whatever its size: an exchanger of 120 Pa would give 170 Pa.
    EXPECT_DOUBLE_EQ(m_plate->GetPressureDrop(), exchanger + 50.0);
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFilterAccessory, Codes::kFilterFitted);
    const double drop = m_plate->GetPressureDrop();
    // The argument true asks for the supply side's bank, which belongs to the outdoor damper.
    EXPECT_NEAR(drop, exchanger + 50.0 + m_plate->FilterBanks().PressureDrop(true), 1e-9);
    // Shows that the filter's share is greater than zero; otherwise the sum above would also hold
    // without a filter.
    EXPECT_GT(drop, exchanger + 50.0);
}

// With stacked parts a damper is not sized for its exact stream. Each stream is compared with the
// flow of its part, and the damper gets either the whole part flow or half of it.
TEST_F(RecoveryDamperTest, StackedPartsSizeTheIntakeForTheWholeOrHalfOfItsPartsFlow)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });   // the return part on top of the supply part
    // A copy of the plate's inputs: a changed field has no effect until SetInputs hands the copy
    // back.
    RecoveryInputs inputs = m_plate->GetInputs();
    // 5000 m³/h of outdoor air in a 5000 m³/h supply part: more than 66 %, the whole part's flow.
    m_plate->SizeDampers();
    // 5000 of 5000 is 100 %, so the damper gets all 5000 m³/h.
    EXPECT_DOUBLE_EQ(DamperOf(CRecuperatoreSect::kOutdoorDamper).Record().m_dAirFlow, 5000.0);
    // 3000 m³/h of 5000 (60 %): half of the part's flow.
    inputs.PORTESTERNA = 3000.0;
    m_plate->SetInputs(inputs);
    m_plate->SizeDampers();
    // The result is half of the part's 5000 m³/h, not the 3000 m³/h entered. Sizing is run again
    // because the inputs changed after the first pass.
    EXPECT_DOUBLE_EQ(DamperOf(CRecuperatoreSect::kOutdoorDamper).Record().m_dAirFlow, 2500.0);
    // The exhaust stream is judged against its own part: 4000 of 4000 m³/h.
    EXPECT_DOUBLE_EQ(DamperOf(CRecuperatoreSect::kExhaustDamper).Record().m_dAirFlow, 4000.0);
    // Read after the outdoor flow was lowered to 3000: the recirculation damper still has the full
    // 4000 m³/h of the return part.
    EXPECT_DOUBLE_EQ(DamperOf(CRecuperatoreSect::kRecirculationDamper).Record().m_dAirFlow, 4000.0);
}

// The two fans sit on either side of the plate, and only the exhaust stream has a damper. Each
// fan's internal drop must therefore differ by that damper, which would reveal swapped streams.
TEST_F(RecoveryDamperTest, EachFanCarriesTheExchangerPathOfItsOwnStream)
{
    // A recirculation damper over the pack (314) takes its height from the pack's room: DEMO 10
    // then holds no pack for 5000 m³/h. The plate goes without one here.
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kNoRecirculation);
    // Position 0 puts this fan ahead of the plate, in the return part; the next one is appended
    // behind it, in the supply part.
    auto* returnFan = dynamic_cast<CVentMandata*>(m_unit.AddSection(kFan, 0));
    auto* supplyFan = dynamic_cast<CVentMandata*>(m_unit.AddSection(kFan, -1));
    ASSERT_NE(returnFan, nullptr);
    ASSERT_NE(supplyFan, nullptr);
    constexpr int kSideDamper = 585;
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFittedAccessory, Codes::kOpeningOnly);
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kFittedAccessory, kSideDamper);
    const double supply = m_plate->GetSidePressureDrop(2);
    const double exhaust = m_plate->GetSidePressureDrop(3);
    // A positive exhaust drop makes sure the sums below contain an exchanger at all.
    ASSERT_GT(exhaust, 0.0);
    // The exhaust stream crosses the exchanger and its damper (50 Pa) on its way to the return
    // part's fan; the supply fan sees only the exchanger, the intake being an opening.
    EXPECT_DOUBLE_EQ(m_plate->GetOtherPartPressureDrop(), exhaust + 50.0);
    // The fan takes its drop in whole pascals, so the expected sum is rounded once, after adding:
    // 123.4 + 50 = 173.4 becomes 173.
    EXPECT_DOUBLE_EQ(returnFan->GetInternalPressureDrop(), std::round(exhaust + 50.0));
    EXPECT_DOUBLE_EQ(supplyFan->GetInternalPressureDrop(), std::round(supply));
}

// The exchanger holds a winter and a summer drop for each side. While STAMPAVERIFICA is set the
// larger one counts; once it is cleared, the winter one alone does.
TEST_F(RecoveryDamperTest, WithTheSummerCheckTheLargerOfTheTwoDropsCounts)
{
    // Works on a copy of the inputs, which is also used again at the end to clear the flag without
    // disturbing the other fields.
    RecoveryInputs inputs = m_plate->GetInputs();
    inputs.STAMPAVERIFICA = 1;
    inputs.TIPOREND = 1;
    inputs.RENDIMENTO = 30.0;
    inputs.DPIMPOSTATA = 450.0;
    m_plate->SetInputs(inputs);
    // Calculate only returns the possible solutions. The plate's result changes when one of them
    // is applied, here the one the selection itself would take.
    const RecoverySelection selection = m_plate->Calculate();
    ASSERT_TRUE(m_plate->ApplySolution(selection, selection.AutomaticChoice())) << selection.message.toStdString();
    const auto& chosen = dynamic_cast<CRecupStaticoSect&>(*m_plate).GetWinterResult();
    // A summer drop of zero would make the larger value the winter one in any case and prove
    // nothing.
    ASSERT_GT(chosen.SummerOutdoorPressureDrop, 0);
    // Both sides are checked, since each takes its own pair of drops and the season of the larger
    // value may differ between them.
    for (const bool supply : {true, false}) {
        const double winter = supply ? chosen.rDPESTERNA : chosen.rDPESPULSA;
        const double summer = supply ? chosen.SummerOutdoorPressureDrop : chosen.SummerExhaustPressureDrop;
        EXPECT_DOUBLE_EQ(m_plate->ExchangerPressureDrop(supply), std::max(winter, summer)) << supply;
    }
    // The flag alone decides: no new selection is calculated, yet the drop falls back to the
    // winter figure.
    inputs.STAMPAVERIFICA = 0;
    m_plate->SetInputs(inputs);
    EXPECT_DOUBLE_EQ(m_plate->ExchangerPressureDrop(true), chosen.rDPESTERNA);
}

// Dampers of equal size are gathered into one price item with their counts added, while the offer
// still prints a row for each damper. This guards both sides of that split.
TEST_F(RecoveryDamperTest, AnExhaustDamperOfTheOutdoorDampersSizeJoinsItsItem)
{
    constexpr int kSideDamper = 585;
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFittedAccessory, kSideDamper);
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kFittedAccessory, kSideDamper);
    // Without a recirculation damper, an item in use within the damper slots can belong only to
    // the outdoor or the exhaust damper.
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kNoRecirculation);
    RecoveryInputs inputs = m_plate->GetInputs();
    inputs.PORTESPULSA = inputs.PORTESTERNA;   // both streams alike: dampers of one size
    m_plate->SetInputs(inputs);
    ASSERT_FALSE(m_plate->CalcPrice().IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    const PanelDivisionInfo& outdoor = DamperOf(CRecuperatoreSect::kOutdoorDamper).Record();
    const PanelDivisionInfo& exhaust = DamperOf(CRecuperatoreSect::kExhaustDamper).Record();
    // The size text is what must agree before the joining can be expected; if the sizing gave two
    // sizes, the test stops here.
    ASSERT_EQ(outdoor.m_strText, exhaust.m_strText);
    int damperItems = 0;
    double quantity = 0.0;
    Currency unitPrice;
    const std::vector<priceInfo>& items = m_plate->PriceItems().Items();
    // The damper slots lie side by side, from kOutdoorDamper up to the first louvre slot.
    for (int slot = RecoveryPriceSlots::kOutdoorDamper; slot < RecoveryPriceSlots::kOutdoorLouvre; ++slot) {
        const priceInfo& item = items[static_cast<size_t>(slot)];
        // A slot without quantity is an unused position, which stays in the list because the
        // positions are fixed.
        if (item.Qta <= 0.0)
            continue;
        ++damperItems;
        quantity = item.Qta;
        // Kept from the last slot in use. The count of one checked below makes that the only one.
        unitPrice = item.Prezzo;
    }
    EXPECT_EQ(damperItems, 1);
    EXPECT_DOUBLE_EQ(quantity, outdoor.m_nCount + exhaust.m_nCount);
    // Each damper keeps its own offer row, at the one item's price.
    const RecoveryDamperLine* line = Line(QStringLiteral("Serranda di espulsione "));
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->amount.has_value());
    // The row takes the shared unit price times the exhaust damper's own count, not the joined
    // quantity. The tolerance is half a cent.
    EXPECT_NEAR(CurrencyToDouble(*line->amount), CurrencyToDouble(unitPrice) * exhaust.m_nCount, 0.005);
    ASSERT_NE(Line(QStringLiteral("Serranda aria esterna ")), nullptr);
}

// Other code may find a price item by its slot number, so each option must land in its slot and an
// unused slot must stay in place with quantity 0. Both side dampers are given the same options to
// show which slots gather quantities.
TEST_F(RecoveryDamperTest, ThePriceItemsKeepTheirFixedPositions)
{
    namespace Slots = RecoveryPriceSlots;
    constexpr int kSideDamper = 585;
    for (const auto which : {CRecuperatoreSect::kOutdoorDamper, CRecuperatoreSect::kExhaustDamper}) {
        Choose(which, Codes::kFittedAccessory, kSideDamper);
        Choose(which, Codes::kJointAccessory, Codes::kJointFitted);
        Choose(which, Codes::kBirdScreenAccessory, Codes::kBirdScreenFitted);
        Choose(which, Codes::kControlAccessory, Codes::kManualControl);
    }
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kLouvreAccessory, Codes::kLouvreFitted);
    // Leaves the recirculation damper's slot empty, which is checked below.
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kNoRecirculation);
    ASSERT_FALSE(m_plate->CalcPrice().IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    const PanelDivisionInfo& outdoor = DamperOf(CRecuperatoreSect::kOutdoorDamper).Record();
    const PanelDivisionInfo& exhaust = DamperOf(CRecuperatoreSect::kExhaustDamper).Record();
    // The flows are 5000 and 4000 m³/h here, not made equal, yet the joined quantities below need
    // one size. The test stops if the sizing ever separates them.
    ASSERT_EQ(outdoor.m_strText, exhaust.m_strText);
    const std::vector<priceInfo>& items = m_plate->PriceItems().Items();
    // Slots below kCount are fixed; items beyond them are added as needed. At least one such item
    // must exist.
    ASSERT_GT(items.size(), static_cast<size_t>(Slots::kCount));

    EXPECT_EQ(items[Slots::kExchanger].Qta, 1.0);
    // RigaDistinta is the item's row in the bill of materials. It is checked for a negative value
    // before being turned into an unsigned index.
    const short exchangerRow = items[Slots::kExchanger].RigaDistinta;
    ASSERT_GE(exchangerRow, 0);
    EXPECT_TRUE(m_plate->BomRows()[static_cast<size_t>(exchangerRow)].Descr.startsWith(QLatin1String("REC ")));
    // The exhaust damper of the outdoor damper's size is carried by the outdoor damper's item.
    EXPECT_EQ(items[Slots::kOutdoorDamper].Qta, outdoor.m_nCount + exhaust.m_nCount);
    // A damper's slot is kOutdoorDamper plus its enumerator, so the exhaust position stays there
    // with nothing in it.
    EXPECT_EQ(items[Slots::kOutdoorDamper + CRecuperatoreSect::kExhaustDamper].Qta, 0.0);
    EXPECT_EQ(items[Slots::kOutdoorDamper + CRecuperatoreSect::kRecirculationDamper].Qta, 0.0);
    // One joint item for both dampers, by the metre: 2 (w + h) / 1000 per damper.
    const auto perimeter = [](const PanelDivisionInfo& d) {
        return std::max(d.m_nCount, 1) * 2.0 * (d.m_dFirstSize + d.m_dSecondSize) / 1000.0;
    };
    EXPECT_NEAR(items[Slots::kJoint].Qta, perimeter(outdoor) + perimeter(exhaust), 1e-9);
    EXPECT_EQ(items[Slots::kJoint].Prezzo, ListPrice("GIUNTI"));
    // The louvre was chosen on the outdoor damper alone, so only its count appears here.
    EXPECT_EQ(items[Slots::kOutdoorLouvre].Qta, std::max(outdoor.m_nCount, 1));
    // Both screens of one size at the fixed position, none behind it.
    EXPECT_EQ(items[Slots::kBirdScreen].Qta, std::max(outdoor.m_nCount, 1) + std::max(exhaust.m_nCount, 1));
    // Searches from the first position behind the fixed slots, where a screen that had not joined
    // the fixed item would be found by its article code.
    const auto screens = std::count_if(items.begin() + Slots::kCount, items.end(), [](const priceInfo& i) {
        return i.CodArt == ListCode("RETEANTIVOLATILIxSERRANDE");
    });
    EXPECT_EQ(screens, 0);
    // The manual controls gather by the damper face.
    double controls = 0.0;
    // Which of the three controls is taken depends on the damper face, so the quantities are added
    // up instead of naming one slot.
    for (const int slot : {Slots::kSmallControl, Slots::kMediumControl, Slots::kLargeControl})
        controls += items[slot].Qta;
    EXPECT_EQ(controls, outdoor.m_nCount + exhaust.m_nCount);
    // Priced but never charged: the size class of a size-10 unit, and the unused positions.
    EXPECT_EQ(items[Slots::kSizeClassAccessory].CodArt, QStringLiteral("ACC05B"));
    for (const int slot : {Slots::kActuator, Slots::kSizeClassAccessory, 10, 15})
        EXPECT_EQ(items[slot].Qta, 0.0) << slot;
}

// Tried on both sides of each change: sizes up to 7 fall in the first class, 8 to 14 in the second
// and 15 upwards in the third.
TEST(RecoverySizeClassTest, TheSizeClassFollowsTheUnitSize)
{
    EXPECT_EQ(RecoveryDamperItems::SizeClassCode(7), QStringLiteral("ACC05A"));
    EXPECT_EQ(RecoveryDamperItems::SizeClassCode(8), QStringLiteral("ACC05B"));
    EXPECT_EQ(RecoveryDamperItems::SizeClassCode(14), QStringLiteral("ACC05B"));
    EXPECT_EQ(RecoveryDamperItems::SizeClassCode(15), QStringLiteral("ACC05C"));
}

// The printed drops must be the section's own path figures, and they appear only on a Eurovent
// unit. The outdoor side has a damper while the other two have none, so filled and blank values
// are checked together.
TEST_F(RecoveryDamperTest, AEuroventUnitsDataSheetCarriesThePathDrops)
{
    constexpr int kSideDamper = 585;
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFittedAccessory, kSideDamper);
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kFittedAccessory, Codes::kOpeningOnly);
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kNoRecirculation);
    // Asks the plate afresh at each call, so the same codes can be read before and after the
    // unit's row is changed.
    const auto value = [this](const char* code) { return m_plate->GetDescriptionValues(0, QString::fromLatin1(code)); };
    // The six values are first read with the mark off, although the damper and the drops already
    // exist.
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 0; });
    for (const char* code : {"/v132", "/v6023", "/v6024", "/v6025", "/v6026", "/v6027"})
        EXPECT_EQ(value(code), QStringLiteral(" ")) << code;   // not a Eurovent unit
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EUROVENT = 1; });
    UnitPrice rated;
    rated.euroventAirRatio = 0.6667;   // the mixing share of the last Eurovent evaluation
    m_unit.SetCosting(rated, {});
    // The share is printed as a percentage with one decimal: 0.6667 becomes 66.7.
    EXPECT_EQ(value("/v132"), QStringLiteral("66.7"));
    // Rounded to whole pascals before printing. The expected figure is taken from the plate
    // itself, so it follows the chosen exchanger.
    const QString supply = QString::number(RoundTo(0, m_plate->GetPressureDrop()), 'f', 0);
    const QString exhaust = QString::number(RoundTo(0, m_plate->GetOtherPartPressureDrop()), 'f', 0);
    EXPECT_TRUE(value("/v6023").contains(supply + QLatin1String(" Pa"))) << value("/v6023").toStdString();
    EXPECT_TRUE(value("/v6024").contains(exhaust + QLatin1String(" Pa"))) << value("/v6024").toStdString();
    // The drop of the outdoor damper alone, the same 50 Pa that the path total includes.
    EXPECT_TRUE(value("/v6025").contains(QLatin1String("50 Pa"))) << value("/v6025").toStdString();
    EXPECT_EQ(value("/v6026"), QStringLiteral(" "));   // the exhaust is an opening
    EXPECT_EQ(value("/v6027"), QStringLiteral(" "));   // no recirculation damper
}

// The picture file is described twice for the same section, before and after the bypass is chosen,
// so the accessory is the only thing that differs.
TEST_F(RecoveryDamperTest, APlateWithItsBypassIsDrawnWithTheBypass)
{
    const QString folder = SectionPictureNames::DefaultFolder(QStringLiteral(OVU_SOURCE_DIR));
    // GetPosition counts from 1 and the list of drawn sections from 0.
    const size_t index = static_cast<size_t>(m_plate->GetPosition() - 1);
    const QString plain = UnitDrawingSource::Describe(m_unit, folder).sections.at(index).pictureFile;
    EXPECT_TRUE(plain.contains(QLatin1String("/recstatico"))) << plain.toStdString();
    // The plain name is also the beginning of the bypass name, so the first check alone would
    // accept the wrong picture.
    EXPECT_FALSE(plain.contains(QLatin1String("recstaticoBP"))) << plain.toStdString();
    // The bypass is an accessory of the plate itself, not of one of its dampers, hence the call on
    // the section.
    ASSERT_EQ(m_plate->SetAccessoryValue(CRecupStaticoSect::kBypassAccessory, CRecupStaticoSect::kBypassValue), 0);
    const QString bypass = UnitDrawingSource::Describe(m_unit, folder).sections.at(index).pictureFile;
    EXPECT_TRUE(bypass.endsWith(QLatin1String("/recstaticoBP.svg"))) << bypass.toStdString();
}

// Casing formulas ask for the plate's figures by variable name. Pack sizes, damper sizes and
// accessory choices are compared with the objects that own them, so a variable tied to the wrong
// source shows up.
TEST_F(RecoveryDamperTest, CasingFormulasReadThePackAndItsDampers)
{
    constexpr int kSideDamper = 585;
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kFittedAccessory, kSideDamper);
    // Sizing alone fills the damper records; no price is needed for the formulas.
    m_plate->SizeDampers();
    const auto& plate = dynamic_cast<const CRecupStaticoSect&>(*m_plate);
    const auto value = [&plate](const char* name) { return plate.GetFormulaVariable(QString::fromLatin1(name)); };
    EXPECT_EQ(value("tampsx"), 120.0);   // (200 + 20 + 20) / 2, whatever the pack
    EXPECT_EQ(value("LATOREC"), plate.GetWinterResult().rALTEZZA);
    EXPECT_EQ(value("LUNGREC"), plate.GetWinterResult().rLUNGHEZZA);
    const PanelDivisionInfo& exhaust = DamperOf(CRecuperatoreSect::kExhaustDamper).Record();
    // Rules out a damper that was not sized, whose zero would equal an unset variable.
    ASSERT_GT(exhaust.m_dSecondSize, 0.0);
    EXPECT_EQ(value("HSERR3"), exhaust.m_dSecondSize);   // the height: across the blade rows
    EXPECT_EQ(value("LSERR3"), exhaust.m_dFirstSize);    // the width: along the blades
    // An accessory choice is given to the formulas as a number, here 585.0 for the fitted exhaust
    // damper.
    EXPECT_EQ(value("ACSX221"), static_cast<double>(kSideDamper));
    // The recirculation choice is not set in this test, so the expected value is read from the
    // damper's grid.
    EXPECT_EQ(value("ACSR121"), static_cast<double>(DamperOf(CRecuperatoreSect::kRecirculationDamper).GetAccessoryValue(Codes::kRecirculationAccessory)));
}

// The cost detail lists the plate's sheet-metal parts as its price calculation priced them, then
// each damper's under its heading, in the order outdoor, recirculation, exhaust.
TEST_F(RecoveryDamperTest, TheCostDetailListsTheSheetMetalUnderEachDamper)
{
    // Pricing comes first because the sheet-metal figures read next are those of the last
    // calculation.
    ASSERT_FALSE(m_plate->CalcPrice().IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    const std::vector<SheetMetalRow> rows = CarpentrySheetBuilder::Rows(m_plate->GetSheetMetalFigures());
    std::vector<QString> headings;
    for (const SheetMetalRow& row : rows) {
        // A row without a value is a heading. Headings are collected here and kept out of the
        // format check that the other rows must pass.
        if (row.value.isEmpty()) {
            headings.push_back(row.label);
            continue;
        }
        // Two forms are accepted: a working time, labelled "CC " and ending in " min", and a part,
        // labelled in mm with either a piece count or an amount in euro.
        const bool time = row.label.startsWith(QLatin1String("CC ")) && row.value.endsWith(QLatin1String(" min"));
        const bool part = row.label.endsWith(QLatin1String(" mm")) &&
                          (row.value.startsWith(QStringLiteral("N°")) || row.value.startsWith(QStringLiteral("€ ")));
        EXPECT_TRUE(time || part) << row.label.toStdString() << " | " << row.value.toStdString();
    }
    EXPECT_EQ(headings, (std::vector<QString>{QStringLiteral("Serranda presa aria esterna "),
                                              QStringLiteral("Serranda di ricircolo "),
                                              QStringLiteral("Serranda di espulsione ")}));
    // Counts the plate's own parts that get a row: those whose Valori4 has a fifteenth figure
    // above zero. The length is tested first so that a shorter list is not read past its end.
    const size_t ownParts = static_cast<size_t>(std::count_if(
        m_plate->SheetMetalParts().begin(), m_plate->SheetMetalParts().end(),
        [](const CQuotaLamiera& p) { return p.Valori4.size() > 14 && p.Valori4[14] > 0.0; }));
    // Times have rows of their own, so the first damper heading must follow directly after this
    // many rows.
    const size_t ownRows = ownParts + m_plate->SheetMetalTimes().size();
    // Room for the own rows and the three headings is required before the list is indexed.
    ASSERT_GE(rows.size(), ownRows + 3);
    EXPECT_EQ(rows[ownRows].label, headings.front());

    UnitPrice price;
    price.sections = {{QStringLiteral("1 Plate"), Currency(100, 0), m_plate->GetSheetMetalFigures()}};
    const SheetGrid grid = CostDetailGrid::Build(price);
    // In the built grid the section's figures start at row 2, so the heading is found two rows
    // lower than in the list.
    EXPECT_EQ(grid.Text(2 + static_cast<int>(ownRows), CostDetailGrid::kTextColumn), headings.front());
}

namespace {

// Which of the three dampers are fitted and whether the section then counts as having any.
struct FittedCase
{
    const char* name;
    bool outdoor;
    bool recirculation;
    bool exhaust;
    bool hasDampers;
};

// Has to stand in the same unnamed namespace as FittedCase for GoogleTest to find it.
void PrintTo(const FittedCase& c, std::ostream* os) { *os << c.name; }

// The parameter interface is added separately because RecoveryDamperTest already derives from
// Test; TestWithParam would bring in a second Test base.
class RecoveryHasDampersTest : public RecoveryDamperTest, public ::testing::WithParamInterface<FittedCase> {};

} // namespace

// The unit's printed damper material asks whether the section has a damper at all: only three
// absent dampers answer no.
TEST_P(RecoveryHasDampersTest, OnlyThreeAbsentDampersHaveNone)
{
    constexpr int kSideDamper = 585;
    const FittedCase& c = GetParam();
    // An absent outdoor or exhaust damper still leaves its opening, while the recirculation damper
    // has a code of its own for none. Neither opening may count as a damper.
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFittedAccessory, c.outdoor ? kSideDamper : Codes::kOpeningOnly);
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kFittedAccessory, c.exhaust ? kSideDamper : Codes::kOpeningOnly);
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory,
           c.recirculation ? Codes::kRecirculationFitted : Codes::kNoRecirculation);
    EXPECT_EQ(m_plate->HasExtraDampers(), c.hasDampers);
}

// Each damper is also tried alone, so a check that overlooked one of them would fail on that
// damper's row.
INSTANTIATE_TEST_SUITE_P(Cases, RecoveryHasDampersTest,
                         ::testing::Values(FittedCase{"None", false, false, false, false},
                                           FittedCase{"OutdoorOnly", true, false, false, true},
                                           FittedCase{"RecirculationOnly", false, true, false, true},
                                           FittedCase{"ExhaustOnly", false, false, true, true},
                                           FittedCase{"All", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each damper item carries the article code of its size variant; its bill-of-materials row names
// the blade material's article (a heated exhaust damper the heated one).
TEST_F(RecoveryDamperTest, DamperRowsNameTheMaterialsArticle)
{
    namespace Slots = RecoveryPriceSlots;
    constexpr int kHeatingAccessory = 262;
    constexpr int kSideDamper = 585;
    constexpr int kGalvanised = 1;   // the material the demo damper grids price
    // The material is written to the unit's row before pricing, as the article and description of
    // the damper rows depend on it.
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.PrintScaledPrn = kGalvanised; });
    Choose(CRecuperatoreSect::kOutdoorDamper, Codes::kFittedAccessory, kSideDamper);
    Choose(CRecuperatoreSect::kExhaustDamper, Codes::kFittedAccessory, kSideDamper);
    // Heating is set on the exhaust damper only. It keeps the two dampers apart even if they have
    // the same size.
    Choose(CRecuperatoreSect::kExhaustDamper, kHeatingAccessory, Codes::kHeatedValue);
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kNoRecirculation);
    ASSERT_FALSE(m_plate->CalcPrice().IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    const std::vector<priceInfo>& items = m_plate->PriceItems().Items();
    // Leads from a price slot to its bill-of-materials row and returns a reference to it. EXPECT
    // is used because ASSERT cannot leave a function that returns a value; a negative row is then
    // read as row 0, so the index stays valid while the failure is recorded.
    const auto rowOf = [&](int slot) -> const elemdistbase& {
        const short row = items[static_cast<size_t>(slot)].RigaDistinta;
        EXPECT_GE(row, 0) << slot;
        return m_plate->BomRows()[static_cast<size_t>(std::max<short>(row, 0))];
    };
    const PanelDivisionInfo& outdoor = DamperOf(CRecuperatoreSect::kOutdoorDamper).Record();
    const PanelDivisionInfo& exhaust = DamperOf(CRecuperatoreSect::kExhaustDamper).Record();
    const elemdistbase& outdoorRow = rowOf(Slots::kOutdoorDamper);
    EXPECT_EQ(outdoorRow.CodArt, QStringLiteral("SE00Z"));
    // The description carries the size text of the record, which ties the row to this very damper.
    EXPECT_EQ(outdoorRow.Descr, QStringLiteral("SERRANDA ZINCATA %1 mm").arg(outdoor.m_strText));
    // No variant option on the unit: the plain damper has no variant code.
    EXPECT_EQ(items[Slots::kOutdoorDamper].CodArt, QStringLiteral("-1"));
    // The heated exhaust damper keeps an item of its own with the heated variant and article.
    const int exhaustSlot = Slots::kOutdoorDamper + CRecuperatoreSect::kExhaustDamper;
    EXPECT_EQ(items[exhaustSlot].CodArt, QStringLiteral("S%1RISC").arg(exhaust.m_strText));
    EXPECT_EQ(rowOf(exhaustSlot).CodArt, QStringLiteral("SE0RI"));
    EXPECT_TRUE(rowOf(exhaustSlot).Descr.startsWith(QLatin1String("SERRANDA RISCALDATA ZN/AL ")));
}

// Rain louvres are priced at the damper grid's louvre price less discount 5; a louvre of the
// outdoor damper's size joins the outdoor louvre's item.
TEST_F(RecoveryDamperTest, LouvresOfOneSizeShareTheDiscountedItem)
{
    namespace Slots = RecoveryPriceSlots;
    constexpr int kSideDamper = 585;
    // Both dampers get the same size choice and a louvre, the conditions for sharing an item.
    for (const auto which : {CRecuperatoreSect::kOutdoorDamper, CRecuperatoreSect::kExhaustDamper}) {
        Choose(which, Codes::kFittedAccessory, kSideDamper);
        Choose(which, Codes::kLouvreAccessory, Codes::kLouvreFitted);
    }
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kNoRecirculation);
    RecoveryInputs inputs = m_plate->GetInputs();
    // Equal streams make the two dampers come out alike; the size texts are compared below before
    // anything is expected of the shared item.
    inputs.PORTESPULSA = inputs.PORTESTERNA;
    m_plate->SetInputs(inputs);
    ASSERT_FALSE(m_plate->CalcPrice().IsInvalidPrice()) << m_plate->GetPriceError().toStdString();
    const PanelDivisionInfo& outdoor = DamperOf(CRecuperatoreSect::kOutdoorDamper).Record();
    const PanelDivisionInfo& exhaust = DamperOf(CRecuperatoreSect::kExhaustDamper).Record();
    ASSERT_EQ(outdoor.m_strText, exhaust.m_strText);
    const std::vector<priceInfo>& items = m_plate->PriceItems().Items();
    // A damper count of 0 is taken as 1 louvre, as it is for the joints and screens.
    EXPECT_EQ(items[Slots::kOutdoorLouvre].Qta, std::max(outdoor.m_nCount, 1) + std::max(exhaust.m_nCount, 1));
    // The exhaust louvre's own slot keeps its place but carries nothing.
    EXPECT_EQ(items[Slots::kOutdoorLouvre + CRecuperatoreSect::kExhaustDamper].Qta, 0.0);
    QString reason;
    // Asks the price source directly for the louvre price of the outdoor damper's size, so the
    // expected amount follows the damper grid. A grid price of 100.00 would give 70.00.
    const Currency grid = m_prices.GetDamperPrice(2, outdoor, outdoor.m_dFirstSize, outdoor.m_dSecondSize, reason);
    ASSERT_FALSE(grid.IsInvalidPrice()) << reason.toStdString();
    // Discount 5 of the demo discount table is 0.30.
    EXPECT_NEAR(CurrencyToDouble(items[Slots::kOutdoorLouvre].Prezzo), CurrencyToDouble(grid) * (1.0 - 0.30), 0.01);
}

// A fitted recirculation damper of a section shorter than 2400 mm opens along the section but for
// 100 mm and its own height.
TEST_F(RecoveryDamperTest, TheRecirculationOpeningFollowsAShortSection)
{
    // The damper is fitted explicitly, so the test does not depend on what the catalogue chooses
    // for a new section.
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kRecirculationFitted);
    m_plate->SizeDampers();
    const double length = m_plate->GetLength();
    ASSERT_GT(length, 0.0);
    // The rule checked here holds for short sections, so the section's length is confirmed before
    // the formula is applied.
    ASSERT_LT(length, 2400.0);
    const PanelDivisionInfo& recirculation = DamperOf(CRecuperatoreSect::kRecirculationDamper).Record();
    // Reading the first element of an empty list would be undefined, so an unsized damper ends the
    // test here.
    ASSERT_FALSE(recirculation.m_adOpeningWidths.empty());
    // For a section of 1500 mm and a damper 400 mm high the opening would be 1500 - 100 - 400 =
    // 1000 mm.
    EXPECT_DOUBLE_EQ(recirculation.m_adOpeningWidths.front(), length - 100.0 - recirculation.m_dSecondSize);
}

// The section's streams against the unit's part flows.
TEST_F(RecoveryDamperTest, TheAirFlowCheckComparesTheStreamsWithThePartFlows)
{
    RecoveryInputs inputs = m_plate->GetInputs();
    // Whole numbers are entered, as the part flows may carry a fraction; streams equal to the
    // whole part flows must give a difference of exactly 0.
    inputs.PORTESTERNA = std::trunc(m_unit.GetGeometry().GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart));
    inputs.PORTESPULSA = std::trunc(m_unit.GetGeometry().GetPartValue(PartValue::kAirFlow, PartValue::kReturnPart));
    m_plate->SetInputs(inputs);
    EXPECT_EQ(m_plate->CheckAirFlows(), 0.0);
    // The result is the stream less the part flow, so one cubic metre too little on the exhaust
    // side gives -1, with its sign.
    inputs.PORTESPULSA -= 1.0;
    m_plate->SetInputs(inputs);
    EXPECT_EQ(m_plate->CheckAirFlows(), -1.0);
}

// The unit's check pass gives the plate the attenuation of its own row of ATTENUAZIONI_SEZ (22:
// 2, 3.5, 5, 6.5, 8, 9.5, 11, 12.5 dB by band, db/demo/macchine/16_attenuazioni_sez.sql); a lined
// chamber (229 = 608) adds row 10 (0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1 dB), and its data sheet
// names the lining.
TEST_F(RecoveryDamperTest, ALinedChamberAddsItsAttenuationToThePlates)
{
    const std::array<double, 8> plate{2, 3.5, 5, 6.5, 8, 9.5, 11, 12.5};
    const std::array<double, 8> lining{0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1};
    // The attenuation is filled in by the check pass and not by the accessory choice, so the pass
    // is run here and again after the lining is added.
    m_unit.ValidateSections(true);
    for (size_t band = 0; band < plate.size(); ++band)
        EXPECT_DOUBLE_EQ(m_plate->GetAttenuation()[band], plate[band]) << band;
    // Without a lining this value is an empty string, unlike the single blank other description
    // values print.
    EXPECT_EQ(m_plate->GetDescriptionValues(0, QStringLiteral("/v229")), QString());

    ASSERT_EQ(m_plate->SetAccessoryValue(CRecupStaticoSect::kLiningAccessory, CRecupStaticoSect::kLinedChamber), 0);
    m_unit.ValidateSections(true);
    // The two rows are added band by band: the second band gives 3.5 + 0.3 = 3.8 dB. The sums are
    // compared with a small tolerance because such decimals are not exact in binary.
    for (size_t band = 0; band < plate.size(); ++band)
        EXPECT_NEAR(m_plate->GetAttenuation()[band], plate[band] + lining[band], 1e-9) << band;
    EXPECT_EQ(m_plate->GetDescriptionValues(0, QStringLiteral("/v229")), g_PrintLanguage.GetText(850608));
}

// A recovery placed on a unit of all outdoor air (no recirculated flow in winter or summer) fits
// no recirculation damper, and is saved and reopened without it; placed on a unit that
// recirculates it takes the catalogue's damper (314). A stored recovery keeps what it was saved
// with: the user's damper on the all-outdoor-air unit too.
TEST_F(RecoveryDamperTest, ARecoveryPlacedOnAnAllOutdoorAirUnitFitsNoRecirculationDamper)
{
    // The demo unit must start without recirculated flow in either season; otherwise the first
    // half of the test would say nothing.
    ASSERT_EQ(m_unit.Row().portinvricir, 0.0);
    ASSERT_EQ(m_unit.Row().portestricir, 0.0);
    // Reads the recirculation choice of any section. A null pointer or a section of another kind
    // gives -1, so the comparisons below fail instead of crashing.
    const auto recirculationOf = [](const CBaseSect* section) {
        const auto* recovery = dynamic_cast<const CRecuperatoreSect*>(section);
        return recovery ? recovery->GetDamper(CRecuperatoreSect::kRecirculationDamper).GetAccessoryValue(Codes::kRecirculationAccessory)
                        : -1;
    };
    // A second plate beside the fixture's own one: this one keeps what placing it decided, the
    // other receives the user's choice.
    auto* placed = dynamic_cast<CRecuperatoreSect*>(m_unit.AddSection(kPlateRecovery, -1));
    ASSERT_NE(placed, nullptr);
    m_unit.ValidateSections(true);
    EXPECT_EQ(recirculationOf(placed), Codes::kNoRecirculation);
    EXPECT_FALSE(placed->GetDamper(CRecuperatoreSect::kRecirculationDamper).IsFitted());
    // A newly placed recovery has no outdoor or exhaust damper either, so nothing is left to
    // count.
    EXPECT_FALSE(placed->HasExtraDampers());
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kRecirculationFitted);

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    // Position 0 is the fixture's plate with the damper chosen by hand, position 1 the plate
    // placed in this test. Loading must not apply the placing rule to either of them.
    EXPECT_EQ(recirculationOf(reopened.GetSectionAt(0)), Codes::kRecirculationFitted);
    EXPECT_EQ(recirculationOf(reopened.GetSectionAt(1)), Codes::kNoRecirculation);

    // Recirculated flow in one season is enough: the summer figure is still 0.
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portinvricir = 1000; });
    const CBaseSect* recirculating = m_unit.AddSection(kPlateRecovery, -1);
    ASSERT_NE(recirculating, nullptr);
    // Read without a check pass, so the choice is made when the section is added.
    EXPECT_EQ(recirculationOf(recirculating), Codes::kRecirculationFitted);
}

// A rated coil in front of the plate on its outdoor-air path (a heating coil of the return part
// on the plate's upper deck, ahead of the exchanger) hands its outlet on: the plate's outdoor
// stream enters at the coil's outlet, and choosing an exchanger leaves the unit's outdoor design
// state as it is. A coil that is not on that path hands nothing on.
TEST_F(RecoveryDamperTest, ARatedCoilOnTheOutdoorPathGivesThePlateItsOutdoorInlet)
{
    // A recirculation damper over the pack (314) takes its height from the pack's room: DEMO 10
    // then holds no pack for 5000 m³/h. The plate goes without one here.
    Choose(CRecuperatoreSect::kRecirculationDamper, Codes::kRecirculationAccessory, Codes::kNoRecirculation);
    // Inserted in front of the plate, which moves the start of the supply part to index 1 and
    // leaves the coil in the return part.
    auto* coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kHeatingCoil, 0));
    ASSERT_NE(coil, nullptr);
    ASSERT_EQ(m_unit.GetPosRipresa(), 1);
    coil->SetOnTop(true);
    // The coil's place in the air path is worked out by this call and not by SetOnTop, so it has
    // to follow each change of deck.
    coil->ClassifyByUpstreamSections(false);
    ASSERT_TRUE(coil->IsBehindRecovery());
    // The rating is written by hand, so no coil calculation is needed. Tgout 8 and Umgout 32 are
    // what the plate must receive; they differ from Tgin and Umgin, so a mix-up of inlet and
    // outlet would show.
    CoilSectionRow row = coil->Row();
    row.Ranghi = 2;
    row.Tgin = -5.0;
    row.Umgin = 80.0;
    row.Tgout = 8.0;
    row.Umgout = 32.0;
    row.Potenza = 22000;
    row.Sigla = QStringLiteral("DEMO P60 2R");
    CoilProductData product;
    product.CostoBatteria = 300.0;
    product.PesoBatteria = 20.0;
    coil->AdoptRating(row, product);
    // A coil without a valid rating would not be the case under test.
    ASSERT_TRUE(coil->IsValid());

    // Kept before anything is applied, to compare the unit's design state afterwards. It must not
    // be 8.0 itself, or the coil's outlet could not be told from outdoor air.
    const double outdoor = m_unit.GetWinterOutdoor().dTemp;
    ASSERT_NE(outdoor, 8.0);
    // Fetches the inlet states anew; the plate's inputs are then compared with the coil's outlet
    // temperature and humidity.
    m_plate->TakeInletAirStates();
    EXPECT_DOUBLE_EQ(m_plate->GetInputs().TEMPESTERNA, 8.0);
    EXPECT_DOUBLE_EQ(m_plate->GetInputs().URESTERNA, 32.0);
    const RecoverySelection selection = m_plate->Calculate();
    // A negative index would mean that no exchanger could be chosen.
    ASSERT_GE(selection.AutomaticChoice(), 0);
    // ApplyToUnit is the step that could carry the plate's inlet of 8.0 into the unit's outdoor
    // state. Both values are compared afterwards: the unit keeps its own and the plate keeps the
    // coil's.
    ASSERT_TRUE(m_plate->ApplyToUnit(selection, selection.AutomaticChoice()));
    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutdoor().dTemp, outdoor);
    EXPECT_DOUBLE_EQ(m_plate->GetInputs().TEMPESTERNA, 8.0);

    // Same coil, same rating, lower deck: only its place in the air path changes.
    coil->SetOnTop(false);
    coil->ClassifyByUpstreamSections(false);
    ASSERT_FALSE(coil->IsBehindRecovery());
    m_plate->TakeInletAirStates();
    // The plate goes back to the unit's outdoor temperature, so the value taken from the coil does
    // not linger in its inputs.
    EXPECT_DOUBLE_EQ(m_plate->GetInputs().TEMPESTERNA, outdoor);
}
