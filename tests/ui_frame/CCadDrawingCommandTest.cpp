// The View menu's command that opens a drawing file in a drawing window.
#include "support/DemoBlockFiles.h"
#include "support/RecordingSink.h"

#include "app/views/CCadDrawingCommand.h"
#include "app/views/CMainFrame.h"
#include "platform/cad/CadBlock.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadEntity.h"
#include "platform/cad/DxfReader.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingView.h"
#include "ui/views/CCadDrawingWindow.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One frame serves both outcomes of OpenFile. A readable file adds a CCadDrawingWindow among the
// frame's children, titled with the bare file name. A failing one returns false, reports one error
// that contains the full path and leaves the window count at one.
TEST(CCadDrawingCommandTest, OpensADrawingFileInAWindowAndReportsOneItCannotRead)
{
    RecordingSink sink;
    CMainFrame frame;
    auto* command = new CCadDrawingCommand(frame, DemoBlockFiles::Folder());
    // The action's enabled state is read right after this refresh, so the command has to be
    // constructed before it.
    frame.UpdateCommandStates();
    ASSERT_NE(frame.CommandAction(ID_VIEW_CAD_DRAWING), nullptr);
    EXPECT_TRUE(frame.CommandAction(ID_VIEW_CAD_DRAWING)->isEnabled());

    ASSERT_TRUE(command->OpenFile(QDir(DemoBlockFiles::Folder()).filePath(QStringLiteral("BlocchiEsecutivo.dxf"))));
    const auto windows = frame.findChildren<CCadDrawingWindow*>();
    // The count is asserted because front() on an empty list is undefined.
    ASSERT_EQ(windows.size(), 1);
    ASSERT_NE(windows.front()->View()->Drawing(), nullptr);
    EXPECT_NE(windows.front()->View()->Drawing()->Block(QStringLiteral("CartiglioOA0")), nullptr);
    EXPECT_EQ(windows.front()->windowTitle(), QStringLiteral("BlocchiEsecutivo.dxf"));
    EXPECT_TRUE(sink.errors.isEmpty());

    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("not-a-drawing.dxf"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and has the right extension, so the refusal has to come from its content.
    // Closing it then flushes the text to disk before OpenFile reads it.
    file.write("this is not a drawing");
    file.close();
    EXPECT_FALSE(command->OpenFile(bad));
    ASSERT_EQ(sink.errors.size(), 1);
    EXPECT_TRUE(sink.errors.front().contains(bad)) << sink.errors.front().toStdString();
    EXPECT_EQ(frame.findChildren<CCadDrawingWindow*>().size(), 1);
}

// A block library has no graphics of its own but its caption: the window shows every block of
// it, one insert each with its name, laid out side by side without overlapping.
TEST(CCadDrawingCommandTest, ABlockLibraryShowsEachOfItsBlocksWithItsName)
{
    RecordingSink sink;
    CMainFrame frame;
    auto* command = new CCadDrawingCommand(frame, DemoBlockFiles::Folder());
    const QString library = QDir(DemoBlockFiles::Folder()).filePath(QStringLiteral("BlocchiOmega.dxf"));
    QString error;
    const auto read = DxfReader::Read(library, error);
    ASSERT_TRUE(read) << error.toStdString();
    // With nothing but texts among the library's own entities, the inserts found later in the
    // shown drawing must have been added by opening it.
    for (const auto& entity : read->Entities())
        ASSERT_EQ(entity->Kind(), CadEntityKind::Text) << "a library: its caption and its blocks";
    QStringList blocks;
    // In DXF a leading asterisk marks anonymous and layout blocks such as *Model_Space, which are
    // not library pieces. A block without entities has nothing to draw.
    for (const auto& block : read->Blocks())
        if (!block->name.startsWith(QLatin1Char('*')) && !block->entities.empty())
            blocks << block->name;
    // With an empty list the checks on names and boxes below would pass without testing anything.
    ASSERT_FALSE(blocks.isEmpty());

    ASSERT_TRUE(command->OpenFile(library));
    const auto windows = frame.findChildren<CCadDrawingWindow*>();
    ASSERT_EQ(windows.size(), 1);
    const CadDrawing& shown = *windows.front()->View()->Drawing();
    QStringList inserted;
    QStringList names;
    std::vector<CadExtents> boxes;
    for (const auto& entity : shown.Entities()) {
        // Names and boxes are appended together, so the same index in both lists means the same
        // insert.
        if (entity->Kind() == CadEntityKind::Insert) {
            inserted << entity->BlockName();
            boxes.push_back(shown.Extents(*entity));
        } else if (entity->Kind() == CadEntityKind::Text) {
            names << entity->TextValue();
        }
    }
    // List equality also fixes the order: the inserts follow the order of the blocks in the file.
    EXPECT_EQ(inserted, blocks);
    for (const QString& block : blocks)
        EXPECT_TRUE(names.contains(block)) << block.toStdString();
    // Each pair is compared once and no box with itself: three boxes give 0-1, 0-2 and 1-2.
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].Intersects(boxes[j])) << inserted[int(i)].toStdString() << " and "
                                                        << inserted[int(j)].toStdString();
    EXPECT_TRUE(sink.errors.isEmpty());
}

} // namespace

