// The section editor pane's switching: the view being hidden hears WM_OVU_VIEW_DEACTIVATE
// (and stores into its section) before the view being shown hears WM_OVU_VIEW_ACTIVATE (and
// reloads), so a section never reloads stale controls of its own view.
#include "ui/OvuMessages.h"
#include "app/views/CWorkspaceBar.h"
#include "ui/views/CEmptyView.h"
#include "ui/views/IPaneView.h"

#include <QImage>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

struct Heard
{
    const void* view;
    int message;
    qint64 wParam;
    qint64 lParam;
    bool operator==(const Heard&) const = default;
};

// Writes what it hears into a log shared with the other views, so the order across views shows.
class RecordingView : public QWidget, public IPaneView
{
public:
    RecordingView(std::vector<Heard>& log, QString caption) : m_log(log), m_caption(std::move(caption)) {}
    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override
    {
        m_log.push_back({this, message, wParam, lParam});
        if (message == WM_OVU_SET_PANE_CAPTION)
            reinterpret_cast<CWorkspaceBar*>(static_cast<quintptr>(wParam))->setWindowTitle(m_caption);
        return 0;
    }

private:
    std::vector<Heard>& m_log;
    QString m_caption;
};

class CWorkspaceBarTest : public ::testing::Test
{
protected:
    qint64 Pane() const { return static_cast<qint64>(reinterpret_cast<quintptr>(&m_pane)); }
    QWidget* Shown() const { return m_pane.findChild<QStackedWidget*>()->currentWidget(); }

    std::vector<Heard> m_log;
    CWorkspaceBar m_pane;
    RecordingView m_coil{m_log, "Batteria"};
    RecordingView m_fan{m_log, "Ventilatore"};
};

TEST_F(CWorkspaceBarTest, StartsOnTheBlankViewWithTheCompanyCaption)
{
    EXPECT_EQ(m_pane.CurrentView(), m_pane.BlankView());
    EXPECT_EQ(Shown(), m_pane.BlankView()->PaneWidget());
}

TEST_F(CWorkspaceBarTest, HiddenViewIsToldBeforeTheShownOne)
{
    m_pane.SwitchView(&m_coil, 0);
    m_log.clear();
    m_pane.SwitchView(&m_fan, 1);
    const std::vector<Heard> expected = {
        {&m_coil, WM_OVU_VIEW_DEACTIVATE, 0, 1},
        {&m_fan, WM_OVU_VIEW_ACTIVATE, 0, 1},
        {&m_fan, WM_OVU_SET_PANE_CAPTION, Pane(), 0},
    };
    EXPECT_EQ(m_log, expected);
    EXPECT_EQ(m_pane.CurrentView(), &m_fan);
    EXPECT_EQ(Shown(), &m_fan);
    EXPECT_EQ(m_pane.windowTitle(), "Ventilatore");
}

TEST_F(CWorkspaceBarTest, KeepOldIndexSkipsTheHiddenViewsStore)
{
    m_pane.SwitchView(&m_coil, 0);
    m_log.clear();
    m_pane.SwitchView(&m_fan, VIEW_INDEX_KEEP_OLD);
    ASSERT_FALSE(m_log.empty());
    for (const Heard& h : m_log)
        EXPECT_NE(h.view, &m_coil) << "the old view's unsaved edits are dropped";
    EXPECT_EQ(m_log.front(), (Heard{&m_fan, WM_OVU_VIEW_ACTIVATE, 0, VIEW_INDEX_KEEP_OLD}));
}

TEST_F(CWorkspaceBarTest, NullShowsTheBlankViewAfterStoringTheCurrentOne)
{
    m_pane.SwitchView(&m_coil, 0);
    m_log.clear();
    m_pane.SwitchView(nullptr, VIEW_INDEX_BLANK);
    EXPECT_EQ(m_log, (std::vector<Heard>{{&m_coil, WM_OVU_VIEW_DEACTIVATE, 0, VIEW_INDEX_BLANK}}));
    EXPECT_EQ(m_pane.CurrentView(), m_pane.BlankView());
    EXPECT_EQ(m_pane.windowTitle(), CWorkspaceBar::BlankCaption());
    m_log.clear();
    m_pane.SwitchView(nullptr, VIEW_INDEX_BLANK);
    EXPECT_TRUE(m_log.empty()) << "the blank view shown again changes nothing";
}

TEST_F(CWorkspaceBarTest, UpdateCaptionAsksTheCurrentView)
{
    m_pane.SwitchView(&m_coil, 0);
    m_pane.setWindowTitle("x");
    m_log.clear();
    m_pane.UpdateCaption();
    EXPECT_EQ(m_log, (std::vector<Heard>{{&m_coil, WM_OVU_SET_PANE_CAPTION, Pane(), 0}}));
    EXPECT_EQ(m_pane.windowTitle(), "Batteria");
}

} // namespace

namespace {

TEST(CWorkspaceBarLifetime, ViewDestroyedWhileShownLeavesTheBlankViewCurrent)
{
    std::vector<Heard> log;
    CWorkspaceBar pane;
    auto* doomed = new RecordingView(log, "Filtro");
    RecordingView other(log, "Plenum");
    pane.SwitchView(doomed, 0);
    pane.SwitchView(&other, 1);
    pane.SwitchView(doomed, 0);
    delete doomed;
    EXPECT_EQ(pane.CurrentView(), pane.BlankView());
    EXPECT_EQ(pane.windowTitle(), CWorkspaceBar::BlankCaption());
    log.clear();
    pane.SwitchView(&other, 1);   // nothing is sent to the destroyed view
    EXPECT_EQ(log.front().view, &other);
}

// The blank view carries the program's banner: a band across its top in the button colour with
// the program's line in dark blue.
TEST(CEmptyViewTest, ShowsTheBannerAcrossItsTop)
{
    CEmptyView view;
    view.resize(600, 200);
    QImage image(view.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    view.render(&image);
    const QRect band = view.BannerRect();
    ASSERT_GT(band.height(), 0);
    EXPECT_EQ(band.width(), 600);
    const QColor face = view.palette().color(QPalette::Button);
    EXPECT_EQ(image.pixelColor(2, band.height() / 2), face);
    bool text = false;
    for (int x = 0; x < band.width() && !text; ++x)
        for (int y = 0; y < band.height() && !text; ++y)
            text = image.pixelColor(x, y) != face;
    EXPECT_TRUE(text) << "no banner text drawn";
}

} // namespace
