// Reading RTF texts as stored by the program and by other writers of the same subset.
#include "platform/RtfReader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ReadCase
{
    const char* name;
    const char* rtf;      // UTF-8
    const char* text;     // the document's plain text, paragraphs joined by \n
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.rtf ? c.rtf : "null") << " " << (c.text ? c.text : "null"); }

class RtfReaderTextTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RtfReaderTextTest, GivesTheTextOfTheDocument)
{
    QTextDocument doc;
    ASSERT_TRUE(RtfReader().Read(QString::fromUtf8(GetParam().rtf), doc));
    EXPECT_EQ(doc.toPlainText().toStdString(), std::string(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Subset, RtfReaderTextTest,
    ::testing::Values(
        ReadCase{"DefaultDocument",
                 "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}"
                 "{\\f2\\fswiss\\fprq2 System;}}\n \\par \\par }",
                 " \n\n"},
        ReadCase{"CodePageByte", "{\\rtf1\\ansi a\\'e8b\\'80}", "a\xC3\xA8" "b\xE2\x82\xAC"},
        ReadCase{"UnicodeEscapeSkipsItsStandIn", "{\\rtf1 \\u916?p \\u-3913?}", "\xCE\x94p \xEF\x82\xB7"},
        ReadCase{"UnicodeSkipCount", "{\\rtf1\\uc2 \\u916XYz}", "\xCE\x94z"},
        ReadCase{"UnknownStarredGroupIsSkipped", "{\\rtf1 {\\*\\generator Writer 1.0;}{\\*\\unknown hidden}shown}", "shown"},
        ReadCase{"InfoAndStyleSheetAreSkipped", "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}body}", "body"},
        ReadCase{"Paragraphs", "{\\rtf1 one\\par two\\par\nthree}", "one\ntwo\nthree"},
        ReadCase{"EscapedSymbols", "{\\rtf1 \\\\ \\{ \\}}", "\\ { }"},
        ReadCase{"TabAndLine", "{\\rtf1 a\\tab b\\line c}", "a\tb\nc"},
        ReadCase{"BulletTextIsNotDoubled", "{\\rtf1\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}item}", "item"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RtfReaderTest, CharacterFormatsFollowGroupsAndTables)
{
    QTextDocument doc;
    ASSERT_TRUE(RtfReader().Read(QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\froman Times New Roman;}}"
                                                "{\\colortbl ;\\red255\\green0\\blue0;}"
                                                "{\\b\\cf1\\f1\\fs28 red}\\i  normal}"),
                                 doc));
    const QTextBlock block = doc.begin();
    auto it = block.begin();
    const QTextCharFormat first = it.fragment().charFormat();
    EXPECT_EQ(it.fragment().text(), QStringLiteral("red"));
    EXPECT_EQ(first.fontWeight(), QFont::Bold);
    EXPECT_EQ(first.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(first.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(first.fontPointSize(), 14.0);
    ++it;
    const QTextCharFormat second = it.fragment().charFormat();
    EXPECT_EQ(it.fragment().text(), QStringLiteral(" normal"));
    EXPECT_EQ(second.fontWeight(), QFont::Normal);
    EXPECT_TRUE(second.fontItalic());
    EXPECT_EQ(second.foreground().style(), Qt::NoBrush);
    EXPECT_EQ(second.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
}

TEST(RtfReaderTest, AlignmentAppliesToItsParagraph)
{
    QTextDocument doc;
    ASSERT_TRUE(RtfReader().Read(QStringLiteral("{\\rtf1\\pard\\qc centred\\par\\pard\\qr right\\par\\pard left}"), doc));
    ASSERT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(RtfReaderTest, RefusesTextThatIsNotRtfAndReadsEmptyAsEmpty)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("old"));
    EXPECT_FALSE(RtfReader().Read(QStringLiteral("plain words"), doc));
    EXPECT_TRUE(doc.isEmpty());
    doc.setPlainText(QStringLiteral("old"));
    EXPECT_TRUE(RtfReader().Read(QString(), doc));
    EXPECT_TRUE(doc.isEmpty());
}

// The input ends inside a \'hh escape; the memory behind it holds the rest of a longer text.
// A reader that looked past its end would show the letter those bytes make.
TEST(RtfReaderTest, NeverReadsPastTheEndOfItsInput)
{
    const QString whole = QStringLiteral("{\\rtf1 abc\\'41XYZ \\u66?QRS}");
    for (int cut = 1; cut < whole.size(); ++cut) {
        const QString part = QString::fromRawData(whole.constData(), cut);
        QTextDocument doc;
        ASSERT_TRUE(RtfReader().Read(part, doc) || cut < 5) << cut;
        const QString text = doc.toPlainText();
        const int shown = static_cast<int>(text.size());
        EXPECT_LE(shown, 12) << cut;
        if (cut <= whole.indexOf(QStringLiteral("41")) + 1) {
            EXPECT_FALSE(text.contains(QLatin1Char('A'))) << cut << " " << text.toStdString();
        }
        if (cut <= whole.indexOf(QStringLiteral("XYZ"))) {
            EXPECT_FALSE(text.contains(QLatin1Char('X'))) << cut;
        }
    }
}

// Damaged texts (unbalanced groups, stray escapes, huge numbers) are read without failing.
TEST(RtfReaderTest, DamagedTextsAreReadWithoutFailing)
{
    const char* pieces[] = {R"({)", R"(})", R"(\\)", R"(\')", R"(\'e)", R"(\'zz)", R"(\u)", R"(\u-)",
                            R"(\u99999999999)", R"(\uc9 )", R"(\par)", R"(\pard)", R"(\b)", R"(\b0)", R"(\fs-40)",
                            R"(\cf99)", R"(\f9999999)", R"(\*)", R"(\pn)", R"({\fonttbl)", R"({\colortbl;\red300;)",
                            R"(\pnlvlblt)", "text", " ", ";", R"(\)"};
    quint32 seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        QString rtf = QStringLiteral("{\\rtf1");
        for (int i = 0; i < 30; ++i) {
            seed = seed * 1103515245u + 12345u;
            rtf += QString::fromLatin1(pieces[(seed >> 16) % std::size(pieces)]);
        }
        QTextDocument doc;
        EXPECT_TRUE(RtfReader().Read(rtf, doc)) << rtf.toStdString();
    }
}

TEST(RtfReaderTest, InsertsAtACursorWithoutReplacingTheRest)
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("before after"));
    QTextCursor cursor(&doc);
    cursor.setPosition(7);
    ASSERT_TRUE(RtfReader().Insert(QStringLiteral("{\\rtf1 {\\b new} }"), cursor));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("before new after"));
}

}
