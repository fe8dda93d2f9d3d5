// The program's message, hint and command numbers: every sender and receiver of the program
// agrees on them, so each one is checked against the program's list of values.
#include "offer/OvuHints.h"
#include "ui/OvuMessages.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct NumberCase
{
    const char* name;
    int value;
    int expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.value << " " << c.expected; }

class FrameNumbersTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FrameNumbersTest, HasTheProgramsValue)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(c.value, c.expected) << c.name;
}

#define N(name, expected) NumberCase{#name, name, expected}

std::string CaseName(const ::testing::TestParamInfo<NumberCase>& info)
{
    std::string name = info.param.name;
    for (char& ch : name) {
        if (ch == '-')
            ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Messages, FrameNumbersTest, ::testing::Values(
    N(WM_OVU_ADD_SECTION, 0x402), N(WM_OVU_SHOW_VIEW, 0x403), N(WM_OVU_REMOVE_SECTION, 0x404),
    N(WM_OVU_REMOVE_ALL_VIEWS, 0x405), N(WM_OVU_RECALC_REQUEST, 0x406), N(WM_OVU_VIEW_DEACTIVATE, 0x40A),
    N(WM_OVU_VIEW_ACTIVATE, 0x40B), N(WM_OVU_REDRAW_UNIT, 0x40C), N(WM_OVU_MOVE_SECTION, 0x40D),
    N(WM_OVU_SET_VIEW_OFFSET, 0x40E), N(WM_OVU_RESET_UNIT_VIEW, 0x40F), N(WM_OVU_SECTION_CHANGED, 0x411),
    N(WM_OVU_RECALC, 0x413), N(WM_OVU_RECALC_ALL, 0x416), N(WM_OVU_SELECT_SIZE, 0x417),
    N(WM_OVU_GRID_NOTIFY, 0x418), N(WM_OVU_SET_PANE_CAPTION, 0x419), N(WM_OVU_SAVE_TEMPLATE_PICTURE, 0x42C),
    N(WM_OVU_RELOAD_OFFER, 0x42E), N(WM_OVU_RECORDGRID_NOTIFY, 0x42F), N(WM_OVU_NEW_OFFER, 0x430),
    N(WM_OVU_TREE_REFRESH, 0x431), N(WM_OVU_UNIT_CHANGED, 0x432), N(WM_OVU_SWAP_SECTIONS, 0x439),
    N(WM_OVU_PRODUCTION_DRAWING, 0x43C), N(WM_OVU_AUTOTEST_START, 0x44B), N(WM_OVU_AUTOTEST_RUN, 0x44C),
    N(WM_OVU_AUTOTEST_DETAIL, 0x44D), N(WM_OVU_TAB_LEAVING, 0x478), N(WM_OVU_TAB_ENTERED, 0x479),
    N(WM_OVU_OPEN_OFFER_ID, 0x4CF)), CaseName);

INSTANTIATE_TEST_SUITE_P(Hints, FrameNumbersTest, ::testing::Values(
    N(HINT_SECTION_ADDED, 1), N(HINT_REDRAW_UNIT, 2), N(HINT_STORE_VIEWS, 3), N(HINT_RELOAD_VIEWS, 4),
    N(HINT_REFRESH_CONTROLS, 5), N(HINT_OPTIONS_CHANGED, 6), N(HINT_SECTION_REMOVED, 7),
    N(HINT_PRICE_DETAIL, 9), N(HINT_BEFORE_ADD_SECTION, 10), N(HINT_SIZE_TREATMENT, 14),
    N(HINT_NEIGHBOURS_CHANGED, 15), N(HINT_INSPECTION_ADDED, 37), N(HINT_FAN_CHANGED, 1044),
    N(HINT_PRICE_CALCULATED, 1045)), CaseName);

INSTANTIATE_TEST_SUITE_P(Commands, FrameNumbersTest, ::testing::Values(
    N(ID_OFFER_COMBO, 106), N(ID_SECTION_FIRST, 31000), N(ID_SECTION_LAST, 31040), N(ID_CONFIGURATION, 32773),
    N(ID_SELECT_SIZE, 32774), N(ID_FILE_OPEN, 32775), N(ID_FILE_SAVE, 32776), N(ID_FILE_NEW, 32777),
    N(ID_CALC_PRICE, 32778), N(ID_TOGGLE_AUTO_RECALC, 32780), N(ID_FILE_PRINT_PREVIEW, 32822),
    N(ID_FILE_PRINT, 32823), N(ID_RECALC_PRICE_DETAIL, 32825), N(ID_ARCHIVES, 32828),
    N(ID_PRINT_COMPLETE_OFFER, 32831), N(ID_PRINT_COMPLETE_OFFER2, 32832), N(ID_START_WIZARD, 32833),
    N(ID_DELETE_MACHINE, 32834), N(ID_SELECT_GLOSSARY, 32835), N(ID_EXPORT_OFFER, 32838),
    N(ID_IMPORT_OFFER, 32839), N(ID_EMPTY_COMMAND, 32841), N(ID_TOGGLE_PRODUCTION_MODE, 32849),
    N(ID_BILL_OF_MATERIALS, 32852), N(ID_AIR_TREATMENT, 32853), N(ID_SAVE_AS_TEMPLATE, 32859),
    N(ID_RESET_UNIT, 32865), N(ID_OPEN_FROM_TEMPLATE_BAR, 32866), N(ID_RESET_UNIT_KEEP_ID, 32867),
    N(ID_SEND_ORDER, 32869), N(ID_AUTOTEST, 32873), N(ID_MACHINE_DATA, 32895),
    N(ID_SELECT_SIZE_TREATMENT, 32917), N(ID_OPEN_REMOTE_PROJECT, 40000), N(ID_CLOSE_REMOTE_PROJECT, 40001),
    N(ID_DELETE_LOCAL_COPY, 40002), N(ID_FILE_PRINT_SETUP, 57606), N(ID_STD_FILE_PRINT, 57607),
    N(ID_APP_ABOUT, 57664), N(ID_APP_EXIT, 57665), N(ID_VIEW_TOOLBAR, 59392), N(ID_VIEW_STATUS_BAR, 59393),
    N(ID_INDICATOR_USER, 59142), N(ID_INDICATOR_OFFER_ID, 59143), N(ID_INDICATOR_CUSTOMER, 59147),
    N(VIEW_INDEX_BLANK, 1000), N(VIEW_INDEX_BILL_OF_MATERIALS, 1001), N(VIEW_INDEX_PRODUCTION_PANEL, 1002),
    N(VIEW_INDEX_KEEP_OLD, -99)), CaseName);

#undef N

TEST(HintObject, StartsWithValueOne)
{
    EXPECT_EQ(CHintObj().m_nValue, 1);
}

} // namespace
