// The frame's section views as a user meets them: every section added gets its editing view
// in unit order, showing one puts it in the section editor pane, switching stores the hidden
// view into its section and reloads the shown one (marking the document modified only when a
// value changed), removing a section drops its view, and replacing the unit drops them all.
#include "support/RecordingSink.h"
#include "support/CatalogueArchive.h"

#include "app/COvuDoc.h"
#include "data/CLanguage.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/views/CBaseGridRT.h"
#include "sections/misc/views/CCameraMiscelaView.h"
#include "offer/MixingBoxExchange.h"
#include "ui/OvuMessages.h"
#include "ui/views/CEditH.h"
#include "app/views/CMainFrame.h"
#include "app/views/CSectionViewSlot.h"
#include "app/views/CSectionViews.h"
#include "app/views/CWorkspaceBar.h"
#include "support/GivenPrice.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SectionViewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        Unit().m_bSizeChosen = true;
        m_frame.SetDocument(&m_doc);
    }

    COffer& Unit() { return *m_doc.GetOffer(); }
    std::vector<IPaneView*>& Views() { return m_frame.SectionViews(); }
    void Add(int kind, qint64 position = 0)
    {
        ASSERT_EQ(m_frame.SendMessage(WM_OVU_ADD_SECTION, 0xFFFF0000 | kind, position), 1);
    }
    const CBaseSect* SectionOfView(int i) { return static_cast<CSectionViewSlot*>(Views().at(i))->Section(); }
    // Each view edits the section at its own index.
    void ExpectViewsFollowSections()
    {
        ASSERT_EQ(static_cast<int>(Views().size()), Unit().GetSectionCount());
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            EXPECT_EQ(SectionOfView(i), Unit().GetSectionAt(i)) << i;
    }
    // A two-damper box added as the unit's first section, its part and its view, shown.
    struct TwoDamperBox
    {
        CCamereMiscela* box;
        CCamereMiscela* part;
        CCameraMiscelaView* view;
    };
    TwoDamperBox ShowTwoDamperBox()
    {
        Add(7);
        auto* box = static_cast<CCamereMiscela*>(Unit().GetSectionAt(0));
        auto* view = static_cast<CCameraMiscelaView*>(Views()[0]->PaneWidget());
        m_frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0);
        return {box, box->GetReturnDamper(), view};
    }
    QWidget* Shown() { return m_frame.Workspace()->findChild<QStackedWidget*>()->currentWidget(); }
    SectionAccessoryGridModel& GridOf(int i)
    {
        return static_cast<CBaseView*>(Views().at(i)->PaneWidget())->Grid()->Model();
    }
    // The first accessory of view i's grid that is free to choose, with two or more values; 0 none.
    int FirstFreeAccessory(int i)
    {
        for (int row = 0; const AccessoryGridRow* r = GridOf(i).RowAt(row); ++row) {
            if (!r->IsMarked() && r->choices.size() >= 2)
                return r->accessoryId;
        }
        return 0;
    }
    int ShownValue(int i, int accessory)
    {
        SectionAccessoryGridModel& grid = GridOf(i);
        return grid.data(grid.index(grid.RowOfAccessory(accessory), 0), SectionAccessoryGridModel::kValueIdRole).toInt();
    }

    CatalogueArchive m_archive;
    COvuDoc m_doc;
    CMainFrame m_frame;
};

} // namespace

TEST_F(SectionViewsTest, AddingSectionsCreatesTheirViewsInUnitOrder)
{
    Add(10);
    Add(4);
    Add(20, 1);       // before section 1
    Add(21);          // a fan brings its plenum
    ExpectViewsFollowSections();
    EXPECT_EQ(Views().size(), 5u);
    EXPECT_EQ(m_frame.SectionViewKeeper()->ViewId(0), CSectionViews::kFirstViewId);
    EXPECT_EQ(m_frame.SectionViewKeeper()->ViewId(1), CSectionViews::kFirstViewId + 2);   // ids follow creation
}

TEST_F(SectionViewsTest, AUnitLoadedBeforeTheFrameKeepsItsChoices)
{
    COvuDoc doc;
    doc.GetOffer()->m_bSizeChosen = true;
    CBaseSect* box = doc.GetOffer()->AddSection(6, -1);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->SetAccessoryValue(36, 9363), 0);
    CMainFrame frame;
    frame.SetDocument(&doc);
    ASSERT_EQ(frame.SectionViews().size(), 1u);
    EXPECT_EQ(box->GetAccessoryValue(36), 9363);
}

TEST_F(SectionViewsTest, ShowingAViewPutsItInTheEditorPane)
{
    Add(10);
    Add(4);
    EXPECT_EQ(m_frame.SendMessage(WM_OVU_SHOW_VIEW, 1, 0), 1);
    EXPECT_EQ(m_frame.Workspace()->CurrentView(), Views()[1]);
    EXPECT_EQ(Shown(), Views()[1]->PaneWidget());
    EXPECT_EQ(m_frame.Workspace()->windowTitle(), Unit().GetSectionAt(1)->GetName());
    EXPECT_FALSE(Unit().GetSectionAt(1)->GetName().isEmpty());
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 1001, 0);   // no bill of materials yet: the blank view
    EXPECT_EQ(m_frame.Workspace()->CurrentView(), m_frame.Workspace()->BlankView());
}

TEST_F(SectionViewsTest, SwitchingStoresTheHiddenViewAndReloadsTheShownOne)
{
    Add(11);
    Add(10);
    CBaseSect* filter = Unit().GetSectionAt(0);
    const int accessory = FirstFreeAccessory(0);
    ASSERT_NE(accessory, 0);
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0);
    const int shown = ShownValue(0, accessory);
    m_doc.SetModifiedFlag(false);

    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 1, 0);   // nothing changed: the store changes nothing
    EXPECT_FALSE(m_doc.IsModified());

    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0);
    ASSERT_EQ(filter->SetAccessoryValue(accessory, shown + 1), 0);   // the section differs from the grid
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 1, 0);
    EXPECT_EQ(filter->GetAccessoryValue(accessory), shown);          // the hidden view stored its grid
    EXPECT_TRUE(m_doc.IsModified());

    ASSERT_EQ(filter->SetAccessoryValue(accessory, shown + 1), 0);
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0);                     // the shown view reloads
    EXPECT_EQ(ShownValue(0, accessory), shown + 1);
}

TEST_F(SectionViewsTest, PickingAValueInAViewMarksTheDocumentModified)
{
    Add(11);
    m_doc.SetModifiedFlag(false);
    SectionAccessoryGridModel& grid = GridOf(0);
    const AccessoryGridRow* row = grid.RowAt(grid.RowOfAccessory(FirstFreeAccessory(0)));
    ASSERT_NE(row, nullptr);
    ASSERT_GE(row->choices.size(), 2u);
    const int other = row->choices[0].valueId == row->valueId ? row->choices[1].valueId : row->choices[0].valueId;
    ASSERT_TRUE(grid.setData(grid.index(grid.RowOfAccessory(row->accessoryId), 0), other,
                             SectionAccessoryGridModel::kValueIdRole));
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(SectionViewsTest, RemovingASectionDropsItsViewAndAFanTakesItsPlenum)
{
    Add(10);
    Add(21);   // fan and plenum
    Add(4);
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 1, 0);
    EXPECT_EQ(m_frame.SendMessage(WM_OVU_REMOVE_SECTION, 1, 0), 1);
    EXPECT_EQ(Unit().GetSectionCount(), 2);
    ExpectViewsFollowSections();
    EXPECT_EQ(m_frame.Workspace()->CurrentView(), m_frame.Workspace()->BlankView());
    EXPECT_EQ(m_frame.SendMessage(WM_OVU_REMOVE_SECTION, 2, 0), 0);   // no such section
    EXPECT_EQ(m_frame.SendMessage(WM_OVU_REMOVE_SECTION, 0, 0), 1);
    ExpectViewsFollowSections();
}

TEST_F(SectionViewsTest, ReplacingTheUnitDropsEveryViewAndMakesThoseOfTheNewOne)
{
    Add(10);
    Add(4);
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0);
    m_doc.ReplaceOffer(nullptr);
    EXPECT_TRUE(Views().empty());
    EXPECT_EQ(m_frame.Workspace()->CurrentView(), m_frame.Workspace()->BlankView());

    auto loaded = std::make_unique<COffer>();
    loaded->m_bSizeChosen = true;
    ASSERT_NE(loaded->AddSection(11, -1), nullptr);
    ASSERT_NE(loaded->AddSection(20, -1), nullptr);
    GivePrice(*loaded);
    m_doc.ReplaceOffer(std::move(loaded));
    ExpectViewsFollowSections();
    EXPECT_EQ(Views().size(), 2u);
    EXPECT_TRUE(Unit().HasPrice());   // a loaded unit keeps its price

    GivePrice(Unit());
    Add(10);
    EXPECT_FALSE(Unit().HasPrice());  // a new section's view invalidates it
}

// The mixing-box page: a single box takes the whole supply air flow as outdoor air and stores
// its design temperatures into the unit; one outside the limits is stored, marks the box and
// tells the user when the view is left.
TEST_F(SectionViewsTest, MixingBoxPageExchangesTheOutdoorStateAndChecksTheLimits)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 12000; });
    DesignAirState summer{32.0, 50.0, 5000.0};
    Unit().SetSummerOutdoor(summer);
    Add(6);
    auto* view = static_cast<CCameraMiscelaView*>(Views()[0]->PaneWidget());
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0);
    CBaseGridRT* page = view->Page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->StateEdit(0)->text(), QStringLiteral("32"));

    page->StateEdit(0)->setText(QStringLiteral("80"));
    RecordingSink sink;
    m_doc.SetModifiedFlag(false);
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, VIEW_INDEX_BLANK, 0);
    EXPECT_DOUBLE_EQ(Unit().GetSummerOutdoor().dTemp, 80.0);
    EXPECT_DOUBLE_EQ(Unit().GetWinterOutdoor().dAirFlow, 12000.0);
    EXPECT_TRUE(Unit().GetSectionAt(0)->GetMark());
    EXPECT_EQ(sink.shown, QStringList{g_Language.GetText(CBaseGridRT::kTempOutsideLimitsTextId)});
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(SectionViewsTest, TypingInAViewMarksTheDocumentModifiedAtOnceButShowingItDoesNot)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 12000; });
    Add(6);
    auto* view = static_cast<CCameraMiscelaView*>(Views()[0]->PaneWidget());
    m_doc.SetModifiedFlag(false);
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0);   // the view loads its controls
    EXPECT_FALSE(m_doc.IsModified());
    QLineEdit* edit = view->Page(0)->StateEdit(0);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("28"));
    EXPECT_TRUE(m_doc.IsModified()) << "Save is offered before the view is left";
}

TEST_F(SectionViewsTest, MixingBoxSizingFlowIsCutToThePartsAirFlowWhileTyping)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 9000; });
    Add(6);
    CBaseGridRT* page = static_cast<CCameraMiscelaView*>(Views()[0]->PaneWidget())->Page(0);
    QTest::keyClicks(page->SizingFlowEdit(), QStringLiteral("9500"));
    EXPECT_EQ(page->SizingFlowEdit()->text(), QStringLiteral("9000"));
    EXPECT_DOUBLE_EQ(static_cast<CCamereMiscela*>(Unit().GetSectionAt(0))->Air().sizingFlow, 9000.0);
}

TEST_F(SectionViewsTest, MixingBoxInTheReturnPartLeavesTheMixingConditionsAlone)
{
    Add(6);
    Add(25);   // the junction after the box: the box lies in the return part
    auto* box = static_cast<CCamereMiscela*>(Unit().GetSectionAt(0));
    const DesignAirState before = Unit().GetSummerOutdoor();
    MixingBoxAir air = box->Air();
    air.temp1 = 12.0;
    box->SetAir(air);
    EXPECT_TRUE(MixingBoxExchange::Store(box, Unit()));
    EXPECT_EQ(Unit().GetSummerOutdoor(), before);
}

TEST_F(SectionViewsTest, TheDocumentsStoreHintStoresEveryViewWithoutAMessage)
{
    Add(10);
    Add(6);
    CBaseSect* filter = Unit().GetSectionAt(0);
    auto* box = static_cast<CCamereMiscela*>(Unit().GetSectionAt(1));
    const int accessory = FirstFreeAccessory(0);
    ASSERT_NE(accessory, 0);
    const int before = filter->GetAccessoryValue(accessory);
    ASSERT_EQ(filter->SetAccessoryValue(accessory, before + 1), 0);
    CBaseGridRT* page = static_cast<CCameraMiscelaView*>(Views()[1]->PaneWidget())->Page(0);
    page->StateEdit(0)->setText(QStringLiteral("90"));   // outside the limits, but only taken into the box
    RecordingSink sink;
    m_doc.UpdateAllViews(nullptr, HINT_STORE_VIEWS);
    EXPECT_EQ(filter->GetAccessoryValue(accessory), before);
    EXPECT_DOUBLE_EQ(box->Air().temp1, 90.0);
    EXPECT_TRUE(sink.shown.isEmpty());
}

// Opening a two-damper box's pages and leaving them changes nothing, nor does the document's
// store hint: design states of two decimals are not rounded to the one the fields show, and a
// page filled before its part's flow changed does not write the old flow back.
TEST_F(SectionViewsTest, OpeningAndLeavingATwoDamperBoxsPagesChangesNothing)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 9000; });
    const auto setFlows = [this](double recirculated) {
        Unit().SetSummerOutdoor({32.45, 47.55, 9000.0 - recirculated});
        Unit().SetWinterOutdoor({-5.25, 80.35, 9000.0 - recirculated});
        Unit().SetSummerRecirculated({26.15, 50.45, recirculated});
        Unit().SetWinterRecirculated({20.35, 45.65, recirculated});
    };
    setFlows(2500.0);
    const auto [box, part, view] = ShowTwoDamperBox();
    ASSERT_NE(part, nullptr);
    ASSERT_GE(view->count(), 2);
    // A recalculation after the pages were filled: 3000 m³/h recirculated.
    setFlows(3000.0);
    box->SetAirFlow(6000.0);
    part->SetAirFlow(3000.0);
    const MixingBoxAir boxAir = box->Air();
    const MixingBoxAir partAir = part->Air();
    const std::vector<DesignAirState> conditions{Unit().GetSummerOutdoor(), Unit().GetWinterOutdoor(),
                                                 Unit().GetSummerRecirculated(), Unit().GetWinterRecirculated()};
    m_doc.SetModifiedFlag(false);

    m_doc.UpdateAllViews(nullptr, HINT_STORE_VIEWS);
    EXPECT_EQ(box->Air(), boxAir) << "the store hint wrote the page's old fields back";
    view->setCurrentIndex(1);
    view->setCurrentIndex(0);
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, VIEW_INDEX_BLANK, 0);
    m_doc.UpdateAllViews(nullptr, HINT_STORE_VIEWS);

    EXPECT_EQ(box->Air(), boxAir);
    EXPECT_EQ(part->Air(), partAir);
    const std::vector<DesignAirState> after{Unit().GetSummerOutdoor(), Unit().GetWinterOutdoor(),
                                            Unit().GetSummerRecirculated(), Unit().GetWinterRecirculated()};
    EXPECT_EQ(after, conditions);
    EXPECT_FALSE(m_doc.IsModified());
}

// A two-damper box shares the supply air between its outdoor damper and its recirculation part:
// more outdoor air typed on the box's page than the 9000 m³/h supplied leaves the recirculated air
// below 0 m³/h, more recirculated air typed on the part's page the outdoor air. The box is then not
// valid, its page and the list of invalid sections say why with the flows, and the typed flows stay
// as typed; a split that can be makes it valid again and clears the message.
TEST_F(SectionViewsTest, ATwoDamperBoxRefusesAFlowBelowZeroAndSaysWhyOnItsPage)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 9000; });
    Unit().SetSummerOutdoor({32.0, 50.0, 6000.0});
    Unit().SetWinterOutdoor({-5.0, 80.0, 6000.0});
    Unit().SetSummerRecirculated({26.0, 50.0, 3000.0});
    Unit().SetWinterRecirculated({20.0, 50.0, 3000.0});
    const auto [box, part, view] = ShowTwoDamperBox();
    ASSERT_NE(part, nullptr);
    ASSERT_GE(view->count(), 2);
    const auto type = [view](int page, const QString& flow) {
        view->setCurrentIndex(page);
        CEditH* edit = view->Page(page)->AirFlowEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, flow);
    };
    ASSERT_TRUE(box->IsValid());

    struct Case
    {
        const char* what;
        int page;
        const char* typed;
        double outdoor, recirculated;   // m³/h the box and its part then carry
        const char* message;
    };
    const Case cases[] = {
        {"more outdoor than supply air", 0, "9500", 9500.0, -500.0,
         "The outdoor air (9500 m³/h) is more than the supply air (9000 m³/h): the recirculated air would be -500 m³/h."},
        {"more recirculated than supply air", 1, "9800", -800.0, 9800.0,
         "The recirculated air (9800 m³/h) is more than the supply air (9000 m³/h): the outdoor air would be -800 m³/h."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(c.page, QString::fromLatin1(c.typed));
        EXPECT_FALSE(box->IsValid());
        EXPECT_EQ(box->GetMessageText().toStdString(), c.message);
        EXPECT_EQ(view->Page(c.page)->MessageLabel()->text().toStdString(), c.message);
        EXPECT_TRUE(Unit().DescribeInvalidSections().join(QLatin1Char('\n')).contains(QString::fromUtf8(c.message)));
        EXPECT_DOUBLE_EQ(box->Air().airFlow, c.outdoor);
        EXPECT_DOUBLE_EQ(part->Air().airFlow, c.recirculated);

        type(0, QStringLiteral("6000"));
        EXPECT_TRUE(box->IsValid());
        EXPECT_DOUBLE_EQ(part->Air().airFlow, 3000.0);
        EXPECT_TRUE(box->GetMessageText().isEmpty()) << box->GetMessageText().toStdString();
        EXPECT_TRUE(view->Page(0)->MessageLabel()->text().isEmpty());
    }
}

// Through the two pages of a two-damper box, as a person picks: the recirculation part's damper
// on a side wall, then the box's own on the opposite side: the two never share a wall, so the
// box's damper goes in front; a part put on top under a box on top goes in front too.
TEST_F(SectionViewsTest, ATwoDamperBoxsDampersNeverShareAWall)
{
    Add(7);
    auto* box = static_cast<CCamereMiscela*>(Unit().GetSectionAt(0));
    auto* view = static_cast<CCameraMiscelaView*>(Views()[0]->PaneWidget());
    ASSERT_GE(view->count(), 2);
    const auto pick = [view](int page, int accessory, int value) {
        view->setCurrentIndex(page);
        SectionAccessoryGridModel& grid = view->Page(page)->Grid()->Model();
        const int row = grid.RowOfAccessory(accessory);
        ASSERT_GE(row, 0) << accessory;
        ASSERT_TRUE(grid.setData(grid.index(row, 0), value, SectionAccessoryGridModel::kValueIdRole));
    };
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, 0, 0);
    pick(1, 41, 94);
    pick(0, 26, 473);
    EXPECT_EQ(box->GetAccessoryValue(26), 63);
    pick(0, 26, 61);
    EXPECT_EQ(box->GetAccessoryValue(26), 61) << "a side part leaves the top wall free";
    pick(1, 41, 93);
    EXPECT_EQ(box->GetReturnDamper()->GetAccessoryValue(41), 229);
}

// The views' reload applies the accessory rules of the unit's size as it is then: a bag filter
// of a unit made larger than size 14 after its view was made gets accessory 291 at 793, the
// cell-and-bag filter 292 at 795; at size 14 they keep their values.
TEST_F(SectionViewsTest, TheViewsReloadAppliesTheSizeRulesOfTheUnitAsItIsNow)
{
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.NumeroMacchina = 14; });
    Add(11);
    Add(12);
    CBaseSect* bag = Unit().GetSectionAt(0);
    CBaseSect* cellBag = Unit().GetSectionAt(1);
    GridOf(0).SetAccessoryCell(291, 794);   // cells drawn out sideways, as a small unit allows
    GridOf(1).SetAccessoryCell(292, 796);
    ASSERT_EQ(bag->GetAccessoryValue(291), 794);
    ASSERT_EQ(cellBag->GetAccessoryValue(292), 796);
    m_doc.UpdateAllViews(nullptr, HINT_RELOAD_VIEWS);
    EXPECT_EQ(bag->GetAccessoryValue(291), 794);
    EXPECT_EQ(cellBag->GetAccessoryValue(292), 796);
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.NumeroMacchina = 15; });
    m_doc.UpdateAllViews(nullptr, HINT_RELOAD_VIEWS);
    EXPECT_EQ(bag->GetAccessoryValue(291), 793);
    EXPECT_EQ(cellBag->GetAccessoryValue(292), 795);
    EXPECT_EQ(ShownValue(0, 291), 793);
}

struct DamperCase
{
    int kind;
    std::vector<std::pair<int, int>> before;   // accessory values set first
    int accessory;                             // the row the user changes
    int value;
    int coupled;                               // the accessory the rule sets
    int expected;
};

void PrintTo(const DamperCase& c, std::ostream* os)
{
    *os << "kind " << c.kind << ", " << c.accessory << " := " << c.value << " gives " << c.coupled << " = " << c.expected;
}

class DamperRules : public SectionViewsTest, public ::testing::WithParamInterface<DamperCase>
{
};

TEST_P(DamperRules, PickingADamperValueCouplesTheOtherDamperRows)
{
    const DamperCase& c = GetParam();
    Add(c.kind);
    CBaseSect* box = Unit().GetSectionAt(0);
    CBaseGridRT* page = static_cast<CCameraMiscelaView*>(Views()[0]->PaneWidget())->Page(0);
    SectionAccessoryGridModel& grid = page->Grid()->Model();
    for (const auto& [accessory, value] : c.before)
        grid.SetAccessoryCell(accessory, value);
    GivePrice(Unit());
    ASSERT_TRUE(grid.setData(grid.index(grid.RowOfAccessory(c.accessory), 0), c.value, SectionAccessoryGridModel::kValueIdRole));
    EXPECT_EQ(box->GetAccessoryValue(c.coupled), c.expected);
    EXPECT_FALSE(Unit().HasPrice());
}

INSTANTIATE_TEST_SUITE_P(MixingBoxes, DamperRules,
                         ::testing::Values(DamperCase{6, {}, 26, 477, 21, 475},               // 21 was 51
                                           DamperCase{6, {{21, 475}}, 26, 61, 21, 51},
                                           DamperCase{7, {{176, 480}}, 41, 93, 176, 478},
                                           DamperCase{8, {}, 41, 482, 176, 480},              // not vertical
                                           DamperCase{8, {{41, 482}}, 176, 478, 176, 480}));
