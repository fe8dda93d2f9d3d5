#include "sections/core/PanelDivisionInfo.h"

#include <gtest/gtest.h>

struct SizeTextCase { const char* text; int count; double second; double first; };

std::ostream& operator<<(std::ostream& os, const SizeTextCase& c) { return os << '"' << c.text << '"'; }

class SizeTextTest : public ::testing::TestWithParam<SizeTextCase> {};

TEST_P(SizeTextTest, ReadsCountAndBothSizes)
{
    const auto& c = GetParam();
    PanelDivisionInfo info;
    info.Parse(QString::fromUtf8(c.text));
    EXPECT_EQ(info.m_nCount, c.count);
    EXPECT_DOUBLE_EQ(info.m_dSecondSize, c.second);
    EXPECT_DOUBLE_EQ(info.m_dFirstSize, c.first);
}

INSTANTIATE_TEST_SUITE_P(SizeTexts, SizeTextTest, ::testing::Values(
    SizeTextCase{"2x600x400", 2, 600, 400},
    SizeTextCase{"600X400", 1, 600, 400},
    SizeTextCase{"400", 1, 0, 400},
    SizeTextCase{"3X500X300", 3, 500, 300},
    SizeTextCase{"", 1, 0, 0}));

TEST(PanelDivisionInfo, SizeTextSetsTextAndPositionModes)
{
    PanelDivisionInfo info;
    info.Parse(QStringLiteral("2x600x400"));
    EXPECT_EQ(info.m_strText, QStringLiteral("600x400"));
    EXPECT_EQ(info.m_nHorzMode, 7);
    EXPECT_EQ(info.m_nVertMode, 8);
}

TEST(PanelDivisionInfo, EmptyTextLeavesModesAndText)
{
    PanelDivisionInfo info;
    info.m_strText = QStringLiteral("kept");
    info.Parse(QString());
    EXPECT_EQ(info.m_strText, QStringLiteral("kept"));
    EXPECT_EQ(info.m_nHorzMode, 4);
    EXPECT_EQ(info.m_nVertMode, 1);
}

TEST(PanelDivisionInfo, NewRecordHoldsOneZeroInEachList)
{
    const PanelDivisionInfo info;
    for (const auto* list : {&info.m_adHorzOffsets, &info.m_adVertOffsets, &info.m_adOpeningWidths,
                             &info.m_adOpeningHeights})
        EXPECT_EQ(*list, std::vector<double>{0.0});
    EXPECT_EQ(info.m_nDamperType, 1);
    EXPECT_EQ(info.m_nLinkCode, 1);
    EXPECT_EQ(info.m_nLayoutCode, 1);
    const PanelDivisionInfo copy = info;
    EXPECT_EQ(copy.m_adHorzOffsets, info.m_adHorzOffsets);
}

TEST(PanelDivisionInfo, RecordFromSizeTextStartsUnsetAndEmpty)
{
    const PanelDivisionInfo info(QStringLiteral("2x600x400"));
    EXPECT_EQ(info.m_nCount, 2);
    EXPECT_DOUBLE_EQ(info.m_rcPlaced.x1, -1.0);
    EXPECT_TRUE(info.m_adHorzOffsets.empty());
}
