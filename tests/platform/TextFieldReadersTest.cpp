#include "platform/TextFieldReaders.h"

#include <gtest/gtest.h>

TEST(JsonNextObject, WalksAListOfObjects)
{
    const QString list = QStringLiteral(R"([{"A":"1"},{"B":2}])");
    qsizetype pos = 0;
    EXPECT_EQ(JsonNextObject(list, pos), QStringLiteral(R"({"A":"1"})"));
    EXPECT_EQ(JsonNextObject(list, pos), QStringLiteral(R"({"B":2})"));
    EXPECT_EQ(JsonNextObject(list, pos), QString());
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(JsonNextObject(list, pos), QString());   // stays at the end
}

TEST(JsonNextObject, FirstClosingBraceEndsTheObject)
{
    const QString text = QStringLiteral(R"({"A":{"B":1},"C":2})");
    qsizetype pos = 0;
    EXPECT_EQ(JsonNextObject(text, pos), QStringLiteral(R"({"A":{"B":1})"));
}

struct JsonValueCase { const char* object; const char* key; const char* marker; const char* expected; };

std::ostream& operator<<(std::ostream& os, const JsonValueCase& c) { return os << c.key; }

class JsonGetValueTest : public ::testing::TestWithParam<JsonValueCase> {};

TEST_P(JsonGetValueTest, ReadsAsTheAnswersAreRead)
{
    const auto& c = GetParam();
    EXPECT_EQ(JsonGetValue(QString::fromUtf8(c.object), QString::fromUtf8(c.key), QString::fromUtf8(c.marker))
                  .toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, JsonGetValueTest, ::testing::Values(
    JsonValueCase{R"({"ARTICLE_NO":"116342","TYPE":"GR31"})", "ARTICLE_NO", "", "116342"},
    // A number standing last: its digits, without the closing brace.
    JsonValueCase{R"({"TYPE":"GR31","ARTICLE_NO":116342})", "ARTICLE_NO", "", "116342"},
    JsonValueCase{R"({"TYPE":"GR31","ARTICLE_NO": 7 ,"X":1})", "ARTICLE_NO", "", "7"},
    // Without a marker the first key + quote wins, even at the end of a longer key.
    JsonValueCase{R"({"XARTICLE_NO":"9","ARTICLE_NO":"1"})", "ARTICLE_NO", "", "9"},
    // With the ":" marker that occurrence is not whole: the next one is taken.
    JsonValueCase{R"({"ARTICLE_NO_OLD":"9","ARTICLE_NO":"1"})", "ARTICLE_NO", ":", "1"},
    JsonValueCase{R"({"A":"1"})", "B", "", ""},
    // A quoted value keeps its inner text unchanged, blanks included.
    JsonValueCase{R"({"DESCR":" plug fan ","N":1})", "DESCR", "", " plug fan "},
    JsonValueCase{R"({"DESCR":"last"})", "DESCR", "", "last"}));

TEST(NextLine, WalksLinesAndKeepsCarriageReturns)
{
    const QString text = QStringLiteral("a\r\nb\nc");
    qsizetype pos = 0;
    EXPECT_EQ(NextLine(text, pos), QStringLiteral("a\r"));
    EXPECT_EQ(NextLine(text, pos), QStringLiteral("b"));
    EXPECT_EQ(NextLine(text, pos), QStringLiteral("c"));
    EXPECT_GT(pos, text.size());
    EXPECT_EQ(NextLine(text, pos), QString());
}

TEST(NextLine, OneLineWithoutBreakIsReturnedWhole)
{
    qsizetype pos = 0;
    EXPECT_EQ(NextLine(QStringLiteral("only"), pos), QStringLiteral("only"));
    EXPECT_EQ(pos, 5);
}

TEST(GetValueAfterKey, ValueStartsTwoCharactersAfterTheKey)
{
    EXPECT_EQ(GetValueAfterKey(QStringLiteral(R"("SPEED": 1450 ,"P":3)"), QStringLiteral("SPEED")),
              QStringLiteral("1450"));
    // Without a comma the last character is left out (a closing brace, normally).
    EXPECT_EQ(GetValueAfterKey(QStringLiteral(R"("P": 3.5})"), QStringLiteral("P")), QStringLiteral("3.5"));
    EXPECT_EQ(GetValueAfterKey(QStringLiteral("abc"), QStringLiteral("Q")), QString());
}

TEST(NextSemicolonField, WalksFieldsThenReturnsEmpty)
{
    const QString text = QStringLiteral("12;ab;");
    qsizetype pos = 0;
    EXPECT_EQ(NextSemicolonField(text, pos), QStringLiteral("12"));
    EXPECT_EQ(NextSemicolonField(text, pos), QStringLiteral("ab"));
    EXPECT_EQ(NextSemicolonField(text, pos), QString());
}

TEST(NextSemicolonField, TextWithoutSeparatorIsReturnedWhole)
{
    qsizetype pos = 0;
    EXPECT_EQ(NextSemicolonField(QStringLiteral("whole"), pos), QStringLiteral("whole"));
    EXPECT_EQ(pos, 6);
    qsizetype pos2 = 0;
    EXPECT_EQ(NextSemicolonField(QStringLiteral("a;b"), pos2), QStringLiteral("a"));
    EXPECT_EQ(NextSemicolonField(QStringLiteral("a;b"), pos2), QStringLiteral("b"));
}

TEST(NextField, StartMarkerMovesTheFieldStart)
{
    qsizetype pos = 0;
    EXPECT_EQ(NextField(QStringLiteral("k=v1|k=v2"), pos, QStringLiteral("|"), QStringLiteral("=")),
              QStringLiteral("v1"));
    EXPECT_EQ(NextField(QStringLiteral("k=v1|k=v2"), pos, QStringLiteral("|"), QStringLiteral("=")),
              QStringLiteral("v2"));
}
