// A rotary wheel chosen through its page in the real windows: "Calcola" alone is a preview that
// leaves the chosen wheel, its inputs and its data sheet as chosen; after the size command gives
// the unit a size whose casing no longer takes that wheel, the wheel is not valid and its title
// names the size change. And a new user's plate, as the catalogue offers it, on the demo size
// and flow a user picks first, and a plate under the catalogue's default recirculation damper.
#include "ModalDriver.h"
#include "offer_wizard/WizardDriving.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/CPrintCommands.h"
#include "app/views/CProductionCommands.h"
#include "app/views/CProductionSheetCommand.h"
#include "app/views/COfferCommands.h"
#include "app/views/CSizeSelectionCommands.h"
#include "app/views/CUnitRecalcCommands.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/wizard/views/CDlgStart.h"
#include "offer/wizard/views/CDlgStartPage2.h"
#include "offer/wizard/views/CDlgStartPage3.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadEntity.h"
#include "production/ModuleFace.h"
#include "production/PanelPlaceEdit.h"
#include "production/ProductionSheet.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SectionPictureNames.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "sizing/views/CSelAHUDlgPage1.h"
#include "sizing/views/CSelAHUDlgSheet.h"
#include "sizing/views/CSizeGrid.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingView.h"
#include "ui/views/CCadDrawingWindow.h"
#include "ui/views/COvuView.h"
#include "ui/views/IPaneView.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

    // "Calcola" on the recovery's page and apply as the page offers it: a solution listed, the
    // recovery calculated (a failure names the page's message).
    void CalculateAndApply(QWidget& page)
    {
        Click(page, "calculate");
        auto* solutions = Child<QTableView>(page, "solutions");
        ASSERT_GT(solutions->model()->rowCount(), 0) << Child<QLabel>(page, "message")->text().toStdString();
        Click(page, "apply");
        ASSERT_TRUE(m_recovery->IsCalculated()) << Child<QLabel>(page, "message")->text().toStdString();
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
    ASSERT_NO_FATAL_FAILURE(CalculateAndApply(*page));
    EXPECT_TRUE(plate->IsValid()) << plate->GetMessageText().toStdString();
    EXPECT_GE(plate->ChosenSummary().ecodesign, RecoverySelection::kEcodesignMinimum);
    EXPECT_TRUE(Child<QLabel>(*page, "chosen")->text().startsWith(plate->ChosenSummary().model));
    EXPECT_GT(plate->GetLength(), 0.0);
}

// The catalogue's default recirculation damper over the pack (314), as a unit that recirculates
// air gets it, on the sample's small units' size (DEMO 10) at a flow the sizing offers for it
// (3500 m³/h, with a return part of the same flow): "Calcola" lists the demo packs that fit under the damper and
// apply chooses one: under the damper the pack's side is at most 600 mm (by hand below), where
// the demo cross-flow packs stay below 73 % at 250 Pa; a demo counterflow pack of the same room
// reaches it. The chosen plate is valid, the unit priced through the frame's price command and
// the plate drawn in the production drawing: the pack turned in the side view and the damper's
// frame under it, both tagged with the plate.
TEST_F(RecoveryResultsFlowTest, APlateUnderTheDefaultRecirculationDamperIsChosenRatedPricedAndDrawn)
{
    using namespace RecoveryDamperCodes;
    ASSERT_NO_FATAL_FAILURE(NewUnit(3500));
    QWidget* page = AddRecovery(kPlateRecovery);
    ASSERT_NE(page, nullptr);
    auto* plate = dynamic_cast<CRecupStaticoSect*>(m_recovery);
    ASSERT_NE(plate, nullptr);
    CSerrandeSect& recirculation = plate->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    ASSERT_EQ(recirculation.SetAccessoryValue(kRecirculationAccessory, kRecirculationFitted), 0);
    Unit().ValidateSections(false);   // the damper sized to its place
    // its height b 310 mm; DEMO 10's parts 750 mm high, 100 mm panels (the new unit's series 2):
    // free height 750 + 100 / 2 - 100 - 310 = 390, side RoundTo(390 / 1.4142 x 2 / 10) x 10 + 50 = 600
    ASSERT_EQ(recirculation.Height(), 310.0);
    ASSERT_DOUBLE_EQ(plate->MakeRequest().PlateSide, -600.0);
    ASSERT_NO_FATAL_FAILURE(CalculateAndApply(*page));
    EXPECT_TRUE(plate->IsValid()) << plate->GetMessageText().toStdString();
    EXPECT_TRUE(recirculation.Has(kRecirculationAccessory, kRecirculationFitted));
    const RecoveryChoice chosen = plate->ChosenSummary();
    EXPECT_TRUE(chosen.model.startsWith(QStringLiteral("DEMO PX-C"))) << chosen.model.toStdString();
    EXPECT_GE(chosen.ecodesign, RecoverySelection::kEcodesignMinimum);
    const double side = plate->GetWinterResult().rALTEZZA;
    EXPECT_LE(side, 600.0);
    m_driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_CALC_PRICE)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(Unit().HasPrice()) << m_sink.shown.join("; ").toStdString();

    QString error;
    ASSERT_TRUE(UnitPanelisation(Unit()).RecalcStructure(true, error)) << error.toStdString();
    bool pack = false;
    double packBottom = 0.0;
    std::vector<infoOggettiCad> frames;
    for (const infoPannelliSezione& m : UnitProductionData::Of(Unit()).modules) {
        for (const infoOggettiCad& e : m.cadObjects) {
            if (e.Num4 != plate->GetPosition() || e.Num1 != 1)
                continue;
            if (e.Tipo == CadEntityWriter::kTurnedSquare && e.Valore5 == side) {
                pack = true;
                packBottom = 2.0 * e.Coord4 - e.Coord3;   // the centre less half the diagonal
            }
            if (e.Tipo == CadEntityWriter::kRectangle && e.Testo == QStringLiteral("SERRANDE"))
                frames.push_back(e);
        }
    }
    ASSERT_TRUE(pack) << "the pack in the side view";
    ASSERT_FALSE(frames.empty()) << "the damper's frame in the side view";
    for (const infoOggettiCad& f : frames)
        EXPECT_LE(std::max(f.Coord3, f.Coord4), packBottom) << "the damper under the pack";
}

// A unit joined in line at a plate with sections on the upper deck on both sides of it, as a
// user builds it in the program window: File New on DEMO 10 (supply and return air), from the
// palette a filter, a filter, the plate, a filter and an inspection section; the second filter
// and the one after the plate clicked in the unit drawing and moved up with "Move on top"; the
// plate chosen on its page. The production panelisation (as the production drawing runs it)
// puts the filter before the plate in a module of its own and joins the plate's upper piece
// with the filter after it. By hand (the new unit's series 2: clearance C 20, corner K 30): the
// piece's offset L + C + K, whatever stands before it; its joint with the filter after it at
// offset − K = L + 20 on both side walls, the roof and the floor, once: each side wall two panels,
// the first L + 20 − 3 long, all as high as the other. Before, the filter before the plate
// added C + K to the offset (the joint 50 mm further into the filter after it), and the side
// wall of the plate's joint profiles had a second, shorter joint beside the ring it shares with
// that filter, and two sets of panels over each other. The floor over the plate, from the
// module's start to that joint (L + C, the panel L + C - 3), is the plate's opening; before, the
// joined module lost the plate's opening flags and no floor panel was opened.
TEST_F(RecoveryResultsFlowTest, APlateWithUpperDeckSectionsOnBothSidesMovedOnTopInTheUnitDrawing)
{
    ASSERT_NO_FATAL_FAILURE(NewUnit());
    const int before = Unit().GetSectionCount();
    for (int kind : {kCellFilter, kCellFilter})
        ASSERT_EQ(m_frame->SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | quint32(kind)), kPaletteAppend), 1);
    QWidget* page = AddRecovery(kPlateRecovery);
    ASSERT_NE(page, nullptr);
    for (int kind : {kCellFilter, kInspection})
        ASSERT_EQ(m_frame->SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | quint32(kind)), kPaletteAppend), 1);
    ASSERT_EQ(Unit().GetSectionCount(), before + 5);

    auto* view = new COvuView(m_doc.get(), SectionPictureNames::DefaultFolder(QStringLiteral(OVU_SOURCE_DIR)));
    m_frame->SetUnitView(view);
    m_frame->resize(1400, 700);
    m_frame->show();
    const auto moveOnTop = [&](int index) {
        const QPoint at = view->Drawing().sections[static_cast<size_t>(index)].picture.center().toPoint();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(view->SelectedSection(), index);
        m_frame->UpdateCommandStates();
        ASSERT_TRUE(m_frame->Commands().Execute(COvuView::ID_MOVE_ON_TOP));
        ASSERT_TRUE(Unit().GetSectionAt(index)->IsOnTop());
    };
    ASSERT_NO_FATAL_FAILURE(moveOnTop(before + 1));
    ASSERT_NO_FATAL_FAILURE(moveOnTop(before + 3));
    ASSERT_NO_FATAL_FAILURE(CalculateAndApply(*page));
    auto* plate = dynamic_cast<CRecupStaticoSect*>(m_recovery);
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(plate->IsValid()) << plate->GetMessageText().toStdString();
    ASSERT_EQ(Unit().GetPosRipresa(), plate->GetPosition() - 1) << "the plate joins the two parts";

    QString error;
    ASSERT_TRUE(ProductionSheet::EnsurePanelised(Unit(), error)) << error.toStdString();
    const std::vector<infoPannelliSezione>& modules = UnitProductionData::Of(Unit()).modules;
    const CBaseSect* filterBefore = Unit().GetSectionAt(before + 1);
    const CBaseSect* filterAfter = Unit().GetSectionAt(before + 3);
    const auto holding = [&modules](const CBaseSect* section, bool upper) -> const infoPannelliSezione* {
        for (const infoPannelliSezione& m : modules) {
            if (m.upperLine == upper && std::find(m.sections.begin(), m.sections.end(), section) != m.sections.end())
                return &m;
        }
        return nullptr;
    };
    const infoPannelliSezione* own = holding(filterBefore, true);
    const infoPannelliSezione* joined = holding(plate, true);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(own->sections.size(), 1u) << "the filter before the plate is a module of its own";
    ASSERT_EQ(joined->sections.size(), 2u);
    EXPECT_EQ(joined->sections[1], filterAfter) << "the plate's piece joined with the filter after it";

    ASSERT_EQ(Unit().Row().Serie, 2);
    const double L = plate->GetLength();
    const double C = 20.0;
    const double K = 30.0;
    EXPECT_DOUBLE_EQ(plate->SplitOffset(), L + C + K);
    const auto joints = [joined](int wall) {
        std::vector<double> x;
        for (const infoOmega& omega : joined->Wall(wall).Omega) {
            if (!omega.ORIZZONTALE)
                x.push_back(omega.POSXOMEGA);
        }
        return x;
    };
    for (const int wall : {2, 4, 5, 6})
        EXPECT_EQ(joints(wall), std::vector<double>{L + C}) << "wall " << wall;
    const double panelHeight = joined->Wall(2).Sviluppi.front().y;
    for (const int wall : {2, 4}) {
        ASSERT_EQ(joined->Wall(wall).Sviluppi.size(), 2u) << "wall " << wall;
        EXPECT_DOUBLE_EQ(joined->Wall(wall).Sviluppi.front().x, L + C - 3.0) << "wall " << wall;
        for (const svilPann& panel : joined->Wall(wall).Sviluppi)
            EXPECT_DOUBLE_EQ(panel.y, panelHeight) << "wall " << wall;
    }
    // the floor over the plate, from the module's start to the joint, is the plate's opening
    const std::vector<svilPann>& floor = joined->Wall(6).Sviluppi;
    ASSERT_EQ(floor.size(), 2u);
    EXPECT_DOUBLE_EQ(floor.front().x, L + C - 3.0);
    EXPECT_EQ(floor.front().mark, IPanelWallRecord::kOpeningMark);
    EXPECT_EQ(floor.back().mark, 0) << "the filter's floor";

    // the production drawing's floor face, as the user opens it, draws that place once, as long
    auto* print = new CPrintCommands(*m_frame, *m_doc, m_archive.Databases(), QStringLiteral(OVU_SOURCE_DIR "/share/pictures/"), 60);
    new CProductionSheetCommand(*m_frame, *m_doc, *print);
    new CProductionCommands(*m_frame, *m_doc, *m_commands);
    const int joinedIndex = static_cast<int>(joined - modules.data());
    ASSERT_TRUE(m_commands->OnToggleProductionMode());
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32848));
    const auto windows = m_frame->findChildren<CCadDrawingWindow*>();
    ASSERT_FALSE(windows.isEmpty());
    auto* faces = windows.back()->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    ASSERT_NE(faces, nullptr);
    faces->setCurrentIndex(faces->findData(ModuleFace::kBottom));
    const CadDrawing& bottom = *windows.back()->View()->Drawing();
    std::vector<double> drawn;
    for (const auto& e : bottom.Entities()) {
        const CadProperties& tags = e->Properties();
        if (tags.Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag), -1).toInt() == joinedIndex &&
            tags.Value(QString::fromLatin1(PanelPlaceEdit::kWallTag), -1).toInt() == 6 &&
            tags.Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag), -1).toInt() == 0)
            drawn.push_back(bottom.Extents(*e).Width());
    }
    EXPECT_EQ(drawn, std::vector<double>{L + C - 3.0});
}
