// The wait dialog and the status-bar progress bar around a long command, on the offscreen
// platform, with Cancel pressed as a user would, also over a modal dialog.
#include "platform/WorkFeedback.h"
#include "ui/views/CProgressBar.h"
#include "ui/views/CWaitDialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class CWaitDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame.statusBar()->showMessage(QStringLiteral("Caricamento"));
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    template <class T> static T* Child(QWidget& w, const char* name)
    {
        T* child = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QMainWindow frame;
    WorkFeedback feedback;
};

TEST_F(CWaitDialogTest, DisablesTheMainWindowWhileItIsOpen)
{
    {
        CWaitDialog dialog(feedback, QString(), QString());
        EXPECT_FALSE(frame.isEnabled());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Working"));
        EXPECT_EQ(Child<QLabel>(dialog, "firstLine")->text(), QStringLiteral("Click Cancel to cancel the operation"));
    }
    EXPECT_TRUE(frame.isEnabled());
}

TEST_F(CWaitDialogTest, AnEmptyMessageLeavesTheFirstLineEmpty)
{
    CWaitDialog dialog(feedback, QStringLiteral("Opening the unit"), QStringLiteral(""));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Opening the unit"));
    EXPECT_TRUE(Child<QLabel>(dialog, "firstLine")->text().isEmpty());
}

TEST_F(CWaitDialogTest, ShowsTheLinesAndBarsOfTheWork)
{
    CWaitDialog dialog(feedback, QStringLiteral("Printing"), QStringLiteral(""));
    auto* upper = Child<QProgressBar>(dialog, "upperBar");
    auto* lower = Child<QProgressBar>(dialog, "lowerBar");
    feedback.SetMessageText(QStringLiteral("Unit 2 of 3"), QStringLiteral("Fan section"));
    dialog.SetPercentComplete(40, 70);
    EXPECT_EQ(upper->value(), 40);
    EXPECT_EQ(lower->value(), 70);
    dialog.SetPercentComplete(-1, -5);
    EXPECT_EQ(upper->value(), 40);
    EXPECT_EQ(lower->value(), 0);
    dialog.SetPercentComplete(-1, 150);
    EXPECT_EQ(lower->value(), 100);
    EXPECT_EQ(Child<QLabel>(dialog, "secondLine")->text(), QStringLiteral("Fan section"));
}

// The command loops over its steps, pumping events; the user presses Cancel meanwhile.
TEST_F(CWaitDialogTest, CancelReachesTheWorkAtItsNextTest)
{
    CWaitDialog dialog(feedback, QStringLiteral("Reloading"), QString());
    auto* cancel = Child<QPushButton>(dialog, "cancelButton");
    QTimer::singleShot(20, cancel, [cancel] { QTest::mouseClick(cancel, Qt::LeftButton); });
    int steps = 0;
    while (feedback.KeepGoing() && steps < 100000) {
        ASSERT_TRUE(CWaitDialog::Pump());
        ++steps;
        QTest::qWait(1);
    }
    EXPECT_FALSE(feedback.KeepGoing());
    EXPECT_LT(steps, 100000);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(frame.isEnabled());
    dialog.SetMessageText(QStringLiteral("ignored"));
    EXPECT_NE(feedback.FirstLine(), QStringLiteral("ignored"));
}

// A command started from a modal dialog: the wait dialog over it takes the input (it is the
// active modal window), so its Cancel can be clicked; the dialog it covers is enabled again after.
TEST_F(CWaitDialogTest, OverAModalDialogItTakesTheInputItself)
{
    QDialog owner(&frame);
    bool waitTookInput = false;
    QTimer::singleShot(0, &owner, [&] {
        {
            CWaitDialog dialog(feedback, QStringLiteral("Printing"), QString(), &owner);
            waitTookInput = QApplication::activeModalWidget() == &dialog;
            QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        }
        EXPECT_TRUE(owner.isEnabled());
        owner.accept();
    });
    owner.exec();
    EXPECT_TRUE(waitTookInput);
    EXPECT_FALSE(feedback.KeepGoing());
}

TEST_F(CWaitDialogTest, DestroyingAfterCancelDoesNotEnableTheWindowAgain)
{
    {
        CWaitDialog dialog(feedback);
        QTest::mouseClick(Child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        EXPECT_TRUE(frame.isEnabled());
        frame.setEnabled(false);   // someone else disabled it meanwhile
    }
    EXPECT_FALSE(frame.isEnabled());
    frame.setEnabled(true);
}

TEST_F(CWaitDialogTest, EscapeCancelsLikeTheButton)
{
    CWaitDialog dialog(feedback);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(feedback.KeepGoing());
    EXPECT_TRUE(frame.isEnabled());
}

TEST_F(CWaitDialogTest, ProgressBarStepsInTheStatusBarAndRestoresTheIdleText)
{
    {
        CProgressBar bar{QString()};
        ASSERT_TRUE(bar.IsCreated());
        EXPECT_TRUE(bar.isVisible());
        EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty());
        ASSERT_TRUE(bar.SetRange(0, 4));
        bar.SetStep(1);
        bar.StepIt();
        bar.StepIt();
        EXPECT_EQ(bar.value(), 2);
        EXPECT_EQ(bar.maximum(), 4);
        for (int i = 0; i < 5; ++i)
            bar.StepIt();
        EXPECT_EQ(bar.value(), 4);
        bar.SetText(QStringLiteral("Saving Fan section"));
        QTest::qWait(1);
        EXPECT_GT(bar.geometry().left(), 0);
        bar.SetText(QString());
        QTest::qWait(1);
        EXPECT_EQ(bar.geometry().left(), 0);   // no message: the bar starts at the pane's edge
    }
    EXPECT_EQ(frame.statusBar()->currentMessage(), CProgressBar::IdleText());
}

TEST_F(CWaitDialogTest, ProgressBarFollowsTheFeedbackOfHeadlessWork)
{
    CProgressBar::SetIdleText(QStringLiteral("Pronto"));
    {
        CProgressBar bar{QString()};
        bar.Follow(feedback);
        feedback.SetStepCount(4);
        feedback.StepIt(QStringLiteral("Saving Filter section"));
        EXPECT_EQ(bar.value(), 25);
        const auto* message = frame.statusBar()->findChild<QLabel*>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), QStringLiteral("Saving Filter section"));
    }
    EXPECT_EQ(frame.statusBar()->currentMessage(), QStringLiteral("Pronto"));
    CProgressBar::SetIdleText(QStringLiteral("Ready"));
}

TEST(CProgressBarTest, WithoutAStatusBarNothingIsCreatedAndCallsDoNothing)
{
    CProgressBar bar(QStringLiteral("Saving"));
    EXPECT_FALSE(bar.IsCreated());
    EXPECT_FALSE(bar.SetRange(0, 10));
    EXPECT_FALSE(bar.Resize());
    bar.StepIt();
    bar.Clear();
    EXPECT_FALSE(bar.isVisible());
}

}
