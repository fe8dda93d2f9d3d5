// Text, numeric, masked and date fields typed into as a user would.
#include "ui/views/CDateEdit.h"
#include "ui/views/CEditH.h"
#include "ui/views/CEditHNum.h"
#include "ui/views/CMaskEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <ostream>

namespace {

TEST(CEditHTest, TypedTextStopsAtTheColumnWidth)
{
    CEditH edit;
    edit.show();
    QTest::keyClicks(&edit, QString(300, QLatin1Char('x')));
    EXPECT_EQ(edit.text().size(), 255);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text().size(), 254);
}

TEST(CEditHTest, TabbingInSelectsTheWholeText)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* first = new CEditH;
    auto* second = new CEditH;
    layout->addWidget(first);
    layout->addWidget(second);
    second->setText(QStringLiteral("Cliente demo"));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QTest::qWait(5);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), QStringLiteral("Cliente demo"));
}

TEST(CEditHTest, OwnerColoursSurviveAPaletteChange)
{
    CEditH edit;
    edit.SetBackColor(QColor(255, 255, 0));
    edit.SetTextColor(QColor(0, 0, 128));
    EXPECT_TRUE(edit.HasCustomBack());
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(0, 0, 128));
}

struct NumCase
{
    const char* name;
    bool allowPoint;
    const char* typed;
    const char* shown;
};

void PrintTo(const NumCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.allowPoint << " " << (c.typed ? c.typed : "null") << " " << (c.shown ? c.shown : "null"); }

class CEditHNumTest : public ::testing::TestWithParam<NumCase> {};

TEST_P(CEditHNumTest, FiltersTypedCharacters)
{
    CEditHNum edit;
    edit.SetAllowPoint(GetParam().allowPoint);
    edit.show();
    QTest::keyClicks(&edit, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(edit.text().toStdString(), std::string(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Typing, CEditHNumTest,
    ::testing::Values(NumCase{"WholeNumbersRefusePointAndComma", false, "12,5.0", "1250"},
                      NumCase{"CommaBecomesPoint", true, "12,5", "12.5"},
                      NumCase{"MinusAnywhereAnyNumberOfTimes", false, "1-2--", "1-2--"},
                      NumCase{"LettersAndBlanksRefused", true, "a 3b.c", "3."},
                      NumCase{"SeveralPointsAreNotChecked", true, "1..2", "1..2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CEditHNumTest, PointTypedLastsUntilTheFieldLosesTheFocus)
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* edit = new CEditHNum;
    auto* other = new CEditH;
    layout->addWidget(edit);
    layout->addWidget(other);
    edit->SetAllowPoint(true);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("3."));
    EXPECT_TRUE(edit->PointTyped());
    other->setFocus();
    EXPECT_FALSE(edit->PointTyped());
    QTest::keyClick(edit, Qt::Key_Left);   // moving keys still work
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("."));
}

class CDateEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        field.show();
        field.SetDate(QDate(2024, 1, 1));
        field.setCursorPosition(0);
    }
    CDateEdit field;
};

TEST_F(CDateEditTest, TypingTheDigitsOfADateTypesTheSeparatorsToo)
{
    QTest::keyClicks(&field, QStringLiteral("15032023"));
    EXPECT_EQ(field.text(), QStringLiteral("15/03/2023"));
    EXPECT_EQ(field.GetDate(), QDate(2023, 3, 15));
}

TEST_F(CDateEditTest, Day32AndMonth13CannotBeTyped)
{
    QSignalSpy refused(&field, &CMaskEdit::CharRefused);
    QTest::keyClicks(&field, QStringLiteral("32"));
    EXPECT_EQ(field.text(), QStringLiteral("31/01/2024"));
    EXPECT_EQ(field.cursorPosition(), 1);
    QTest::keyClicks(&field, QStringLiteral("0"));    // day 30; the "/" is typed, the caret is on the month
    QTest::keyClicks(&field, QStringLiteral("13"));
    EXPECT_EQ(field.text(), QStringLiteral("30/11/2024"));
    ASSERT_EQ(refused.count(), 2);
    EXPECT_FALSE(refused.at(0).at(1).toBool());   // range refusals are silent
}

TEST_F(CDateEditTest, AWrongCharacterIsRefusedWithABeep)
{
    QSignalSpy refused(&field, &CMaskEdit::CharRefused);
    QTest::keyClicks(&field, QStringLiteral("x"));
    EXPECT_EQ(field.text(), QStringLiteral("01/01/2024"));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_TRUE(refused.at(0).at(1).toBool());
}

TEST_F(CDateEditTest, BackspacePutsBackTheCharacterOfTheSetDate)
{
    QTest::keyClicks(&field, QStringLiteral("2"));
    EXPECT_EQ(field.text(), QStringLiteral("21/01/2024"));
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(field.cursorPosition(), 0);
}

TEST_F(CDateEditTest, DeleteAndPasteDoNothing)
{
    QTest::keyClick(&field, Qt::Key_Delete);
    QTest::keyClick(&field, Qt::Key_Insert);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QStringLiteral("01/01/2024"));
}

TEST_F(CDateEditTest, TypingOverASelectionReplacesOnlyItsFirstCharacter)
{
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("2"));
    EXPECT_EQ(field.text(), QStringLiteral("21/01/2024"));
}

TEST_F(CDateEditTest, ADigitInFrontOfASeparatorGoesBehindIt)
{
    field.setCursorPosition(2);
    QTest::keyClicks(&field, QStringLiteral("1"));
    EXPECT_EQ(field.text(), QStringLiteral("01/11/2024"));
}

TEST(CDateEditEmptyTest, AFieldNeverSetTakesADateTypedIntoIt)
{
    CDateEdit field;
    field.show();
    field.SetDate(QDate());
    EXPECT_TRUE(field.text().isEmpty());
    QSignalSpy refused(&field, &CMaskEdit::CharRefused);
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(refused.count(), 1);
    QTest::keyClicks(&field, QStringLiteral("05062025"));
    EXPECT_EQ(field.text(), QStringLiteral("05/06/2025"));
    EXPECT_EQ(field.GetDate(), QDate(2025, 6, 5));
}

TEST(CMaskEditTimeTest, HoursUpTo47Pass)
{
    CMaskEdit field;
    field.SetMask(MaskRules(QStringLiteral("00:00"), QStringLiteral("__:__"), false));
    field.SetMaskedText(QStringLiteral("00:00"));
    field.show();
    field.setCursorPosition(0);
    QTest::keyClicks(&field, QStringLiteral("47"));
    EXPECT_EQ(field.text(), QStringLiteral("47:00"));
    field.setCursorPosition(0);
    QTest::keyClicks(&field, QStringLiteral("48"));
    EXPECT_EQ(field.text(), QStringLiteral("47:00"));
}

}
