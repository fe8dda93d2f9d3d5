// The main window's editing flow end to end, driven as a user drives it: a new offer sized on
// the start sheet, six sections of different kinds added with the palette's buttons, one
// dragged to another place in the unit drawing, one removed with the Delete key, the section
// views switched by clicking in the drawing, automatic recalculation switched off and on, and
// the full recalculation; then the unit's section order, its length and the information bar.
#include "MainWindowFixture.h"
#include "support/RatedCoils.h"

#include "sections/core/SectionKind.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "ui/CInfoBarModel.h"
#include "ui/OvuMessages.h"
#include "ui/views/COvuView.h"
#include "app/views/CSectionViewSlot.h"
#include "app/views/CUnitRecalcCommands.h"
#include "app/views/CWorkspaceBar.h"
#include "ui/views/IPaneView.h"
#include "data/CLanguage.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/misc/CIspezione.h"
#include "sections/misc/CSilenziatore.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

// Section lengths of the demo catalogue (table SEZIONI, column LEN), mm.
// A one-damper box with its damper on the front at the start of its deck run: 280 mm before a
// filter of a unit of size 14 at most, none before an inspection (the damper is in the end wall).
constexpr double kMixingBoxBeforeFilterLength = 280.0;
constexpr double kMixingBoxBeforeInspectionLength = 0.0;
// The panel filter behind the one-damper box: the Serie 2 corner (30 mm) and 280 mm.
constexpr double kCellFilterLength = 310.0;
// A bag filter without an inspection door of its own: 640 mm.
constexpr double kBagFilterLength = 640.0;
constexpr double kCoolingCoilLength = 600.0;
constexpr double kHeatingCoilLength = 400.0;
constexpr double kCoolingCoilBehindCoilLength = 560.0;   // 600 less the 45 mm a coil behind a coil saves, rounded up
constexpr double kFanLength = 1200.0;
// The fan's plenum closes at the end of the unit (and after the default plug fan, accessory 51
// at 650): it takes no length.
constexpr double kFanPlenumLength = 0.0;
constexpr double kInspectionLength = 500.0;
constexpr int kStandardDoorSafety = 803;   // accessory 296 of an inspection: the catalogue's default
// Series 2 (the start sheet's default): 20 mm end clearance at each end of the unit, a casing
// 40 mm wider inside than the size's width and 50 mm panel profiles on both sides.
constexpr double kEndClearance = 20.0;
constexpr double kPanelProfile = 50.0;
// DEMO 07: 880 mm wide; the bar shows 880 + 40 + 2 x 50.
const QString kDemo07Width = QStringLiteral("1020");

class MainWindowFlowTest : public MainWindowFixture
{
protected:
    IPaneView* ShownView() { return m_frame->Workspace()->CurrentView(); }
    IPaneView* ViewOf(int index) { return m_frame->SectionViews().at(static_cast<size_t>(index)); }
    SectionAccessoryGridModel& GridOf(int index)
    {
        return static_cast<CBaseView*>(ViewOf(index)->PaneWidget())->Grid()->Model();
    }
    // The first accessory of a view's grid the user may choose among two or more values.
    const AccessoryGridRow* FreeRow(int index)
    {
        for (int row = 0; const AccessoryGridRow* r = GridOf(index).RowAt(row); ++row) {
            if (!r->IsMarked() && r->choices.size() >= 2)
                return r;
        }
        return nullptr;
    }
    int ShownValue(int index, int accessory)
    {
        SectionAccessoryGridModel& grid = GridOf(index);
        return grid.data(grid.index(grid.RowOfAccessory(accessory), 0), SectionAccessoryGridModel::kValueIdRole).toInt();
    }
    // View i edits section i.
    void ExpectViewsFollowTheSections()
    {
        ASSERT_EQ(static_cast<int>(m_frame->SectionViews().size()), Unit().GetSectionCount());
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            EXPECT_EQ(static_cast<CSectionViewSlot*>(ViewOf(i))->Section(), Unit().GetSectionAt(i)) << "view " << i;
    }
};

TEST_F(MainWindowFlowTest, PaletteDragDeleteViewsAndRecalculation)
{
    StartOffer(QStringLiteral("Ospedale Civile di Ancona"), 3000, 7);
    EXPECT_EQ(BarText(CInfoBarModel::SizeItem), QStringLiteral("DEMO 07"));
    EXPECT_EQ(BarText(CInfoBarModel::AirFlowItem), QStringLiteral("3000 m\u00B3/h"));
    EXPECT_EQ(BarText(CInfoBarModel::CustomerItem), QStringLiteral("Ospedale Civile di Ancona"));
    EXPECT_EQ(m_frame->StatusPane(ID_INDICATOR_CUSTOMER)->text(), QStringLiteral("Ospedale Civile di Ancona"));
    EXPECT_EQ(m_frame->OfferCombo()->count(), 0) << "a new offer has no stored units yet";

    // Six kinds from the palette; the fan brings its plenum. Each add recalculates at once.
    // The coils are rated as their views would rate them before the next add recalculates.
    for (int kind : {kMixingBox1, kCellFilter, kBagFilter, kCoolingCoil, kHeatingCoil, kFan}) {
        ClickPalette(kind);
        RatedCoils::Adopt(Unit());
    }
    ASSERT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kCellFilter, kBagFilter, kCoolingCoil, kHeatingCoil, kFan,
                                         kFanPlenum}));
    ExpectViewsFollowTheSections();
    const double added = kMixingBoxBeforeFilterLength + kCellFilterLength + kBagFilterLength + kCoolingCoilLength +
                         kHeatingCoilLength + kFanLength + kFanPlenumLength + 2 * kPanelProfile;
    EXPECT_DOUBLE_EQ(Unit().m_dLength, added);   // 3530 mm
    EXPECT_TRUE(BarText(CInfoBarModel::DimensionsItem).endsWith(QStringLiteral("x3530 mm")))
        << BarText(CInfoBarModel::DimensionsItem).toStdString();
    EXPECT_TRUE(m_doc->IsModified());

    // The heating coil dragged onto the cooling coil goes in front of it; the move recalculates
    // the unit in full, which puts an inspection in front of the bag filter.
    DragSection(4, 3);
    ASSERT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kCellFilter, kInspection, kBagFilter, kHeatingCoil, kCoolingCoil,
                                         kFan, kFanPlenum}));
    ExpectViewsFollowTheSections();
    EXPECT_EQ(View().SelectedSection(), 4) << "the moved section is selected where it went";
    EXPECT_EQ(ShownView(), ViewOf(4)) << "and its view is shown";

    // The cell filter removed with the Delete key.
    ClickSection(1);
    ASSERT_EQ(View().SelectedSection(), 1);
    QTest::keyClick(&View(), Qt::Key_Delete);
    ASSERT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kInspection, kBagFilter, kHeatingCoil, kCoolingCoil, kFan,
                                         kFanPlenum}));
    ExpectViewsFollowTheSections();
    EXPECT_EQ(View().SelectedSection(), -1);

    // Clicking a section shows its view; the hidden view stores into its section, the shown one
    // reloads from it.
    ClickSection(2);
    ASSERT_EQ(ShownView(), ViewOf(2));
    EXPECT_EQ(m_frame->Workspace()->windowTitle(), Unit().GetSectionAt(2)->GetName());
    const AccessoryGridRow* row = FreeRow(2);
    ASSERT_NE(row, nullptr);
    const int accessory = row->accessoryId;
    const int before = row->valueId;
    const int picked = row->choices[0].valueId == before ? row->choices[1].valueId : row->choices[0].valueId;
    SectionAccessoryGridModel& grid = GridOf(2);
    ASSERT_TRUE(grid.setData(grid.index(grid.RowOfAccessory(accessory), 0), picked, SectionAccessoryGridModel::kValueIdRole));
    ClickSection(0);
    EXPECT_EQ(ShownView(), ViewOf(0));
    EXPECT_EQ(Unit().GetSectionAt(2)->GetAccessoryValue(accessory), picked) << "the hidden view stored its choice";
    ASSERT_EQ(Unit().GetSectionAt(2)->SetAccessoryValue(accessory, before), 0);
    ClickSection(2);
    EXPECT_EQ(ShownValue(2, accessory), before) << "the shown view reloaded its section";

    // Automatic recalculation off and on again (command 32780), then the full recalculation.
    auto* recalc = m_frame->findChild<CUnitRecalcCommands*>();
    ASSERT_NE(recalc, nullptr);
    ASSERT_TRUE(m_frame->Commands().Execute(ID_TOGGLE_AUTO_RECALC));
    EXPECT_FALSE(recalc->IsAutoRecalc());
    ASSERT_TRUE(m_frame->Commands().Execute(ID_TOGGLE_AUTO_RECALC));
    EXPECT_TRUE(recalc->IsAutoRecalc());
    EXPECT_EQ(m_frame->SendMessage(WM_OVU_RECALC_ALL, 0, 0), -1);

    ASSERT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kInspection, kBagFilter, kHeatingCoil, kCoolingCoil, kFan,
                                         kFanPlenum}));
    ExpectViewsFollowTheSections();
    const double length = kMixingBoxBeforeInspectionLength + kInspectionLength + kBagFilterLength + kHeatingCoilLength +
                          kCoolingCoilBehindCoilLength + kFanLength + kFanPlenumLength + 2 * kEndClearance + 2 * kPanelProfile;
    EXPECT_DOUBLE_EQ(Unit().m_dLength, length);   // 3440 mm
    const QString dimensions = BarText(CInfoBarModel::DimensionsItem);
    EXPECT_TRUE(dimensions.startsWith(kDemo07Width + QLatin1Char('x'))) << dimensions.toStdString();
    EXPECT_TRUE(dimensions.endsWith(QStringLiteral("x3440 mm"))) << dimensions.toStdString();
    EXPECT_EQ(BarText(CInfoBarModel::SizeItem), QStringLiteral("DEMO 07"));
    EXPECT_EQ(BarText(CInfoBarModel::AirFlowItem), QStringLiteral("3000 m\u00B3/h"));
    EXPECT_EQ(BarText(CInfoBarModel::CustomerItem), QStringLiteral("Ospedale Civile di Ancona"));
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// A section the rules put in front of the selected one: the full recalculation puts an
// inspection in front of the bag filter the user has selected; the drawing keeps the bag filter
// selected where it stands now, the pane keeps showing its view, and a message says what the
// rules added.
TEST_F(MainWindowFlowTest, TheSelectionStaysOnItsSectionWhenTheRulesInsertOneBeforeIt)
{
    StartOffer(QStringLiteral("Ospedale Civile di Ancona"), 3000, 7);
    for (int kind : {kMixingBox1, kCellFilter, kBagFilter})
        ClickPalette(kind);
    ASSERT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kCellFilter, kBagFilter}));
    ClickSection(2);
    ASSERT_EQ(ShownView(), ViewOf(2));
    const CBaseSect* bagFilter = Unit().GetSectionAt(2);

    EXPECT_EQ(m_frame->SendMessage(WM_OVU_RECALC_ALL, 0, 0), -1);
    ASSERT_EQ(Kinds(), (std::vector<int>{kMixingBox1, kCellFilter, kInspection, kBagFilter}));
    EXPECT_EQ(View().SelectedSection(), 3);
    EXPECT_EQ(Unit().GetSectionAt(View().SelectedSection()), bagFilter);
    EXPECT_EQ(ShownView(), ViewOf(3));
    EXPECT_TRUE(m_sink.Said(g_Language.GetText(71010).arg(1))) << m_sink.shown.join("; ").toStdString();
}

// An inspection the rules put right behind an electrostatic filter opens onto its high-voltage
// cells: its view takes the door with the high-voltage interlock (and the unit its price); the
// inspection in front of the filter keeps the standard door.
TEST_F(MainWindowFlowTest, AnInspectionBehindAnElectrostaticFilterTakesTheHighVoltageInterlock)
{
    StartOffer(QStringLiteral("Ospedale Civile di Ancona"), 3000, 7);
    for (int kind : {kMixingBox1, kElectrostaticFilter, kBagFilter})
        ClickPalette(kind);
    EXPECT_EQ(m_frame->SendMessage(WM_OVU_RECALC_ALL, 0, 0), -1);
    const std::vector<int> kinds = Kinds();
    bool behind = false;
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        if (kinds[static_cast<size_t>(i)] != kInspection)
            continue;
        const bool afterFilter = i > 0 && kinds[static_cast<size_t>(i - 1)] == kElectrostaticFilter;
        behind = behind || afterFilter;
        EXPECT_EQ(ShownValue(i, CIspezione::kDoorSafetyAccessory),
                  afterFilter ? CIspezione::kHighVoltageInterlock : kStandardDoorSafety) << i;
        EXPECT_EQ(Unit().GetSectionAt(i)->GetAccessoryValue(CIspezione::kDoorSafetyAccessory),
                  afterFilter ? CIspezione::kHighVoltageInterlock : kStandardDoorSafety) << i;
    }
    EXPECT_TRUE(behind) << "the bag filter behind the electrostatic filter asks for an inspection in front of it";
}

// A choice in a section's view that changes the unit's length is told: another pack length of
// a silencer, picked in its view's grid, lengthens or shortens the unit, and a message names
// both lengths; choosing the length it already has says nothing.
TEST_F(MainWindowFlowTest, AChoiceThatChangesTheUnitsLengthIsToldInAMessage)
{
    StartOffer(QStringLiteral("Ospedale Civile di Ancona"), 3000, 7);
    ClickPalette(kSilencer);
    ClickSection(0);
    ASSERT_EQ(ShownView(), ViewOf(0));
    auto* sectionGrid = ViewOf(0)->PaneWidget()->findChild<CSectionGrid*>();
    ASSERT_NE(sectionGrid, nullptr);
    SectionAccessoryGridModel& grid = sectionGrid->Model();
    const int lengthRow = grid.RowOfAccessory(CSilenziatore::kLengthAccessory);
    const AccessoryGridRow* row = grid.RowAt(lengthRow);
    ASSERT_NE(row, nullptr);
    ASSERT_GE(row->choices.size(), 2u);
    const int held = row->valueId;
    const int other = row->choices[0].valueId == held ? row->choices[1].valueId : row->choices[0].valueId;
    const long before = std::lround(Unit().m_dLength);
    m_sink.shown.clear();
    ASSERT_TRUE(grid.setData(grid.index(lengthRow, 0), other, SectionAccessoryGridModel::kValueIdRole));
    const long after = std::lround(Unit().m_dLength);
    ASSERT_NE(after, before) << "another pack length makes another section length";
    EXPECT_TRUE(m_sink.Said(g_Language.GetText(195125).arg(before).arg(after))) << m_sink.shown.join("; ").toStdString();

    m_sink.shown.clear();
    ASSERT_TRUE(grid.setData(grid.index(lengthRow, 0), other, SectionAccessoryGridModel::kValueIdRole));
    EXPECT_EQ(std::lround(Unit().m_dLength), after);
    EXPECT_TRUE(m_sink.shown.isEmpty()) << m_sink.shown.join("; ").toStdString();
}

// A choice on a humidifier's page that changes the unit's length is told as on the other pages:
// germicidal lamps picked in an evaporative pack's grid make it 610 mm long, and "Calcola" of a
// mains-steam humidifier picks lances whose absorption distance sets its length; a message names
// both lengths.
TEST_F(MainWindowFlowTest, AHumidifierChoiceThatChangesTheUnitsLengthIsToldInAMessage)
{
    StartOffer(QStringLiteral("Ospedale Civile di Ancona"), 3000, 7);
    ClickPalette(kPackHumidifier);
    ClickPalette(kSteamHumidifier);
    ASSERT_EQ(Kinds(), (std::vector<int>{kPackHumidifier, kSteamHumidifier}));

    ClickSection(0);
    ASSERT_EQ(ShownView(), ViewOf(0));
    auto* pack = static_cast<CUmidificatore*>(Unit().GetSectionAt(0));
    auto* packGrid = ShownView()->PaneWidget()->findChild<CSectionGrid*>();
    ASSERT_NE(packGrid, nullptr);
    SectionAccessoryGridModel& grid = packGrid->Model();
    long before = std::lround(Unit().m_dLength);
    m_sink.shown.clear();
    ASSERT_TRUE(grid.setData(grid.index(grid.RowOfAccessory(pack->GetLampAccessory()), 0), pack->GetLampValue(),
                             SectionAccessoryGridModel::kValueIdRole));
    long after = std::lround(Unit().m_dLength);
    ASSERT_NE(after, before) << "the lamps make the pack 610 mm long";
    EXPECT_TRUE(m_sink.Said(g_Language.GetText(195125).arg(before).arg(after))) << m_sink.shown.join("; ").toStdString();

    ClickSection(1);
    ASSERT_EQ(ShownView(), ViewOf(1));
    QWidget* steamPage = ShownView()->PaneWidget();
    auto* steamGrid = steamPage->findChild<CSectionGrid*>();
    ASSERT_NE(steamGrid, nullptr);
    SectionAccessoryGridModel& types = steamGrid->Model();
    ASSERT_TRUE(types.setData(types.index(types.RowOfAccessory(CUmidifVapore::kTypeAccessory), 0),
                              CUmidifVapore::kMainsSteam, SectionAccessoryGridModel::kValueIdRole));
    const auto type = [steamPage](const char* name, const QString& text) {
        auto* box = steamPage->findChild<QDoubleSpinBox*>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        box->interpretText();
    };
    type("tempin", QStringLiteral("20"));
    type("umrel", QStringLiteral("30"));
    type("portataVapore", QStringLiteral("15"));   // 4.2 g/kg on the 3600 kg/h of 3000 m3/h
    before = std::lround(Unit().m_dLength);
    m_sink.shown.clear();
    QTest::mouseClick(steamPage->findChild<QPushButton*>(QStringLiteral("calcola")), Qt::LeftButton);
    const auto* steam = static_cast<const CUmidifVapore*>(Unit().GetSectionAt(1));
    ASSERT_TRUE(steam->IsSelectionValid()) << steamPage->findChild<QLabel*>(QStringLiteral("message"))->text().toStdString();
    after = std::lround(Unit().m_dLength);
    ASSERT_NE(after, before) << "the lances' absorption distance sets the section's length";
    EXPECT_TRUE(m_sink.Said(g_Language.GetText(195125).arg(before).arg(after))) << m_sink.shown.join("; ").toStdString();
}

} // namespace
