// The regression test through the program's windows: F9 opens the auto-test dialog on the demo
// archive, a run over its test offers (the sample offers) is made the valid test, the dialog
// shows its units, and a double-click opens a unit's detail with its sections.
#include "MainWindowFixture.h"
#include "ui_offerflow/ModalDriver.h"

#include "platform/Profile.h"
#include "regression/views/CDlgAutoTestCommon.h"
#include "regression/views/CDlgTestDetails.h"
#include "ui/OvuMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

class AutoTestFlowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Profile::App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 1);
    }
    void TearDown() override
    {
        Profile::App().Remove(QStringLiteral("Options"), QStringLiteral("KEYTEST"));
        MainWindowFixture::TearDown();
    }
};

TEST_F(AutoTestFlowTest, F9RunsATestOnTheDemoArchiveAndAUnitsDetailOpens)
{
    m_sink.answers = {true};   // make the first run the valid test
    int validRows = 0;
    int detailSections = 0;
    QString detailPrice;
    QString status;
    // The detail opens inside the auto-test dialog's step: it is handled from there.
    auto handleDetails = [&] {
        auto* details = qobject_cast<CDlgTestDetails*>(QApplication::activeModalWidget());
        if (!details)
            return;   // the double-click opened nothing: told by the expectations below
        detailSections = details->findChild<QTableView*>(QStringLiteral("sectionGrid"))->model()->rowCount();
        detailPrice = details->IndicatorLabel(0);
        details->reject();
    };
    ModalDriver driver;
    driver.Then([&](QWidget& w) {
        auto* dialog = qobject_cast<CDlgAutoTestCommon*>(&w);
        ASSERT_NE(dialog, nullptr);
        auto* save = dialog->findChild<QCheckBox*>(QStringLiteral("saveResults"));
        QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(6, save->height() / 2));   // on its box
        ASSERT_TRUE(save->isChecked());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("runTest")), Qt::LeftButton);
        status = dialog->StatusText();
        auto* grid = dialog->findChild<QTableView*>(QStringLiteral("validTestGrid"));
        validRows = grid->model()->rowCount();
        if (validRows > 0) {
            const QModelIndex first = grid->model()->index(1, 2);   // the priced unit
            grid->scrollTo(first);
            const QRect cell = grid->visualRect(first);
            ASSERT_FALSE(cell.isEmpty());
            QTimer::singleShot(0, dialog, handleDetails);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        }
        dialog->reject();
    });
    ASSERT_TRUE(m_frame->Commands().Execute(ID_AUTOTEST));
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_EQ(driver.Unexpected(), 0);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join('\n').toStdString();
    EXPECT_EQ(status, QStringLiteral("Risultato test: POSITIVO. Aggiunte nuove macchine"));
    EXPECT_EQ(validRows, 4);               // the four units of the sample offer
    EXPECT_GT(detailSections, 0);
    EXPECT_EQ(detailPrice, QStringLiteral("OK"));   // the unit compared with itself in the valid test
}

TEST_F(AutoTestFlowTest, F9DoesNothingWithoutTheTestKey)
{
    Profile::App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 0);
    ModalDriver driver;
    m_frame->Commands().Execute(ID_AUTOTEST);
    QTest::qWait(50);
    EXPECT_EQ(driver.Unexpected(), 0);
}

} // namespace
