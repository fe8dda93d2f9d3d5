// The damper rules that couple a mixing box's dampers with those of the boxes linked to it, on
// the demo archive: a two-damper box and its recirculation part never share a wall, the parts of
// a three-damper box stand in front only in a vertical unit, and a box behind the drawing's split
// has its damper in front. Each case picks one value as a person does (stored, then the rules).
#include "offer/COffer.h"
#include "sections/core/SectionAccessoryGridModel.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/MixingBoxDamperRules.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::pair<int, int>>;

struct RuleCase
{
    const char* name;
    int kind;
    int object;            // 0 the box, 1 its return-air part, 2 its exhaust part
    Values boxBefore;      // the box's values first
    Values partBefore;     // then its return-air part's
    int accessory;         // the value picked on the object
    int value;
    bool vertical;
    bool behindSplit;
    int coupled;           // the object's accessory the rules leave
    int expected;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class MixingBoxDamperRulesTest : public ::testing::TestWithParam<RuleCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
    }

    static void Give(SectionAccessoryGridModel& grid, const CBaseSect& section, const Values& values)
    {
        for (const auto& [accessory, value] : values) {
            grid.SetAccessoryCell(accessory, value);
            ASSERT_EQ(section.GetAccessoryValue(accessory), value) << "the demo grid lacks " << accessory;
        }
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_P(MixingBoxDamperRulesTest, APickedValueIsCoupledWithTheLinkedBoxes)
{
    const RuleCase& c = GetParam();
    auto* box = dynamic_cast<CCamereMiscela*>(m_unit.AddSection(c.kind, -1));
    ASSERT_NE(box, nullptr);
    CCamereMiscela* objects[3] = {box, box->GetReturnDamper(), box->GetExhaustDamper()};
    ASSERT_NE(objects[c.object], nullptr);
    SectionAccessoryGridModel grids[3];
    for (int i = 0; i < 3; ++i)
        if (objects[i])
            grids[i].Fill(objects[i]);
    Give(grids[0], *box, c.boxBefore);
    if (objects[1])
        Give(grids[1], *objects[1], c.partBefore);
    CCamereMiscela* object = objects[c.object];
    SectionAccessoryGridModel& grid = grids[c.object];
    grid.SetAccessoryCell(c.accessory, c.value);
    ASSERT_EQ(object->GetAccessoryValue(c.accessory), c.value);
    MixingBoxDamperRules::UnitFacts facts;
    facts.innerWidth = 1000.0;
    facts.vertical = c.vertical;
    facts.behindSplit = c.behindSplit;
    MixingBoxDamperRules::Apply(*object, grid, c.accessory, c.value, facts);
    EXPECT_EQ(object->GetAccessoryValue(c.coupled), c.expected);
}

// Accessory 26 is the box's damper location (61 top, 62 side, 473 opposite side, 63 front), 41
// a part's (93 top, 94 side, 474 opposite side, 229 front), 21 the box's damper (51 blades,
// 475 inner).
INSTANTIATE_TEST_SUITE_P(
    Rules, MixingBoxDamperRulesTest,
    ::testing::Values(
        RuleCase{"BoxAndPartOnTopPutTheBoxDamperInFront", kMixingBox2, 0, {}, {{41, 93}}, 26, 61, false, false, 26, 63},
        RuleCase{"BoxAndPartOnASidePutTheBoxDamperInFront", kMixingBox2, 0, {}, {{41, 474}}, 26, 62, false, false, 26, 63},
        RuleCase{"BoxAndPartApartStayAsPicked", kMixingBox2, 0, {}, {{41, 94}}, 26, 61, false, false, 26, 61},
        RuleCase{"ATopPickMovedInFrontLeavesTheInnerDamper", kMixingBox2, 0, {{21, 475}}, {{41, 93}}, 26, 61, false, false, 21, 475},
        RuleCase{"ATopPickKeptMakesTheInnerDamperABladeOne", kMixingBox2, 0, {{21, 475}}, {{41, 94}}, 26, 61, false, false, 21, 51},
        RuleCase{"BehindTheSplitTheBoxDamperGoesInFront", kMixingBox1, 0, {{26, 61}}, {}, 21, 51, false, true, 26, 63},
        RuleCase{"BeforeTheSplitItStays", kMixingBox1, 0, {{26, 61}}, {}, 21, 51, false, false, 26, 61},
        RuleCase{"APartOnTopUnderABoxOnTopGoesInFront", kMixingBox2, 1, {{26, 61}}, {}, 41, 93, false, false, 41, 229},
        RuleCase{"APartOnASideUnderABoxOnASideGoesOnTop", kMixingBox2, 1, {{26, 473}}, {}, 41, 94, false, false, 41, 93},
        RuleCase{"APartInFrontUnderABoxInFrontGoesOnTop", kMixingBox2, 1, {{26, 63}}, {}, 41, 229, false, false, 41, 93},
        RuleCase{"APartApartFromItsBoxStaysAsPicked", kMixingBox2, 1, {{26, 61}}, {}, 41, 94, false, false, 41, 94},
        RuleCase{"AThreeDamperBoxIsInFrontOnlyInAVerticalUnit", kMixingBox3, 0, {}, {}, 41, 229, false, false, 41, 93},
        RuleCase{"AThreeDamperBoxMayBeInFrontInAVerticalUnit", kMixingBox3, 0, {}, {}, 41, 229, true, false, 41, 229},
        RuleCase{"ItsExhaustPartOnTopOfAVerticalUnitGoesInFront", kMixingBox3, 2, {}, {}, 41, 93, true, false, 41, 229}),
    [](const auto& info) { return std::string(info.param.name); });
