// The parameter maps: seeds, look-ups of absent keys, exact (case-sensitive) keys.
#include "data/ParamMaps.h"

#include <gtest/gtest.h>

namespace {

class ParamMapsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_mapParamNumber.clear();
        g_mapParamText.clear();
    }
    void TearDown() override { SetUp(); }
};

} // namespace

TEST_F(ParamMapsTest, SeedsGiveTheBuiltInNumbers)
{
    g_mapParamNumber.insert("COMPANY", 12.0);
    g_mapParamNumber.insert("OTHER", 3.0);
    SeedParamNumbers();
    EXPECT_DOUBLE_EQ(GetParamNumber("COMPANY"), 56.0);
    EXPECT_DOUBLE_EQ(GetParamNumber("REMOTEPROJECT"), 1.0);
    EXPECT_DOUBLE_EQ(GetParamNumber("CONTROLLALIMITIFILTRI"), 0.0);
    EXPECT_DOUBLE_EQ(GetParamNumber("VALUTAPREZZI"), 11.0);
    EXPECT_DOUBLE_EQ(GetParamNumber("USAPORTATAEFFETTIVA"), 0.0);
    EXPECT_DOUBLE_EQ(GetParamNumber("OTHER"), 3.0);   // seeding does not empty the map
}

TEST_F(ParamMapsTest, AbsentKeysReadAsMinusOneOrEmpty)
{
    SeedParamNumbers();
    EXPECT_DOUBLE_EQ(GetParamNumber("company"), -1.0);   // keys are exact
    double value = 7.0;
    EXPECT_FALSE(LookupParamNumber("MINTAMPFILTROX", value));
    EXPECT_DOUBLE_EQ(value, 7.0);
    EXPECT_TRUE(LookupParamNumber("CONTROLLALIMITIFILTRI", value));
    EXPECT_DOUBLE_EQ(value, 0.0);
    EXPECT_TRUE(GetParamText("USOINTERNO").isEmpty());
}

TEST_F(ParamMapsTest, TextSeedNamesTheUserLevelValue)
{
    g_mapParamText.insert("LEFTOVER", "x");
    ClearParamTexts();
    SeedParamTexts();
    EXPECT_EQ(GetParamText("USOINTERNO"), "TSO11");
    EXPECT_TRUE(GetParamText("LEFTOVER").isEmpty());
}
