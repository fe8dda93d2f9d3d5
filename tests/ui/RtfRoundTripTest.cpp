// Descriptions written as RTF and read back keep their text, character formats and paragraphs;
// writing what was read gives the same RTF again.
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// One line per fragment and per paragraph, with every format the subset carries.
QString Describe(const QTextDocument& doc)
{
    QString out;
    const QString family = doc.defaultFont().family();
    const double points = doc.defaultFont().pointSizeF();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        out += QStringLiteral("[para align=%1 bullet=%2]\n")
                   .arg(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask))
                   .arg(b.textList() ? 1 : 0);
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QStringList families = f.fontFamilies().toStringList();
            out += QStringLiteral("  '%1' b=%2 i=%3 u=%4 pt=%5 face=%6 colour=%7\n")
                       .arg(it.fragment().text())
                       .arg(f.fontWeight() >= QFont::DemiBold)
                       .arg(f.fontItalic())
                       .arg(f.fontUnderline())
                       .arg(f.fontPointSize() > 0 ? f.fontPointSize() : points)
                       .arg(families.isEmpty() ? family : families.first())
                       .arg(f.foreground().style() == Qt::NoBrush ? QStringLiteral("auto") : f.foreground().color().name());
        }
    }
    return out;
}

QTextCharFormat Format(bool bold, bool italic, bool underline, double points = 0, const QColor& colour = QColor(),
                       const QString& face = QString())
{
    QTextCharFormat f;
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setFontUnderline(underline);
    if (points > 0)
        f.setFontPointSize(points);
    if (colour.isValid())
        f.setForeground(colour);
    if (!face.isEmpty())
        f.setFontFamilies({face});
    return f;
}

void Block(QTextCursor& c, Qt::Alignment align)
{
    QTextBlockFormat f;
    f.setAlignment(align);
    c.insertBlock(f);
}

struct RoundTripCase
{
    const char* name;
    std::function<void(QTextCursor&)> build;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << (c.name ? c.name : "null"); }

class RtfRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RtfRoundTripTest, ReadingWhatWasWrittenGivesTheSameDocument)
{
    QTextDocument original;
    QTextCursor cursor(&original);
    GetParam().build(cursor);

    const QString rtf = RtfWriter().Write(original);
    QTextDocument read;
    ASSERT_TRUE(RtfReader().Read(rtf, read)) << rtf.toStdString();
    EXPECT_EQ(Describe(read).toStdString(), Describe(original).toStdString()) << rtf.toStdString();
    EXPECT_EQ(RtfWriter().Write(read).toStdString(), rtf.toStdString());
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi")));
    for (QChar c : rtf)
        EXPECT_LT(c.unicode(), 0x80) << "RTF text stays 7-bit: " << rtf.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    ProgramTexts, RtfRoundTripTest,
    ::testing::Values(
        RoundTripCase{"PlainText", [](QTextCursor& c) { c.insertText("Sezione ventilante con motore IE3"); }},
        RoundTripCase{"BoldItalicUnderline",
                      [](QTextCursor& c) {
                          c.insertText("Casing ", Format(false, false, false));
                          c.insertText("bold", Format(true, false, false));
                          c.insertText(" italic", Format(false, true, false));
                          c.insertText(" underlined", Format(false, false, true));
                          c.insertText(" all", Format(true, true, true));
                      }},
        RoundTripCase{"FontSizes",
                      [](QTextCursor& c) {
                          c.insertText("small ", Format(false, false, false, 8));
                          c.insertText("large ", Format(false, false, false, 14));
                          c.insertText("half", Format(false, false, false, 10.5));
                      }},
        RoundTripCase{"Colours",
                      [](QTextCursor& c) {
                          c.insertText("red ", Format(false, false, false, 0, QColor(255, 0, 0)));
                          c.insertText("automatic ", Format(false, false, false));
                          c.insertText("dark blue ", Format(false, false, false, 0, QColor(0, 0, 128)));
                          c.insertText("red again", Format(true, false, false, 0, QColor(255, 0, 0)));
                      }},
        RoundTripCase{"FontFaces",
                      [](QTextCursor& c) {
                          c.insertText("Times ", Format(false, false, false, 0, QColor(), "Times New Roman"));
                          c.insertText("Arial", Format(false, false, false, 0, QColor(), "Arial"));
                      }},
        RoundTripCase{"ParagraphsAndAlignment",
                      [](QTextCursor& c) {
                          c.insertText("left");
                          Block(c, Qt::AlignHCenter);
                          c.insertText("centred");
                          Block(c, Qt::AlignRight);
                          c.insertText("right");
                          Block(c, Qt::AlignLeft);
                          Block(c, Qt::AlignJustify);
                          c.insertText("justified after an empty paragraph");
                      }},
        RoundTripCase{"SpecialCharacters",
                      [](QTextCursor& c) {
                          c.insertText(QStringLiteral("a\\b {c} d\te") + QChar(QChar::LineSeparator)
                                       + QStringLiteral("f") + QChar(0x00A0) + QStringLiteral("g"));
                      }},
        RoundTripCase{"WesternCharacters",
                      [](QTextCursor& c) {
                          c.insertText(QStringLiteral("Portata d'aria: 3.000 m³/h – ±5 % – 120 € – àèéìòù «ÄÖÜß»"));
                      }},
        RoundTripCase{"UnicodeBeyondTheCodePage",
                      [](QTextCursor& c) {
                          c.insertText(QStringLiteral("Δp 250 Pa ≤ 2 mm → ΔT, 日本, ") + QString::fromUtf8("\xF0\x9F\x98\x80"));
                      }},
        RoundTripCase{"Bullets",
                      [](QTextCursor& c) {
                          c.insertText("Options:");
                          Block(c, Qt::AlignLeft);
                          c.createList(QTextListFormat::ListDisc);
                          c.insertText("first");
                          c.insertBlock();
                          c.insertText("second");
                          QTextBlockFormat plain;
                          c.insertBlock(plain);
                          if (QTextList* list = c.currentList())
                              list->remove(c.block());
                          c.insertText("after the list");
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

}
