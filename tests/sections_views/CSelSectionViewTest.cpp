// The section palette as a user meets it: each visible button asks the frame for its kind with
// the palette's position code, the multizone button never shows, a second section joining the
// unit's parts is refused with a message, the texts follow the interface language; and the
// frame's answer to WM_OVU_ADD_SECTION: sections go into the document's unit at the place the
// code names, and nothing is added (with a message) while the unit has no size.
#include "support/RecordingFrameMessages.h"
#include "support/RecordingSink.h"
#include "support/SectionKinds.h"
#include "support/CatalogueArchive.h"

#include "app/COvuDoc.h"
#include "data/CLanguage.h"
#include "sections/core/SectionPictureNames.h"
#include "sections/core/views/CSelSectionView.h"
#include "offer/OvuHints.h"
#include "app/views/CMainFrame.h"
#include "ui/FrameLayout.h"
#include "ui/views/CTrackLookButton.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// A demo archive with the catalogue and the English texts open, and a document on its own unit.
class PaletteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    }

    COffer& Unit() { return *m_doc.GetOffer(); }
    std::vector<int> Kinds() { return SectionKinds(Unit()); }

    CatalogueArchive m_archive;
    COvuDoc m_doc;
    QTemporaryDir m_noPictures;
};

TEST_F(PaletteFixture, EveryVisibleButtonAsksForItsKindWithThePaletteCode)
{
    CSelSectionView palette(&m_doc, m_noPictures.path());
    palette.show();
    RecordingFrameMessages frame;
    int clicked = 0;
    for (const CSelSectionView::PaletteRow& row : CSelSectionView::Rows()) {
        if (row.hidden)
            continue;
        CTrackLookButton* button = palette.Button(row.control);
        ASSERT_NE(button, nullptr) << row.control;
        EXPECT_TRUE(button->isVisible()) << row.control;
        button->click();
        ++clicked;
        ASSERT_EQ(frame.sent.size(), static_cast<size_t>(clicked)) << row.control;
        const RecordingFrameMessages::Sent& s = frame.sent.back();
        EXPECT_EQ(s.message, WM_OVU_ADD_SECTION);
        EXPECT_EQ(s.wParam & 0xFFFF, row.kind) << row.control;
        EXPECT_EQ((s.wParam >> 16) & 0xFFFF, 0xFFFF);
        EXPECT_EQ(s.lParam, 65000);
    }
    EXPECT_EQ(clicked, 27);
}

// The palette lists the sections in the order of the "Elenco sezioni" menu: the kinds of its
// visible buttons, read top to bottom, are the menu's kinds item by item.
TEST_F(PaletteFixture, ButtonsFollowTheOrderOfTheSectionsMenu)
{
    std::vector<int> menu;
    for (const FrameMenuPopup& group : FrameLayout::MenuBar().at(FrameLayout::kSectionsPopup).submenus)
        for (const FrameMenuItem& item : group.items)
            if (const int kind = FrameLayout::SectionKindOfMenuId(item.command); kind != 0)
                menu.push_back(kind);
    std::vector<int> palette;
    for (const CSelSectionView::PaletteRow& row : CSelSectionView::Rows())
        if (!row.hidden)
            palette.push_back(row.kind);
    EXPECT_EQ(palette, menu);
}

// Pointing at a button shows the section's name at once.
TEST_F(PaletteFixture, PointingAtAButtonShowsItsNameAtOnce)
{
    ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    CSelSectionView palette(&m_doc, m_noPictures.path());
    palette.UpdateTexts();
    palette.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&palette));
    CTrackLookButton* fan = palette.Button(1094);
    ASSERT_NE(fan, nullptr);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(fan, &enter);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), g_Language.GetText(10400));
    EXPECT_EQ(fan->statusTip(), g_Language.GetText(10400));
    QToolTip::hideText();
}

TEST_F(PaletteFixture, MultizoneButtonExistsButNeverShows)
{
    CSelSectionView palette(&m_doc, m_noPictures.path());
    palette.show();
    CTrackLookButton* multizone = palette.Button(1091);
    ASSERT_NE(multizone, nullptr);
    EXPECT_FALSE(multizone->isVisible());
    palette.UpdateTexts();
    palette.OnUpdate(nullptr, HINT_OPTIONS_CHANGED, nullptr);
    EXPECT_FALSE(multizone->isVisible());
}

TEST_F(PaletteFixture, EveryButtonShowsItsShippedPicture)
{
    const QString folder = SectionPictureNames::DefaultFolder(QStringLiteral(OVU_SOURCE_DIR));
    CSelSectionView palette(&m_doc, folder);
    for (const CSelSectionView::PaletteRow& row : CSelSectionView::Rows()) {
        EXPECT_FALSE(palette.Button(row.control)->icon().isNull()) << row.picture;
        EXPECT_TRUE(palette.Button(row.control)->text().isEmpty()) << row.picture;
    }
}

struct JunctionCase
{
    int present;      // kind already in the unit, 0 none
    int control;      // button clicked
    bool refused;
};

void PrintTo(const JunctionCase& c, std::ostream* os) { *os << "kind " << c.present << " present, button " << c.control; }

class JunctionGuard : public PaletteFixture, public ::testing::WithParamInterface<JunctionCase>
{
};

TEST_P(JunctionGuard, SecondSectionJoiningThePartsIsRefusedWithAMessage)
{
    const JunctionCase c = GetParam();
    Unit().m_bSizeChosen = true;
    if (c.present != 0) {
        ASSERT_NE(Unit().AddSection(c.present, -1), nullptr);
    }
    CSelSectionView palette(&m_doc, m_noPictures.path());
    RecordingFrameMessages frame;
    RecordingSink sink;
    palette.Button(c.control)->click();
    EXPECT_EQ(frame.sent.empty(), c.refused);
    const QStringList expected = c.refused ? QStringList{g_Language.GetText(30210)} : QStringList{};
    EXPECT_EQ(sink.shown, expected);
}

INSTANTIATE_TEST_SUITE_P(Palette, JunctionGuard,
                         ::testing::Values(JunctionCase{0, 1090, false},      // first three-damper box
                                           JunctionCase{8, 1097, true},       // box present, plate recovery
                                           JunctionCase{22, 1159, true},      // plate present, rotary
                                           JunctionCase{23, 1090, true},      // rotary present, box
                                           JunctionCase{6, 1090, false},      // one-damper box joins nothing
                                           JunctionCase{8, 1089, false}));    // other kinds pass

TEST_F(PaletteFixture, TextsFollowTheInterfaceLanguage)
{
    CSelSectionView palette(&m_doc, m_noPictures.path());
    EXPECT_EQ(palette.Button(1094)->toolTip(), g_Language.GetText(10400));
    EXPECT_EQ(palette.GroupCaption(1)->text(), g_Language.GetText(10010));
    const QString english = palette.NewOfferButton()->text();
    EXPECT_EQ(english, QStringLiteral("New offer"));
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
    m_doc.UpdateAllViews(nullptr, HINT_OPTIONS_CHANGED);
    EXPECT_EQ(palette.NewOfferButton()->text(), QStringLiteral("Nuova offerta"));
    EXPECT_EQ(palette.GroupCaption(1)->text(), g_Language.GetText(10010));
}

TEST_F(PaletteFixture, NewOfferButtonAsksTheFrame)
{
    CSelSectionView palette(&m_doc, m_noPictures.path());
    RecordingFrameMessages frame;
    palette.NewOfferButton()->click();
    ASSERT_EQ(frame.sent.size(), 1u);
    EXPECT_EQ(frame.sent[0].message, WM_OVU_NEW_OFFER);
}

struct PositionCase
{
    qint64 code;
    std::vector<int> kinds;   // the unit's kinds after the silencer (20) is added
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << "code " << c.code; }

class AddPosition : public PaletteFixture, public ::testing::WithParamInterface<PositionCase>
{
};

// Unit before: cell filter (10), heating coil (4), plenum (16); a silencer (20) is added.
TEST_P(AddPosition, FramePutsTheSectionWhereTheCodeSays)
{
    Unit().m_bSizeChosen = true;
    for (int kind : {10, 4, 16})
        ASSERT_NE(Unit().AddSection(kind, -1), nullptr);
    CMainFrame frame;
    frame.SetDocument(&m_doc);
    EXPECT_EQ(frame.SendMessage(WM_OVU_ADD_SECTION, 0xFFFF0000 | 20, GetParam().code), 1);
    EXPECT_EQ(Kinds(), GetParam().kinds);
}

INSTANTIATE_TEST_SUITE_P(Frame, AddPosition,
                         ::testing::Values(PositionCase{0, {10, 4, 16, 20}},        // menu: append
                                           PositionCase{65000, {10, 4, 16, 20}},    // palette: append
                                           PositionCase{-2, {20, 10, 4, 16}},       // first
                                           PositionCase{1, {10, 20, 4, 16}},        // before section 1
                                           PositionCase{65002, {10, 4, 20, 16}},    // palette offset
                                           PositionCase{3, {10, 4, 16, 20}}));      // at the end: append

TEST_F(PaletteFixture, FrameRefusesWithAMessageWhileTheUnitHasNoSize)
{
    CMainFrame frame;
    frame.SetDocument(&m_doc);
    RecordingSink sink;
    EXPECT_EQ(frame.SendMessage(WM_OVU_ADD_SECTION, 0xFFFF0000 | 10, 0), 0);
    EXPECT_EQ(Unit().GetSectionCount(), 0);
    EXPECT_EQ(sink.shown, QStringList{g_Language.GetText(56001)});
    EXPECT_FALSE(g_Language.GetText(56001).trimmed().isEmpty());
}

TEST_F(PaletteFixture, MenuItemAddsThroughTheFrameOnceASizeIsChosen)
{
    CMainFrame frame;
    frame.SetDocument(&m_doc);
    frame.UpdateCommandStates();
    ASSERT_TRUE(frame.CommandAction(31015)->isEnabled());
    Unit().m_bSizeChosen = true;
    frame.CommandAction(31015)->trigger();   // the fan, which brings its plenum behind it
    EXPECT_EQ(Kinds(), (std::vector<int>{21, 24}));
}

TEST_F(PaletteFixture, PaletteClickThroughTheRealFrameAppendsToTheUnit)
{
    Unit().m_bSizeChosen = true;
    CMainFrame frame;
    frame.SetDocument(&m_doc);
    CSelSectionView palette(&m_doc, m_noPictures.path());
    palette.Button(1092)->click();   // cell filter
    palette.Button(1090)->click();   // three-damper box
    palette.Button(1097)->click();   // plate recovery: refused, the box joins the parts
    EXPECT_EQ(Kinds(), (std::vector<int>{10, 8}));
}

} // namespace
