// The steam humidifier's view and the compressed-air dialog on the offscreen platform, driven as
// a person would: the steam flow typed, the list brand chosen, "Calcola" clicked, a producer
// picked; the dialog's Cancel leaves the section as it was and its OK refuses a flow above
// 500 kg/h; the high-pressure dialog counts the safety reduction in the rise, sizes the system
// on its copy and commits its options on OK only. The steam view is written to OVU_SCREENSHOT_DIR as steam-humidifier-view.png when set.
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/storage/COfferStore.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "offer/COffer.h"
#include "sections/core/SectionAccessoryGridModel.h"
#include "sections/core/SectionKind.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/CompressedAirForm.h"
#include "sections/humidifiers/HighPressureForm.h"
#include "sections/humidifiers/views/CDlgUmAriaComp.h"
#include "sections/humidifiers/views/CDlgUmH2OPress.h"
#include "sections/humidifiers/views/CUmidifVaporeView.h"
#include "offer/UnitTreatmentPass.h"
#include "support/AppSessions.h"
#include "support/HintDocument.h"
#include "ui/IOvuDocument.h"
#include "ui/OvuMessages.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class SteamViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 10000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_steam = dynamic_cast<CUmidifVapore*>(m_unit.AddSection(kSteamHumidifier, -1));
        ASSERT_NE(m_steam, nullptr);
        m_grid = new CBaseView;
        m_grid->SetSection(m_steam);
        ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kProducer), 0);
    }
    // A grid that no view took over is the test's own.
    void TearDown() override { delete m_grid.data(); }

    static void Type(QDoubleSpinBox* box, double value)
    {
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        box->interpretText();
    }
    // 60 kg/h of steam into air at 20 °C / 30 %, a listed producer chosen with "Calcola".
    void ChooseListedProducer(CUmidifVaporeView& view)
    {
        Type(view.findChild<QDoubleSpinBox*>("tempin"), 20.0);
        Type(view.findChild<QDoubleSpinBox*>("umrel"), 30.0);
        Type(view.findChild<QDoubleSpinBox*>("portataVapore"), 60.0);
        auto* brand = view.findChild<QComboBox*>("marca");
        brand->setCurrentIndex(brand->findData(CUmidifVapore::kListBrand));
        QTest::mouseClick(view.findChild<QPushButton*>("calcola"), Qt::LeftButton);
        ASSERT_TRUE(m_steam->IsValid()) << view.findChild<QLabel*>("message")->text().toStdString();
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    COffer m_unit;
    CUmidifVapore* m_steam = nullptr;
    QPointer<CBaseView> m_grid;
};

} // namespace

TEST_F(SteamViewTest, CalcolaTellsTheFansOfItsPart)
{
    HintDocument doc(m_unit);
    CUmidifVaporeView view(*m_steam, m_grid, nullptr, &doc);
    Type(view.findChild<QDoubleSpinBox*>("portataVapore"), 60.0);
    QTest::mouseClick(view.findChild<QPushButton*>("calcola"), Qt::LeftButton);
    // A one-part unit: the humidifier lies in the supply part.
    EXPECT_EQ(doc.returnParts, std::vector<bool>{false});
}

TEST_F(SteamViewTest, CalcolaListsTheProducersAndAPickIsTakenIntoTheSection)
{
    CUmidifVaporeView view(*m_steam, m_grid);
    view.resize(480, 760);
    view.show();
    Type(view.findChild<QDoubleSpinBox*>("tempin"), 20.0);
    Type(view.findChild<QDoubleSpinBox*>("umrel"), 30.0);
    Type(view.findChild<QDoubleSpinBox*>("portataVapore"), 60.0);
    auto* brand = view.findChild<QComboBox*>("marca");
    brand->setCurrentIndex(brand->findData(CUmidifVapore::kListBrand));
    QTest::mouseClick(view.findChild<QPushButton*>("calcola"), Qt::LeftButton);

    EXPECT_TRUE(m_steam->IsSelectionValid()) << view.findChild<QLabel*>("message")->text().toStdString();
    EXPECT_DOUBLE_EQ(m_steam->GetSteamFlow(), 60.0);
    EXPECT_EQ(m_steam->GetBrand(), CUmidifVapore::kListBrand);
    EXPECT_EQ(view.findChild<QLabel*>("dxVista")->text(), QStringLiteral("5.0"));
    QComboBox* producers = view.Producers();
    ASSERT_GE(producers->count(), 2);
    EXPECT_EQ(producers->count(), static_cast<int>(m_steam->GetProducers().size()));
    EXPECT_FALSE(view.findChild<QLabel*>("result")->text().isEmpty());

    const QString second = m_steam->GetProducers()[1].codice;
    producers->setCurrentIndex(1);
    emit producers->activated(1);
    EXPECT_EQ(m_steam->GetProducerCode(), second);
    EXPECT_EQ(m_steam->GetProducerChoice(), 1);
    EXPECT_TRUE(m_steam->IsValid());
    if (const QString dir = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        const QString file = dir + QStringLiteral("/steam-humidifier-view.png");
        EXPECT_TRUE(view.grab().toImage().save(file, "PNG")) << file.toStdString();
    }
}

TEST_F(SteamViewTest, TooMuchSteamIsRefusedAndTheSelectionStaysInvalid)
{
    CUmidifVaporeView view(*m_steam, m_grid);
    view.show();
    Type(view.findChild<QDoubleSpinBox*>("tempin"), 20.0);
    Type(view.findChild<QDoubleSpinBox*>("umrel"), 30.0);
    Type(view.findChild<QDoubleSpinBox*>("portataVapore"), 73.0);   // 6.1 g/kg on 12000 kg/h
    QTest::mouseClick(view.findChild<QPushButton*>("calcola"), Qt::LeftButton);
    EXPECT_FALSE(m_steam->IsSelectionValid());
    EXPECT_FALSE(m_steam->IsValid());
    EXPECT_TRUE(view.findChild<QLabel*>("message")->text().startsWith(g_Language.GetText(CUmidifVapore::kTextRiseTooHigh)));
}

// The single brand makes its two smallest demo models (5 and 10 kg/h) for 230 V as well: 45 kg/h
// asked at 230 V take one DEMO ELMC 45 (the fewest kilograms within four units), made for 400 V
// only. The page quotes it at 400 V and says so.
TEST_F(SteamViewTest, A230VoltChoiceTheModelIsNotMadeForIsQuotedAt400AndThePageSaysSo)
{
    CUmidifVaporeView view(*m_steam, m_grid);
    view.show();
    Type(view.findChild<QDoubleSpinBox*>("tempin"), 20.0);
    Type(view.findChild<QDoubleSpinBox*>("umrel"), 30.0);
    Type(view.findChild<QDoubleSpinBox*>("portataVapore"), 45.0);
    auto* brand = view.findChild<QComboBox*>("marca");
    brand->setCurrentIndex(brand->findData(CUmidifVapore::kSingleBrand));
    auto* voltage = view.findChild<QComboBox*>("voltaggio");
    voltage->setCurrentIndex(voltage->findData(CUmidifVapore::k230Volt));
    QTest::mouseClick(view.findChild<QPushButton*>("calcola"), Qt::LeftButton);

    EXPECT_TRUE(m_steam->IsSelectionValid());
    EXPECT_EQ(m_steam->GetProducerCode(), QStringLiteral("DEMO ELMC 45"));
    EXPECT_EQ(m_steam->GetVoltage(), CUmidifVapore::k400Volt);
    EXPECT_EQ(voltage->currentData().toInt(), CUmidifVapore::k400Volt);
    EXPECT_EQ(view.findChild<QLabel*>("message")->text(),
              g_Language.GetText(CUmidifVapore::kTextNoLowVoltageMake).arg(QStringLiteral("DEMO ELMC 45")));
}

TEST_F(SteamViewTest, TheCompressedAirDialogsCancelChangesNothing)
{
    ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kCompressedAir), 0);
    m_steam->TakeAtomiserStates({25.0, 30.0, 5.0, 0.0, m_steam->GetSafetyReduction(), m_steam->GetOutletTemp(), m_steam->GetOutletRh()});
    CDlgUmAriaComp dialog(*m_steam);
    dialog.show();
    auto* rise = dialog.findChild<QDoubleSpinBox*>("deltax");
    auto* flow = dialog.findChild<QDoubleSpinBox*>("portata");
    EXPECT_DOUBLE_EQ(flow->value(), 60.0);   // 12000 kg/h x 5 g/kg / 1000
    Type(rise, 2.0);
    EXPECT_DOUBLE_EQ(flow->value(), 24.0);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(m_steam->GetRise(), 5.0);
    EXPECT_DOUBLE_EQ(m_steam->GetWaterFlow(), 0.0);
    EXPECT_DOUBLE_EQ(m_steam->GetOutletTemp(), 0.0);
}

TEST_F(SteamViewTest, TheCompressedAirDialogsOkRefusesMoreThanFiveHundredKilograms)
{
    ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kCompressedAir), 0);
    m_steam->SetInletAir(25.0, 30.0);
    CDlgUmAriaComp dialog(*m_steam);
    dialog.show();
    Type(dialog.findChild<QDoubleSpinBox*>("portata"), 500.5);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    EXPECT_EQ(dialog.LastMessage(), g_Language.GetText(CompressedAirForm::kTextRefused));
    EXPECT_DOUBLE_EQ(m_steam->GetWaterFlow(), 0.0);

    Type(dialog.findChild<QDoubleSpinBox*>("portata"), 36.0);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(m_steam->GetWaterFlow(), 36.0);
    EXPECT_DOUBLE_EQ(m_steam->GetRise(), 3.0);
    EXPECT_GT(m_steam->GetOutletRh(), 30.0);
    EXPECT_LT(m_steam->GetOutletTemp(), 25.0);
}

namespace {

void Choose(QComboBox* combo, int data)
{
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(combo->findData(data));
}

} // namespace

TEST_F(SteamViewTest, TheHighPressureDialogCountsTheSafetyInTheRiseAndCancelChangesNothing)
{
    ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kHighPressure), 0);
    m_steam->TakeAtomiserStates({25.0, 30.0, m_steam->GetRise(), m_steam->GetWaterFlow(), 10.0, m_steam->GetOutletTemp(), m_steam->GetOutletRh()});
    CDlgUmH2OPress dialog(*m_steam);
    dialog.show();
    // 120 kg/h x 1.1 x 1000 / 12000 kg/h of air = 11.00 g/kg.
    Type(dialog.findChild<QDoubleSpinBox*>("portata"), 120.0);
    EXPECT_DOUBLE_EQ(dialog.findChild<QDoubleSpinBox*>("deltax")->value(), 11.0);
    // 12000 x 2 / 1000 = 24 kg/h back from the rise.
    Type(dialog.findChild<QDoubleSpinBox*>("deltax"), 2.0);
    EXPECT_DOUBLE_EQ(dialog.findChild<QDoubleSpinBox*>("portata")->value(), 24.0);
    Choose(dialog.findChild<QComboBox*>("ncircuiti"), 2);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_DOUBLE_EQ(m_steam->GetWaterFlow(), 0.0);
    EXPECT_DOUBLE_EQ(m_steam->GetRise(), 5.0);
    EXPECT_EQ(m_steam->GetHighPressureOptions().ncircuiti, 4);
    EXPECT_DOUBLE_EQ(m_steam->GetOutletTemp(), 0.0);
}

TEST_F(SteamViewTest, TheHighPressureDialogSizesOnItsCopyAndOkCommitsTheOptions)
{
    ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kHighPressure), 0);
    m_steam->SetInletAir(25.0, 30.0);
    CDlgUmH2OPress dialog(*m_steam);
    dialog.show();
    Type(dialog.findChild<QDoubleSpinBox*>("deltax"), 3.0);
    Choose(dialog.findChild<QComboBox*>("ncircuiti"), 2);
    Choose(dialog.findChild<QComboBox*>("matpompa"), 1);
    Choose(dialog.findChild<QComboBox*>("tipokit"), 0);
    QTest::mouseClick(dialog.findChild<QPushButton*>("calcola"), Qt::LeftButton);
    EXPECT_TRUE(dialog.LastMessage().isEmpty()) << dialog.LastMessage().toStdString();
    EXPECT_FALSE(dialog.findChild<QLabel*>("model")->text().isEmpty());
    EXPECT_FALSE(dialog.findChild<QLabel*>("water")->text().isEmpty());
    EXPECT_FALSE(m_steam->IsSelectionValid()) << "Calcola sizes the copy only";
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(m_steam->GetRise(), 3.0);
    EXPECT_DOUBLE_EQ(m_steam->GetWaterFlow(), 36.0);   // 12000 x 3 / 1000
    EXPECT_EQ(m_steam->GetHighPressureOptions().ncircuiti, 2);
    EXPECT_EQ(m_steam->GetHighPressureOptions().matpompa, 1);
    EXPECT_EQ(m_steam->GetHighPressureOptions().tipokit, 0);
    EXPECT_LT(m_steam->GetOutletTemp(), 25.0);
}

TEST_F(SteamViewTest, CalcolaOfAHighPressureAtomiserRunsItsDialogAndSizesAfterOk)
{
    ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kHighPressure), 0);
    m_steam->TakeAtomiserStates({25.0, 30.0, 3.0, m_steam->GetWaterFlow(), m_steam->GetSafetyReduction(), m_steam->GetOutletTemp(), m_steam->GetOutletRh()});
    CUmidifVaporeView view(*m_steam, m_grid);
    view.show();
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<CDlgUmH2OPress*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    QTest::mouseClick(view.findChild<QPushButton*>("calcola"), Qt::LeftButton);
    EXPECT_TRUE(m_steam->IsSelectionValid()) << view.findChild<QLabel*>("message")->text().toStdString();
    EXPECT_EQ(m_steam->GetAtomiserResult().code, HighPressureAtomiser::kOk);
    EXPECT_DOUBLE_EQ(m_steam->GetSteamFlow(), m_steam->GetWaterFlow());
    EXPECT_FALSE(view.findChild<QLabel*>("result")->text().isEmpty());
}

struct ResultTextCase
{
    double code;
    int textId;   // 0: the code's number is shown
};

class HighPressureResultTextTest : public SteamViewTest, public ::testing::WithParamInterface<ResultTextCase> {};

TEST_P(HighPressureResultTextTest, EachCodeHasItsMessage)
{
    const ResultTextCase& c = GetParam();
    const QString expected = c.textId > 0 ? g_Language.GetText(c.textId) : QStringLiteral("(%1)").arg(c.code);
    EXPECT_EQ(CUmidifVapore::AtomiserResultText(c.code), expected);
    EXPECT_FALSE(expected.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Codes, HighPressureResultTextTest, ::testing::Values(
    ResultTextCase{2, 30350}, ResultTextCase{3, 30356}, ResultTextCase{31, 30356}, ResultTextCase{5, 30260},
    ResultTextCase{4000, 30270}, ResultTextCase{4010, 30280}, ResultTextCase{7, 0}));

// Leaving the view with an inlet above the unit's upper limit (70 °C) warns with text 90153.
TEST_F(SteamViewTest, LeavingTheViewOutsideTheDesignLimitsWarns)
{
    CUmidifVaporeView view(*m_steam, m_grid);
    view.show();
    Type(view.findChild<QDoubleSpinBox*>("tempin"), 20.0);
    QString warned;
    QTimer::singleShot(0, [&warned] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warned = box->text();
            box->accept();
        }
    });
    m_steam->TakeAtomiserStates({m_steam->GetInletTemp(), m_steam->GetInletRh(), m_steam->GetRise(), m_steam->GetWaterFlow(), m_steam->GetSafetyReduction(), 75.0, m_steam->GetOutletRh()});
    view.OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
    EXPECT_EQ(warned, g_Language.GetText(90153));
}

// "?" before any air treatment says so; after the winter pass it shows the air that reached the
// section. An electric heater added after the humidifier fits its PVC separator.
TEST_F(SteamViewTest, TheInletButtonTakesTheTreatedAirAndAnAddedHeaterFitsTheSeparator)
{
    ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kPrepared), 0);
    ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kSeparatorAccessory, CUmidifVapore::kPvcSeparator), 0);
    CUmidifVaporeView view(*m_steam, m_grid);
    view.show();
    auto* inlet = view.findChild<QPushButton*>("inletState");
    ASSERT_NE(inlet, nullptr);
    QTest::mouseClick(inlet, Qt::LeftButton);
    EXPECT_EQ(view.findChild<QLabel*>("message")->text(), g_Language.GetText(CUmidificatore::kTextNoTreatedAir));

    UnitTreatmentPass::Run(m_unit, TreatmentAir::Season::Winter, {18.0, 40.0, 10000});
    m_steam->SetInletAir(0.0, m_steam->GetInletRh());
    view.ShowSection();
    QTest::mouseClick(inlet, Qt::LeftButton);
    EXPECT_TRUE(view.findChild<QLabel*>("message")->text().isEmpty());
    EXPECT_DOUBLE_EQ(view.findChild<QDoubleSpinBox*>("tempin")->value(), 18.0);
    EXPECT_DOUBLE_EQ(view.findChild<QDoubleSpinBox*>("umrel")->value(), 40.0);

    ASSERT_NE(m_unit.AddSection(kElectricCoil, -1), nullptr);
    view.OnUpdate(nullptr, HINT_SECTION_ADDED, nullptr);
    EXPECT_EQ(m_steam->GetAccessoryValue(CUmidifVapore::kSeparatorAccessory), CUmidifVapore::kHeaterSeparator);
}

// Choosing the high-pressure atomiser where the supply part is wider than its sizes (DEMO 21 is
// 3350 mm wide, the atomiser goes to 2868 mm) says so in the view's title.
TEST_F(SteamViewTest, TheAtomiserChosenOnAWidePartIsRefusedInTheTitle)
{
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 21, 40000));
    CUmidifVaporeView view(*m_steam, m_grid);
    SectionAccessoryGridModel& model = m_grid->Grid()->Model();
    const int row = model.RowOfAccessory(CUmidifVapore::kTypeAccessory);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(model.ChooseValue(row, CUmidifVapore::kHighPressure));
    EXPECT_TRUE(m_grid->Title()->text().contains(g_Language.GetText(CUmidifVapore::kTextAtomiserSize)))
        << m_grid->Title()->text().toStdString();
    ASSERT_TRUE(model.ChooseValue(row, CUmidifVapore::kPrepared));
    EXPECT_EQ(m_grid->Title()->text(), m_steam->GetName());
}

// A steam producer's water follows its humidity rise and the part's air inside the section (a
// reload of its view writes nothing: LightRecalcSizeFlowTest). By hand: 60 kg/h of steam into
// 10,000 m³/h × 1.2 kg/m³ = 12,000 kg/h of air is a rise of 5.0 g/kg and 12,000 × 5 / 1,000 =
// 60 kg/h of water; at 12,000 m³/h (14,400 kg/h) the rise it was chosen for gives
// 14,400 × 5 / 1,000 = 72 kg/h.
TEST_F(SteamViewTest, AProducersWaterFollowsItsRiseAndThePartsAirFlow)
{
    CUmidifVaporeView view(*m_steam, m_grid);
    ChooseListedProducer(view);
    if (HasFatalFailure())
        return;
    EXPECT_DOUBLE_EQ(m_steam->GetRise(), 5.0);
    EXPECT_DOUBLE_EQ(m_steam->GetWaterFlow(), 60.0);

    const quint64 revision = m_steam->GetRevision();
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 12000));
    EXPECT_DOUBLE_EQ(m_steam->GetWaterFlow(), 72.0);
    EXPECT_GT(m_steam->GetRevision(), revision);
}

// The producer and lances are chosen for the part they span: after a new unit size at the same
// flow the selection no longer holds, the reloaded view says why, and sizing again makes it valid.
TEST_F(SteamViewTest, ASelectionMadeForAnotherUnitSizeIsNotValidUntilSizedAgain)
{
    CUmidifVaporeView view(*m_steam, m_grid);
    ChooseListedProducer(view);
    if (HasFatalFailure())
        return;

    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 14, 10000));
    EXPECT_FALSE(m_steam->IsValid()) << "lances of " << m_steam->GetLanceLength() << " mm kept for a wider part";
    view.OnUpdate(nullptr, HINT_RELOAD_VIEWS, nullptr);
    EXPECT_EQ(m_steam->GetMessageText(), g_Language.GetText(CUmidifVapore::kTextPartSizeChanged));

    QTest::mouseClick(view.findChild<QPushButton*>("calcola"), Qt::LeftButton);
    EXPECT_TRUE(m_steam->IsValid()) << view.findChild<QLabel*>("message")->text().toStdString();
    EXPECT_GT(m_steam->GetLanceCount(), 0);
}

// The reason a calculation failed is kept with the unit: saved and reopened, the section is not
// valid and says why, on its page as well. A unit stored before the reason was kept still reads:
// not valid, without a reason.
TEST_F(SteamViewTest, AFailedCalculationReopensSayingWhyOnItsPage)
{
    m_unit.EditHeader([&](COfferteRowAccessor& header) { header.Cliente = QStringLiteral("Demo customer"); });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.vanotecnico = 1; });
    {
        CUmidifVaporeView view(*m_steam, m_grid);
        ChooseListedProducer(view);
        if (HasFatalFailure())
            return;
        Type(view.findChild<QDoubleSpinBox*>("portataVapore"), 200.0);   // 16.7 g/kg on 12000 kg/h
        QTest::mouseClick(view.findChild<QPushButton*>("calcola"), Qt::LeftButton);
    }
    const QString reason = m_steam->SelectionProblem();
    ASSERT_TRUE(reason.startsWith(g_Language.GetText(CUmidifVapore::kTextRiseTooHigh))) << reason.toStdString();

    RecordingSink sink;
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << sink.errors.join("; ").toStdString();
    const auto reopen = [&](COffer& unit) -> CUmidifVapore* {
        EXPECT_TRUE(store.LoadUnit(unit, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
            << sink.errors.join("; ").toStdString();
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            if (auto* steam = dynamic_cast<CUmidifVapore*>(unit.GetSectionAt(i)))
                return steam;
        return nullptr;
    };
    COffer reopened;
    CUmidifVapore* back = reopen(reopened);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->IsValid());
    EXPECT_EQ(back->SelectionProblem(), reason);
    back->CheckSection(false);
    EXPECT_EQ(back->GetMessageText(), reason);
    auto* grid = new CBaseView;
    grid->SetSection(back);
    CUmidifVaporeView page(*back, grid);
    page.OnUpdate(nullptr, HINT_RELOAD_VIEWS, nullptr);
    EXPECT_EQ(page.findChild<QLabel*>("message")->text(), reason);

    // The stored selection as units saved before the reason was kept hold it.
    CDBCmdBase& offers = m_archive.Databases().m_dbOfferte;
    DbQuery q;
    ASSERT_TRUE(offers.OpenQuery(q, QStringLiteral("SELECT IDSezOfferta, SELEZIONE FROM SEZIONE_UMIDVAPORE")));
    ASSERT_FALSE(q.IsEOF());
    QJsonObject stored = QJsonDocument::fromJson(q.GetString(2).toUtf8()).object();
    ASSERT_EQ(stored.value(QStringLiteral("selectionProblem")).toString(), reason);
    stored.remove(QStringLiteral("selectionProblem"));
    ASSERT_TRUE(offers.ExecuteSQL(QStringLiteral("UPDATE SEZIONE_UMIDVAPORE SET SELEZIONE = ? WHERE IDSezOfferta = ?"),
                                  {QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)), q.GetInt(1)}));
    COffer earlier;
    CUmidifVapore* old = reopen(earlier);
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(old->IsValid());
    EXPECT_TRUE(old->SelectionProblem().isEmpty());
}

// A high-pressure system that cannot be sized says why in the section and in its dialog; the
// page's Calcola of a compressed-air atomiser whose heads the catalogue cannot give shows why.
TEST_F(SteamViewTest, AnAtomiserThatCannotBeSizedSaysWhyOnThePageAndInItsDialog)
{
    ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kHighPressure), 0);
    m_steam->TakeAtomiserStates({30.0, 20.0, 1.0, m_steam->GetWaterFlow(), m_steam->GetSafetyReduction(), 0.0, 0.0});
    ASSERT_TRUE(m_steam->CalcOutletState(true));
    CUmidifVapore::HighPressureOptions options = m_steam->GetHighPressureOptions();
    options.ncircuiti = 5;   // as no dialog offers it: the sizing refuses it
    m_steam->TakeHighPressureOptions(options);
    EXPECT_FALSE(m_steam->SizeHumiFog());
    const QString refused = g_Language.GetText(30280);
    EXPECT_EQ(m_steam->SelectionProblem(), refused);
    {
        CDlgUmH2OPress dialog(*m_steam);
        EXPECT_EQ(dialog.findChild<QLabel*>("message")->text(), refused);
    }

    ASSERT_EQ(m_steam->SetAccessoryValue(CUmidifVapore::kTypeAccessory, CUmidifVapore::kCompressedAir), 0);
    m_steam->TakeAtomiserStates({25.0, 30.0, 1.0, 0.0, m_steam->GetSafetyReduction(), 0.0, 0.0});
    ASSERT_TRUE(CDatabases::App().m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM [TESTE ATOMIZZATRICI]")));
    CUmidifVaporeView view(*m_steam, m_grid);
    view.show();
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<CDlgUmAriaComp*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    QTest::mouseClick(view.findChild<QPushButton*>("calcola"), Qt::LeftButton);
    EXPECT_FALSE(m_steam->IsSelectionValid());
    const QString noHead = g_Language.GetText(CUmidifVapore::kTextNoHeadForHeight).section(QStringLiteral("%1"), 0, 0);
    EXPECT_TRUE(view.findChild<QLabel*>("message")->text().startsWith(noHead))
        << view.findChild<QLabel*>("message")->text().toStdString();
    EXPECT_EQ(view.findChild<QLabel*>("message")->text(), m_steam->SelectionProblem());
}
