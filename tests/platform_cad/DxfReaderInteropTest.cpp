// A block library drawn by another program (ezdxf, writing DXF R2000 its own way) is read by
// our reader with its layers, blocks and graphics.
#include "support/EzdxfAudit.h"

#include "platform/cad/DxfReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kMakeLibrary = R"(
import sys, ezdxf
doc = ezdxf.new('R2000')
doc.layers.add('OMEGA', color=5)
doc.layers.add('SPENTO', color=3).off()
b = doc.blocks.new('OM4050', base_point=(10, 0))
b.add_lwpolyline([(0, 0), (40, 0), (40, 50), (0, 50)], close=True, dxfattribs={'layer': 'OMEGA'})
b.add_circle((20, 25), 5)
msp = doc.modelspace()
msp.add_line((0, 0), (1000, 250), dxfattribs={'layer': 'OMEGA'})
msp.add_arc((0, 0), 75, 30, 120)
msp.add_text('Libreria demo', dxfattribs={'height': 50, 'insert': (5, 6)})
msp.add_blockref('OM4050', (500, 100), dxfattribs={'xscale': 2, 'yscale': 2, 'rotation': 90})
doc.saveas(sys.argv[1])
)";

TEST(DxfReaderInteropTest, ReadsALibraryDrawnByAnotherProgram)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.dxf"));
    QString output;
    QString problem;
    if (!RunEzdxfScript(kMakeLibrary, {path}, output, problem))
        GTEST_SKIP() << "ezdxf not at hand: " << problem.toStdString();
    QString error;
    QStringList warnings;
    const auto drawing = DxfReader::Read(path, error, &warnings);
    ASSERT_NE(drawing, nullptr) << error.toStdString();
    ASSERT_NE(drawing->Layer(QStringLiteral("OMEGA")), nullptr);
    EXPECT_EQ(drawing->Layer(QStringLiteral("OMEGA"))->colour, 5);
    EXPECT_TRUE(drawing->Layer(QStringLiteral("SPENTO"))->hidden);
    const CadBlock* block = drawing->Block(QStringLiteral("OM4050"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->base, QPointF(10, 0));
    ASSERT_EQ(block->entities.size(), 2u);
    EXPECT_EQ(block->entities[0]->Kind(), CadEntityKind::Polyline);
    EXPECT_TRUE(block->entities[0]->Closed());
    EXPECT_EQ(block->entities[0]->Layer(), QStringLiteral("OMEGA"));
    ASSERT_EQ(drawing->Count(), 4);
    EXPECT_EQ(drawing->Item(0)->Points()[1], QPointF(1000, 250));
    EXPECT_DOUBLE_EQ(drawing->Item(1)->EndAngle(), 120.0);
    EXPECT_EQ(drawing->Item(2)->TextValue(), QStringLiteral("Libreria demo"));
    EXPECT_EQ(drawing->Item(2)->Points()[0], QPointF(5, 6));
    EXPECT_DOUBLE_EQ(drawing->Item(3)->Rotation(), 90.0);
    EXPECT_EQ(drawing->Item(3)->Scale(), QPointF(2, 2));
    // the reference's box through its definition: base (10, 0) on (500, 100), turned and doubled
    const CadExtents box = drawing->Extents(*drawing->Item(3));
    EXPECT_NEAR(box.Min().x(), 400.0, 1e-9);
    EXPECT_NEAR(box.Max().y(), 160.0, 1e-9);
}

} // namespace
