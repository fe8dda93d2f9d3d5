// The regression test through the program's windows: F9 opens the auto-test dialog on the demo
// archive, a run over its test offers (the sample offers) is made the valid test, the dialog
// shows its units, and a double-click opens a unit's detail with its sections.
#include "MainWindowFixture.h"
#include "ui_offerflow/ModalDriver.h"

#include "app/AppGlobals.h"
#include "app/OutputAvailability.h"
#include "app/views/CRegressionCommands.h"
#include "platform/Profile.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sizing/SizeFollowUp.h"
#include "support/ChosenFans.h"
#include "regression/views/CDlgAutoTestCommon.h"
#include "regression/views/CDlgTestDetails.h"
#include "ui/OvuMessages.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QComboBox>
#include <QPlainTextEdit>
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

// "Stampa doc per offerta corrente" on a saved offer: every unit's internal cost detail and
// production sheet, and the whole offer, land in the offer's test folder under the test's names.
TEST_F(AutoTestFlowTest, F9PrintsTheOpenOffersDocumentsIntoItsTestFolder)
{
    InitDocumentOutput();
    StartOffer(QStringLiteral("Ospedale Civile di Ancona"), 3000, 7);
    for (int kind : {kCellFilter, kFan})
        ClickPalette(kind);
    ASSERT_TRUE(ChosenFans::Adopt(Unit()));
    m_commands->SetInfoSheet([](COffer&, int, QWidget*) { return true; });   // saved as it stands
    m_commands->SetNumberDialog([](COffer&, QWidget*) { return true; });
    ASSERT_TRUE(m_commands->OnFileSave()) << m_sink.errors.join('\n').toStdString();
    const int idOffer = Unit().Header().IDOffer;
    const int idRow = Unit().Row().IDOfferRighe;
    ASSERT_GT(idOffer, 0);
    const QString folder = CRegressionCommands::TestFolderOf(idOffer);
    QDir(folder).removeRecursively();
    bool askedChoices = false;
    ModalDriver driver;
    driver.Then([&](QWidget& w) {
        auto* dialog = qobject_cast<CDlgAutoTestCommon*>(&w);
        ASSERT_NE(dialog, nullptr);
        auto* mode = dialog->findChild<QCheckBox*>(QStringLiteral("modePrintDocs"));
        ASSERT_TRUE(mode->isEnabled());
        QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(6, mode->height() / 2));
        EXPECT_TRUE(dialog->findChild<QCheckBox*>(QStringLiteral("makeOfferPdf"))->isChecked());
        EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("makeDwg"))->isEnabled());
        // The whole offer asks its print choices as every print does, inside the run: to a PDF file.
        QTimer choices;
        choices.setInterval(20);
        QObject::connect(&choices, &QTimer::timeout, [&] {
            QWidget* print = QApplication::activeModalWidget();
            if (!print || print == dialog || print->objectName() != QStringLiteral("PrintAllDialog"))
                return;
            choices.stop();
            print->findChild<QCheckBox*>(QStringLiteral("exportPdf"))->setChecked(true);
            QTest::mouseClick(print->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
            askedChoices = true;
        });
        choices.start();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("runTest")), Qt::LeftButton);
        dialog->reject();
    });
    ASSERT_TRUE(m_frame->Commands().Execute(ID_AUTOTEST));
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_TRUE(askedChoices);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join('\n').toStdString();
    const QString user = g_strUserName;
    const int flow = static_cast<int>(Unit().Row().Portata);
    for (const QString& file : {QStringLiteral("PDF/OFFER%1-%2INT.PDF").arg(idOffer).arg(idRow),
                                QStringLiteral("PDF/%1OFFERCMP%2.PDF").arg(user).arg(idOffer),
                                QStringLiteral("DWG/%1ACAD%2-%3-%4.dxf").arg(user).arg(idOffer).arg(idRow).arg(flow)})
        EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(file))) << file.toStdString() << " in "
                                                                   << QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString()
                                                                   << " / " << QDir(folder + "/PDF").entryList().join(' ').toStdString()
                                                                   << " / " << QDir(folder + "/DWG").entryList().join(' ').toStdString();
    EXPECT_FALSE(Unit().m_bAutoTest);
    QDir(folder).removeRecursively();
}

// A run whose price lies 4.2 % above the valid test's marks the price cell as a rise: the mark
// is the reference over the new value, 1 / 1.042 - 1 = -4.0 %, whose band is orange.
TEST_F(AutoTestFlowTest, APriceRiseOfFourPercentIsColouredAsARise)
{
    m_sink.answers = {true, true};   // the first run becomes the valid test
    QBrush marked;
    ModalDriver driver;
    driver.Then([&](QWidget& w) {
        auto* dialog = qobject_cast<CDlgAutoTestCommon*>(&w);
        ASSERT_NE(dialog, nullptr);
        auto* save = dialog->findChild<QCheckBox*>(QStringLiteral("saveResults"));
        save->setChecked(true);
        dialog->findChild<QSpinBox*>(QStringLiteral("filterOfferFrom"))->setValue(1);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("runTest")), Qt::LeftButton);
        const int valid = dialog->Session().ValidTest();
        ASSERT_GT(valid, 0);
        // The valid test's prices as if they had been 4.2 % lower.
        ASSERT_TRUE(dialog->Session().Results().Session().ExecuteSQL(
            QStringLiteral("UPDATE [TEST ROWS] SET PREZZO = PREZZO / 1.042 WHERE IDTEST = ? AND PREZZO > 0"), {valid}));
        dialog->Session().RefreshValidRows();
        auto* verify = dialog->findChild<QCheckBox*>(QStringLiteral("verifyResults"));
        verify->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("runTest")), Qt::LeftButton);
        auto* grid = dialog->findChild<QTableView*>(QStringLiteral("validTestGrid"));
        auto* model = qobject_cast<QStandardItemModel*>(grid->model());
        ASSERT_NE(model, nullptr);
        for (int r = 0; r < model->rowCount() && marked.style() == Qt::NoBrush; ++r)
            if (model->item(r, 0)->data(Qt::DisplayRole).isValid() && model->item(r, 3)->text().toDouble() > 0.0)
                marked = model->item(r, 3)->background();
        dialog->reject();
    });
    ASSERT_TRUE(m_frame->Commands().Execute(ID_AUTOTEST));
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_EQ(marked.color(), QColor(255, 128, 0));
}

// "Usa macchina corrente" with "Calcola portata in base alla batteria": while the unit sizes
// itself from its coil, the heating coil is given the heater's default target, 25 °C out, and
// rated again before the unit is priced; afterwards the unit no longer sizes itself.
TEST_F(AutoTestFlowTest, TheCurrentUnitSizedFromItsCoilGivesTheCoilItsDefaultTarget)
{
    StartOffer(QStringLiteral("Ospedale Civile di Ancona"), 3000, 7);
    for (int kind : {kHeatingCoil, kFan})
        ClickPalette(kind);
    CBatteriaSect* coil = nullptr;
    for (int i = 0; i < Unit().GetSectionCount() && !coil; ++i)
        coil = dynamic_cast<CBatteriaSect*>(Unit().GetSectionAt(i));
    ASSERT_NE(coil, nullptr);
    CoilSectionRow row = coil->Row();
    row.TipoPotenza = 2;
    coil->SetInputs(row, 32.0);
    ASSERT_DOUBLE_EQ(coil->GetRequiredValue(), 32.0);
    ModalDriver driver;
    driver.Then([&](QWidget& w) {
        auto* dialog = qobject_cast<CDlgAutoTestCommon*>(&w);
        ASSERT_NE(dialog, nullptr);
        for (const char* name : {"modeCurrentUnit", "flowFromCoil"}) {
            auto* box = dialog->findChild<QCheckBox*>(QString::fromLatin1(name));
            ASSERT_TRUE(box->isEnabled()) << name;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            ASSERT_TRUE(box->isChecked()) << name;
        }
        for (const char* name : {"makeDwg", "makeOfferPdf", "makeDetailPdf"})
            dialog->findChild<QCheckBox*>(QString::fromLatin1(name))->setChecked(false);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("runTest")), Qt::LeftButton);
        dialog->reject();
    });
    ASSERT_TRUE(m_frame->Commands().Execute(ID_AUTOTEST));
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_DOUBLE_EQ(coil->GetRequiredValue(), SizeFollowUp::kDefaultHeatingTarget);
    EXPECT_EQ(coil->Row().TipoPotenza, 2);
    EXPECT_FALSE(Unit().m_bAutoSizing);
    EXPECT_FALSE(Unit().m_bAutoTest);
}

// Sized from its coils, the sample offer's first unit cannot be priced (its plate exchanger must
// be chosen again for the new flows): the dialog's run log names the unit and the reason beside
// the results.
TEST_F(AutoTestFlowTest, TheRunLogTellsWhyAUnitWasNotPriced)
{
    QString log;
    ModalDriver driver;
    driver.Then([&](QWidget& w) {
        auto* dialog = qobject_cast<CDlgAutoTestCommon*>(&w);
        ASSERT_NE(dialog, nullptr);
        auto* flowFromCoil = dialog->findChild<QCheckBox*>(QStringLiteral("flowFromCoil"));
        QTest::mouseClick(flowFromCoil, Qt::LeftButton, {}, QPoint(6, flowFromCoil->height() / 2));
        ASSERT_TRUE(flowFromCoil->isChecked());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("runTest")), Qt::LeftButton);
        log = dialog->findChild<QPlainTextEdit*>(QStringLiteral("runLog"))->toPlainText();
        dialog->reject();
    });
    ASSERT_TRUE(m_frame->Commands().Execute(ID_AUTOTEST));
    EXPECT_EQ(driver.Pending(), 0u);
    EXPECT_TRUE(log.contains(QStringLiteral("m³/h: ")) && log.contains(QStringLiteral("Plate heat exchanger")))
        << log.toStdString();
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
