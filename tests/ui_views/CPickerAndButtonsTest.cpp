// The colour picker, labels, buttons, link and splash driven as a user would.
#include "ui/views/CClrButton.h"
#include "ui/views/CColourPicker.h"
#include "ui/views/CColourPopup.h"
#include "ui/views/CLabel.h"
#include "ui/views/CSplashWnd.h"
#include "ui/views/CStaticLink.h"
#include "ui/views/CTrackLookButton.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CColourPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        picker.setText(QStringLiteral("Colour"));
        picker.SetColour(QColor(1, 2, 3));   // not in the table
        picker.resize(80, 24);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    }

    CColourPopup* Open()
    {
        QTest::mouseClick(&picker, Qt::LeftButton);
        CColourPopup* popup = picker.Popup();
        EXPECT_NE(popup, nullptr);
        return popup;
    }

    CColourPicker picker;
};

TEST_F(CColourPickerTest, ArrowKeysAndEnterChooseAColour)
{
    QSignalSpy dropped(&picker, &CColourPicker::DropDown);
    QSignalSpy changed(&picker, &CColourPicker::SelChange);
    QSignalSpy chosen(&picker, &CColourPicker::SelOk);
    QSignalSpy closed(&picker, &CColourPicker::CloseUp);
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(picker.IsPopupOpen());
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_FALSE(popup->Chosen().IsColour());
    QTest::keyClick(popup, Qt::Key_Right);   // nothing highlighted: the first cell
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.last().at(0).value<QColor>(), QColor(255, 0, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().at(0).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(picker.GetColour(), QColor(255, 0, 0));
    EXPECT_FALSE(picker.IsPopupOpen());
}

TEST_F(CColourPickerTest, EscapeCancelsWithTheColourItOpenedWith)
{
    QSignalSpy cancelled(&picker, &CColourPicker::SelCancel);
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Right);
    QTest::keyClick(popup, Qt::Key_Escape);
    ASSERT_EQ(cancelled.count(), 1);
    EXPECT_EQ(cancelled.first().at(0).value<QColor>(), QColor(1, 2, 3));
    EXPECT_EQ(picker.GetColour(), QColor(1, 2, 3));
}

TEST_F(CColourPickerTest, UpFromTheFirstRowHighlightsMoreAndReportsTheInitialColour)
{
    QSignalSpy changed(&picker, &CColourPicker::SelChange);
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Right);
    QTest::keyClick(popup, Qt::Key_Up);
    EXPECT_TRUE(popup->Current().IsMore());
    EXPECT_EQ(changed.last().at(0).value<QColor>(), QColor(1, 2, 3));
    QTest::keyClick(popup, Qt::Key_Escape);
}

TEST_F(CColourPickerTest, MovingTheMouseOverACellAndReleasingChoosesIt)
{
    QSignalSpy chosen(&picker, &CColourPicker::SelOk);
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const QPoint yellow = popup->CellRect({3, 2}).center();
    QTest::mouseMove(popup, yellow);
    QMouseEvent move(QEvent::MouseMove, QPointF(yellow), popup->mapToGlobal(QPointF(yellow)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(popup, &move);
    QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, yellow);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().at(0).value<QColor>(), QColor(255, 255, 0));
}

TEST_F(CColourPickerTest, AClickOutsideCancels)
{
    QSignalSpy cancelled(&picker, &CColourPicker::SelCancel);
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Right);
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    ASSERT_EQ(cancelled.count(), 1);
    EXPECT_EQ(cancelled.first().at(0).value<QColor>(), QColor(1, 2, 3));
    EXPECT_FALSE(picker.IsPopupOpen());
}

TEST_F(CColourPickerTest, NearTheScreenCornerThePopupOpensAboveAndShiftsLeft)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    picker.move(screen.right() - 30, screen.bottom() - picker.height() - 2);
    QTest::qWait(1);
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const QRect box = popup->geometry();
    EXPECT_LE(box.right(), screen.right());
    EXPECT_LE(box.bottom(), picker.mapToGlobal(QPoint(0, 0)).y());
    QTest::keyClick(popup, Qt::Key_Escape);
}

TEST_F(CColourPickerTest, WithTheTextAsTargetTheChoiceColoursTheText)
{
    picker.SetEditTarget(1);
    const QColor swatch = picker.m_clrBack;
    CColourPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, Qt::Key_Left);   // the last cell: white
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(picker.m_clrText, QColor(255, 255, 255));
    EXPECT_EQ(picker.m_clrBack, swatch);
}

TEST(CLabelTest, FaceNamesAreCutTo31Characters)
{
    CLabel label(QStringLiteral("Ventilatore"));
    label.SetFontName(QString(40, QLatin1Char('F')));
    EXPECT_EQ(label.font().family().size(), 31);
    label.SetFontBold(true);
    label.SetTextColor(QColor(255, 0, 0));
    label.SetBkColor(QColor(128, 128, 128));
    EXPECT_TRUE(label.font().bold());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(label.autoFillBackground());
}

TEST(CClrButtonTest, DisabledButtonShowsItsDisabledFace)
{
    CClrButton button(QStringLiteral("Calcola"));
    button.SetColors(Qt::white, QColor(255, 0, 0), QColor(192, 192, 192));
    EXPECT_EQ(button.palette().color(QPalette::Active, QPalette::Button), QColor(255, 0, 0));
    EXPECT_EQ(button.palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::white));
    EXPECT_EQ(button.palette().color(QPalette::Disabled, QPalette::Button), QColor(192, 192, 192));
}

TEST(CTrackLookButtonTest, OneEnterAndOneLeavePerPassageAndClicksAsAnyButton)
{
    QWidget page;
    page.resize(200, 100);
    auto* button = new CTrackLookButton(&page);
    button->setText(QStringLiteral("Aggiunge riga"));
    button->setGeometry(10, 10, 100, 30);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QSignalSpy entered(button, &CTrackLookButton::MouseEntered);
    QSignalSpy left(button, &CTrackLookButton::MouseLeft);
    QSignalSpy clicked(button, &QToolButton::clicked);
    QTest::mouseMove(&page, QPoint(150, 80));
    QTest::mouseMove(button, QPoint(20, 15));
    QTest::mouseMove(button, QPoint(30, 15));
    EXPECT_TRUE(QTest::qWaitFor([&] { return entered.count() > 0; }, 500));
    QTest::mouseMove(&page, QPoint(150, 80));
    EXPECT_TRUE(QTest::qWaitFor([&] { return left.count() > 0; }, 500));
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(button->LoadBitmaps(QStringLiteral("/nonexistent/normal.png")));
}

// Catches what the link asks the desktop to open, so no browser starts.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void Open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

TEST(CStaticLinkTest, OpensOnlyWebAddresses)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    CStaticLink link(QStringLiteral("https://www.example.com/ovu"));
    link.show();
    QTest::mouseClick(&link, Qt::LeftButton);
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), QUrl(QStringLiteral("https://www.example.com/ovu")));
    EXPECT_TRUE(link.Visited());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(128, 0, 128));

    CStaticLink data(QStringLiteral("file:///etc/passwd"));
    EXPECT_FALSE(data.OpenLink());
    CStaticLink empty;
    EXPECT_FALSE(empty.OpenLink());
    EXPECT_EQ(catcher.opened.size(), 1);
    EXPECT_FALSE(data.Visited());
    EXPECT_EQ(data.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

TEST(CSplashWndTest, AKeyPressRemovesTheSplashAndIsSwallowed)
{
    QLineEdit field;
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    CSplashWnd::Enable(true);
    CSplashWnd::Show(QStringLiteral(OVU_SOURCE_DIR "/share/ui/splash.svg"));
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(field.text().isEmpty());
    QTest::keyClick(&field, Qt::Key_B);
    EXPECT_EQ(field.text(), QStringLiteral("b"));
    CSplashWnd::Enable(false);
    CSplashWnd::Show(QStringLiteral(OVU_SOURCE_DIR "/share/ui/splash.svg"));
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST(CSplashWndTest, GoesAwayByItself)
{
    CSplashWnd::Enable(true);
    CSplashWnd::Show(QStringLiteral(OVU_SOURCE_DIR "/share/ui/splash.svg"));
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::Current() == nullptr; }, 3000));
    CSplashWnd::Enable(false);
}

}

#include "CPickerAndButtonsTest.moc"
