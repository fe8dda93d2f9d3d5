// The description editor: RTF in, formatting by its buttons and fields, RTF out on OK only.
#include "offer/views/CDlgEditDesc.h"
#include "data/CLanguage.h"
#include "support/TestArchive.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kText = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard\\f0\\fs24 "
                                     "Quadro elettrico IP55\\par}");

class CDlgEditDescTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
        ASSERT_TRUE(texts.Open("English", archive.Databases().m_dbLanguage));
    }

    std::unique_ptr<CDlgEditDesc> Open(const QString& rtf, bool editable)
    {
        auto dlg = std::make_unique<CDlgEditDesc>(texts, rtf, editable);
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return dlg;
    }

    template <class W> static W* Field(QWidget& w, const char* name)
    {
        W* child = w.findChild<W*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    TestArchive archive;
    CLanguage texts;
};

TEST_F(CDlgEditDescTest, BoldOnASelectionComesBackInTheRtf)
{
    auto dlg = Open(kText, true);
    QTextEdit* edit = Field<QTextEdit>(*dlg, "editor");
    EXPECT_EQ(edit->toPlainText().trimmed(), "Quadro elettrico IP55");
    QTextCursor c = edit->textCursor();
    c.setPosition(0);
    c.setPosition(6, QTextCursor::KeepAnchor);            // "Quadro"
    edit->setTextCursor(c);
    QTest::mouseClick(Field<QToolButton>(*dlg, "bold"), Qt::LeftButton);
    QTest::mouseClick(Field<QPushButton>(*dlg, "ok"), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(dlg->RTF().startsWith("{\\rtf1"));
    EXPECT_TRUE(dlg->RTF().contains("\\b")) << dlg->RTF().toStdString();
    EXPECT_TRUE(dlg->RTF().contains("IP55"));
}

TEST_F(CDlgEditDescTest, EnterInTheSizeFieldSetsTheSizeAndDoesNotClose)
{
    auto dlg = Open(kText, true);
    QTextEdit* edit = Field<QTextEdit>(*dlg, "editor");
    edit->selectAll();
    QLineEdit* size = Field<QLineEdit>(*dlg, "fontSize");
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, "20");
    QTest::keyClick(size, Qt::Key_Return);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(edit->hasFocus());
    QTest::mouseClick(Field<QPushButton>(*dlg, "ok"), Qt::LeftButton);
    EXPECT_TRUE(dlg->RTF().contains("\\fs40")) << dlg->RTF().toStdString();   // 20 pt = 40 half-points
}

TEST_F(CDlgEditDescTest, ReadOnlyOffersNoFormattingAndCancelKeepsTheText)
{
    auto dlg = Open(kText, false);
    EXPECT_TRUE(Field<QTextEdit>(*dlg, "editor")->isReadOnly());
    EXPECT_FALSE(Field<QToolButton>(*dlg, "bold")->isEnabled());
    EXPECT_FALSE(Field<QLineEdit>(*dlg, "fontSize")->isEnabled());
    QTest::mouseClick(Field<QPushButton>(*dlg, "cancel"), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(dlg->RTF(), kText);
}

TEST_F(CDlgEditDescTest, PlainTextIsShownAsItStands)
{
    auto dlg = Open("Trasporto {franco} cantiere", true);
    EXPECT_EQ(Field<QTextEdit>(*dlg, "editor")->toPlainText(), "Trasporto {franco} cantiere");
}

} // namespace
