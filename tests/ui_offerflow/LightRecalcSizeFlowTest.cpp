// The light recalculation applies the unit's size to every section again, through the
// program's own window: on each unit of the sample offer it leaves an unchanged unit exactly as
// it was (every stored field, every section's validity and length, the revision, nothing to
// save), and the pages it reloads write nothing into their sections (a coil's check, a steam
// producer's water, a mixing box's air); those values follow their inputs inside the section (a
// flow change, a rating on the coil's page, a size); a finned length typed on a coil's page stays
// through the recalculation that an edit starts; the next size gives the coil the new size's face.
#include "SampleOfferWindow.h"
#include "StoredFields.h"

#include "app/views/CWorkspaceBar.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/views/CBaseGridRT.h"
#include "ui/views/CEditH.h"
#include "sections/core/SectionKind.h"
#include "ui/OvuMessages.h"
#include "ui/views/IPaneView.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

constexpr int kUta1 = 0;   // the sample's first unit: two coils, a steam producer, two fans
constexpr int kUta3 = 2;   // the sample's third unit: a two-damper mixing box first
constexpr int kUta4 = 3;   // the sample's fourth unit: a one-damper mixing box, a filter, a heating coil and a fan

class LightRecalcSizeFlowTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_window.SetUp(SampleOfferWindow::Frame::Whole)); }
    void TearDown() override { m_window.TearDown(); }
    COffer& Unit() { return m_window.Unit(); }
    CMainFrame& Frame() { return *m_window.frame; }

    int IndexOf(int kind)
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSectionAt(i)->GetKind() == kind)
                return i;
        return -1;
    }

    // The page of the section at `index`, shown in the section pane.
    QWidget& Show(int index)
    {
        EXPECT_EQ(Frame().SendMessage(WM_OVU_SHOW_VIEW, index, 0), 1);
        return *Frame().Workspace()->CurrentView()->PaneWidget();
    }

    template <class Section>
    Section& SectionOf(int kind)
    {
        const int index = IndexOf(kind);
        EXPECT_GE(index, 0) << "kind " << kind;
        return dynamic_cast<Section&>(*Unit().GetSectionAt(std::max(0, index)));
    }

    SampleOfferWindow m_window;
};

// Every section's validity, length and own revision, one line each.
QStringList SectionStates(const COffer& unit)
{
    QStringList lines;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect& s = *unit.GetSectionAt(i);
        lines << QStringLiteral("%1 kind %2 valid %3 length %4 revision %5")
                     .arg(i)
                     .arg(s.GetKind())
                     .arg(s.IsValid())
                     .arg(s.GetLength())
                     .arg(s.GetRevision());
    }
    return lines;
}

class UnchangedUnitFlowTest : public LightRecalcSizeFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnchangedUnitFlowTest, TheLightRecalculationLeavesItAsItWas)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(GetParam())) << m_window.sink.shown.join("; ").toStdString();
    m_window.doc->SetModifiedFlag(false);
    const QStringList sections = SectionStates(Unit());
    const quint64 revision = Unit().GetRevision();
    const bool priced = Unit().HasPrice();

    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
    EXPECT_EQ(SectionStates(Unit()).join(QLatin1Char('\n')).toStdString(), sections.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(Unit().GetRevision(), revision);
    EXPECT_EQ(Unit().HasPrice(), priced);
    EXPECT_FALSE(m_window.doc->IsModified()) << "nothing to save";

    // Another recalculation stores every field as the first left it.
    const QStringList fields = StoredFields::Of(Unit());
    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
    EXPECT_EQ(StoredFields::Of(Unit()).join(QLatin1Char('\n')).toStdString(), fields.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(Unit().GetRevision(), revision);
}

INSTANTIATE_TEST_SUITE_P(SampleUnits, UnchangedUnitFlowTest, ::testing::Values(0, 1, 2, 3));

// UTA 3 and UTA 4 open on a mixing box (two dampers, one damper): each page of the box shown,
// the light recalculation and leaving the page write nothing.
class UnchangedMixingBoxFlowTest : public LightRecalcSizeFlowTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnchangedMixingBoxFlowTest, ItsPagesShownWriteNothing)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(GetParam())) << m_window.sink.shown.join("; ").toStdString();
    m_window.doc->SetModifiedFlag(false);
    const int box = std::max(IndexOf(kMixingBox1), IndexOf(kMixingBox2));
    ASSERT_GE(box, 0);
    const quint64 revision = Unit().GetRevision();
    const QStringList fields = StoredFields::Of(Unit());
    const QStringList sections = SectionStates(Unit());
    auto* tabs = qobject_cast<QTabWidget*>(&Show(box));
    ASSERT_NE(tabs, nullptr);
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
        EXPECT_EQ(StoredFields::Of(Unit()).join(QLatin1Char('\n')).toStdString(), fields.join(QLatin1Char('\n')).toStdString())
            << "page " << page;
    }
    Show(box + 1);   // the box's page is left: it stores what it shows
    EXPECT_EQ(StoredFields::Of(Unit()).join(QLatin1Char('\n')).toStdString(), fields.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(SectionStates(Unit()).join(QLatin1Char('\n')).toStdString(), sections.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(Unit().GetRevision(), revision);
    EXPECT_FALSE(m_window.doc->IsModified()) << "nothing to save";
}

INSTANTIATE_TEST_SUITE_P(SampleUnits, UnchangedMixingBoxFlowTest, ::testing::Values(kUta3, kUta4));

// UTA 4's one-damper box takes the whole supply air as outdoor air. Its page not shown, a new
// flow of 3,600 m3/h is its air flow at once: trunc(3,600) = 3,600 m3/h (its damper's sizing flow,
// 3,000 m3/h, is the user's and stays). The box and the sections rated or chosen for the old air
// (the coil, the fan) change; the filter and the inspection section, which hold no result, do
// not. Shown afterwards, the page shows the new flow and the recalculation writes nothing more
// into the box.
TEST_F(LightRecalcSizeFlowTest, AFlowChangeMovesTheMixingBoxsAirThroughTheBox)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta4)) << m_window.sink.shown.join("; ").toStdString();
    auto& box = SectionOf<CCamereMiscela>(kMixingBox1);
    ASSERT_EQ(box.Air().airFlow, 3000.0);
    ASSERT_EQ(box.Air().sizingFlow, 3000.0);
    const int filter = IndexOf(kCellBagFilter);
    ASSERT_GE(filter, 0);
    Show(filter);
    std::vector<quint64> before;
    for (int i = 0; i < Unit().GetSectionCount(); ++i)
        before.push_back(Unit().GetSectionAt(i)->GetRevision());

    Unit().EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 3600; });
    EXPECT_EQ(box.Air().airFlow, 3600.0);
    EXPECT_EQ(box.Air().sizingFlow, 3000.0);
    for (int i = 0; i < Unit().GetSectionCount(); ++i) {
        const CBaseSect& s = *Unit().GetSectionAt(i);
        const bool dependant = s.GetKind() == kMixingBox1 || s.GetKind() == kHeatingCoil || s.GetKind() == kFan;
        EXPECT_EQ(s.GetRevision() != before[static_cast<size_t>(i)], dependant) << "kind " << s.GetKind();
    }

    auto* page = Show(IndexOf(kMixingBox1)).findChild<CBaseGridRT*>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->AirFlowEdit()->text(), QStringLiteral("3600"));
    const quint64 boxRevision = box.GetRevision();
    const QStringList boxRow = StoredFields::Of(Unit()).filter(QStringLiteral("SEZIONE_CAMEREMISCELA:"));
    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
    EXPECT_EQ(StoredFields::Of(Unit()).filter(QStringLiteral("SEZIONE_CAMEREMISCELA:")), boxRow);
    EXPECT_EQ(box.Air().airFlow, 3600.0);
    EXPECT_EQ(box.GetRevision(), boxRevision);
}

// A one-damper box's damper on the joint (accessory 268 = 713) is offered up to size 18; the
// next size above it takes the standard joint (712), its page not shown. Sizes 11 to 18 keep it.
TEST_F(LightRecalcSizeFlowTest, ASizeAbove18TakesTheOneDamperBoxOffItsJoint)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta4)) << m_window.sink.shown.join("; ").toStdString();
    auto& box = SectionOf<CCamereMiscela>(kMixingBox1);
    auto* page = Show(IndexOf(kMixingBox1)).findChild<CBaseGridRT*>();
    ASSERT_NE(page, nullptr);
    SectionAccessoryGridModel& grid = page->Grid()->Model();
    const int row = grid.RowOfAccessory(268);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(grid.setData(grid.index(row, 0), 713, SectionAccessoryGridModel::kValueIdRole));
    ASSERT_EQ(box.GetAccessoryValue(268), 713) << "size 10 takes the damper on the joint";
    Show(IndexOf(kCellBagFilter));

    while (Unit().Row().NumeroMacchina < 18) {
        Frame().UpdateCommandStates();
        ASSERT_TRUE(Frame().Commands().Execute(ID_MACHINE_DATA));
    }
    EXPECT_EQ(box.GetAccessoryValue(268), 713) << "size 18 keeps it";
    Frame().UpdateCommandStates();
    ASSERT_TRUE(Frame().Commands().Execute(ID_MACHINE_DATA));
    ASSERT_EQ(Unit().Row().NumeroMacchina, 19);
    EXPECT_EQ(box.GetAccessoryValue(268), 712);
}

// UTA 1 stores its cooling coil's check liquid as never given (-1) and its steam producer's
// water as 0; the pages of both, shown while the views reload, leave them so: a page shows.
TEST_F(LightRecalcSizeFlowTest, AReloadWritesNothingIntoACoilsCheckOrASteamProducer)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta1)) << m_window.sink.shown.join("; ").toStdString();
    m_window.doc->SetModifiedFlag(false);
    const auto& coil = SectionOf<CBatteriaSect>(kCoolingCoil);
    const auto& steam = SectionOf<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(coil.Row().PORTATALIQVER, -1.0);
    ASSERT_EQ(steam.GetWaterFlow(), 0.0);
    const quint64 revision = Unit().GetRevision();
    const QStringList fields = StoredFields::Of(Unit());
    for (const int kind : {kCoolingCoil, kSteamHumidifier}) {
        Show(IndexOf(kind));
        EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
        EXPECT_EQ(StoredFields::Of(Unit()).join(QLatin1Char('\n')).toStdString(), fields.join(QLatin1Char('\n')).toStdString())
            << "kind " << kind;
    }
    EXPECT_EQ(coil.Row().PORTATALIQVER, -1.0);
    EXPECT_EQ(steam.GetWaterFlow(), 0.0);
    EXPECT_EQ(Unit().GetRevision(), revision);
    EXPECT_FALSE(m_window.doc->IsModified()) << "nothing to save";
}

// UTA 1's cooling coil has a check never given: entering its check tab shows the winter check
// rated from the unit's own inputs (the design liquid flow, the air the unit hands the coil) and
// stores nothing, leaving it neither; "Calcola" then stores the very check shown, a change of
// the coil the user is asked to save.
TEST_F(LightRecalcSizeFlowTest, EnteringACheckNeverGivenShowsItAndLeavesNothingToSave)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta1)) << m_window.sink.shown.join("; ").toStdString();
    m_window.doc->SetModifiedFlag(false);
    auto& coil = SectionOf<CBatteriaSect>(kCoolingCoil);
    ASSERT_EQ(coil.Row().PORTATALIQVER, -1.0);
    auto* tabs = qobject_cast<QTabWidget*>(&Show(IndexOf(kCoolingCoil)));
    ASSERT_NE(tabs, nullptr);
    ASSERT_GT(tabs->count(), 1) << "the cooling coil has its check tab";
    const quint64 revision = Unit().GetRevision();
    const QStringList fields = StoredFields::Of(Unit());

    tabs->setCurrentIndex(1);
    auto* capacity = tabs->findChild<QLabel*>(QStringLiteral("checkCapacityKcal"));
    auto* liquid = tabs->findChild<QDoubleSpinBox*>(QStringLiteral("checkLiquidValue"));
    ASSERT_NE(capacity, nullptr);
    ASSERT_NE(liquid, nullptr);
    const QString shown = capacity->text();
    EXPECT_NE(shown, QStringLiteral("0 kcal/h")) << "the page shows the check";
    EXPECT_EQ(liquid->value(), std::round(coil.Row().PortataLiq));
    tabs->setCurrentIndex(0);
    EXPECT_EQ(StoredFields::Of(Unit()).join(QLatin1Char('\n')).toStdString(), fields.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(coil.Row().PORTATALIQVER, -1.0);
    EXPECT_EQ(Unit().GetRevision(), revision);
    EXPECT_FALSE(m_window.doc->IsModified()) << "viewing is no change";

    tabs->setCurrentIndex(1);
    const quint64 coilRevision = coil.GetRevision();
    auto* rate = tabs->findChild<QPushButton*>(QStringLiteral("checkRate"));
    ASSERT_NE(rate, nullptr);
    rate->click();
    EXPECT_EQ(coil.Row().VERIFICA, 1) << m_window.sink.shown.join("; ").toStdString();
    EXPECT_EQ(coil.Row().PORTATALIQVER, std::round(coil.Row().PortataLiq));
    EXPECT_EQ(capacity->text(), shown) << "the check stored is the one shown";
    EXPECT_GT(coil.GetRevision(), coilRevision);
    EXPECT_TRUE(m_window.doc->IsModified()) << "the user's check is saved";
}

// The producer's water follows the part's air where the flow changes, inside the section. By
// hand, UTA 1 at 9,000 m3/h: 9,000 x 1.2 kg/m3 = 10,800 kg/h of air; at the rise of 3.1 g/kg
// it was chosen for, 10,800 x 3.1 / 1,000 = 33.48: 33 kg/h. Chosen again for its 30 kg/h of
// steam, the rise is 30 x 1,000 / 10,800 = 2.78, 2.8 g/kg (one decimal), and the water
// 10,800 x 2.8 / 1,000 = 30.24: 30 kg/h.
TEST_F(LightRecalcSizeFlowTest, AFlowChangeMovesTheSteamProducersWaterThroughTheSection)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta1)) << m_window.sink.shown.join("; ").toStdString();
    auto& steam = SectionOf<CUmidifVapore>(kSteamHumidifier);
    ASSERT_EQ(steam.GetSteamFlow(), 30.0);
    ASSERT_EQ(steam.GetRise(), 3.1);
    QWidget& page = Show(IndexOf(kSteamHumidifier));
    const quint64 before = steam.GetRevision();

    Unit().EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 9000; });
    EXPECT_EQ(steam.GetWaterFlow(), 33.0);
    EXPECT_GT(steam.GetRevision(), before) << "a change of the section";
    EXPECT_FALSE(steam.IsValid()) << "chosen for the old air";
    const quint64 changed = steam.GetRevision();
    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
    EXPECT_EQ(steam.GetWaterFlow(), 33.0) << "the reload writes nothing";
    EXPECT_EQ(steam.GetRevision(), changed);

    auto* calculate = page.findChild<QPushButton*>(QStringLiteral("calcola"));
    ASSERT_NE(calculate, nullptr);
    calculate->click();
    EXPECT_EQ(steam.GetRise(), 2.8);
    EXPECT_EQ(steam.GetWaterFlow(), 30.0);
}

// Rated on its page, the coil's check takes the design liquid flow (the flow form) through the
// section; the reload that follows writes nothing more.
TEST_F(LightRecalcSizeFlowTest, ARatedCoilsCheckTakesItsDesignFlowAndTheReloadKeepsIt)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta1)) << m_window.sink.shown.join("; ").toStdString();
    auto& coil = SectionOf<CBatteriaSect>(kCoolingCoil);
    ASSERT_EQ(coil.GetCheckLiquidForm(), CoilCheckRating::LiquidForm::Flow);
    ASSERT_EQ(coil.Row().PORTATALIQVER, -1.0);
    QWidget& page = Show(IndexOf(kCoolingCoil));
    Unit().EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 9000; });
    ASSERT_FALSE(coil.IsValid()) << "rated for the old air";
    // The recalculation the edit asks for drops the other coil's rating and rates the fans.
    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
    EXPECT_EQ(coil.Row().PORTATALIQVER, -1.0);

    auto* rate = page.findChild<QPushButton*>(QStringLiteral("coilRate"));
    ASSERT_NE(rate, nullptr);
    rate->click();
    ASSERT_TRUE(coil.IsValid()) << m_window.sink.shown.join("; ").toStdString();
    EXPECT_NE(coil.Row().PortataLiq, 12662.92242736463) << "the sample's design flow at 8,000 m3/h";
    EXPECT_EQ(coil.Row().PORTATALIQVER, std::round(coil.Row().PortataLiq));
    auto* shown = page.findChild<QDoubleSpinBox*>(QStringLiteral("checkLiquidValue"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->value(), coil.Row().PORTATALIQVER);

    const quint64 revision = Unit().GetRevision();
    const QStringList fields = StoredFields::Of(Unit());
    const QStringList states = SectionStates(Unit());
    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC, 0, 0), 1);
    EXPECT_EQ(SectionStates(Unit()).join(QLatin1Char('\n')).toStdString(), states.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(StoredFields::Of(Unit()).join(QLatin1Char('\n')).toStdString(), fields.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(Unit().GetRevision(), revision);
}

TEST_F(LightRecalcSizeFlowTest, ATypedFinnedLengthStaysAndTheNextSizeGivesItsOwnFace)
{
    ASSERT_TRUE(m_window.OpenSampleUnit(kUta4)) << m_window.sink.shown.join("; ").toStdString();
    const int index = IndexOf(kHeatingCoil);
    ASSERT_GE(index, 0);
    auto& coil = dynamic_cast<CBatteriaSect&>(*Unit().GetSectionAt(index));
    QWidget& page = Show(index);
    auto* overall = page.findChild<QCheckBox*>(QStringLiteral("coilOverall"));
    ASSERT_NE(overall, nullptr);
    overall->setChecked(false);   // the face is typed, not the casing's
    auto* length = page.findChild<QDoubleSpinBox*>(QStringLiteral("coilLength"));
    ASSERT_NE(length, nullptr);
    ASSERT_TRUE(length->isEnabled());
    const int typed = coil.Row().BASE - 100;
    ASSERT_GT(typed, 0);
    length->setValue(typed);
    ASSERT_EQ(coil.Row().BASE, typed);

    // An edit elsewhere asks for the light recalculation, as a section's page does.
    EXPECT_EQ(Frame().SendMessage(WM_OVU_RECALC_REQUEST, 0, 0), 1);
    EXPECT_EQ(coil.Row().BASE, typed) << "the typed finned length is the user's";
    EXPECT_EQ(length->value(), typed) << "and the page, reloaded, shows it";

    // Another size has another face: the coil takes the new size's.
    const int size = Unit().Row().IDMacchina;
    Frame().UpdateCommandStates();
    ASSERT_TRUE(Frame().Commands().Execute(ID_MACHINE_DATA));
    ASSERT_EQ(Unit().Row().IDMacchina, size + 1);
    EXPECT_EQ(coil.Row().BASE, Unit().Row().base1);
    EXPECT_NE(coil.Row().BASE, typed);
}

} // namespace
