#include "platform/TextUtil.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>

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

TEST(OwnText, GivesATextABufferOfItsOwnAndKeepsNullAndEmptyAsTheyAre)
{
    const QString original = QString::fromLatin1("LAMZN25");
    QString copy = original;
    ASSERT_EQ(copy.constData(), original.constData());   // implicitly shared
    OwnText(copy);
    EXPECT_EQ(copy, original);
    EXPECT_NE(copy.constData(), original.constData());
    QString null;
    QString empty = QStringLiteral("");
    std::optional<QString> none;
    std::optional<QString> some = original;
    std::array<std::optional<QString>, 2> formulas{std::nullopt, original};
    OwnTexts(null, empty, none, some, formulas);
    EXPECT_TRUE(null.isNull());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_FALSE(none.has_value());
    EXPECT_NE(some->constData(), original.constData());
    EXPECT_FALSE(formulas[0].has_value());
    EXPECT_EQ(*formulas[1], original);
    EXPECT_NE(formulas[1]->constData(), original.constData());
}
