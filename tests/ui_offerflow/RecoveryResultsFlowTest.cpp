// A rotary wheel chosen through its page in the real windows: "Calcola" alone is a preview that
// leaves the chosen wheel, its inputs and its data sheet as chosen; after the size command gives
// the unit a size whose casing no longer takes that wheel, the wheel is not valid and its title
// names the size change. And a new user's plate, as the catalogue offers it, on the demo size
// and flow a user picks first.
#include "ModalDriver.h"
#include "offer_wizard/WizardDriving.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/CSizeSelectionCommands.h"
#include "app/views/CUnitRecalcCommands.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/wizard/views/CDlgStart.h"
#include "offer/wizard/views/CDlgStartPage2.h"
#include "offer/wizard/views/CDlgStartPage3.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "sizing/views/CSelAHUDlgPage1.h"
#include "sizing/views/CSelAHUDlgSheet.h"
#include "sizing/views/CSizeGrid.h"
#include "ui/OvuMessages.h"
#include "ui/views/IPaneView.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

using namespace WizardDriving;

constexpr int kPaletteAppend = 65000;
constexpr int kDesignFlow = 4000;   // m³/h, supply and return

class RecoveryResultsFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        CDatabases& db = m_archive.Databases();
        m_doc = std::make_unique<COvuDoc>();
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetDocument(m_doc.get());
        m_commands = std::make_unique<COfferCommands>(*m_frame, *m_doc, db);
        new CUnitRecalcCommands(*m_frame, *m_doc);
        new CSizeSelectionCommands(*m_frame, *m_doc, db);
        m_commands->SetStartSheet([&db](COvuDoc& doc, QWidget* parent) {
            return CDlgStart::Run(doc, db, CDlgStart::kNewOffer, parent) == CDlgStart::kOfferStarted;
        });
    }

    void TearDown() override
    {
        EXPECT_EQ(m_driver.Pending(), 0u) << "a dialog did not come";
        m_commands.reset();
        m_frame.reset();
        m_doc.reset();
    }

    COffer& Unit() { return *m_doc->GetOffer(); }

    // File New: DEMO 10 at `flow` m³/h of supply and return air.
    void NewUnit(int flow = kDesignFlow)
    {
        m_driver.Then([flow](QWidget& w) {
            auto& sheet = dynamic_cast<CDlgStart&>(w);
            Type(*sheet.HeaderPage(), "cliente", QStringLiteral("Demo customer"));
            Press(sheet, QDialogButtonBox::Ok);
            Type(*sheet.SizePage(), "airFlow", QString::number(flow));
            Type(*sheet.SizePage(), "returnAirFlow", QString::number(flow));
            Click(*sheet.SizePage(), "select");
            MarkSize(*sheet.SizePage()->findChild<CSizeGrid*>(), QStringLiteral("DEMO 10"));
            Press(sheet, QDialogButtonBox::Ok);
        });
        m_frame->UpdateCommandStates();
        ASSERT_TRUE(m_frame->Commands().Execute(ID_FILE_NEW));
        ASSERT_EQ(Unit().Row().Sigla, "DEMO 10");
    }

    // The wheel added from the palette and its page shown.
    QWidget* AddWheel()
    {
        QWidget* page = AddRecovery(kRotaryRecovery);
        m_wheel = dynamic_cast<CRecupRotativoSect*>(m_recovery);
        return m_wheel ? page : nullptr;
    }

    // A recovery of `kind` added from the palette and its selection page shown.
    QWidget* AddRecovery(int kind)
    {
        EXPECT_EQ(m_frame->SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | quint32(kind)), kPaletteAppend), 1);
        for (int i = 0; i < Unit().GetSectionCount(); ++i)
            if (Unit().GetSectionAt(i)->GetKind() == kind)
                m_recovery = dynamic_cast<CRecuperatoreSect*>(Unit().GetSectionAt(i));
        if (!m_recovery)
            return nullptr;
        for (IPaneView* view : m_frame->SectionViews()) {
            view->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
            if (QWidget* page = view->PaneWidget(); page && page->findChild<QTableView*>(QStringLiteral("solutions")))
                return page;
        }
        return nullptr;
    }

    static void TypeValue(QWidget& page, const char* name, double value)
    {
        auto* box = Child<QDoubleSpinBox>(page, name);
        box->setValue(value);
    }

    // The size command: the sizing page at the same flow, `sigla` marked, OK.
    void ChooseSize(const QString& sigla)
    {
        m_driver.Then([sigla](QWidget& w) {
            auto& sheet = dynamic_cast<CSelAHUDlgSheet&>(w);
            ASSERT_NE(sheet.SizingPage(), nullptr);
            Type(*sheet.SizingPage(), "flow", QString::number(kDesignFlow));
            Click(*sheet.SizingPage(), "select");
            MarkSize(*sheet.SizingPage()->findChild<CSizeGrid*>(), sigla);
            Press(sheet, QDialogButtonBox::Ok);
        });
        m_frame->UpdateCommandStates();
        ASSERT_TRUE(m_frame->Commands().Execute(ID_SELECT_SIZE));
        ASSERT_EQ(Unit().Row().Sigla, sigla);
    }

    // The data-sheet values the section prints for `codes`.
    QStringList SheetValues(std::initializer_list<int> codes) const
    {
        QStringList values;
        for (int code : codes)
            values << m_wheel->GetDescriptionValues(0, QStringLiteral("/v%1").arg(code));
        return values;
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    ModalDriver m_driver;
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_commands;
    CRecuperatoreSect* m_recovery = nullptr;
    CRecupRotativoSect* m_wheel = nullptr;
};

} // namespace

TEST_F(RecoveryResultsFlowTest, CalcolaAloneIsAPreviewAndASizeThatNoLongerTakesTheWheelMakesItInvalid)
{
    ASSERT_NO_FATAL_FAILURE(NewUnit());
    QWidget* page = AddWheel();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(m_wheel, nullptr);
    Click(*page, "calculate");
    Click(*page, "apply");
    ASSERT_TRUE(m_wheel->IsCalculated()) << Child<QLabel>(*page, "message")->text().toStdString();
    ASSERT_TRUE(m_wheel->IsValid());
    const QString model = m_wheel->ChosenSummary().model;
    const RecoveryInputs inputs = m_wheel->GetInputs();
    const QStringList sheet = SheetValues({2, 3, 5, 17});
    const QString chosenLabel = Child<QLabel>(*page, "chosen")->text();

    // New inputs calculated, not applied: the grid lists them, the section is as chosen.
    TypeValue(*page, "outdoorFlow", 2500.0);
    TypeValue(*page, "outdoorTemp", -15.0);
    Click(*page, "calculate");
    EXPECT_GT(Child<QTableView>(*page, "solutions")->model()->rowCount(), 0);
    EXPECT_TRUE(m_wheel->IsValid());
    EXPECT_EQ(m_wheel->ChosenSummary().model, model);
    EXPECT_TRUE(m_wheel->GetInputs() == inputs) << "the preview wrote its inputs into the section";
    EXPECT_EQ(SheetValues({2, 3, 5, 17}), sheet);
    EXPECT_EQ(Child<QLabel>(*page, "chosen")->text(), chosenLabel);

    // The design figures back and applied again: the same wheel, as it was.
    TypeValue(*page, "outdoorFlow", inputs.PORTESTERNA);
    TypeValue(*page, "outdoorTemp", inputs.TEMPESTERNA);
    Click(*page, "calculate");
    Click(*page, "apply");
    ASSERT_TRUE(m_wheel->IsValid());

    // DEMO 08 at the same flow: the casing leaves no room for the chosen wheel.
    const double casing = m_wheel->GetWinterResult().CasingSize;
    ASSERT_NO_FATAL_FAILURE(ChooseSize(QStringLiteral("DEMO 08")));
    const double room = m_wheel->LargestWheel() - CRecupRotativoSect::kFitAllowance;
    ASSERT_LE(room, casing) << "DEMO 08 still takes the wheel " << model.toStdString();
    EXPECT_FALSE(m_wheel->IsValid());
    EXPECT_FALSE(m_wheel->IsCalculated());
    QString reason = g_Language.GetText(RecoveryTextIds::kTextSizeChanged);
    reason.replace(QStringLiteral("(V1)"), model);
    EXPECT_EQ(m_wheel->GetMessageText(), reason);
    EXPECT_FALSE(Unit().HasPrice());
}

TEST_F(RecoveryResultsFlowTest, ALargerSizeRatesTheSameWheelAgainAndKeepsItValid)
{
    ASSERT_NO_FATAL_FAILURE(NewUnit());
    QWidget* page = AddWheel();
    ASSERT_NE(page, nullptr);
    Click(*page, "calculate");
    Click(*page, "apply");
    ASSERT_TRUE(m_wheel->IsValid());
    const QString model = m_wheel->ChosenSummary().model;
    ASSERT_NO_FATAL_FAILURE(ChooseSize(QStringLiteral("DEMO 11")));
    EXPECT_TRUE(m_wheel->IsValid()) << m_wheel->GetMessageText().toStdString();
    EXPECT_EQ(m_wheel->ChosenSummary().model, model);
    EXPECT_TRUE(m_wheel->GetMessageText().isEmpty());
}

// A new user's first plate: File New on DEMO 10 at 5000 m³/h, the plate from the palette,
// "Calcola" and apply as the page offers them. A new unit takes all its air from outdoors, so the
// plate comes without a recirculation damper over its pack and the pack may take the whole free
// height of the parts: a plate that reaches the Ecodesign efficiency is listed, chosen and valid.
TEST_F(RecoveryResultsFlowTest, ANewUsersPlateOnTheFirstDemoSizeIsOfferedAndChosen)
{
    ASSERT_NO_FATAL_FAILURE(NewUnit(5000));
    QWidget* page = AddRecovery(kPlateRecovery);
    ASSERT_NE(page, nullptr);
    auto* plate = dynamic_cast<CRecupStaticoSect*>(m_recovery);
    ASSERT_NE(plate, nullptr);
    const CSerrandeSect& recirculation = plate->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    EXPECT_TRUE(recirculation.Has(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kNoRecirculation));
    Click(*page, "calculate");
    auto* solutions = Child<QTableView>(*page, "solutions");
    ASSERT_GT(solutions->model()->rowCount(), 0) << Child<QLabel>(*page, "message")->text().toStdString();
    Click(*page, "apply");
    ASSERT_TRUE(plate->IsCalculated()) << Child<QLabel>(*page, "message")->text().toStdString();
    EXPECT_TRUE(plate->IsValid()) << plate->GetMessageText().toStdString();
    EXPECT_GE(plate->ChosenSummary().ecodesign, RecoverySelection::kEcodesignMinimum);
    EXPECT_TRUE(Child<QLabel>(*page, "chosen")->text().startsWith(plate->ChosenSummary().model));
    EXPECT_GT(plate->GetLength(), 0.0);
}
