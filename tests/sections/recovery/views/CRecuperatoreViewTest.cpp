// The heat-recovery views on the offscreen platform, driven as a user would: calculate, compare
// the solutions in the grid (the automatic choice marked), apply; refused input shows its message
// and keeps the former exchanger. Written to OVU_SCREENSHOT_DIR as recovery-plate-view.png and
// recovery-rotary-view.png when it is set.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "pricing/UnitPartPrices.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/views/CRecupSerrandeTab.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "sections/recovery/views/CRecoverySelectionPage.h"
#include "sections/recovery/views/CRecuperatoreView.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include "platform/Profile.h"
#include <QHeaderView>
#include <gtest/gtest.h>

namespace {

class CRecuperatoreViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 4000; });
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CRecuperatoreSect* Add(int kind)
    {
        auto* section = dynamic_cast<CRecuperatoreSect*>(m_unit.AddSection(kind, -1));
        m_unit.ValidateSections(true);
        return section;
    }

    static void Click(CRecoverySelectionPage& page, const char* name)
    {
        QTest::mouseClick(page.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    // A click on the box itself: a check box stretched by its layout is not clicked beyond its text.
    static void Tick(QCheckBox* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }

    static void Type(CRecoverySelectionPage& page, const char* name, const QString& value)
    {
        auto* field = page.findChild<QDoubleSpinBox*>(QString::fromLatin1(name));
        field->selectAll();
        QTest::keyClicks(field, value);
        field->interpretText();
    }

    // Picks the item carrying `code` in the combo `name`, as a person does.
    static void Choose(CRecoverySelectionPage& page, const char* name, int code)
    {
        auto* combo = page.findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(combo, nullptr) << name;
        const int index = combo->findData(code);
        ASSERT_GE(index, 0) << name << " " << code;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    static void Save(QWidget& view, const char* name)
    {
        if (const QString dir = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
            const QString file = dir + QLatin1Char('/') + QLatin1String(name);
            EXPECT_TRUE(view.grab().toImage().save(file, "PNG")) << file.toStdString();
        }
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_F(CRecuperatoreViewTest, PlateViewCalculatesComparesAndApplies)
{
    CRecuperatoreSect* plate = Add(kPlateRecovery);
    ASSERT_NE(plate, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(plate);
    CRecuperatoreView view(nullptr, *plate, grid);
    view.resize(900, 620);
    view.show();
    CRecoverySelectionPage& page = *view.Selection();
    EXPECT_EQ(page.findChild<QDoubleSpinBox*>("outdoorFlow")->value(), 5000.0);
    EXPECT_EQ(page.findChild<QLabel*>("chosen")->text(), g_Language.GetText(RecoveryTextIds::kTextNotCalculated));

    Type(page, "maxDrop", "200");
    Click(page, "calculate");
    EXPECT_DOUBLE_EQ(page.Model().Selection().inputs.DPIMPOSTATA, 200.0);
    EXPECT_DOUBLE_EQ(plate->GetInputs().DPIMPOSTATA, 250.0) << "calculating alone is a preview";
    QTableView* solutions = page.Grid();
    ASSERT_GT(solutions->model()->rowCount(), 0) << page.findChild<QLabel*>("message")->text().toStdString();
    const QModelIndexList marked = solutions->selectionModel()->selectedRows();
    ASSERT_EQ(marked.size(), 1);
    const RecoverySelection& selection = page.Model().Selection();
    EXPECT_EQ(page.Model().SelectionRow(marked.front().row()), selection.AutomaticChoice());
    for (int r = 0; r < solutions->model()->rowCount(); ++r)
        EXPECT_LE(solutions->model()->index(r, RecoverySolutionGridModel::kSupplyDrop).data().toDouble(), 200.0);
    EXPECT_FALSE(plate->IsCalculated());   // calculating alone changes nothing

    const int last = solutions->model()->rowCount() - 1;
    solutions->selectRow(last);
    Click(page, "apply");
    ASSERT_TRUE(plate->IsCalculated());
    EXPECT_DOUBLE_EQ(plate->GetInputs().DPIMPOSTATA, 200.0) << "the applied row brings the inputs it was calculated for";
    EXPECT_EQ(plate->ChosenSummary().model, solutions->model()->index(last, RecoverySolutionGridModel::kModel).data().toString());
    EXPECT_TRUE(page.findChild<QLabel*>("chosen")->text().startsWith(plate->ChosenSummary().model));
    Save(view, "recovery-plate-view.png");

    const QString chosen = plate->ChosenSummary().model;
    Type(page, "maxDrop", "0");
    Click(page, "calculate");
    EXPECT_TRUE(page.findChild<QLabel*>("message")->text().contains(g_Language.GetText(RecoveryTextIds::kTextPressureDropNotPositive)));
    EXPECT_EQ(page.Grid()->model()->rowCount(), 0);
    EXPECT_EQ(plate->ChosenSummary().model, chosen);   // the former exchanger stays
}

TEST_F(CRecuperatoreViewTest, PlateViewImposesTheSideAndRatesTheSummerCheck)
{
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(plate);
    CRecuperatoreView view(nullptr, *plate, grid);
    view.resize(900, 1000);
    view.show();
    CRecoverySelectionPage& page = *view.Selection();
    Click(page, "calculate");
    Click(page, "apply");
    ASSERT_TRUE(plate->IsCalculated()) << page.findChild<QLabel*>("message")->text().toStdString();
    auto* side = page.findChild<QSpinBox*>("imposedSize1");
    auto* fixSide = page.findChild<QCheckBox*>("imposed1");
    ASSERT_NE(side, nullptr);
    ASSERT_NE(fixSide, nullptr);
    // Not imposed: the field shows the chosen pack's side and is not edited.
    EXPECT_EQ(side->value(), plate->GetWinterResult().rALTEZZA);
    EXPECT_FALSE(side->isEnabled());
    EXPECT_TRUE(page.findChild<QLabel*>("summerResult")->text().isEmpty());

    const int imposed = plate->GetWinterResult().rALTEZZA + 100;
    Tick(fixSide);
    ASSERT_TRUE(side->isEnabled());
    side->selectAll();
    QTest::keyClicks(side, QString::number(imposed));
    side->interpretText();
    Tick(page.findChild<QCheckBox*>("summerCheck"));
    EXPECT_EQ(plate->GetInputs().STAMPAVERIFICA, 1);   // stored at once
    Type(page, "summerOutdoorTemp", "34");
    Click(page, "calculate");
    ASSERT_GT(page.Grid()->model()->rowCount(), 0) << page.findChild<QLabel*>("message")->text().toStdString();
    for (int r = 0; r < page.Grid()->model()->rowCount(); ++r)
        EXPECT_EQ(page.Grid()->model()->index(r, RecoverySolutionGridModel::kSize).data().toInt(), imposed);
    Click(page, "apply");
    EXPECT_TRUE(plate->GetImposedSizes()[1].fixed);   // the side imposed (ALTEFF 1)
    EXPECT_EQ(plate->GetWinterResult().rALTEZZA, imposed);
    EXPECT_DOUBLE_EQ(plate->GetInputs().TEMPESTE, 34.0);
    EXPECT_GT(plate->GetWinterResult().SummerOutdoorPressureDrop, 0);
    EXPECT_FALSE(page.findChild<QLabel*>("summerResult")->text().isEmpty());
}

TEST_F(CRecuperatoreViewTest, RotaryViewShowsTheEngineFailureWithItsCode)
{
    CRecuperatoreSect* wheel = Add(kRotaryRecovery);
    ASSERT_NE(wheel, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(wheel);
    CRecuperatoreView view(nullptr, *wheel, grid);
    view.resize(900, 620);
    view.show();
    CRecoverySelectionPage& page = *view.Selection();
    Click(page, "calculate");
    ASSERT_GT(page.Grid()->model()->rowCount(), 0) << page.findChild<QLabel*>("message")->text().toStdString();
    Click(page, "apply");
    EXPECT_TRUE(wheel->IsCalculated());
    Save(view, "recovery-rotary-view.png");

    Choose(page, "efficiencyType", wheel->UserEfficiencyType());   // the user's minimum decides
    Type(page, "minEfficiency", "99");
    Click(page, "calculate");
    EXPECT_TRUE(page.findChild<QLabel*>("message")->text().contains(QStringLiteral("Err:105")))
        << page.findChild<QLabel*>("message")->text().toStdString();
    EXPECT_TRUE(wheel->IsCalculated());
}

TEST_F(CRecuperatoreViewTest, RotaryDampersTabEditsOnlyTheRecirculationDamperAndKeepsItOut)
{
    CRecuperatoreSect* wheel = Add(kRotaryRecovery);
    ASSERT_NE(wheel, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(wheel);
    CRecuperatoreView view(nullptr, *wheel, grid);
    view.show();
    ASSERT_EQ(view.count(), 3);
    EXPECT_EQ(view.tabText(0), g_Language.GetText(10415));
    EXPECT_EQ(view.tabText(2), g_Language.GetText(15050));
    // Three tabs, three titles: the accessories tab does not repeat the kind's name.
    EXPECT_NE(view.tabText(1), view.tabText(0));
    EXPECT_EQ(view.tabText(1), g_Language.GetText(195126));
    CRecupSerrandeTab& dampers = *view.Dampers();
    view.setCurrentIndex(2);
    EXPECT_FALSE(dampers.Grid(CRecuperatoreSect::kOutdoorDamper)->isVisible());
    EXPECT_FALSE(dampers.Grid(CRecuperatoreSect::kExhaustDamper)->isVisible());
    CSectionGrid& recirculation = *dampers.Grid(CRecuperatoreSect::kRecirculationDamper);
    EXPECT_TRUE(recirculation.isVisible());
    EXPECT_EQ(dampers.Caption(CRecuperatoreSect::kRecirculationDamper)->text(), g_Language.GetText(15015));

    const int row = recirculation.Model().RowOfAccessory(RecoveryDamperCodes::kRecirculationAccessory);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(recirculation.Model().ChooseValue(row, RecoveryDamperCodes::kBypassRecirculation));
    const CSerrandeSect& damper = wheel->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    EXPECT_EQ(damper.GetAccessoryValue(RecoveryDamperCodes::kRecirculationAccessory), RecoveryDamperCodes::kNoRecirculation);
    EXPECT_EQ(recirculation.Model().RowAt(row)->valueId, RecoveryDamperCodes::kNoRecirculation);
}

TEST_F(CRecuperatoreViewTest, PlateDampersTabSelectsAgainWhenTheRecirculationDamperChanges)
{
    CRecuperatoreSect* plate = Add(kPlateRecovery);
    ASSERT_NE(plate, nullptr);
    // A choice the damper held before the view was made stays.
    CSerrandeSect& exhaust = plate->GetDamper(CRecuperatoreSect::kExhaustDamper);
    exhaust.LoadAccessories();
    ASSERT_EQ(exhaust.SetAccessoryValue(RecoveryDamperCodes::kJointAccessory, RecoveryDamperCodes::kJointFitted), 0);
    auto* grid = new CBaseView;
    grid->SetSection(plate);
    CRecuperatoreView view(nullptr, *plate, grid);
    view.show();
    EXPECT_EQ(view.tabText(0), g_Language.GetText(10410));
    EXPECT_NE(view.tabText(1), view.tabText(0));
    CRecupSerrandeTab& dampers = *view.Dampers();
    EXPECT_EQ(exhaust.GetAccessoryValue(RecoveryDamperCodes::kJointAccessory), RecoveryDamperCodes::kJointFitted);
    for (int i = 0; i < CRecuperatoreSect::kDamperCount; ++i)
        EXPECT_FALSE(dampers.Grid(static_cast<CRecuperatoreSect::Damper>(i))->isHidden()) << i;

    CSectionGrid& recirculation = *dampers.Grid(CRecuperatoreSect::kRecirculationDamper);
    const int row = recirculation.Model().RowOfAccessory(RecoveryDamperCodes::kRecirculationAccessory);
    ASSERT_GE(row, 0);
    EXPECT_TRUE(view.Selection()->Model().Selection().rows.empty());
    ASSERT_TRUE(recirculation.Model().ChooseValue(row, RecoveryDamperCodes::kNoRecirculation));
    EXPECT_FALSE(view.Selection()->Model().Selection().rows.empty());   // the plate was selected again
    EXPECT_FALSE(plate->GetDamper(CRecuperatoreSect::kRecirculationDamper).IsFitted());
}

// The page's two choices: our engines are the one maker, selected and chosen again on a pick;
// the efficiency criterion decides whether the smallest efficiency is edited and asked.
class RecoveryChoicesTest : public CRecuperatoreViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(RecoveryChoicesTest, TheMakerAndTheEfficiencyCriterionDriveTheSelection)
{
    CRecuperatoreSect* section = Add(GetParam());
    ASSERT_NE(section, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(section);
    CRecuperatoreView view(nullptr, *section, grid);
    view.show();
    CRecoverySelectionPage& page = *view.Selection();
    EXPECT_TRUE(page.findChild<QPushButton*>("calculate")->isEnabled());   // the page shows its section
    auto* maker = page.findChild<QComboBox*>("maker");
    ASSERT_NE(maker, nullptr);
    ASSERT_EQ(maker->count(), 1);
    EXPECT_EQ(maker->currentText(), QStringLiteral("RECUPERATOR"));
    auto* minimum = page.findChild<QDoubleSpinBox*>("minEfficiency");
    EXPECT_EQ(section->GetInputs().TIPOREND, CRecuperatoreSect::kEcodesignEfficiencyType);
    EXPECT_FALSE(minimum->isEnabled());   // the Ecodesign minimum decides

    Choose(page, "maker", CRecuperatoreSect::kOurMaker);
    EXPECT_GT(page.Grid()->model()->rowCount(), 0) << page.findChild<QLabel*>("message")->text().toStdString();
    EXPECT_EQ(section->GetInputs().MARCA, CRecuperatoreSect::kOurMaker);

    Choose(page, "efficiencyType", section->UserEfficiencyType());
    EXPECT_TRUE(minimum->isEnabled());
    EXPECT_EQ(page.Model().Selection().inputs.TIPOREND, section->UserEfficiencyType());
    EXPECT_EQ(section->GetInputs().TIPOREND, CRecuperatoreSect::kEcodesignEfficiencyType) << "not applied yet";
    Type(page, "minEfficiency", "0");
    Click(page, "calculate");
    EXPECT_EQ(page.findChild<QLabel*>("message")->text(), g_Language.GetText(RecoveryTextIds::kTextMinEfficiency));
    Choose(page, "efficiencyType", CRecuperatoreSect::kEcodesignEfficiencyType);
    EXPECT_FALSE(minimum->isEnabled());
    EXPECT_GT(page.Grid()->model()->rowCount(), 0) << "the Ecodesign minimum ignores the field";
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecoveryChoicesTest, ::testing::Values(kPlateRecovery, kRotaryRecovery),
                         [](const auto& info) { return info.param == kPlateRecovery ? "Plate" : "Wheel"; });

TEST_F(CRecuperatoreViewTest, EcodesignPlateOffersTheDamperBypassAndWarnsWithoutAnyBypass)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 1; });
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    ASSERT_EQ(plate->SetAccessoryValue(CRecupStaticoSect::kBypassAccessory, CRecupStaticoSect::kNoBypassValue), 0);
    RecoveryInputs in = plate->GetInputs();
    in.RENDIMENTO = 55.0;
    in.PORTESPULSA = plate->SupplyFlow() - 1000.0;   // a stream beside the exchanger's
    plate->SetInputs(in);
    RecordingSink sink;
    const quint64 plateRevision = plate->GetRevision();
    const quint64 unitRevision = m_unit.GetRevision();

    auto* grid = new CBaseView;
    grid->SetSection(plate);
    CRecuperatoreView view(nullptr, *plate, grid);
    view.resize(900, 620);
    view.show();
    CRecoverySelectionPage& page = *view.Selection();
    EXPECT_EQ(plate->GetRevision(), plateRevision) << "showing the page changes nothing";
    EXPECT_DOUBLE_EQ(page.findChild<QDoubleSpinBox*>("minEfficiency")->value(), 70.0);
    auto* box = page.findChild<QCheckBox*>("bypassDampers");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->text(), g_Language.GetText(RecoveryTextIds::kTextBypassDampers));
    EXPECT_TRUE(box->text().contains(QStringLiteral("By-pass"))) << box->text().toStdString();
    EXPECT_FALSE(box->isChecked());

    Tick(box);
    EXPECT_TRUE(plate->HasDamperBypass());
    EXPECT_GT(plate->GetRevision(), plateRevision) << "the dampers ticked are a change of the plate";
    EXPECT_GT(m_unit.GetRevision(), unitRevision) << "and of its unit";
    EXPECT_TRUE(sink.shown.isEmpty());
    const quint64 ticked = plate->GetRevision();
    Tick(box);
    EXPECT_FALSE(plate->HasDamperBypass());
    EXPECT_GT(plate->GetRevision(), ticked);
    ASSERT_EQ(sink.shown.size(), 1);
    EXPECT_EQ(sink.shown.front(), QStringLiteral("Ecodesign: ") + g_Language.GetText(RecoveryTextIds::kTextEcodesignNeedsBypass));

    // Choosing "no by-pass" in the section's grid again warns, without the caption.
    emit grid->AccessoryChoiceMade(CRecupStaticoSect::kBypassAccessory, CRecupStaticoSect::kNoBypassValue);
    ASSERT_EQ(sink.shown.size(), 2);
    EXPECT_EQ(sink.shown.back(), g_Language.GetText(RecoveryTextIds::kTextEcodesignNeedsBypass));
    Tick(box);
    emit grid->AccessoryChoiceMade(CRecupStaticoSect::kBypassAccessory, CRecupStaticoSect::kNoBypassValue);
    EXPECT_EQ(sink.shown.size(), 2) << "the dampers make the by-pass";
    Tick(box);
    sink.shown.clear();

    // With a by-pass beside the pack the dampers have nothing to replace.
    ASSERT_EQ(plate->SetAccessoryValue(CRecupStaticoSect::kBypassAccessory, CRecupStaticoSect::kBypassValue), 0);
    page.Reload();
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isEnabled());
}

TEST_F(CRecuperatoreViewTest, PlateOfAnotherUnitHasNoDamperBypassAndKeepsItsMinimum)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 0; });
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    plate->SetDamperBypass(true);
    RecoveryInputs in = plate->GetInputs();
    in.RENDIMENTO = 55.0;
    plate->SetInputs(in);
    const quint64 revision = plate->GetRevision();

    auto* grid = new CBaseView;
    grid->SetSection(plate);
    CRecuperatoreView view(nullptr, *plate, grid);
    view.show();
    CRecoverySelectionPage& page = *view.Selection();
    EXPECT_FALSE(page.findChild<QCheckBox*>("bypassDampers")->isVisible());
    EXPECT_FALSE(plate->HasDamperBypass());
    EXPECT_GT(plate->GetRevision(), revision) << "the by-pass dropped is a change of the plate, saved with it";
    EXPECT_DOUBLE_EQ(page.findChild<QDoubleSpinBox*>("minEfficiency")->value(), 55.0);
}

// The page starts from the Ecodesign minimum on each opening; opening it stores nothing (the
// wheel, its revision and its unit's stay as they were) until a choice is applied.
TEST_F(CRecuperatoreViewTest, WheelPageGivesAnEcodesignUnitItsMinimumOnEachOpening)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 1; });
    CRecuperatoreSect* wheel = Add(kRotaryRecovery);
    ASSERT_NE(wheel, nullptr);
    for (int opening = 0; opening < 2; ++opening) {
        RecoveryInputs in = wheel->GetInputs();
        in.RENDIMENTO = 60.0;
        wheel->SetInputs(in);
        const quint64 wheelRevision = wheel->GetRevision();
        const quint64 unitRevision = m_unit.GetRevision();
        auto* grid = new CBaseView;
        grid->SetSection(wheel);
        CRecuperatoreView view(nullptr, *wheel, grid);
        view.show();
        EXPECT_DOUBLE_EQ(view.Selection()->findChild<QDoubleSpinBox*>("minEfficiency")->value(), 73.0);
        EXPECT_DOUBLE_EQ(wheel->GetInputs().RENDIMENTO, 60.0) << "shown, not stored";
        EXPECT_EQ(wheel->GetRevision(), wheelRevision);
        EXPECT_EQ(m_unit.GetRevision(), unitRevision);
        EXPECT_FALSE(view.Selection()->findChild<QCheckBox*>("bypassDampers")->isVisible());
    }
}

// An Ecodesign unit's plate that has been calculated keeps the smallest efficiency it was
// stored with when its page opens again (as the frame opens every view of a reopened unit), so
// that saving the reopened unit writes back what was read; a plate not calculated yet starts
// from the Ecodesign minimum.
TEST_F(CRecuperatoreViewTest, ACalculatedEcodesignPlateKeepsItsStoredMinimumWhenItsPageOpensAgain)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 1; });
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    {
        auto* grid = new CBaseView;
        grid->SetSection(plate);
        CRecuperatoreView view(nullptr, *plate, grid);
        view.show();
        CRecoverySelectionPage& page = *view.Selection();
        EXPECT_DOUBLE_EQ(page.findChild<QDoubleSpinBox*>("minEfficiency")->value(),
                         CRecupStaticoSect::kEcodesignPlateMinEfficiency);
        Click(page, "calculate");
        Click(page, "apply");
        ASSERT_TRUE(plate->IsCalculated()) << page.findChild<QLabel*>("message")->text().toStdString();
        EXPECT_DOUBLE_EQ(plate->GetInputs().RENDIMENTO, CRecupStaticoSect::kEcodesignPlateMinEfficiency)
            << "the choice applied stores the minimum it was calculated with";
    }
    RecoveryInputs in = plate->GetInputs();
    in.RENDIMENTO = 50.0;   // as the stored row holds it
    plate->SetInputs(in);
    ASSERT_TRUE(plate->IsCalculated());
    auto* grid = new CBaseView;
    grid->SetSection(plate);
    CRecuperatoreView view(nullptr, *plate, grid);
    view.show();
    EXPECT_DOUBLE_EQ(plate->GetInputs().RENDIMENTO, 50.0);
    EXPECT_DOUBLE_EQ(view.Selection()->findChild<QDoubleSpinBox*>("minEfficiency")->value(), 50.0);
}

// --- a chosen exchanger that no longer holds ---------------------------------------------------

namespace {

// Chooses `value` for `accessory` in the section's accessory grid, as a person picks it.
void ChooseAccessory(CBaseView& grid, int accessory, int value)
{
    SectionAccessoryGridModel& model = grid.Grid()->Model();
    const int row = model.RowOfAccessory(accessory);
    ASSERT_GE(row, 0) << accessory;
    ASSERT_TRUE(model.ChooseValue(row, value)) << accessory << " " << value;
}

// The section's view, open, with the exchanger the user calculated and applied in it.
struct ChosenInView
{
    explicit ChosenInView(CRecuperatoreSect& section) : grid(new CBaseView), view(nullptr, section, Grid(grid, section))
    {
        view.show();
        QTest::mouseClick(view.Selection()->findChild<QPushButton*>(QStringLiteral("calculate")), Qt::LeftButton);
        QTest::mouseClick(view.Selection()->findChild<QPushButton*>(QStringLiteral("apply")), Qt::LeftButton);
    }
    static CBaseView* Grid(CBaseView* grid, CRecuperatoreSect& section)
    {
        grid->SetSection(&section);
        return grid;
    }

    CBaseView* grid;   // owned by the view
    CRecuperatoreView view;
};

} // namespace

// A wheel whose rotor, speed control or rotation monitor (167, demo) changes after its choice
// loses it (not valid, no price, its title says why) until it is calculated and applied again,
// which prices the new wheel; the position of its last choice is kept as it was.
TEST_F(CRecuperatoreViewTest, WheelLosesItsChoiceWhenItsRotorOrDriveChanges)
{
    constexpr int kRotationMonitor = 167;
    constexpr int kMonitorFitted = 447;
    for (const auto& [accessory, value] : {std::pair{CRecupRotativoSect::kRotorAccessory, 452},
                                           std::pair{CRecupRotativoSect::kSpeedAccessory, CRecupRotativoSect::kVariableSpeedValue},
                                           std::pair{kRotationMonitor, kMonitorFitted}}) {
        CRecuperatoreSect* wheel = Add(kRotaryRecovery);
        ASSERT_NE(wheel, nullptr);
        {
        auto* grid = new CBaseView;
        grid->SetSection(wheel);
        CRecuperatoreView view(nullptr, *wheel, grid);
        view.show();
        CRecoverySelectionPage& page = *view.Selection();
        Click(page, "calculate");
        Click(page, "apply");
        ASSERT_TRUE(wheel->IsValid()) << page.findChild<QLabel*>("message")->text().toStdString();
        const RecoveryChoice before = wheel->ChosenSummary();
        const int position = dynamic_cast<CRecupRotativoSect&>(*wheel).ChosenIndex();
        const UnitPartPrices partPrices(m_unit);   // the damper grids, as the unit's costing hands them out
        m_unit.SetPartPrices(&partPrices);
        const Currency priceBefore = wheel->CalcPrice();

        ChooseAccessory(*grid, accessory, value);
        EXPECT_FALSE(wheel->IsCalculated()) << accessory;
        EXPECT_FALSE(wheel->IsValid());
        EXPECT_LT(wheel->GetPressureDrop(), 0.0);
        EXPECT_EQ(wheel->GetMessageText(), g_Language.GetText(RecoveryTextIds::kTextOptionsChanged));
        // The stored position stays the index of the last chosen wheel, never the value chosen.
        EXPECT_EQ(dynamic_cast<CRecupRotativoSect&>(*wheel).ChosenIndex(), position) << accessory;

        Click(page, "calculate");
        Click(page, "apply");
        ASSERT_TRUE(wheel->IsValid());
        EXPECT_TRUE(wheel->GetMessageText().isEmpty());
        if (accessory == CRecupRotativoSect::kRotorAccessory) {
            EXPECT_NE(wheel->ChosenSummary().price, before.price);   // a hygroscopic rotor costs more
        }
        if (accessory == kRotationMonitor) {
            // The same wheel, and the monitor priced beside it.
            EXPECT_EQ(wheel->ChosenSummary().model, before.model);
            EXPECT_GT(wheel->CalcPrice(), priceBefore);
        }
        m_unit.SetPartPrices(nullptr);
        }
        m_unit.RemoveSection(wheel->GetPosition() - 1);
    }
}

// A plate whose by-pass changes after its choice is chosen again for it (the pack with its
// by-pass, or no plate and the reason when none fits).
TEST_F(CRecuperatoreViewTest, PlateIsChosenAgainWhenItsBypassChanges)
{
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    ChosenInView chosen(*plate);
    ASSERT_TRUE(plate->IsValid());
    ASSERT_EQ(plate->GetBypassWidth(), 0);

    ChooseAccessory(*chosen.grid, CRecupStaticoSect::kBypassAccessory, CRecupStaticoSect::kBypassValue);
    if (plate->IsCalculated()) {
        EXPECT_GT(plate->GetBypassWidth(), 0);
        EXPECT_TRUE(plate->GetMessageText().isEmpty());
    } else {
        EXPECT_EQ(plate->GetMessageText(), g_Language.GetText(RecoveryTextIds::kTextOptionsChanged));
    }
}

// A chosen plate whose recirculation damper is taken out on the dampers tab is chosen again for
// the height it now has (the same pack here: it is still listed) and stands on the new
// arrangement: the unit's next check leaves it as it is; the page lists the solutions anew.
TEST_F(CRecuperatoreViewTest, AChosenPlateIsChosenAgainWhenItsRecirculationDamperIsTakenOut)
{
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    ChosenInView chosen(*plate);
    ASSERT_TRUE(plate->IsValid());
    const QString model = plate->ChosenSummary().model;
    CSectionGrid& recirculation = *chosen.view.Dampers()->Grid(CRecuperatoreSect::kRecirculationDamper);
    const int row = recirculation.Model().RowOfAccessory(RecoveryDamperCodes::kRecirculationAccessory);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(recirculation.Model().ChooseValue(row, RecoveryDamperCodes::kNoRecirculation));
    ASSERT_TRUE(plate->IsCalculated()) << plate->GetMessageText().toStdString();
    EXPECT_EQ(plate->ChosenSummary().model, model);
    EXPECT_FALSE(plate->GetStaleInput().has_value());
    EXPECT_FALSE(chosen.view.Selection()->Model().Selection().rows.empty());
    m_unit.ValidateSections(false);
    EXPECT_TRUE(plate->IsValid());
    EXPECT_TRUE(plate->GetMessageText().isEmpty());
}

// A plate chosen at 5000 m³/h is not valid once the unit carries 6500 m³/h: the unit's check
// clears it, its streams take the new flows and its title says why.
TEST_F(CRecuperatoreViewTest, PlateChosenAtOneFlowIsNotValidAfterTheUnitFlowChanges)
{
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    ChosenInView chosen(*plate);
    ASSERT_TRUE(plate->IsValid());
    m_unit.ValidateSections(false);
    ASSERT_TRUE(plate->IsValid());   // the unit's check alone changes nothing

    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 6500));
    EXPECT_FALSE(plate->IsValid());
    m_unit.ValidateSections(false);
    EXPECT_FALSE(plate->IsCalculated());
    EXPECT_EQ(plate->GetInputs().PORTESTERNA, 6500.0);
    EXPECT_EQ(plate->GetMessageText(), g_Language.GetText(RecoveryTextIds::kTextFlowsChanged));

    CRecoverySelectionPage& page = *chosen.view.Selection();
    page.Reload();
    Click(page, "calculate");
    Click(page, "apply");
    EXPECT_TRUE(plate->IsValid());
    EXPECT_EQ(plate->GetInputs().PORTESTERNA, 6500.0);
}

// Applying an exchanger in the view makes its streams the unit's: the outdoor flow (winter and
// summer), the rest of the supply flow as recirculated air, the inlet states typed on the page as
// the winter design states; the grid shows the engine's prices times the price list's factor.
TEST_F(CRecuperatoreViewTest, ApplyingAPlateGivesTheUnitItsStreamsAndStates)
{
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(plate);
    CRecuperatoreView view(nullptr, *plate, grid);
    view.show();
    CRecoverySelectionPage& page = *view.Selection();
    Type(page, "outdoorFlow", "4000");
    Type(page, "outdoorTemp", "-7");
    Type(page, "exhaustTemp", "21");
    Click(page, "calculate");
    QTableView* solutions = page.Grid();
    ASSERT_GT(solutions->model()->rowCount(), 0) << page.findChild<QLabel*>("message")->text().toStdString();
    const double multiplier = plate->GridPriceMultiplier();
    EXPECT_GT(multiplier, 1.0);
    const int shown = page.Model().SelectionRow(0);
    EXPECT_EQ(solutions->model()->index(0, RecoverySolutionGridModel::kPrice).data().toString(),
              QString::number(RoundTo(0, page.Model().Selection().rows[shown].price * multiplier), 'f', 0));
    Click(page, "apply");
    ASSERT_TRUE(plate->IsCalculated());

    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutdoor().dAirFlow, 4000.0);
    EXPECT_DOUBLE_EQ(m_unit.GetSummerOutdoor().dAirFlow, 4000.0);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterRecirculated().dAirFlow, plate->SupplyFlow() - 4000.0);
    EXPECT_DOUBLE_EQ(m_unit.GetSummerRecirculated().dAirFlow, plate->SupplyFlow() - 4000.0);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutdoor().dTemp, -7.0);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterRecirculated().dTemp, 21.0);
}

// The plate's damper set chosen in its grid fills the dampers tab: frontal dampers with the
// outdoor filter, or openings only.
TEST_F(CRecuperatoreViewTest, ThePlatesDamperSetFillsTheDampersTab)
{
    namespace Codes = RecoveryDamperCodes;
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    ChosenInView chosen(*plate);
    const auto shownValue = [&](const char* gridName, int accessory) {
        auto* damperGrid = chosen.view.Dampers()->findChild<CSectionGrid*>(QString::fromLatin1(gridName));
        EXPECT_NE(damperGrid, nullptr) << gridName;
        const SectionAccessoryGridModel& model = damperGrid->Model();
        const AccessoryGridRow* row = model.RowAt(model.RowOfAccessory(accessory));
        return row ? row->valueId : -1;
    };
    ChooseAccessory(*chosen.grid, Codes::kDamperSetAccessory, Codes::kFrontalDampers);
    EXPECT_EQ(shownValue("outdoorDamperGrid", Codes::kFittedAccessory), Codes::kDamperFitted);
    EXPECT_EQ(shownValue("outdoorDamperGrid", Codes::kPositionAccessory), Codes::kFrontPosition);
    EXPECT_EQ(shownValue("outdoorDamperGrid", Codes::kFilterAccessory), Codes::kFilterFitted);
    EXPECT_EQ(shownValue("exhaustDamperGrid", Codes::kFittedAccessory), Codes::kDamperFitted);
    EXPECT_EQ(shownValue("exhaustDamperGrid", Codes::kPositionAccessory), Codes::kFrontPosition);
    EXPECT_TRUE(plate->GetDamper(CRecuperatoreSect::kOutdoorDamper).IsFitted());

    ChooseAccessory(*chosen.grid, Codes::kDamperSetAccessory, Codes::kOpeningsOnly);
    EXPECT_EQ(shownValue("outdoorDamperGrid", Codes::kFittedAccessory), Codes::kOpeningOnly);
    EXPECT_EQ(shownValue("outdoorDamperGrid", Codes::kFilterAccessory), Codes::kNoFilter);
    EXPECT_EQ(shownValue("exhaustDamperGrid", Codes::kFittedAccessory), Codes::kOpeningOnly);
    EXPECT_EQ(shownValue("exhaustDamperGrid", Codes::kPositionAccessory), Codes::kFrontPosition);   // kept
    EXPECT_FALSE(plate->GetDamper(CRecuperatoreSect::kOutdoorDamper).IsFitted());
}

// The plate's pack layout chosen in its grid shapes the unit: an upright pack stacks the return
// part over the supply part (the unit as tall as both parts and their panels), a pack across puts
// the parts in line with every section on the lower deck. A new plate leaves the unit as it
// stands, and choosing the layout the plate holds changes nothing.
TEST_F(CRecuperatoreViewTest, ThePacksLayoutStacksTheUnitOrPutsItsPartsInLine)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.verticale = 1; });
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    CBaseSect* filter = m_unit.AddSection(kCellFilter, -1);
    ASSERT_NE(filter, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(plate);
    CRecuperatoreView view(nullptr, *plate, grid);
    view.show();
    EXPECT_EQ(m_unit.Row().verticale, 1);   // the plate's default layout did not undo the stacking

    ChooseAccessory(*grid, CRecupStaticoSect::kLayoutAccessory, CRecupStaticoSect::kLayoutUpright);
    EXPECT_EQ(m_unit.Row().verticale, 1);
    const double bothParts = m_unit.GetGeometry().GetOuterHeight(PartValue::kSupplyPart) +
                             m_unit.GetGeometry().GetOuterHeight(PartValue::kReturnPart) +
                             2.0 * SeriesConstants::DoublePanelThickness(m_unit.Row().SpessorePannelli);
    EXPECT_DOUBLE_EQ(plate->GetDimensionByUnitKind(), bothParts);
    EXPECT_DOUBLE_EQ(m_unit.Row().AltezzaMacchina, bothParts);

    filter->SetOnTop(true);
    ChooseAccessory(*grid, CRecupStaticoSect::kLayoutAccessory, CRecupStaticoSect::kLayoutAcross);
    EXPECT_EQ(m_unit.Row().verticale, 0);
    EXPECT_FALSE(filter->IsOnTop());

    filter->SetOnTop(true);
    ChooseAccessory(*grid, CRecupStaticoSect::kLayoutAccessory, CRecupStaticoSect::kLayoutAcross);
    EXPECT_TRUE(filter->IsOnTop());   // the same layout again
}

// A plate chosen across parts in line is no longer offered once the return part is lower (DEMO 10,
// 70 mm double panel, with a return part of 640 mm): the pack, centred on the partition, has half
// its diagonal in that part, a side of at most R((640 + 35 − 100) / 1.4142 × 2 / 10) × 10 + 50 =
// R(81.32) × 10 + 50 = 860 mm. Chosen again there, and
// then turned upright over a narrower return part (1000 mm, 1030 mm outside), it is chosen again
// for the length it has there: 1030 − 120 = 910 mm, where in line the supply part's 1170 − 120 holds.
TEST_F(CRecuperatoreViewTest, APlateTurnedUprightIsChosenAgainForTheSpaceItHasThere)
{
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    ChosenInView chosen(*plate);
    ASSERT_TRUE(plate->IsValid());
    ASSERT_GT(plate->GetWinterResult().rALTEZZA, 860);
    const QString model = plate->ChosenSummary().model;

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) {
        row.ALTEZZARIP = 640.0;
        row.BASERIP = 1140.0;
    });
    EXPECT_FALSE(plate->IsValid());
    QString reason = g_Language.GetText(RecoveryTextIds::kTextSizeChanged);
    reason.replace(QStringLiteral("(V1)"), model);
    EXPECT_EQ(plate->GetMessageText(), reason);
    CRecoverySelectionPage& page = *chosen.view.Selection();
    page.Reload();
    Click(page, "calculate");
    Click(page, "apply");
    ASSERT_TRUE(plate->IsValid()) << plate->GetMessageText().toStdString();
    EXPECT_LE(plate->GetWinterResult().rALTEZZA, 860);
    ASSERT_GT(plate->GetWinterResult().rLUNGHEZZA, 910);

    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASERIP = 1000.0; });
    ASSERT_TRUE(plate->IsValid()) << "in line the pack runs across the supply part";
    ChooseAccessory(*chosen.grid, CRecupStaticoSect::kLayoutAccessory, CRecupStaticoSect::kLayoutUpright);
    ASSERT_TRUE(plate->IsValid()) << plate->GetMessageText().toStdString();
    EXPECT_LE(plate->GetWinterResult().rLUNGHEZZA, 910);
    EXPECT_LE(plate->GetWinterResult().rALTEZZA, 860);
}

// The pack on its frame over the drip tray (284 = 771) is asked of the engine, which weighs the
// frame with the pack; the plate is chosen again for it.
TEST_F(CRecuperatoreViewTest, ThePackFrameIsChosenWithThePack)
{
    auto* plate = dynamic_cast<CRecupStaticoSect*>(Add(kPlateRecovery));
    ASSERT_NE(plate, nullptr);
    ChosenInView chosen(*plate);
    ASSERT_TRUE(plate->IsValid());
    EXPECT_EQ(plate->MakeRequest().AccessoryFlag284, 0);
    const PlateExchangerSolution before = plate->GetWinterResult();

    ChooseAccessory(*chosen.grid, CRecupStaticoSect::kPackOptionAccessory, CRecupStaticoSect::kPackOnTrayFrame);
    EXPECT_EQ(plate->MakeRequest().AccessoryFlag284, 1);
    ASSERT_TRUE(plate->IsValid());
    EXPECT_EQ(plate->GetWinterResult().rCODICE, before.rCODICE);
    EXPECT_GT(plate->GetWinterResult().rPESO, before.rPESO);
}

// "?" takes the unit's design states and part flows into the fields and calculates: the grid
// lists the exchangers for them, the section keeps what it holds until a row is applied.
TEST_F(CRecuperatoreViewTest, TheQuestionMarkTakesTheUnitsStatesIntoTheFieldsAndCalculates)
{
    CRecuperatoreSect* wheel = Add(kRotaryRecovery);
    ASSERT_NE(wheel, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(wheel);
    CRecuperatoreView view(nullptr, *wheel, grid);
    CRecoverySelectionPage& page = *view.Selection();
    const RecoveryInputs held = wheel->GetInputs();
    Type(page, "outdoorFlow", "2500");
    Type(page, "outdoorTemp", "10");
    Click(page, "takeConditions");
    const RecoveryInputs unit = wheel->WithUnitStates(held);
    EXPECT_DOUBLE_EQ(page.findChild<QDoubleSpinBox*>("outdoorFlow")->value(), 5000.0);
    EXPECT_DOUBLE_EQ(page.findChild<QDoubleSpinBox*>("outdoorTemp")->value(), unit.TEMPESTERNA);
    EXPECT_GT(page.Grid()->model()->rowCount(), 0) << page.findChild<QLabel*>("message")->text().toStdString();
    EXPECT_DOUBLE_EQ(page.Model().Selection().inputs.PORTESTERNA, 5000.0);
    EXPECT_TRUE(wheel->GetInputs() == held) << "a preview until applied";
    EXPECT_FALSE(wheel->IsCalculated());
}

// A column width the user sets in the solution grid is kept for the next page; the page's own
// fitting of the other columns is not taken for the user's.
TEST_F(CRecuperatoreViewTest, TheSolutionGridKeepsTheColumnWidthsTheUserSets)
{
    CRecuperatoreSect* wheel = Add(kRotaryRecovery);
    ASSERT_NE(wheel, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(wheel);
    {
        CRecuperatoreView view(nullptr, *wheel, grid);
        CRecoverySelectionPage& page = *view.Selection();
        Click(page, "calculate");
        EXPECT_EQ(Profile::App().GetProfileInt(QStringLiteral("RecoverySolutions"), QStringLiteral("Column1"), 0), 0);
        page.Grid()->horizontalHeader()->resizeSection(RecoverySolutionGridModel::kModel, 333);
    }
    auto* second = new CBaseView;
    second->SetSection(wheel);
    CRecuperatoreView again(nullptr, *wheel, second);
    EXPECT_EQ(again.Selection()->Grid()->horizontalHeader()->sectionSize(RecoverySolutionGridModel::kModel), 333);
    Profile::App().WriteProfileInt(QStringLiteral("RecoverySolutions"), QStringLiteral("Column0"), 0);
}
