// The dialogs that edit a unit, each opened through the program's main window on a unit of the
// sample offer and driven as a person would: inputs changed and, where the dialog has one, its
// preview run ("Calcola"). Cancel leaves the unit as it was: every stored field (the unit saved
// into a fresh archive and compared row for row), its production layout's modules, its revision
// and its modified state. OK applies the values typed (the print sheet, whose OK prints, is left
// with Cancel only).
#include "ModalDriver.h"
#include "SampleOfferWindow.h"
#include "StoredFields.h"
#include "offer_wizard/WizardDriving.h"

#include "app/views/CWorkspaceBar.h"
#include "production/UnitProductionData.h"
#include "production/views/CProduzioneInfoView.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/core/SectionKind.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/misc/CCamereMiscela.h"
#include "sizing/views/CDlgTratPage1.h"
#include "sizing/views/CDlgTratSheet.h"
#include "sizing/views/CSelAHUDlgPage1.h"
#include "sizing/views/CSelAHUDlgPageTrat.h"
#include "sizing/views/CSelAHUDlgSheet.h"
#include "ui/OvuMessages.h"
#include "ui/views/CInfoOfferPage3.h"
#include "ui/views/IPaneView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

namespace {

using namespace WizardDriving;

constexpr int kUta1 = 0;   // the sample offer's units, in its list: a steam humidifier
constexpr int kUta2 = 1;
constexpr int kUta3 = 2;   // a two-damper box
constexpr int kUta4 = 3;   // a one-damper box

class DialogCancelFlowTest;

// One dialog: the unit it opens on, what opens it, what a person changes in it (and previews),
// how OK is given, and what OK must have applied.
struct DialogCase
{
    const char* name;
    int unit;
    std::function<void(DialogCancelFlowTest&)> prepare;   // before the unit is measured; may be empty
    std::function<void(DialogCancelFlowTest&)> open;      // returns when the dialog has closed
    std::function<void(DialogCancelFlowTest&, QWidget&)> edit;
    std::function<void(DialogCancelFlowTest&, QWidget&)> ok;   // empty: the dialog is only cancelled
    std::function<void(DialogCancelFlowTest&)> applied;
    std::function<QWidget*(DialogCancelFlowTest&)> modeless;   // the dialog `open` leaves open, if it is not modal
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class DialogCancelFlowTest : public ::testing::TestWithParam<DialogCase>
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_window.SetUp(SampleOfferWindow::Frame::Whole));
        m_window.frame->show();
        ASSERT_TRUE(m_window.OpenSampleUnit(GetParam().unit)) << Sink().shown.join("; ").toStdString();
        if (GetParam().prepare) {
            ASSERT_NO_FATAL_FAILURE(GetParam().prepare(*this));
        }
        Sink().questions.clear();
    }
    void TearDown() override { m_window.TearDown(); }

    COffer& Unit() { return m_window.Unit(); }
    RecordingSink& Sink() { return m_window.sink; }
    CMainFrame& Frame() { return *m_window.frame; }
    COfferCommands& Commands() { return *m_window.commands; }
    COvuDoc& Doc() { return *m_window.doc; }
    // The production layout's modules, none outside production mode.
    std::vector<infoPannelliSezione> ProductionModules()
    {
        return UnitProductionData::Find(Unit()) ? UnitProductionData::Of(Unit()).modules : std::vector<infoPannelliSezione>{};
    }

    void Run(int command)
    {
        Frame().UpdateCommandStates();
        EXPECT_TRUE(Frame().Commands().Execute(command)) << command;
    }

    int IndexOf(int kind)
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSectionAt(i)->GetKind() == kind)
                return i;
        return -1;
    }
    CCamereMiscela& Box(int kind) { return *dynamic_cast<CCamereMiscela*>(Unit().GetSectionAt(IndexOf(kind))); }

    // The damper dialog from the view of the box of `kind`.
    void OpenDampers(int kind)
    {
        ASSERT_GE(IndexOf(kind), 0);
        ASSERT_EQ(Frame().SendMessage(WM_OVU_SHOW_VIEW, IndexOf(kind), 0), 1);
        auto* button = Frame().Workspace()->CurrentView()->PaneWidget()->findChild<QPushButton*>(QStringLiteral("dampers"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The unit priced through the price command, its sheet accepted.
    void Price()
    {
        ModalDriver driver;
        driver.Then([](QWidget& sheet) { dynamic_cast<QDialog&>(sheet).accept(); });
        Run(ID_CALC_PRICE);
        EXPECT_EQ(driver.Pending(), 0u);
        ASSERT_TRUE(Unit().HasPrice()) << Sink().shown.join("; ").toStdString();
    }

    // The dialog opened, `step` run on it, then ended with Cancel.
    void Drive(const std::function<void(QWidget&)>& step)
    {
        ModalDriver driver;
        if (!GetParam().modeless)
            driver.Then(step);
        GetParam().open(*this);
        if (GetParam().modeless) {
            QPointer<QWidget> dialog = GetParam().modeless(*this);
            ASSERT_TRUE(dialog) << "the dialog did not open";
            step(*dialog);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(dialog && dialog->isVisible()) << "the dialog stayed open";
        }
        EXPECT_EQ(driver.Pending(), 0u) << "the dialog did not open";
        EXPECT_EQ(driver.Unexpected(), 0);
    }

    PanelDivisionInfo sized;   // a damper as the program sized it, kept by a case's edit
    double typed = 0.0;        // a value a case's edit typed
    int module = -1, wall = 0; // a production module's end wall without panels, or a wall edited
    int panel = -1;            // a production panel edited
    double width = 0.0;        // a production module's inner width before its dialog

private:
    SampleOfferWindow m_window;
};

void ClickButton(QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox* buttons = nullptr;
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        if (box->button(which))
            buttons = box;
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The first damper page set by hand 100 mm lower and narrower than the program sized it.
void SetFirstDamperByHand(DialogCancelFlowTest& t, int kind, QWidget& dialog)
{
    t.sized = t.Box(kind).GetPanelDivision();
    ASSERT_GT(t.sized.m_dFirstSize, 300.0);
    QWidget* page = dialog.findChild<QTabWidget*>(QStringLiteral("damperPages"))->widget(0);
    page->findChild<QCheckBox*>(QStringLiteral("byHand"))->setChecked(true);
    page->findChild<QSpinBox*>(QStringLiteral("count"))->setValue(1);
    page->findChild<QDoubleSpinBox*>(QStringLiteral("height"))->setValue(t.sized.m_dFirstSize - 100.0);
    page->findChild<QDoubleSpinBox*>(QStringLiteral("width"))->setValue(t.sized.m_dSecondSize - 100.0);
}

void ExpectFirstDamperByHand(DialogCancelFlowTest& t, int kind)
{
    const CCamereMiscela& box = t.Box(kind);
    EXPECT_TRUE(box.IsDamperSetByHand());
    EXPECT_DOUBLE_EQ(box.GetPanelDivision().m_dFirstSize, t.sized.m_dFirstSize - 100.0);
    EXPECT_DOUBLE_EQ(box.GetPanelDivision().m_dSecondSize, t.sized.m_dSecondSize - 100.0);
}

DialogCase DamperCase(const char* name, int unit, int kind)
{
    return {name,
            unit,
            nullptr,
            [kind](DialogCancelFlowTest& t) { t.OpenDampers(kind); },
            [kind](DialogCancelFlowTest& t, QWidget& dialog) { SetFirstDamperByHand(t, kind, dialog); },
            [](DialogCancelFlowTest&, QWidget& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); },
            [kind](DialogCancelFlowTest& t) { ExpectFirstDamperByHand(t, kind); },
            nullptr};
}

constexpr int kInletWall = 1, kOutletWall = 3;   // a production module's end walls

// In production mode, the first module end wall that has no panels.
void FindBareEndWall(DialogCancelFlowTest& t)
{
    ASSERT_TRUE(t.Commands().OnToggleProductionMode());
    const UnitProductionData& data = UnitProductionData::Of(t.Unit());
    for (size_t m = 0; m < data.modules.size() && t.module < 0; ++m)
        for (int wall : {kInletWall, kOutletWall})
            if (t.module < 0 && !data.modules[m].IsWallShown(wall)) {
                t.module = static_cast<int>(m);
                t.wall = wall;
            }
    ASSERT_GE(t.module, 0) << "every end wall has its panels";
}

// The machining dialog of a bare end wall: the wall gets panels for the dialog and keeps them
// only on OK, so a cancelled dialog leaves the wall bare and the panel list as it was.
void EditBareEndWall(DialogCancelFlowTest& t)
{
    auto* pane = t.Frame().findChild<CProduzioneInfoView*>();
    ASSERT_NE(pane, nullptr);
    const UnitProductionData& data = UnitProductionData::Of(t.Unit());
    const size_t listed = data.panelList.size();
    const bool edited = data.stored.edited;
    if (pane->EditEndWallPanel(t.module, t.wall))
        return;
    EXPECT_FALSE(data.modules[size_t(t.module)].IsWallShown(t.wall));
    EXPECT_EQ(data.panelList.size(), listed);
    EXPECT_EQ(data.stored.edited, edited);
}

CProduzioneInfoView* ProductionPane(DialogCancelFlowTest& t) { return t.Frame().findChild<CProduzioneInfoView*>(); }

void EnterProduction(DialogCancelFlowTest& t) { ASSERT_TRUE(t.Commands().OnToggleProductionMode()); }

// The first module chosen in the production pane's tree, then the pane's button `name` clicked.
void ClickForFirstModule(DialogCancelFlowTest& t, const char* name)
{
    auto* tree = t.Frame().findChild<QTreeWidget*>(QStringLiteral("modules"));
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    tree->setCurrentItem(tree->topLevelItem(0));
    t.module = 0;
    auto* button = t.Frame().findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

const infoPannelliSezione& ModuleOf(DialogCancelFlowTest& t) { return UnitProductionData::Of(t.Unit()).modules[size_t(t.module)]; }

constexpr int kRightSideWall = 2;

// In production mode, the first panel of the first module's right side wall.
void FindSidePanel(DialogCancelFlowTest& t)
{
    EnterProduction(t);
    const std::vector<svilPann>& panels = UnitProductionData::Of(t.Unit()).modules.at(0).Wall(kRightSideWall).Sviluppi;
    const auto it = std::find_if(panels.begin(), panels.end(), [](const svilPann& p) { return !p.bEmpty; });
    ASSERT_NE(it, panels.end()) << "the side wall has no panel";
    t.module = 0;
    t.wall = kRightSideWall;
    t.panel = static_cast<int>(it - panels.begin());
}

const svilPann& PanelOf(DialogCancelFlowTest& t) { return ModuleOf(t).Wall(t.wall).Sviluppi[size_t(t.panel)]; }

const DialogCase kCases[] = {
    DamperCase("DampersOfAOneDamperBox", kUta4, kMixingBox1),
    DamperCase("DampersOfATwoDamperBox", kUta3, kMixingBox2),
    {"AirTreatmentSheet", kUta3, nullptr, [](DialogCancelFlowTest& t) { t.Run(ID_AIR_TREATMENT); },
     [](DialogCancelFlowTest&, QWidget& dialog) {
         auto& sheet = dynamic_cast<CDlgTratSheet&>(dialog);
         TypeInto(sheet.WinterPage()->Edit(QStringLiteral("TEMPINVESTERNA")), QStringLiteral("-25"));
         sheet.WinterPage()->CalculateButton()->click();
         sheet.Tabs()->setCurrentIndex(2);   // the chart of the preview
     },
     [](DialogCancelFlowTest& t, QWidget& dialog) {
         t.Sink().answers = {true};   // re-rate what the new states change
         ClickButton(dialog, QDialogButtonBox::Ok);
     },
     [](DialogCancelFlowTest& t) { EXPECT_DOUBLE_EQ(t.Unit().GetWinterOutdoor().dTemp, -25.0); },
     [](DialogCancelFlowTest& t) -> QWidget* { return t.Frame().findChild<CDlgTratSheet*>(); }},
    {"SizingSheet", kUta3, nullptr, [](DialogCancelFlowTest& t) { t.Run(ID_SELECT_SIZE); },
     [](DialogCancelFlowTest& t, QWidget& dialog) {
         auto* roof = Child<QComboBox>(*dynamic_cast<CSelAHUDlgSheet&>(dialog).SizingPage(), "roof");
         ASSERT_NE(roof, nullptr);
         const int next = (roof->currentIndex() + 1) % roof->count();
         roof->setCurrentIndex(next);
         emit roof->activated(next);   // as a person's choice
         t.typed = roof->currentData().toInt();
     },
     [](DialogCancelFlowTest&, QWidget& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); },
     [](DialogCancelFlowTest& t) { EXPECT_EQ(t.Unit().Row().Costruzione, static_cast<int>(t.typed)); }, nullptr},
    {"SizingSheetTreatmentPage", kUta3, nullptr, [](DialogCancelFlowTest& t) { t.Run(ID_SELECT_SIZE_TREATMENT); },
     [](DialogCancelFlowTest&, QWidget& dialog) {
         Type(*dynamic_cast<CSelAHUDlgSheet&>(dialog).TreatmentPage(), "winterOutdoor0", QStringLiteral("-10"));
     },
     [](DialogCancelFlowTest&, QWidget& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); },
     [](DialogCancelFlowTest& t) { EXPECT_DOUBLE_EQ(t.Unit().GetWinterOutdoor().dTemp, -10.0); }, nullptr},
    {"PriceSheet", kUta2, [](DialogCancelFlowTest& t) { t.Price(); }, [](DialogCancelFlowTest& t) { t.Run(ID_CALC_PRICE); },
     [](DialogCancelFlowTest&, QWidget& dialog) {
         Type(dialog, "discount2", QStringLiteral("5"));
         Click(dialog, "compute");
     },
     [](DialogCancelFlowTest&, QWidget& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); },
     [](DialogCancelFlowTest& t) { EXPECT_DOUBLE_EQ(t.Unit().Row().sconto1.value_or(0.0), 5.0); }, nullptr},
    {"AtomiserOfASteamSection", kUta1,
     [](DialogCancelFlowTest& t) {   // the sample's steam humidifier made a compressed-air atomiser
         ASSERT_GE(t.IndexOf(kSteamHumidifier), 0);
         t.Unit().GetSectionAt(t.IndexOf(kSteamHumidifier))->SetAccessoryValue(CUmidifVapore::kTypeAccessory,
                                                                                CUmidifVapore::kCompressedAir);
         ASSERT_EQ(t.Frame().SendMessage(WM_OVU_SHOW_VIEW, t.IndexOf(kSteamHumidifier), 0), 1);
     },
     [](DialogCancelFlowTest& t) {
         auto* calculate =
             t.Frame().Workspace()->CurrentView()->PaneWidget()->findChild<QPushButton*>(QStringLiteral("calcola"));
         ASSERT_NE(calculate, nullptr);
         QTest::mouseClick(calculate, Qt::LeftButton);
     },
     [](DialogCancelFlowTest&, QWidget& dialog) {
         ASSERT_EQ(dialog.objectName(), QStringLiteral("CDlgUmAriaComp"));
         dialog.findChild<QDoubleSpinBox*>(QStringLiteral("tempin"))->setValue(15.0);
         Click(dialog, "calcola");   // the dialog's own preview
     },
     [](DialogCancelFlowTest&, QWidget& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); },
     [](DialogCancelFlowTest& t) {
         EXPECT_DOUBLE_EQ(dynamic_cast<CUmidifVapore&>(*t.Unit().GetSectionAt(t.IndexOf(kSteamHumidifier))).GetInletTemp(), 15.0);
     }, nullptr},
    {"PrintSheetWithItsDrawingPage", kUta2, nullptr, [](DialogCancelFlowTest& t) { t.Run(ID_FILE_PRINT); },
     [](DialogCancelFlowTest&, QWidget& dialog) {
         auto* drawing = dialog.findChild<CInfoOfferPage3*>();
         ASSERT_NE(drawing, nullptr);
         QSlider* zoom = drawing->findChildren<QSlider*>().value(0);   // the zoom, above the ratio
         ASSERT_NE(zoom, nullptr);
         zoom->setValue(zoom->value() == zoom->minimum() ? zoom->maximum() : zoom->minimum());   // the preview follows
         Type(dialog, "unitReference", QStringLiteral("UTA 2 stampata"));
     },
     nullptr, nullptr, nullptr},
    {"ProductionUnitSize", kUta2, [](DialogCancelFlowTest& t) { ASSERT_TRUE(t.Commands().OnToggleProductionMode()); },
     [](DialogCancelFlowTest& t) {
         auto* button = t.Frame().findChild<QPushButton*>(QStringLiteral("unitSize"));
         ASSERT_NE(button, nullptr);
         QTest::mouseClick(button, Qt::LeftButton);
     },
     [](DialogCancelFlowTest& t, QWidget& dialog) {
         auto* base = dialog.findChild<QLineEdit*>(QStringLiteral("supplyBase"));
         ASSERT_NE(base, nullptr);
         t.typed = base->text().toDouble() - 10.0;
         base->clear();
         QTest::keyClicks(base, QString::number(t.typed, 'f', 0));
     },
     [](DialogCancelFlowTest& t, QWidget& dialog) {
         t.Sink().answers = {true};   // keep a size some section does not fit
         ClickButton(dialog, QDialogButtonBox::Ok);
     },
     [](DialogCancelFlowTest& t) { EXPECT_DOUBLE_EQ(t.Unit().Row().BASE, t.Unit().InnerFromOuter(t.typed)); }, nullptr},
    {"MachiningOfABareEndWall", kUta2, FindBareEndWall, EditBareEndWall,
     [](DialogCancelFlowTest&, QWidget& dialog) {
         ASSERT_EQ(dialog.objectName(), QStringLiteral("CDlgLavorazioni"));
         auto* door = dialog.findChild<QRadioButton*>(QStringLiteral("door"));
         ASSERT_NE(door, nullptr);
         door->setChecked(true);
     },
     [](DialogCancelFlowTest&, QWidget& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); },
     [](DialogCancelFlowTest& t) {
         EXPECT_TRUE(UnitProductionData::Of(t.Unit()).modules[size_t(t.module)].IsWallShown(t.wall));
         EXPECT_TRUE(t.Doc().IsModified());
         EXPECT_TRUE(t.Unit().HasPrice()) << "the price of the design does not read the production layout";
     },
     nullptr},
    {"ProductionModuleSize", kUta2, EnterProduction,
     [](DialogCancelFlowTest& t) { ClickForFirstModule(t, "moduleSize"); },
     [](DialogCancelFlowTest& t, QWidget& dialog) {
         ASSERT_EQ(dialog.objectName(), QStringLiteral("CDlgDimModulo"));
         t.width = ModuleOf(t).width;
         auto* base = dialog.findChild<QLineEdit*>(QStringLiteral("base"));
         ASSERT_NE(base, nullptr);
         TypeInto(base, QString::number(base->text().toDouble() - 10.0, 'f', 0));
     },
     [](DialogCancelFlowTest& t, QWidget& dialog) {
         t.Sink().answers = {true};   // keep a size beyond a limit, if it is
         ClickButton(dialog, QDialogButtonBox::Ok);
     },
     [](DialogCancelFlowTest& t) {
         EXPECT_DOUBLE_EQ(ModuleOf(t).width, t.width - 10.0);
         EXPECT_TRUE(t.Doc().IsModified());
     },
     nullptr},
    {"ProductionModuleWalls", kUta2, EnterProduction,
     [](DialogCancelFlowTest& t) { ClickForFirstModule(t, "moduleWalls"); },
     [](DialogCancelFlowTest& t, QWidget& dialog) {
         ASSERT_EQ(dialog.objectName(), QStringLiteral("CDlgPannModulo"));
         auto* roof = dialog.findChild<QCheckBox*>(QStringLiteral("wall5"));
         ASSERT_NE(roof, nullptr);
         roof->setChecked(!roof->isChecked());
         t.wall = 5;
         t.typed = roof->isChecked() ? 1.0 : 0.0;
     },
     [](DialogCancelFlowTest&, QWidget& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); },
     [](DialogCancelFlowTest& t) {
         EXPECT_EQ(ModuleOf(t).wallShown[size_t(t.wall - 1)], t.typed == 1.0);
         EXPECT_TRUE(t.Doc().IsModified());
     },
     nullptr},
    {"ProductionPanelMachining", kUta2, FindSidePanel,
     [](DialogCancelFlowTest& t) {
         auto* pane = ProductionPane(t);
         ASSERT_NE(pane, nullptr);
         pane->EditPanel(t.module, t.wall, t.panel);
     },
     [](DialogCancelFlowTest& t, QWidget& dialog) {
         ASSERT_EQ(dialog.objectName(), QStringLiteral("CDlgLavorazioni"));
         const bool plain = PanelOf(t).bDoor == 0;
         auto* kind = dialog.findChild<QRadioButton*>(QString::fromLatin1(plain ? "door" : "plainPanel"));
         ASSERT_NE(kind, nullptr);
         kind->setChecked(true);
         t.typed = plain ? 1.0 : 0.0;
     },
     [](DialogCancelFlowTest&, QWidget& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); },
     [](DialogCancelFlowTest& t) {
         EXPECT_EQ(PanelOf(t).bDoor, static_cast<short>(t.typed));
         EXPECT_TRUE(t.Doc().IsModified());
     },
     nullptr},
    {"OfferInformationOnSave", kUta2, nullptr, [](DialogCancelFlowTest& t) { t.Run(ID_FILE_SAVE); },
     [](DialogCancelFlowTest&, QWidget& dialog) { Type(dialog, "unitReference", QStringLiteral("UTA 2 rinominata")); },
     [](DialogCancelFlowTest&, QWidget& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); },
     [](DialogCancelFlowTest& t) {
         EXPECT_EQ(t.Unit().Row().Riferimento, QStringLiteral("UTA 2 rinominata"));
         EXPECT_FALSE(t.Doc().IsModified()) << "and saved";
     }, nullptr},
};

TEST_P(DialogCancelFlowTest, CancelLeavesTheUnitAsItWas)
{
    const QStringList before = StoredFields::Of(Unit());
    const quint64 revision = Unit().GetRevision();
    const bool modified = Doc().IsModified();
    const bool priced = Unit().HasPrice();
    const std::vector<infoPannelliSezione> modules = ProductionModules();
    Drive([this](QWidget& dialog) {
        GetParam().edit(*this, dialog);
        ClickButton(dialog, QDialogButtonBox::Cancel);
    });
    EXPECT_TRUE(ProductionModules() == modules) << "the production layout's modules, walls and panels";
    EXPECT_EQ(Unit().GetRevision(), revision);
    EXPECT_EQ(Doc().IsModified(), modified);
    EXPECT_EQ(Unit().HasPrice(), priced);
    EXPECT_EQ(StoredFields::Of(Unit()), before);
}

// The cases whose OK only applies (a print sheet's OK prints).
std::vector<DialogCase> ApplyingCases()
{
    std::vector<DialogCase> cases;
    for (const DialogCase& c : kCases)
        if (c.ok)
            cases.push_back(c);
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(UnitDialogs, DialogCancelFlowTest, ::testing::ValuesIn(kCases), CaseName);

class DialogOkFlowTest : public DialogCancelFlowTest {};

TEST_P(DialogOkFlowTest, OkAppliesWhatWasTyped)
{
    const quint64 revision = Unit().GetRevision();
    Drive([this](QWidget& dialog) {
        GetParam().edit(*this, dialog);
        GetParam().ok(*this, dialog);
    });
    EXPECT_GT(Unit().GetRevision(), revision);
    GetParam().applied(*this);
}

INSTANTIATE_TEST_SUITE_P(UnitDialogs, DialogOkFlowTest, ::testing::ValuesIn(ApplyingCases()), CaseName);

} // namespace
