#include "platform/TextUtil.h"

#include <gtest/gtest.h>

TEST(ReplaceFirst, ReplacesOnlyTheFirstPlaceholder)
{
    QString text = QStringLiteral("(V1) of (V1) at (V2)");
    EXPECT_TRUE(ReplaceFirst(text, QStringLiteral("(V1)"), QStringLiteral("12")));
    EXPECT_EQ(text, QStringLiteral("12 of (V1) at (V2)"));
    EXPECT_TRUE(ReplaceFirst(text, QStringLiteral("(V1)"), QStringLiteral("3")));
    EXPECT_TRUE(ReplaceFirst(text, QStringLiteral("(V2)"), QStringLiteral("4 m/s")));
    EXPECT_EQ(text, QStringLiteral("12 of 3 at 4 m/s"));
}

TEST(ReplaceFirst, LeavesTheTextWhenAbsentOrCaseDiffers)
{
    QString text = QStringLiteral("flow (v1)");
    EXPECT_FALSE(ReplaceFirst(text, QStringLiteral("(V1)"), QStringLiteral("x")));
    EXPECT_FALSE(ReplaceFirst(text, QString(), QStringLiteral("x")));
    EXPECT_EQ(text, QStringLiteral("flow (v1)"));
}
