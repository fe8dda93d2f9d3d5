// The title area's column layout over the demo title and table blocks.
#include "support/DemoBlockFiles.h"

#include "offer/COffer.h"
#include "production/TitleAreaLayout.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <gtest/gtest.h>

namespace {

class TitleAreaLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_drawing.AddLayer(CadLayer{QStringLiteral("TABELLA")});
        m_values.value = [](int, const QString&) { return QStringLiteral("x"); };
        m_values.codeText = [](int, const QString&) { return QStringLiteral("t"); };
        m_groupId = m_drawing.Add(CadEntity::Group())->Id();
    }

    // The blocks laid in a frame from y 0 to `top`, right edge 10000; their boxes in order.
    std::vector<CadExtents> Lay(double top, const std::vector<const char*>& names)
    {
        std::vector<TitleAreaBlock> blocks;
        for (const char* name : names)
            blocks.push_back({QString::fromLatin1(name), m_values});
        TitleAreaLayout layout(m_drawing, m_placer, 0.0);
        double x = 10000 - TitleAreaLayout::kFirstColumn;
        double y = top - TitleAreaLayout::kTopMargin;
        std::vector<CadExtents> boxes;
        for (const TitleAreaBlock& block : blocks) {
            const size_t before = m_drawing.Find(m_groupId)->Children().size();
            layout.AddTableBlock(m_groupId, block, x, y, top, 0.0);
            CadExtents box;
            const auto& children = m_drawing.Find(m_groupId)->Children();
            for (size_t i = before; i < children.size(); ++i)
                box.Add(m_drawing.Extents(*children[i]));
            boxes.push_back(box);
        }
        return boxes;
    }

    DemoBlockFiles m_files;
    CadDrawing m_drawing;
    CadBlockLibrary m_libraries;
    QStringList m_messages;
    CatalogueBlockPlacer m_placer{m_drawing, m_libraries, [this](const QString& n) { return m_files.Find(n); },
                                  DemoBlockFiles::Folder(), 0, [this](const QString& m) { m_messages << m; }};
    CadBlockTextValues m_values;
    int m_groupId = 0;
};

TEST_F(TitleAreaLayoutTest, BlocksHangOneBelowTheOtherFromTheTopLine)
{
    // section blocks are 250 high: the first hangs from 4900, the next from 4650
    const auto boxes = Lay(5000, {"10", "21"});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[0].Max().y(), 4900.0, 1e-9);
    EXPECT_NEAR(boxes[0].Min().y(), 4650.0, 1e-9);
    EXPECT_NEAR(boxes[1].Max().y(), 4650.0, 1e-9);
    EXPECT_NEAR(boxes[0].Min().x(), 6500.0, 1e-9);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(TitleAreaLayoutTest, ABlockThatWouldReachTheLowerEdgeOpensANewColumn)
{
    // a frame 700 high: top line 600; two blocks of 250 end at 100, the third would end at
    // -150, so it moves to x 6500 + 3400 + 50 and hangs from the top line
    const auto boxes = Lay(700, {"10", "bRiscaldamento", "21", "UNKNOWN", "bRaffreddamento"});
    EXPECT_NEAR(boxes[1].Min().y(), 100.0, 1e-9);
    EXPECT_NEAR(boxes[2].Min().x(), 6500.0 + 3400.0 + 50.0, 1e-9);
    EXPECT_NEAR(boxes[2].Max().y(), 600.0, 1e-9);
    EXPECT_TRUE(boxes[3].IsEmpty());   // not placed, reported, the cursor stays
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_NEAR(boxes[4].Max().y(), 350.0, 1e-9);
    EXPECT_NEAR(boxes[4].Min().x(), 9950.0, 1e-9);
}

// A section of a given layout file and length, with accessories set as the test says, holding
// further parts when given.
class TitleSection : public CBaseSect
{
public:
    TitleSection(int kind, const char* layout, double length) : CBaseSect(nullptr, kind), m_length(length)
    {
        m_strLayoutFile = QString::fromLatin1(layout);
    }
    double GetLength() const override { return m_length; }
    std::vector<CBaseSect*> GetNestedParts() const override { return m_parts; }
    void SetChoice(int accessory, int value, int defaultValue)
    {
        CAccessorioInfo info;
        info.IDValAccessorio = value;
        info.Default = defaultValue;
        m_mapAccessories.insert(accessory, info);
    }
    std::vector<CBaseSect*> m_parts;

private:
    double m_length;
};

struct BlocksCase
{
    const char* name;
    int kind;
    const char* layout;
    double length;
    QStringList expected;   // before the construction characteristics
};

class TitleAreaUnitBlocksTest : public ::testing::TestWithParam<BlocksCase> {};

QStringList BlockNames(const COffer& unit)
{
    const auto inCatalogue = [](const QString& name) { return name != QLatin1String("ACC99"); };
    const auto values = [](const CBaseSect* s) {
        CadBlockTextValues v;
        v.section = s != nullptr;
        v.position = s ? s->GetPosition() : 0;
        return v;
    };
    QStringList names;
    for (const TitleAreaBlock& b : TitleAreaLayout::UnitBlocks(unit, inCatalogue, values))
        names << b.name;
    return names;
}

TEST_P(TitleAreaUnitBlocksTest, ASectionGetsItsLayoutBlockAndItsAccessorySymbols)
{
    const BlocksCase& c = GetParam();
    COffer unit;
    auto section = std::make_unique<TitleSection>(c.kind, c.layout, c.length);
    section->SetChoice(36, 5, 5);    // at its default: no symbol
    section->SetChoice(22, 7, 5);    // set: ACC22
    section->SetChoice(21, 3, -2);   // set, no default: ACC21
    section->SetChoice(99, 1, 0);    // set, but the catalogue has no symbol for it
    unit.AppendLoadedSection(std::move(section));
    QStringList expected = c.expected;
    expected << QStringLiteral("CarattCostruttive");
    EXPECT_EQ(BlockNames(unit), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TitleAreaUnitBlocksTest,
    ::testing::Values(BlocksCase{"LayoutFileUpToItsDot", kFan, "21.ogl", 1200.0, {"21", "ACC21", "ACC22"}},
                      BlocksCase{"NamedLayout", kSilencer, "Silenziatore.ogl", 900.0, {"Silenziatore", "ACC21", "ACC22"}},
                      BlocksCase{"ZeroLengthMixingBox", kMixingBox1, "6.ogl", 0.0, {"6", "ACC21", "ACC22"}},
                      BlocksCase{"ZeroLengthCellFilter", kCellFilter, "10.ogl", 0.0, {"10", "ACC21", "ACC22"}},
                      BlocksCase{"ZeroLengthOtherKind", kFan, "21.ogl", 0.0, {}},
                      BlocksCase{"NoLayoutFile", kInspection, "", 600.0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleAreaUnitBlocksTest, APartHeldByASectionGetsItsBlocksAfterItsHolderEvenWithoutLength)
{
    COffer unit;
    auto box = std::make_unique<TitleSection>(kMixingBox2, "7.ogl", 800.0);
    TitleSection damper(kMixingBox1, "6.ogl", 0.0);
    damper.SetChoice(26, 2, 1);
    TitleSection unnamed(kMixingBox1, "", 0.0);   // no layout: its block places nothing
    box->m_parts = {&damper, nullptr, &unnamed};
    unit.AppendLoadedSection(std::move(box));
    unit.AppendLoadedSection(std::make_unique<TitleSection>(kFan, "21.ogl", 1200.0));
    EXPECT_EQ(BlockNames(unit), (QStringList{"7", "6", "ACC26", "", "21", "CarattCostruttive"}));
}

} // namespace
