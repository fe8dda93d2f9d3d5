// The frame's recalculation messages and command reach the document's unit, tell its views and
// set the modified flag when the unit changed.
#include "RecalcFixture.h"
#include "support/RatedCoils.h"

#include "app/COvuDoc.h"
#include "sections/core/SectionKind.h"
#include "offer/OvuHints.h"
#include "ui/OvuMessages.h"
#include "app/views/CMainFrame.h"
#include "app/views/CUnitRecalcCommands.h"

#include <QStatusBar>

namespace {

// Drives the main frame with recalculation messages and one command, then checks what reaches the
// unit, the document's views, the modified flag, the status bar and the info bar. The fixture ties
// a document holding a test unit to a frame and registers a recording view on that document. Each
// test adds sections or edits rows directly on the unit, sends a message through the frame and
// reads the results back. The recorder keeps hints in arrival order, so a test can check their
// sequence as well as their presence.
class HintRecorder : public CDocView
{
public:
    void OnUpdate(CDocView*, int hint, CHintObj* object) override
    {
        hints.push_back(hint);
        // Only the number is kept, not the object pointer. -1 means a reload hint came without an
        // object, while the initial 0 means no reload hint has come yet.
        if (hint == HINT_RELOAD_VIEWS)
            reloadValue = object ? object->m_nValue : -1;
    }
    std::vector<int> hints;
    int reloadValue = 0;
};

class FrameRecalcCommandsTest : public RecalcFixture, public ::testing::Test
{
protected:
    FrameRecalcCommandsTest() : m_doc(std::make_unique<TestUnit>())
    {
        m_frame.SetDocument(&m_doc);
        m_doc.AddView(&m_views);
        COffer& unit = *m_doc.GetOffer();
        unit.m_bSizeChosen = true;
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 1000.0; });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 2; });
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = 410.0; });   // demo size 2's height, 1000 m³/h: its filters find their cells
        unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 1000; });
    }
    // m_views is declared last and so destroyed first; without this call the document would still
    // have it registered while the frame and the document are torn down.
    ~FrameRecalcCommandsTest() override { m_doc.RemoveView(&m_views); }
    COffer& Unit() { return *m_doc.GetOffer(); }

    COvuDoc m_doc;
    CMainFrame m_frame;
    CUnitRecalcCommands* m_commands = new CUnitRecalcCommands(m_frame, m_doc);   // the frame's child
    HintRecorder m_views;
};

TEST_F(FrameRecalcCommandsTest, FullRecalculationAddsInspectionAndMarksTheUnitModified)
{
    ASSERT_TRUE(IsReady());
    ASSERT_NE(Unit().AddSection(kHeatingCoil, -1), nullptr);
    ASSERT_NE(Unit().AddSection(kBagFilter, -1), nullptr);
    RatedCoils::Adopt(Unit());
    EXPECT_EQ(m_frame.SendMessage(WM_OVU_RECALC_ALL, 0, 0), -1);
    ASSERT_EQ(Unit().GetSectionCount(), 3);
    EXPECT_EQ(Unit().GetSectionAt(1)->GetKind(), kInspection);
    EXPECT_TRUE(m_doc.IsModified());
    // A search, not a comparison of the whole list: other hints may arrive in the same
    // recalculation.
    EXPECT_NE(std::find(m_views.hints.begin(), m_views.hints.end(), HINT_INSPECTION_ADDED), m_views.hints.end());
    EXPECT_EQ(m_frame.statusBar()->currentMessage(), "Inspection sections added: 1 (a neighbouring section needs access)")
        << "the user is told what the rules did";
}

TEST_F(FrameRecalcCommandsTest, FullRecalculationWithoutChangeLeavesTheFlag)
{
    ASSERT_TRUE(IsReady());
    ASSERT_NE(Unit().AddSection(kSilencer, -1), nullptr);
    // Cleared after AddSection, so a flag found set below can only come from the recalculation.
    m_doc.SetModifiedFlag(false);   // the unit as it was saved
    const QString idle = m_frame.statusBar()->currentMessage();
    m_frame.SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_frame.statusBar()->currentMessage(), idle) << "nothing to tell";
}

TEST_F(FrameRecalcCommandsTest, AnAutomaticInspectionTheUserDeletesComesBackAndTheStatusBarSaysSo)
{
    ASSERT_TRUE(IsReady());
    ASSERT_NE(Unit().AddSection(kHeatingCoil, -1), nullptr);
    ASSERT_NE(Unit().AddSection(kBagFilter, -1), nullptr);
    RatedCoils::Adopt(Unit());
    m_frame.SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    // The first recalculation already reported an added inspection; without clearing it, the last
    // check could pass on that old text.
    m_frame.statusBar()->clearMessage();
    // Index 1 is the automatic inspection: coil 0, inspection 1, bag filter 2.
    ASSERT_EQ(m_frame.SendMessage(WM_OVU_REMOVE_SECTION, 1, 0), 1);
    m_frame.SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    EXPECT_EQ(SectionKinds(Unit()), (std::vector<int>{kHeatingCoil, kInspection, kBagFilter}));
    EXPECT_TRUE(m_frame.statusBar()->currentMessage().startsWith("Inspection sections added: 1"));
}

TEST_F(FrameRecalcCommandsTest, RequestsFollowTheAutomaticRecalculationSwitch)
{
    ASSERT_TRUE(IsReady());
    ASSERT_NE(Unit().AddSection(kSilencer, -1), nullptr);
    EXPECT_EQ(m_frame.SendMessage(WM_OVU_RECALC_REQUEST, 0, 0), 1);
    EXPECT_EQ(m_views.hints, (std::vector<int>{HINT_STORE_VIEWS, HINT_RELOAD_VIEWS}));
    EXPECT_EQ(m_views.reloadValue, 1);
    EXPECT_TRUE(m_doc.IsModified());

    // The recorder accumulates, so the two hints of the first request must go before the empty
    // check below.
    m_views.hints.clear();
    ASSERT_TRUE(m_frame.Commands().Execute(ID_TOGGLE_AUTO_RECALC));
    EXPECT_FALSE(m_commands->IsAutoRecalc());
    m_frame.SendMessage(WM_OVU_RECALC_REQUEST, 0, 0);
    EXPECT_TRUE(m_views.hints.empty());
    // With the switch off a request sends no hints, but the direct message still recalculates. The
    // unit was not edited since the first request, and only the store hint is expected, without a
    // reload.
    EXPECT_EQ(m_frame.SendMessage(WM_OVU_RECALC, 0, 0), 1);
    EXPECT_EQ(m_views.hints, std::vector<int>{HINT_STORE_VIEWS});
}

TEST_F(FrameRecalcCommandsTest, InfoBarShowsTheRecalculatedUnit)
{
    ASSERT_TRUE(IsReady());
    // Replaces the fixture's 1000, so the bar cannot pass by showing the starting air flow.
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Portata = 3000; });
    Unit().EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Bianchi"); });
    m_frame.SendMessage(WM_OVU_RECALC, 0, 0);
    EXPECT_EQ(m_frame.InfoBar().Items()[CInfoBarModel::AirFlowItem].text, QStringLiteral("3000 m\u00B3/h"));
    EXPECT_EQ(m_frame.InfoBar().Items()[CInfoBarModel::CustomerItem].text, QStringLiteral("Bianchi"));
}

} // namespace
