// The frame's one message table and its command table: each message reaches its own handler
// with its parameters and answers the handler's result; a message without a handler answers 0
// and is noted once; a command runs only when it has a handler and its rule holds.
#include "ui/CFrameCommands.h"
#include "ui/CFrameDispatcher.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The frame's messages with the results their handlers give when done.
struct RouteCase
{
    int message;
    // The cases use 1, 0 and -1, so a dispatcher that turned the result into a plain yes or no
    // would fail.
    qint64 result;
};

std::ostream& operator<<(std::ostream& os, const RouteCase& c) { return os << "message " << c.message; }

class DispatcherRouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(DispatcherRouteTest, ReachesOnlyItsOwnHandlerWithItsParameters)
{
    const RouteCase& c = GetParam();
    CFrameDispatcher dispatcher;
    std::map<int, std::pair<qint64, qint64>> received;
    // Every message gets a handler, not just the one under test. A wrong route then shows twice:
    // as a foreign key in the map and as the answer 77, which no case expects.
    for (int message : {WM_OVU_ADD_SECTION, WM_OVU_SHOW_VIEW, WM_OVU_REMOVE_SECTION, WM_OVU_REMOVE_ALL_VIEWS,
                        WM_OVU_RECALC_REQUEST, WM_OVU_REDRAW_UNIT, WM_OVU_MOVE_SECTION, WM_OVU_SET_VIEW_OFFSET,
                        WM_OVU_RECALC, WM_OVU_RECALC_ALL, WM_OVU_SELECT_SIZE, WM_OVU_RELOAD_OFFER,
                        WM_OVU_NEW_OFFER, WM_OVU_TREE_REFRESH, WM_OVU_UNIT_CHANGED, WM_OVU_SWAP_SECTIONS,
                        WM_OVU_PRODUCTION_DRAWING, WM_OVU_AUTOTEST_START, WM_OVU_OPEN_OFFER_ID}) {
        const qint64 result = message == c.message ? c.result : 77;
        // The message and result are captured by value because they change with each pass of the
        // loop, and the handlers run after it. The map is captured by reference so that the test
        // sees what they store.
        dispatcher.SetHandler(message, [&received, message, result](qint64 w, qint64 l) {
            received[message] = {w, l};
            return result;
        });
    }
    // 0xFFFF0015 is 4294901781, which does not fit a signed 32-bit integer and would arrive as
    // -65515 if it were narrowed on the way. The -2 checks that the sign of the second parameter
    // survives.
    EXPECT_EQ(dispatcher.SendMessage(c.message, 0xFFFF0015, -2), c.result);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.begin()->first, c.message);
    EXPECT_EQ(received.begin()->second, std::make_pair(qint64{0xFFFF0015}, qint64{-2}));
    // A handler that answers 0 cannot be told from a missing one by the result alone; the empty
    // list makes the difference for the cases that expect 0.
    EXPECT_TRUE(dispatcher.UnhandledSeen().empty());
}

INSTANTIATE_TEST_SUITE_P(FrameMessages, DispatcherRouteTest, ::testing::Values(
    RouteCase{WM_OVU_ADD_SECTION, 1}, RouteCase{WM_OVU_ADD_SECTION, 0}, RouteCase{WM_OVU_SHOW_VIEW, 1},
    RouteCase{WM_OVU_REMOVE_SECTION, 0}, RouteCase{WM_OVU_REMOVE_ALL_VIEWS, 1}, RouteCase{WM_OVU_RECALC_REQUEST, 1},
    RouteCase{WM_OVU_REDRAW_UNIT, 1}, RouteCase{WM_OVU_MOVE_SECTION, 1}, RouteCase{WM_OVU_SET_VIEW_OFFSET, -1},
    RouteCase{WM_OVU_RECALC, 1}, RouteCase{WM_OVU_RECALC_ALL, -1}, RouteCase{WM_OVU_SELECT_SIZE, 0},
    RouteCase{WM_OVU_RELOAD_OFFER, 1}, RouteCase{WM_OVU_NEW_OFFER, 1}, RouteCase{WM_OVU_TREE_REFRESH, 1},
    RouteCase{WM_OVU_UNIT_CHANGED, 1}, RouteCase{WM_OVU_SWAP_SECTIONS, 1}, RouteCase{WM_OVU_PRODUCTION_DRAWING, 1},
    RouteCase{WM_OVU_AUTOTEST_START, 1}, RouteCase{WM_OVU_OPEN_OFFER_ID, 1}));

TEST(CFrameDispatcher, MessageWithoutHandlerAnswersZeroAndIsNotedOnce)
{
    CFrameDispatcher dispatcher;
    EXPECT_EQ(dispatcher.SendMessage(WM_OVU_RECALC_ALL, 0, 0), 0);
    EXPECT_EQ(dispatcher.SendMessage(WM_OVU_RECALC_ALL, 1, 2), 0);
    EXPECT_EQ(dispatcher.SendMessage(WM_OVU_SELECT_SIZE, 0, 0), 0);
    // WM_OVU_RECALC_ALL was sent twice, with different parameters, and stands in the list once:
    // the message number alone decides whether it was already noted.
    EXPECT_EQ(dispatcher.UnhandledSeen(), (std::vector<int>{WM_OVU_RECALC_ALL, WM_OVU_SELECT_SIZE}));
}

TEST(CFrameDispatcher, HandlerMaySendFurtherMessagesAndReplaceItself)
{
    CFrameDispatcher dispatcher;
    std::vector<int> order;
    dispatcher.SetHandler(WM_OVU_RECALC, [&](qint64, qint64) { order.push_back(WM_OVU_RECALC); return 1; });
    dispatcher.SetHandler(WM_OVU_RECALC_ALL, [&](qint64, qint64) {
        order.push_back(WM_OVU_RECALC_ALL);
        // The nested send runs to its end before the outer handler goes on; nothing is queued.
        dispatcher.SendMessage(WM_OVU_RECALC, 0, 0);
        // The handler removes itself while it is still running, so the dispatcher has to keep the
        // running function alive until it returns. The -1 must still reach the sender, and only
        // the next send finds no handler and gets 0.
        dispatcher.SetHandler(WM_OVU_RECALC_ALL, {});
        return -1;
    });
    EXPECT_EQ(dispatcher.SendMessage(WM_OVU_RECALC_ALL, 0, 0), -1);
    EXPECT_EQ(order, (std::vector<int>{WM_OVU_RECALC_ALL, WM_OVU_RECALC}));
    EXPECT_FALSE(dispatcher.HasHandler(WM_OVU_RECALC_ALL));
    EXPECT_EQ(dispatcher.SendMessage(WM_OVU_RECALC_ALL, 0, 0), 0);
}

TEST(IFrameMessages, SendingWithoutAFrameAnswersZeroAndReachesTheInstalledOne)
{
    // The installed frame is shared by the whole process, so the test keeps the earlier one to put
    // it back at the end.
    IFrameMessages* before = IFrameMessages::Installed();
    IFrameMessages::Install(nullptr);
    EXPECT_EQ(SendFrameMessage(WM_OVU_REDRAW_UNIT), 0);
    CFrameDispatcher frame;
    // The handler answers 5 for any other pair, so swapped or lost parameters cannot pass as the
    // expected -1.
    frame.SetHandler(WM_OVU_SET_VIEW_OFFSET, [](qint64 w, qint64 l) { return w == 90 && l == 85 ? -1 : 5; });
    IFrameMessages::Install(&frame);
    EXPECT_EQ(SendFrameMessage(WM_OVU_SET_VIEW_OFFSET, 90, 85), -1);
    // This has to run while the local frame still exists, or later tests would send through a
    // dangling pointer. The checks above are EXPECT, not ASSERT, so that a failure still reaches
    // this line.
    IFrameMessages::Install(before);
}

TEST(CFrameCommands, RunsOnlyWithHandlerAndWhileItsRuleHolds)
{
    CFrameCommands commands;
    int runs = 0;
    bool allowed = false;
    // The rule reads the variable by reference and is asked again at each call, so changing the
    // variable is enough to switch the command without setting the rule anew.
    commands.SetRule(ID_FILE_PRINT, [&] { return allowed; });
    // With the rule satisfied, the refusals that follow can only come from the missing handler.
    allowed = true;
    EXPECT_FALSE(commands.IsEnabled(ID_FILE_PRINT)) << "a rule alone does not make a command work";
    EXPECT_FALSE(commands.Execute(ID_FILE_PRINT));
    commands.SetHandler(ID_FILE_PRINT, [&] { ++runs; });
    allowed = false;
    EXPECT_FALSE(commands.Execute(ID_FILE_PRINT));
    allowed = true;
    EXPECT_TRUE(commands.Execute(ID_FILE_PRINT));
    EXPECT_EQ(runs, 1);
    commands.SetHandler(ID_ARCHIVES, [&] { ++runs; });
    EXPECT_TRUE(commands.IsEnabled(ID_ARCHIVES)) << "no rule: enabled when handled";
    // Setting an empty function takes the handler away, and the command is disabled again although
    // no rule forbids it.
    commands.SetHandler(ID_ARCHIVES, {});
    EXPECT_FALSE(commands.IsEnabled(ID_ARCHIVES));
}

} // namespace

namespace {

// Claims two commands but enables only printing, so that ID_SELECT_SIZE is a command the target
// owns and refuses. It records what it executes, to be compared with the runs of the frame's own
// handlers.
class DrawingViewFake : public ICommandTarget
{
public:
    bool HandlesCommand(int command) const override { return command == ID_FILE_PRINT || command == ID_SELECT_SIZE; }
    bool IsCommandEnabled(int command) const override { return command == ID_FILE_PRINT; }
    void ExecuteCommand(int command) override { executed.push_back(command); }
    std::vector<int> executed;
};

TEST(CFrameCommands, FirstTargetTakesItsCommandsBeforeTheFrame)
{
    CFrameCommands commands;
    DrawingViewFake view;
    int frameRuns = 0;
    commands.SetHandler(ID_FILE_PRINT, [&] { ++frameRuns; });
    commands.SetHandler(ID_SELECT_SIZE, [&] { ++frameRuns; });
    commands.SetHandler(ID_ARCHIVES, [&] { ++frameRuns; });
    commands.SetFirstTarget(&view);
    EXPECT_TRUE(commands.Execute(ID_FILE_PRINT));
    // The frame has a handler for this command as well, but a command claimed by the target does
    // not fall through to the frame when the target has it disabled.
    EXPECT_FALSE(commands.Execute(ID_SELECT_SIZE)) << "the target's disabled state wins";
    EXPECT_TRUE(commands.Execute(ID_ARCHIVES));
    EXPECT_EQ(view.executed, (std::vector<int>{ID_FILE_PRINT}));
    // The single run is ID_ARCHIVES, the one command the target does not claim.
    EXPECT_EQ(frameRuns, 1);
}

} // namespace
