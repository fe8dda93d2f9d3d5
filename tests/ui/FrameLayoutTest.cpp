// What the frame's menu bar, toolbars and keys hold, checked without a window: the section
// items and the kinds they add, the toolbar buttons in order, the keys, and that every language
// text the frame asks for exists in both languages of the demo archive.
#include "data/DemoArchive.h"
#include "support/LanguageTableTexts.h"
#include "ui/FrameLayout.h"
#include "ui/OvuMessages.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct SectionItemCase
{
    int command;
    int kind;
};

void PrintTo(const SectionItemCase& c, std::ostream* os) { *os << c.command << " " << c.kind; }

class SectionMenuTest : public ::testing::TestWithParam<SectionItemCase> {};

// Checks both directions of the table: the command gives its kind, and the menu really offers the
// command.
TEST_P(SectionMenuTest, ItemAddsItsKindAndStandsInTheSectionsMenu)
{
    const SectionItemCase& c = GetParam();
    EXPECT_EQ(FrameLayout::SectionKindOfMenuId(c.command), c.kind);
    // A count rather than a flag, so that an item listed in two submenus fails just like one that
    // is missing.
    int found = 0;
    for (const FrameMenuPopup& sub : FrameLayout::MenuBar().at(FrameLayout::kSectionsPopup).submenus) {
        for (const FrameMenuItem& item : sub.items)
            found += item.command == c.command;
    }
    EXPECT_EQ(found, 1) << c.command;
}

// The name generator turns each command into a test name such as Item31003. Test names must be
// unique in a suite, so a command may stand in this list only once.
INSTANTIATE_TEST_SUITE_P(AllItems, SectionMenuTest, ::testing::Values(
    SectionItemCase{31003, 23}, SectionItemCase{31004, 22}, SectionItemCase{31005, 19}, SectionItemCase{31006, 18},
    SectionItemCase{31007, 17}, SectionItemCase{31018, 6}, SectionItemCase{31019, 7}, SectionItemCase{31039, 8},
    SectionItemCase{31009, 9}, SectionItemCase{31012, 11}, SectionItemCase{31013, 13}, SectionItemCase{31014, 14},
    SectionItemCase{31035, 31}, SectionItemCase{31032, 1}, SectionItemCase{31031, 4}, SectionItemCase{31024, 5},
    SectionItemCase{31025, 3}, SectionItemCase{31010, 10}, SectionItemCase{31027, 2}, SectionItemCase{31033, 29},
    SectionItemCase{31015, 21}, SectionItemCase{31020, 20}, SectionItemCase{31021, 16}, SectionItemCase{31037, 25},
    SectionItemCase{31038, 26}, SectionItemCase{31034, 38}, SectionItemCase{31011, 12}),
    [](const ::testing::TestParamInfo<SectionItemCase>& info) { return "Item" + std::to_string(info.param.command); });

TEST(FrameLayout, IdsOutsideTheSectionTableAddNothing)
{
    // 31000 and 31001 lie below the lowest item, 31003; 31008 is a gap between two items; 31040
    // follows the highest, 31039. The answer 0 is free to mean "no section" because none of the
    // listed kinds is 0. The int{} gives the list one element type, which the loop needs.
    for (int command : {31000, 31001, 31008, 31040, int{ID_FILE_NEW}})
        EXPECT_EQ(FrameLayout::SectionKindOfMenuId(command), 0) << command;
}

TEST(FrameLayout, SectionsMenuHasSixSubmenusWithTwentySevenItems)
{
    const FrameMenuPopup& sections = FrameLayout::MenuBar().at(FrameLayout::kSectionsPopup);
    ASSERT_EQ(sections.submenus.size(), 6u);
    size_t items = 0;
    for (const FrameMenuPopup& sub : sections.submenus)
        items += sub.items.size();
    // The list of cases above has 27 commands, each found exactly once in these submenus. With the
    // same total here, a new menu item cannot be added without its own case.
    EXPECT_EQ(items, 27u);
}

TEST(FrameLayout, ToolbarsHoldTheirButtonsInOrder)
{
    const auto& bars = FrameLayout::Toolbars();
    // The checks below index the bars from 0 to 3, so a missing bar has to end the test here.
    ASSERT_EQ(bars.size(), 4u);
    // The 0 entries are compared in their places too, so moving one fails just as swapping two
    // buttons does.
    EXPECT_EQ(bars[0].buttons, (std::vector<int>{32777, 32833, 32775, 32776, 0, 32774, 32917, 32778, 0, 32822, 32823,
                                                 32832, 32831, 0, 106, 0, 32852, 32825, 57664}));
    EXPECT_EQ(bars[1].buttons, (std::vector<int>{32865, 32867, 32866, 32859}));
    EXPECT_EQ(bars[2].buttons, (std::vector<int>{32849, 32848, 32886, 32843, 32858, 0, 32844, 32842}));
    EXPECT_EQ(bars[3].buttons, (std::vector<int>{40000, 40001, 40002}));
    EXPECT_EQ(bars[1].caption, "Template bar");
    EXPECT_EQ(bars[2].caption, "CAD bar");
    EXPECT_EQ(bars[3].caption, "Cloud bar");
}

TEST(FrameLayout, FixedTooltipsAndCommandsWithoutOne)
{
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(FrameLayout::TooltipOf(ID_RECALC_PRICE_DETAIL), nullptr);
    EXPECT_EQ(FrameLayout::TooltipOf(ID_RECALC_PRICE_DETAIL)->fixedText, "Dettaglio prezzi");
    EXPECT_EQ(FrameLayout::TooltipOf(ID_APP_ABOUT)->textId, 195122);   // "About TESSORA - OVU" in the interface language
    EXPECT_EQ(FrameLayout::TooltipOf(ID_BILL_OF_MATERIALS)->textId, 150020);
    // A command without a tooltip gives a null pointer, not an empty entry, so callers have to
    // test the result before they use it.
    EXPECT_EQ(FrameLayout::TooltipOf(ID_PRODUCTION_32886), nullptr);
    EXPECT_EQ(FrameLayout::TooltipOf(ID_OPEN_REMOTE_PROJECT), nullptr);
}

// Gathers the ids from the fixed texts, the whole menu tree and the tooltips. Being a set, it
// holds a text used in several places once, so that a missing one is reported once per language.
QSet<int> FrameTextIds()
{
    QSet<int> ids{FrameLayout::kTextWindowTitle, FrameLayout::kTextPaletteCaption, FrameLayout::kTextUnitGroup,
                  FrameLayout::kTextUnitCustomer, FrameLayout::kTextUnitPrice};
    // A lambda cannot call itself by name, so it receives itself as a parameter to walk submenus
    // of any depth. The written return type is needed, as the recursive call comes before the
    // compiler could deduce one.
    auto addPopup = [&ids](const FrameMenuPopup& popup, auto& self) -> void {
        // The id -1 marks a popup or item without a language text; inserted, it would be looked up
        // and reported as missing.
        if (popup.captionId != -1)
            ids.insert(popup.captionId);
        for (const FrameMenuItem& item : popup.items) {
            if (item.textId != -1)
                ids.insert(item.textId);
        }
        for (const FrameMenuPopup& sub : popup.submenus)
            self(sub, self);
    };
    for (const FrameMenuPopup& popup : FrameLayout::MenuBar())
        addPopup(popup, addPopup);
    for (const FrameTooltip& tip : FrameLayout::Tooltips()) {
        // A tooltip with a fixed text, such as "Dettaglio prezzi", is not looked up in the
        // language table, so its id is left out.
        if (tip.fixedText.isEmpty())
            ids.insert(tip.textId);
    }
    return ids;
}

TEST(FrameLayout, EveryTextIdExistsInBothLanguages)
{
    const QString languageDb = QDir(OVU_ARCHIVE_DIR).filePath(DemoArchive::FileName("language"));
    const QHash<int, QString> italian = LanguageTableTexts(languageDb, "Italiano");
    const QHash<int, QString> english = LanguageTableTexts(languageDb, "English");
    // EXPECT lets the loop go on, so that one run names all missing ids for both languages. Only
    // the presence of an id is checked; an entry with an empty text passes.
    for (int id : FrameTextIds()) {
        EXPECT_TRUE(italian.contains(id)) << id << " is missing in Italiano";
        EXPECT_TRUE(english.contains(id)) << id << " is missing in English";
    }
}

} // namespace
