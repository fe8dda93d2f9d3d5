#pragma once
// What the main frame's menu bar, toolbars and keys hold: every command with its resource text,
// the language text that replaces it, its key and its toolbar place. Plain data, so that the
// frame builds its widgets from it and tests check it without a window.
#include <QString>
#include <vector>

// One item of a popup. `command` 0 is a separator. `textId` is the language text that replaces
// `text` when the menu is translated; -1 ends the translation of its popup at this item, so it
// and every later item keep their resource texts.
struct FrameMenuItem
{
    int command = 0;
    QString text;
    int textId = -1;
    QString shortcut;      // portable key text ("Ctrl+N"), empty for none
};

// One popup of the menu bar, or one submenu of a popup. A popup holds items or submenus.
struct FrameMenuPopup
{
    QString caption;
    int captionId = -1;    // -1 keeps the resource caption
    std::vector<FrameMenuItem> items;
    std::vector<FrameMenuPopup> submenus;
};

struct FrameToolbar
{
    QString objectName;    // the toolbar's stable name (saved window layouts use it)
    QString caption;
    std::vector<int> buttons;   // command ids in order; 0 is a separator
};

// A command reachable by key only.
struct FrameAccelerator
{
    int command = 0;
    QString shortcut;
};

// A toolbar tooltip: the language text `textId`, or `fixedText` where that is not empty.
struct FrameTooltip
{
    int command = 0;
    int textId = -1;
    QString fixedText;
};

namespace FrameLayout {

const std::vector<FrameMenuPopup>& MenuBar();
constexpr int kSectionsPopup = 2;   // the "Elenco sezioni" popup of MenuBar(): one submenu per section group
const std::vector<FrameToolbar>& Toolbars();
const std::vector<FrameAccelerator>& Accelerators();
const std::vector<FrameTooltip>& Tooltips();
// The tooltip of `command`, or null when the table has none (the button's own text is used).
const FrameTooltip* TooltipOf(int command);
// The section kind that a "Elenco sezioni" item adds; 0 for an id outside the table.
int SectionKindOfMenuId(int command);

// Language texts of the frame beside the menu: window title, palette pane caption, and the
// unit group of the property list.
constexpr int kTextWindowTitle = 25010;
constexpr int kTextPaletteCaption = 40010;
constexpr int kTextIdle = 57345;   // the status bar's idle text ("Pronto", "Ready")
constexpr int kTextUnitGroup = 31000;
constexpr int kTextUnitCustomer = 31010;
constexpr int kTextUnitPrice = 31020;

} // namespace FrameLayout
