#pragma once
// The program's own window messages and the command ids of its menus, toolbars and keys.
// Messages are always sent synchronously (the sender waits for the result); their numbers are
// the window system's user range (0x400) plus a small offset and never change, since the views,
// sections and dialogs of the whole program agree on them. A number means something only to
// its receiver: 0x406, 0x430 and 0x432 are also used by other receivers for their own purposes.

enum OvuMessage : int
{
    WM_OVU_ADD_SECTION = 0x402,             // to the frame: low 16 bits of wParam the kind, lParam the position code
    WM_OVU_SHOW_VIEW = 0x403,               // to the frame: wParam the view index, lParam -99 skips the old view
    WM_OVU_REMOVE_SECTION = 0x404,          // to the frame: wParam the section index
    WM_OVU_REMOVE_ALL_VIEWS = 0x405,
    WM_OVU_RECALC_REQUEST = 0x406,          // to the frame, and to a section view from its accessory grid
    WM_OVU_VIEW_DEACTIVATE = 0x40A,         // to the view being hidden: lParam the index of the view shown
    WM_OVU_VIEW_ACTIVATE = 0x40B,           // to the view being shown, and to the folder tree pane
    WM_OVU_REDRAW_UNIT = 0x40C,
    WM_OVU_MOVE_SECTION = 0x40D,            // to the frame: wParam the target index, lParam the source index
    WM_OVU_SET_VIEW_OFFSET = 0x40E,
    WM_OVU_RESET_UNIT_VIEW = 0x40F,         // to the unit drawing view
    WM_OVU_SECTION_CHANGED = 0x411,         // to a section's own view
    WM_OVU_RECALC = 0x413,
    WM_OVU_RECALC_ALL = 0x416,
    WM_OVU_SELECT_SIZE = 0x417,
    WM_OVU_GRID_NOTIFY = 0x418,             // to the dialog holding an embedded grid
    WM_OVU_SET_PANE_CAPTION = 0x419,        // to the shown section view: wParam the editor pane
    WM_OVU_SAVE_TEMPLATE_PICTURE = 0x42C,   // to the unit drawing view
    WM_OVU_RELOAD_OFFER = 0x42E,
    WM_OVU_RECORDGRID_NOTIFY = 0x42F,       // to the dialog holding a record grid
    WM_OVU_NEW_OFFER = 0x430,
    WM_OVU_TREE_REFRESH = 0x431,
    WM_OVU_UNIT_CHANGED = 0x432,
    WM_OVU_SWAP_SECTIONS = 0x439,
    WM_OVU_PRODUCTION_DRAWING = 0x43C,
    WM_OVU_AUTOTEST_START = 0x44B,
    WM_OVU_AUTOTEST_RUN = 0x44C,
    WM_OVU_AUTOTEST_DETAIL = 0x44D,
    WM_OVU_TAB_LEAVING = 0x478,             // to the active tab's view
    WM_OVU_TAB_ENTERED = 0x479,             // to the new tab's view
    WM_OVU_OPEN_OFFER_ID = 0x4CF,
};

// Command ids of the menu bar, the four toolbars and the accelerator keys.
enum OvuCommand : int
{
    ID_OFFER_COMBO = 106,                   // the unit combo box of the main toolbar
    ID_SECTION_FIRST = 31000,               // the "Elenco sezioni" items lie in this range
    ID_SECTION_LAST = 31040,
    ID_CONFIGURATION = 32773,
    ID_SELECT_SIZE = 32774,
    ID_FILE_OPEN = 32775,
    ID_FILE_SAVE = 32776,
    ID_FILE_NEW = 32777,
    ID_CALC_PRICE = 32778,
    ID_TOGGLE_AUTO_RECALC = 32780,
    ID_FILE_PRINT_PREVIEW = 32822,
    ID_FILE_PRINT = 32823,
    ID_RECALC_PRICE_DETAIL = 32825,
    ID_ARCHIVES = 32828,
    ID_PRINT_COMPLETE_OFFER = 32831,
    ID_PRINT_COMPLETE_OFFER2 = 32832,
    ID_START_WIZARD = 32833,
    ID_DELETE_MACHINE = 32834,
    ID_SELECT_GLOSSARY = 32835,
    ID_EXPORT_OFFER = 32838,
    ID_IMPORT_OFFER = 32839,
    ID_EMPTY_COMMAND = 32841,
    ID_PRODUCTION_32842 = 32842,            // production-view commands of the CAD bar
    ID_PRODUCTION_32843 = 32843,
    ID_PRODUCTION_32844 = 32844,
    ID_PRODUCTION_32845 = 32845,
    ID_PRODUCTION_32848 = 32848,
    ID_TOGGLE_PRODUCTION_MODE = 32849,
    ID_BILL_OF_MATERIALS = 32852,
    ID_AIR_TREATMENT = 32853,
    ID_PRODUCTION_32858 = 32858,
    ID_SAVE_AS_TEMPLATE = 32859,
    ID_RESET_UNIT = 32865,
    ID_OPEN_FROM_TEMPLATE_BAR = 32866,
    ID_RESET_UNIT_KEEP_ID = 32867,
    ID_SEND_ORDER = 32869,
    ID_AUTOTEST = 32873,
    ID_PRODUCTION_32886 = 32886,
    ID_MACHINE_DATA = 32895,
    ID_SELECT_SIZE_TREATMENT = 32917,
    ID_VIEW_CAD_DRAWING = 32960,            // opens a drawing file (DXF) in a drawing window
    ID_OPEN_REMOTE_PROJECT = 40000,
    ID_CLOSE_REMOTE_PROJECT = 40001,
    ID_DELETE_LOCAL_COPY = 40002,
    ID_FILE_PRINT_SETUP = 57606,
    ID_STD_FILE_PRINT = 57607,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// Indicator ids of the status bar's three text panes (the message pane has none).
enum OvuIndicator : int
{
    ID_INDICATOR_USER = 59142,              // the user name
    ID_INDICATOR_OFFER_ID = 59143,          // the offer id, empty while there is none
    ID_INDICATOR_CUSTOMER = 59147,          // the customer of the offer
};

// lParam of WM_OVU_RECALC_REQUEST when the frame asks for it after adding a section (not a
// choice made in a section's view).
constexpr long long kRecalcRequestAfterAdd = -1;

// View indices of the section editor pane beyond the section views (0 to n-1).
enum OvuPaneViewIndex : int
{
    VIEW_INDEX_KEEP_OLD = -99,              // as lParam of WM_OVU_SHOW_VIEW: the old view is not told
    VIEW_INDEX_BLANK = 1000,
    VIEW_INDEX_BILL_OF_MATERIALS = 1001,
    VIEW_INDEX_PRODUCTION_PANEL = 1002,
};
