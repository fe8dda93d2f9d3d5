// A picture of the program window at work, under the offscreen platform: a unit of nine
// sections built with the palette and recalculated, the bag filter selected in the drawing and
// its view in the editor pane. Written to OVU_SCREENSHOT_DIR as main-window.png when it is set
// (the documentation's pictures are made so).
#include "MainWindowFixture.h"

#include "sections/core/SectionKind.h"
#include "ui/OvuMessages.h"
#include "ui/views/COvuView.h"
#include "app/views/CWorkspaceBar.h"

#include <QDir>
#include <algorithm>

namespace {

// Rows twice the default height, so that the section pictures read well in the picture.
class MainWindowScreenshot : public MainWindowFixture
{
protected:
    int RowHeight() const override { return 2 * COvuView::kDefaultRowHeight; }
};

TEST_F(MainWindowScreenshot, UnitWithASectionViewInTheEditorPane)
{
    StartOffer(QStringLiteral("Ospedale Civile di Ancona"), 3000, 7);
    for (int kind : {kMixingBox1, kCellFilter, kBagFilter, kHeatingCoil, kCoolingCoil, kSilencer, kFan})
        ClickPalette(kind);
    m_frame->SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    ASSERT_GE(Unit().GetSectionCount(), 8);
    const std::vector<int> kinds = Kinds();
    ClickSection(static_cast<int>(std::find(kinds.begin(), kinds.end(), kBagFilter) - kinds.begin()));
    ASSERT_NE(m_frame->Workspace()->CurrentView(), m_frame->Workspace()->BlankView());

    const QImage image = m_frame->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1600, 1000));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    if (const QString folder = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !folder.isEmpty()) {
        EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("main-window.png"))));
    }
}

} // namespace
