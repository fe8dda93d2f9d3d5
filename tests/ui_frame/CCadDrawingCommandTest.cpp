// The View menu's command that opens a drawing file in a drawing window.
#include "support/DemoBlockFiles.h"
#include "support/RecordingSink.h"

#include "app/views/CCadDrawingCommand.h"
#include "app/views/CMainFrame.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingView.h"
#include "ui/views/CCadDrawingWindow.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CCadDrawingCommandTest, OpensADrawingFileInAWindowAndReportsOneItCannotRead)
{
    RecordingSink sink;
    CMainFrame frame;
    auto* command = new CCadDrawingCommand(frame, DemoBlockFiles::Folder());
    frame.UpdateCommandStates();
    ASSERT_NE(frame.CommandAction(ID_VIEW_CAD_DRAWING), nullptr);
    EXPECT_TRUE(frame.CommandAction(ID_VIEW_CAD_DRAWING)->isEnabled());

    ASSERT_TRUE(command->OpenFile(QDir(DemoBlockFiles::Folder()).filePath(QStringLiteral("BlocchiEsecutivo.dxf"))));
    const auto windows = frame.findChildren<CCadDrawingWindow*>();
    ASSERT_EQ(windows.size(), 1);
    ASSERT_NE(windows.front()->View()->Drawing(), nullptr);
    EXPECT_NE(windows.front()->View()->Drawing()->Block(QStringLiteral("CartiglioOA0")), nullptr);
    EXPECT_EQ(windows.front()->windowTitle(), QStringLiteral("BlocchiEsecutivo.dxf"));
    EXPECT_TRUE(sink.errors.isEmpty());

    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("not-a-drawing.dxf"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a drawing");
    file.close();
    EXPECT_FALSE(command->OpenFile(bad));
    ASSERT_EQ(sink.errors.size(), 1);
    EXPECT_TRUE(sink.errors.front().contains(bad)) << sink.errors.front().toStdString();
    EXPECT_EQ(frame.findChildren<CCadDrawingWindow*>().size(), 1);
}

} // namespace
