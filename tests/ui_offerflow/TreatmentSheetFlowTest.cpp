// The air treatment through the program's own windows on a whole unit (plate recovery, mixing
// box, heating and cooling coils, steam humidifier, two fans) saved and opened from the offers
// archive: a preview at -25 °C left with Cancel leaves every stored field of the unit as it was;
// OK first tells what it re-rates and changes nothing when the user says no; the sizing sheet's
// treatment page hands the new outdoor state to the plate and the coils and drops the price; a
// heating coil added behind the mixing box opens its view with the air the treatment hands it,
// the plate's outlet mixed with the room air (hand calculation by dry-air mass and enthalpy).
#include "ModalDriver.h"
#include "StoredFields.h"
#include "offer_wizard/WizardDriving.h"
#include "support/TestArchive.h"
#include "support/WholeUnitFixture.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/FrameWiring.h"
#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "platform/Currency.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "platform/DbQuery.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SectionPictureNames.h"
#include "sections/fans/CVentMandata.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sizing/views/CDlgTratPage1.h"
#include "sizing/views/CDlgTratSheet.h"
#include "sizing/views/CSelAHUDlgPageTrat.h"
#include "sizing/views/CSelAHUDlgSheet.h"
#include "ui/OvuMessages.h"
#include "ui/views/COvuView.h"
#include "ui/views/IPaneView.h"

#include <QCheckBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace WizardDriving;
constexpr qint64 kPaletteAt = 65000;   // the palette's position codes start here

// Moist air at 1013 hPa (ASHRAE Fundamentals, psychrometrics): Magnus saturation pressure (kPa),
// humidity ratio x = 0.622 pv / (p - pv) (kg/kg), enthalpy h = 1.006 t + x (2501 + 1.86 t).
double HumidityRatio(double t, double rh)
{
    const double pv = std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0 * rh / 100.0;
    return 0.622 * pv / (101.3 - pv);
}
double Enthalpy(double t, double x) { return 1.006 * t + x * (2501.0 + 1.86 * t); }
// kg/s of dry air in `flow` m³/h of air of (t, x): p = rho_da R_da T (1 + 1.608 x).
double DryAir(double flow, double t, double x) { return flow / 3600.0 * 101325.0 / (287.05 * (t + 273.15) * (1.0 + 1.608 * x)); }

// The temperature of two air streams mixed adiabatically.
double MixedTemp(const DesignAirState& a, double flowA, const DesignAirState& b, double flowB)
{
    const double xa = HumidityRatio(a.dTemp, a.dHumidity), xb = HumidityRatio(b.dTemp, b.dHumidity);
    const double ma = DryAir(flowA, a.dTemp, xa), mb = DryAir(flowB, b.dTemp, xb);
    const double x = (ma * xa + mb * xb) / (ma + mb);
    const double h = (ma * Enthalpy(a.dTemp, xa) + mb * Enthalpy(b.dTemp, xb)) / (ma + mb);
    return (h - 2501.0 * x) / (1.006 + 1.86 * x);
}

class TreatmentSheetFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_whole.Build()) << m_whole.Error().toStdString();
        COffer& built = m_whole.Unit();
        built.EditRow([](COfferteRigheRowAccessor& row) { row.CALCOLOREC = 1; });   // the mixture takes the plate's air
        CDatabases& db = m_whole.Archive().Databases();
        ASSERT_TRUE(COfferStore(db).Save(built)) << Sink().shown.join("; ").toStdString();
        m_doc = std::make_unique<COvuDoc>();
        m_frame = std::make_unique<CMainFrame>();
        m_commands = FrameWiring::Wire(*m_frame, *m_doc, db, SectionPictureNames::DefaultFolder(QStringLiteral(OVU_SOURCE_DIR)),
                                       COvuView::kDefaultRowHeight);
        ASSERT_TRUE(m_commands->OnFileOpen(built.Header().IDOffer)) << Sink().shown.join("; ").toStdString();
        ASSERT_GE(IndexOf(kHeatingCoil), 0);
        ASSERT_GE(IndexOf(kPlateRecovery), 0);
        Sink().questions.clear();
    }

    void TearDown() override
    {
        EXPECT_EQ(m_driver.Pending(), 0u) << "a dialog did not come";
        m_commands.reset();
        m_frame.reset();
        m_doc.reset();
    }

    COffer& Unit() { return *m_doc->GetOffer(); }
    RecordingSink& Sink() { return m_whole.Sink(); }
    // The index of the first section of `kind` in the opened unit (its open may have added an
    // inspection section the rules ask for), -1 when none.
    int IndexOf(int kind)
    {
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSectionAt(i)->GetKind() == kind)
                return i;
        return -1;
    }
    CBatteriaSect& HeatingCoil() { return *dynamic_cast<CBatteriaSect*>(Unit().GetSectionAt(IndexOf(kHeatingCoil))); }
    CRecuperatoreSect& Plate() { return *dynamic_cast<CRecuperatoreSect*>(Unit().GetSectionAt(IndexOf(kPlateRecovery))); }

    void Run(int command)
    {
        m_frame->UpdateCommandStates();
        ASSERT_TRUE(m_frame->Commands().Execute(command)) << command;
    }

    // The air-treatment sheet opened through its command.
    CDlgTratSheet* OpenSheet()
    {
        m_frame->UpdateCommandStates();
        EXPECT_TRUE(m_frame->Commands().Execute(ID_AIR_TREATMENT));
        return m_frame->findChild<CDlgTratSheet*>();
    }

    static void TypeInto(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static void Click(CDlgTratSheet& sheet, QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }

    // Every stored field of the open unit.
    QStringList Stored() { return StoredFields::Of(Unit()); }

    // The unit priced through the frame's price command, its price sheet accepted; the supply
    // fan first chosen again for the drop of the inspection section the open added.
    void Price()
    {
        auto* fan = dynamic_cast<CVentMandata*>(Unit().GetSectionAt(Unit().GetSectionCount() - 1));
        ASSERT_NE(fan, nullptr);
        if (!fan->IsValid()) {
            ASSERT_TRUE(m_whole.SelectFan(*fan)) << m_whole.Error().toStdString();
        }
        m_driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
        Run(ID_CALC_PRICE);
        ASSERT_TRUE(Unit().HasPrice()) << Sink().shown.join("; ").toStdString();
    }

    // The winter air entering the supply treatment, by hand: the plate's outdoor outlet mixed
    // with the recirculated room air.
    double HandMixture()
    {
        const COffer& unit = Unit();
        return MixedTemp(unit.GetWinterRecoveryOutlet(), unit.GetSummerOutdoor().dAirFlow, unit.GetWinterRecirculated(),
                         unit.GetSummerRecirculated().dAirFlow);
    }

    WholeUnitFixture m_whole;
    ModalDriver m_driver;
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_commands;
};

TEST_F(TreatmentSheetFlowTest, ACancelledPreviewLeavesEveryStoredFieldAsItWas)
{
    const QStringList before = Stored();
    const quint64 revision = Unit().GetRevision();
    const bool modified = m_doc->IsModified();
    const DesignAirState winterOutlet = Unit().GetWinterOutlet();
    const DesignAirState summerOutlet = Unit().GetSummerOutlet();
    const CoilSectionRow coil = HeatingCoil().Row();
    const std::optional<TreatmentAir> inlet = Unit().TreatedInlet(HeatingCoil().GetPosition(), TreatmentAir::Season::Winter);
    ASSERT_TRUE(inlet.has_value());

    QPointer<CDlgTratSheet> sheet = OpenSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Unit().GetRevision(), revision) << "opening the sheet changes nothing";
    const QString mixture = sheet->WinterPage()->Edit("MixTempWinter")->text();
    TypeInto(sheet->WinterPage()->Edit("TEMPINVESTERNA"), QStringLiteral("-25"));
    sheet->WinterPage()->CalculateButton()->click();
    EXPECT_NE(sheet->WinterPage()->Edit("MixTempWinter")->text(), mixture) << "the preview shows the colder air";
    sheet->Tabs()->setCurrentIndex(2);   // the chart of the preview
    QCoreApplication::processEvents();
    Click(*sheet, QDialogButtonBox::Cancel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet);

    EXPECT_EQ(Unit().GetRevision(), revision);
    EXPECT_EQ(Unit().GetWinterOutlet(), winterOutlet);
    EXPECT_EQ(Unit().GetSummerOutlet(), summerOutlet);
    EXPECT_TRUE(HeatingCoil().Row() == coil);
    EXPECT_TRUE(HeatingCoil().IsRated());
    const std::optional<TreatmentAir> after = Unit().TreatedInlet(HeatingCoil().GetPosition(), TreatmentAir::Season::Winter);
    ASSERT_TRUE(after.has_value());
    EXPECT_DOUBLE_EQ(after->temp, inlet->temp) << "the coil's \"?\" still takes the unit's own design air";
    EXPECT_EQ(m_doc->IsModified(), modified);
    EXPECT_EQ(Stored(), before);
}

TEST_F(TreatmentSheetFlowTest, OkTellsWhatItReRatesAndNoChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Price());
    const QStringList before = Stored();
    const quint64 revision = Unit().GetRevision();
    QPointer<CDlgTratSheet> sheet = OpenSheet();
    ASSERT_TRUE(sheet);
    TypeInto(sheet->WinterPage()->Edit("TEMPINVESTERNA"), QStringLiteral("-12"));
    Sink().answers = {false};
    Click(*sheet, QDialogButtonBox::Ok);
    ASSERT_EQ(Sink().questions.size(), 1);
    EXPECT_TRUE(Sink().questions.front().contains(HeatingCoil().GetName())) << Sink().questions.front().toStdString();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(Unit().GetRevision(), revision);
    EXPECT_TRUE(Unit().HasPrice());
    EXPECT_EQ(Stored(), before);

    Sink().answers = {true};
    Click(*sheet, QDialogButtonBox::Ok);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sheet);
    EXPECT_DOUBLE_EQ(Plate().GetInputs().TEMPESTERNA, -12.0);
    EXPECT_NEAR(HeatingCoil().Row().Tgin, HandMixture(), 0.15);
    EXPECT_TRUE(HeatingCoil().IsRated()) << Sink().shown.join("; ").toStdString();
    EXPECT_FALSE(Unit().HasPrice());
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(TreatmentSheetFlowTest, TheSizingSheetsTreatmentPageHandsTheNewStatesOnAndDropsThePrice)
{
    ASSERT_NO_FATAL_FAILURE(Price());
    const double plateOutlet = Unit().GetWinterRecoveryOutlet().dTemp;
    const double coilInlet = HeatingCoil().Row().Tgin;
    m_driver.Then([](QWidget& w) {
        auto& sheet = dynamic_cast<CSelAHUDlgSheet&>(w);
        ASSERT_NE(sheet.TreatmentPage(), nullptr);
        Type(*sheet.TreatmentPage(), "winterOutdoor0", QStringLiteral("-10"));
        Press(sheet, QDialogButtonBox::Ok);
    });
    Run(ID_SELECT_SIZE_TREATMENT);
    EXPECT_DOUBLE_EQ(Unit().GetWinterOutdoor().dTemp, -10.0);
    EXPECT_DOUBLE_EQ(Plate().GetInputs().TEMPESTERNA, -10.0);
    EXPECT_LT(Unit().GetWinterRecoveryOutlet().dTemp, plateOutlet);
    EXPECT_LT(HeatingCoil().Row().Tgin, coilInlet);
    EXPECT_NEAR(HeatingCoil().Row().Tgin, HandMixture(), 0.15);
    EXPECT_FALSE(Unit().HasPrice());
}

TEST_F(TreatmentSheetFlowTest, AnAddedHeatingCoilOpensItsViewWithTheTreatmentsInlet)
{
    const int at = IndexOf(kHeatingCoil);
    ASSERT_EQ(m_frame->SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | quint32(kHeatingCoil)), kPaletteAt + at), 1)
        << Sink().shown.join("; ").toStdString();
    const auto* added = dynamic_cast<const CBatteriaSect*>(Unit().GetSectionAt(at));
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->GetKind(), kHeatingCoil);
    ASSERT_FALSE(added->IsRated());
    ASSERT_LT(at, static_cast<int>(m_frame->SectionViews().size()));
    IPaneView* view = m_frame->SectionViews()[static_cast<size_t>(at)];
    view->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
    QWidget* page = view->PaneWidget();
    ASSERT_NE(page, nullptr);
    const auto* inletTemp = page->findChild<QDoubleSpinBox*>(QStringLiteral("coilInletTemp"));
    ASSERT_NE(inletTemp, nullptr);
    EXPECT_NEAR(inletTemp->value(), HandMixture(), 0.15);
    EXPECT_NE(inletTemp->value(), Unit().GetWinterOutdoor().dTemp);
}

} // namespace

namespace {

// With "treatment active" cleared on the sizing sheet's treatment page, the unit takes the new
// outdoor state but its coils keep their design points and ratings, and "?" has no treatment air.
TEST_F(TreatmentSheetFlowTest, AnInactiveTreatmentLeavesTheCoilsAsTheyAre)
{
    const CoilSectionRow coil = HeatingCoil().Row();
    m_driver.Then([](QWidget& w) {
        auto& sheet = dynamic_cast<CSelAHUDlgSheet&>(w);
        ASSERT_NE(sheet.TreatmentPage(), nullptr);
        Type(*sheet.TreatmentPage(), "winterOutdoor0", QStringLiteral("-10"));
        QCheckBox* active = sheet.TreatmentPage()->findChildren<QCheckBox*>().front();
        ASSERT_TRUE(active->isChecked());
        QTest::mouseClick(active, Qt::LeftButton, {}, QPoint(6, active->height() / 2));   // on its box
        ASSERT_FALSE(active->isChecked());
        Press(sheet, QDialogButtonBox::Ok);
    });
    Run(ID_SELECT_SIZE_TREATMENT);
    EXPECT_DOUBLE_EQ(Unit().GetWinterOutdoor().dTemp, -10.0);
    EXPECT_FALSE(Unit().IsTreatmentActive());
    EXPECT_TRUE(HeatingCoil().Row() == coil);
    EXPECT_TRUE(HeatingCoil().IsRated());
    EXPECT_FALSE(Unit().TreatedInlet(HeatingCoil().GetPosition(), TreatmentAir::Season::Winter).has_value());
}

} // namespace

namespace {

constexpr int kTextInspectionsAddedMessage = 71010;   // "Inspection sections added: %1 ..."

// The layout of the open unit: each section's kind and whether it is valid.
std::vector<std::pair<int, bool>> Layout(const COffer& unit)
{
    std::vector<std::pair<int, bool>> layout;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        layout.emplace_back(unit.GetSectionAt(i)->GetKind(), unit.GetSectionAt(i)->IsValid());
    return layout;
}

// The unit was saved before the rules had put in the inspection its bag filter needs (a bag
// filter behind a two-damper box has no door of its own): its open puts it in, says so, and
// chooses the supply fan again for the drop the inspection adds, so that every section stays
// valid. Priced, saved and opened again through the frame it is the same unit: the same
// sections, each as valid as before, nothing put in, the same price.
TEST_F(TreatmentSheetFlowTest, AReopenedUnitIsTheSameUnit)
{
    const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
    ASSERT_TRUE(CMakerEngines::App().Load(share, share + QStringLiteral("fans/"), QDir::tempPath()).isEmpty());
    const qint64 idOffer = Unit().Header().IDOffer;
    const QString inspectionAdded = g_Language.GetText(kTextInspectionsAddedMessage).arg(1);
    m_doc->ReplaceOffer(nullptr);
    Sink().shown.clear();
    ASSERT_TRUE(m_commands->OnFileOpen(idOffer)) << Sink().shown.join("; ").toStdString();
    const int inspection = IndexOf(kInspection);
    ASSERT_GE(inspection, 0);
    EXPECT_EQ(Unit().GetSectionAt(inspection + 1)->GetKind(), kBagFilter);
    EXPECT_TRUE(Sink().Said(inspectionAdded)) << Sink().shown.join("; ").toStdString();
    const CBaseSect& supplyFan = *Unit().GetSectionAt(Unit().GetSectionCount() - 1);
    ASSERT_EQ(supplyFan.GetKind(), kFan);
    EXPECT_TRUE(supplyFan.IsValid()) << "chosen again for the inspection's drop";
    ASSERT_TRUE(Unit().AllSectionsValid());
    ASSERT_NO_FATAL_FAILURE(Price());
    const std::vector<std::pair<int, bool>> saved = Layout(Unit());
    const Currency price = Unit().GetUnitPrice().total;

    m_driver.Then([](QWidget& sheet) {
        Type(sheet, "unitReference", QStringLiteral("UTA riaperta"));
        Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Ok);
    });
    Run(ID_FILE_SAVE);
    ASSERT_FALSE(m_doc->IsModified()) << Sink().shown.join("; ").toStdString();
    m_doc->ReplaceOffer(nullptr);
    Sink().shown.clear();
    ASSERT_TRUE(m_commands->OnFileOpen(idOffer)) << Sink().shown.join("; ").toStdString();
    EXPECT_EQ(Layout(Unit()), saved);
    EXPECT_FALSE(Sink().Said(inspectionAdded)) << Sink().shown.join("; ").toStdString();
    ASSERT_TRUE(Unit().HasPrice()) << Unit().GetUnitPrice().error.toStdString();
    EXPECT_EQ(Unit().GetUnitPrice().total, price);
}

} // namespace
