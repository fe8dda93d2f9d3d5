// The description field: RTF in, typing and format commands, RTF out; and the drawing preview.
#include "platform/RtfReader.h"
#include "ui/views/CAutoRichEditCtrl.h"
#include "ui/views/CDisegnoCtl.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

// Feeds RTF, typed keys and format commands to the description field and checks what comes out of
// it. The fixture gives each test a new control, shown and focused so that key events reach it.
// What GetRTF returns is mostly read by RtfReader into a separate document, so the checks look at
// text and formats and not at how the RTF is spelled. The preview test at the end stands apart: it
// uses no fixture and draws SVG files written to a temporary folder.
class CAutoRichEditCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus();
    }

    // The document that the control's RTF reads back into.
    static QString ReadBack(const QString& rtf, QTextDocument& doc)
    {
        // An EXPECT, because an ASSERT needs a function that returns void.
        EXPECT_TRUE(RtfReader().Read(rtf, doc));
        return doc.toPlainText();
    }

    CAutoRichEditCtrl edit;
};

TEST_F(CAutoRichEditCtrlTest, TypedTextWithFormatCommandsComesBackAsRtf)
{
    ASSERT_TRUE(edit.SetRTF(CAutoRichEditCtrl::DefaultRTF()));
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("Unit "));
    edit.ToggleBold();
    QTest::keyClicks(&edit, QStringLiteral("AHU 10"));
    edit.ToggleBold();
    edit.SetColour(QColor(255, 0, 0));
    edit.SetFontSize(14);
    QTest::keyClicks(&edit, QStringLiteral(" "));
    // QTest::keyClicks sends Latin-1 characters, which the euro sign is not, so its key event is
    // built by hand and carries the sign as text.
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("€"));
    QApplication::sendEvent(&edit, &euro);

    QTextDocument doc;
    EXPECT_EQ(ReadBack(edit.GetRTF(), doc), QStringLiteral("Unit AHU 10 €"));
    // Each fragment is a run of one character format. The space before the euro sign was typed
    // after the colour and size were set, so it belongs to the third run.
    auto it = doc.begin().begin();
    EXPECT_EQ(it.fragment().text(), QStringLiteral("Unit "));
    EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Normal);
    ++it;
    EXPECT_EQ(it.fragment().text(), QStringLiteral("AHU 10"));
    EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
    ++it;
    EXPECT_EQ(it.fragment().text(), QStringLiteral(" €"));
    EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(it.fragment().charFormat().fontPointSize(), 14.0);
}

TEST_F(CAutoRichEditCtrlTest, ToggleOnAPartlyBoldSelectionFollowsTheReportedFormat)
{
    ASSERT_TRUE(edit.SetRTF(QStringLiteral("{\\rtf1 {\\b bold} plain}")));
    edit.selectAll();
    edit.ToggleBold();
    QTextDocument doc;
    ReadBack(edit.GetRTF(), doc);
    int boldFragments = 0;
    int fragments = 0;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it, ++fragments)
        boldFragments += it.fragment().charFormat().fontWeight() == QFont::Bold ? 1 : 0;
    // The toggle may make the whole selection bold or the whole selection plain; a mix of both
    // means that it worked run by run.
    EXPECT_TRUE(boldFragments == 0 || boldFragments == fragments);
}

TEST_F(CAutoRichEditCtrlTest, ALongTextLoadsCompletelyAndReadsBackTheSame)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi ");
    for (int i = 0; i < 400; ++i)
        rtf += QStringLiteral("{\\b Row %1} section text \\'e8\\par ").arg(i);
    rtf += QStringLiteral("end}");
    // The 400 rows come to about 13900 characters.
    ASSERT_GT(rtf.size(), 8000);
    ASSERT_TRUE(edit.SetRTF(rtf));
    // Each of the 400 \par ends a paragraph, and "end" stands in one more.
    EXPECT_EQ(edit.document()->blockCount(), 401);
    const QString first = edit.GetRTF();
    ASSERT_TRUE(edit.SetRTF(first));
    // Compared with the control's own first output, since the source RTF may be spelled
    // differently.
    EXPECT_EQ(edit.GetRTF(), first);
}

TEST_F(CAutoRichEditCtrlTest, EmptyRtfEmptiesAndInsertingKeepsTheRest)
{
    ASSERT_TRUE(edit.SetRTF(QStringLiteral("{\\rtf1 first second}")));
    QTextCursor cursor = edit.textCursor();
    // Positions 6 to 12 select "second". The inserted "new " goes in front of it and does not
    // replace it, or the text would end after "new ".
    cursor.setPosition(6);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    ASSERT_TRUE(edit.SetRTF(QStringLiteral("{\\rtf1 new }"), true));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("first new second"));
    // An empty string is a valid, empty description, while text that is not RTF is refused.
    ASSERT_TRUE(edit.SetRTF(QString()));
    EXPECT_TRUE(edit.toPlainText().isEmpty());
    EXPECT_FALSE(edit.SetRTF(QStringLiteral("not rtf")));
}

TEST_F(CAutoRichEditCtrlTest, BulletsAlignmentAndFaceNames)
{
    ASSERT_TRUE(edit.SetRTF(QStringLiteral("{\\rtf1 item}")));
    edit.ToggleBullet();
    EXPECT_NE(edit.textCursor().currentList(), nullptr);
    edit.SetParagraphCenter();
    // The name has 40 characters; the current format keeps 31 of them.
    edit.SetFontName(QString(40, QLatin1Char('G')));
    QTextDocument doc;
    RtfReader().Read(edit.GetRTF(), doc);
    EXPECT_NE(doc.begin().textList(), nullptr);
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    edit.ToggleBullet();
    EXPECT_EQ(edit.textCursor().currentList(), nullptr);
    EXPECT_EQ(edit.currentCharFormat().fontFamilies().toStringList().value(0).size(), 31);
    QStringList fonts;
    CAutoRichEditCtrl::GetSystemFonts(fonts);
    EXPECT_FALSE(fonts.isEmpty());
}

TEST(CDisegnoCtlTest, ShowsTheRewrittenDrawingAndKeepsTheZoomInRange)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Disegno.svg"));
    // Truncates and rewrites the same path, so the second ShowDrawing passes only if the file is
    // read again.
    const auto write = [&path](int width) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='100'/>").arg(width).toUtf8());
    };
    CDisegnoCtl preview;
    preview.resize(220, 120);
    write(400);
    ASSERT_TRUE(preview.ShowDrawing(path));
    // The 400 x 100 picture is halved to fit the width; the 100 x 100 one below keeps its size.
    // Both are centred on (105, 55).
    EXPECT_EQ(preview.PictureRect(), QRect(5, 30, 200, 50));
    write(100);
    ASSERT_TRUE(preview.ShowDrawing(path));
    EXPECT_EQ(preview.PictureRect(), QRect(55, 5, 100, 100));
    // Zero is out of range and gives 100; 50 then halves the 100 x 100 picture.
    preview.SetZoom(0);
    EXPECT_EQ(preview.Zoom(), 100);
    preview.SetZoom(50);
    EXPECT_EQ(preview.PictureRect().size(), QSize(50, 50));
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
}

}
