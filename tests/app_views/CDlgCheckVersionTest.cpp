// The version dialog on the offscreen platform, driven by clicks as a user would.
#include "app/VersionTestSupport.h"
#include "app/views/CDlgCheckVersion.h"
#include "support/RecordingSink.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace VersionTestSupport;

namespace {

class CDlgCheckVersionTest : public ::testing::Test
{
protected:
    // `offers` is the version given to the offers database and `reference` the one it is measured
    // against. The texts are read from the archive's own language file, so the build must come
    // first. A failed assertion here leaves this helper but not the calling test.
    void Build(const char* offers, const char* reference)
    {
        QString error;
        ASSERT_TRUE(archive.Build(QString::fromLatin1(offers), QString::fromLatin1(reference), error))
            << error.toStdString();
        texts = LanguageTableTexts(archive.File("language"), QStringLiteral("English"));
    }

    // A missing widget is reported by its name and null is returned, so callers assert on the
    // pointers before using them.
    template <class T> static T* Child(QWidget& dialog, const char* name)
    {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // Rows are found by the text in column 0, so the tests do not depend on the order of the grid.
    // The result is -1 when the item is not listed.
    static int RowOf(QTableWidget* grid, const QString& item)
    {
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->item(r, 0)->text() == item)
                return r;
        }
        return -1;
    }

    VersionArchive archive;
    // The tests do not pass it to the dialog. It collects the messages and questions raised during
    // a test and gives back the replies placed in `answers`.
    RecordingSink sink;
    QHash<int, QString> texts;
};

TEST_F(CDlgCheckVersionTest, UpdatingTheOffersDatabaseLetsTheUserContinue)
{
    Build("2.0.0.0", "2.0.1.0");
    VersionCheck check(archive.Setup());
    CDlgCheckVersion dialog(check, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Checking Database and DLL Version..."));
    auto* grid = Child<QTableWidget>(dialog, "versionGrid");
    auto* label = Child<QLabel>(dialog, "statusLabel");
    auto* update = Child<QPushButton>(dialog, "updateButton");
    auto* cont = Child<QPushButton>(dialog, "continueButton");
    auto* close = Child<QPushButton>(dialog, "closeButton");
    ASSERT_TRUE(grid && label && update && cont && close);

    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), texts.value(4001100));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), texts.value(4001150));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), texts.value(4001200));
    const int offers = RowOf(grid, QStringLiteral("Database OFFERTE.MDB"));
    ASSERT_GE(offers, 0);
    EXPECT_EQ(grid->item(offers, 1)->text(), QStringLiteral("2.0.1"));
    EXPECT_EQ(grid->item(offers, 2)->text(), QStringLiteral("2.0.0"));
    // Column 3 carries its verdict as a boolean in the user role, false while the two versions
    // differ.
    EXPECT_FALSE(grid->item(offers, 3)->data(Qt::UserRole).toBool());
    EXPECT_TRUE(update->isVisible());
    EXPECT_FALSE(cont->isEnabled());
    EXPECT_EQ(cont->text(), QStringLiteral("Continue..."));
    EXPECT_FALSE(close->isVisible());
    EXPECT_EQ(label->text(), texts.value(4001300));

    // The reply must be in place before the click, because the question is asked and answered
    // while mouseClick is still running.
    sink.answers = {true};
    QTest::mouseClick(update, Qt::LeftButton);
    ASSERT_EQ(sink.questions.size(), 1);
    // The row is looked up again rather than reusing `offers`, so the check holds even if the
    // update refills the grid in another order.
    EXPECT_TRUE(grid->item(RowOf(grid, QStringLiteral("Database OFFERTE.MDB")), 3)->data(Qt::UserRole).toBool());
    EXPECT_FALSE(update->isEnabled());
    EXPECT_TRUE(cont->isEnabled());
    EXPECT_TRUE(label->text().isEmpty());

    QTest::mouseClick(cont, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // A result of 0 lets the program go on, while the tests that end without an update expect -1.
    EXPECT_EQ(check.Result(), 0);
}

TEST_F(CDlgCheckVersionTest, AnOffersDatabaseThatCannotBeUpdatedLeavesOnlyCancel)
{
    Build("2.0.0.0", "2.0.0.0");
    VersionCheck check(archive.Setup());
    CDlgCheckVersion dialog(check, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* update = Child<QPushButton>(dialog, "updateButton");
    auto* cont = Child<QPushButton>(dialog, "continueButton");
    ASSERT_TRUE(update && cont);

    QTest::mouseClick(update, Qt::LeftButton);
    EXPECT_TRUE(sink.Said(texts.value(4001500)));
    EXPECT_TRUE(sink.questions.empty()) << "nothing to confirm when nothing can be done";
    // The failed attempt changes the status text and turns the continue button into Cancel. It is
    // the same widget, enabled again, but pressing it now gives -1 instead of 0.
    EXPECT_EQ(Child<QLabel>(dialog, "statusLabel")->text(), texts.value(400160));
    EXPECT_FALSE(update->isEnabled());
    EXPECT_TRUE(cont->isEnabled());
    EXPECT_EQ(cont->text(), QStringLiteral("Cancel"));

    QTest::mouseClick(cont, Qt::LeftButton);
    EXPECT_EQ(check.Result(), -1);
}

TEST_F(CDlgCheckVersionTest, ViewOnlyClosesWithClose)
{
    Build("2.0.1.0", "2.0.1.0");
    VersionCheck check(archive.Setup());
    // The second argument selects view only, which hides Update and Continue and leaves Close as
    // the one button to press.
    CDlgCheckVersion dialog(check, true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* close = Child<QPushButton>(dialog, "closeButton");
    ASSERT_TRUE(close);
    EXPECT_FALSE(Child<QPushButton>(dialog, "updateButton")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(dialog, "continueButton")->isVisible());
    EXPECT_TRUE(close->isVisible());
    EXPECT_EQ(Child<QTableWidget>(dialog, "versionGrid")->rowCount(), 4 + 7);   // databases and engines

    QTest::mouseClick(close, Qt::LeftButton);
    // Closing a view ends the dialog as rejected even though all versions match, so callers cannot
    // read a version problem from the dialog result.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(check.Status(), 999);
}

TEST_F(CDlgCheckVersionTest, EscapeDoesNotSlipPastAnOffersDatabaseBehind)
{
    Build("2.0.0.0", "2.0.1.0");
    VersionCheck check(archive.Setup());
    CDlgCheckVersion dialog(check, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // QDialog turns Escape into a rejection and hides itself without any button being pressed. The
    // check must still end at -1, or Escape would let start-up continue with an old offers
    // database.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(check.Result(), -1);
}

} // namespace
