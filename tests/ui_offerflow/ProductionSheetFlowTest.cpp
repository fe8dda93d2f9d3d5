// The production drawing in the real main window: a unit of the sample offer is opened, the
// frame goes into production mode and the production drawing command shows the unit's sheet in
// a drawing window (module frames, panels, dimension chains and the filled title block); the
// sheet saved as DXF under the proposed name passes ezdxf's audit; the export command asks
// where to save it. The production control panel's grids, commands and switches, the layout
// stored and opened again, the edits picked in the drawing, and a plug fan of each demo maker
// drawn with its library blocks. Written to OVU_SCREENSHOT_DIR
// as production-sheet.png and production-control-panel.png when it is set.
#include "ModalDriver.h"
#include "offer_wizard/WizardDriving.h"
#include "support/AppSessions.h"
#include "support/CoilEngine.h"
#include "support/CatalogueArchive.h"
#include "support/EzdxfAudit.h"
#include "support/ChosenFans.h"
#include "support/RatedCoils.h"
#include "support/RecirculationDamper.h"
#include "support/RecordingSink.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "app/OptionsTargets.h"
#include "app/WorkingFolders.h"
#include "app/views/CConfigDlg.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/CPrintCommands.h"
#include "app/views/CProductionCommands.h"
#include "app/views/CProductionSheetCommand.h"
#include "app/views/CUnitRecalcCommands.h"
#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilDrawing.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/humidifiers/CUmidifPacco.h"
#include "sections/humidifiers/CUmidifUgelli.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/NozzleDrawing.h"
#include "sections/humidifiers/PackDrawing.h"
#include "sections/humidifiers/SteamLanceDrawing.h"
#include "sections/fans/HousedFanOutlet.h"
#include "sections/misc/CFiltri.h"
#include "sections/core/PanelDivisionInfo.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/core/DrawingCasing.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryFilterBanks.h"
#include "sections/fans/FanDutyPoint.h"
#include "production/ModuleFace.h"
#include "production/PanelPlaceEdit.h"
#include "production/ParametricPanel.h"
#include "production/ProductionCasing.h"
#include "sections/core/SectionKind.h"
#include "production/ProductionLayoutEdit.h"
#include "production/ProductionSheet.h"
#include "production/ReinforcementEdit.h"
#include "production/views/CProductionLayoutPanel.h"
#include "platform/DbQuery.h"
#include "platform/Profile.h"
#include "production/UnitProductionData.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadRenderer.h"
#include "platform/cad/DxfReader.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingView.h"
#include "ui/views/CCadDrawingWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

class ProductionSheetFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The coil catalogue, as the program loads it at start-up: a coil's stored calculation
        // is checked against it when the unit is opened.
        ASSERT_TRUE(CoilEngine::Load());
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        CDatabases& db = m_archive.Databases();
        m_doc = std::make_unique<COvuDoc>();
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetDocument(m_doc.get());
        m_commands = std::make_unique<COfferCommands>(*m_frame, *m_doc, db);
        new CUnitRecalcCommands(*m_frame, *m_doc);                   // children of the frame
        new CProductionCommands(*m_frame, *m_doc, *m_commands);
        m_print = new CPrintCommands(*m_frame, *m_doc, db, QStringLiteral(OVU_SOURCE_DIR "/share/pictures/"), 60);
        m_print->SetPreview([](const ReportDocument&, QWidget*) {});
        new CProductionSheetCommand(*m_frame, *m_doc, *m_print);
    }

    void TearDown() override
    {
        m_commands.reset();
        m_frame.reset();
        m_doc.reset();
    }

    // Ticks or clears "Disegno CAD: utilizza pannelli parametrici" in the options dialog and
    // confirms it, the dialog on the program's profile as its Options command opens it; true
    // when the dialog took it.
    bool ChooseParametricPanels(bool on)
    {
        // the databases' folder and the interface language, as an installed program has them
        for (const char* key : {"SharedMDBPathNew", "TemplatePath"})
            Profile::App().WriteProfileString(QStringLiteral("Path"), QLatin1String(key), m_archive.Folder());
        QString userName = g_strUserName;
        QString userEMail = g_strUserEMail;
        QString language = g_strLanguage.isEmpty() ? QStringLiteral("Italiano") : g_strLanguage;
        int skipDefaultValues = 0;
        OptionsTargets run{userName, userEMail, language, g_Language, skipDefaultValues,
                           m_archive.Databases().m_dbLanguage, [](const QStringList&) {}};
        CConfigDlg dialog(Profile::App(), g_Language, run, WorkingFolders::ForApplication(), m_frame.get());
        dialog.show();
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("pannelliPar"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ok"));
        if (!box || !ok)
            return false;
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        return dialog.result() == QDialog::Accepted &&
               Profile::App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("PANNELLIPAR"), 0) == (on ? 1 : 0);
    }

    // The sample offer written into the archive and opened on its first priced unit.
    bool OpenPricedSampleUnit()
    {
        return OpenSampleUnit([](const COffer& unit) { return unit.HasPrice(); });
    }

    // The sample offer written into the archive and opened on its first unit that `wanted` takes.
    bool OpenSampleUnit(const std::function<bool(const COffer&)>& wanted)
    {
        if (!m_archive.StoreSampleOffer().isEmpty())
            return false;
        m_doc->ReplaceOffer(nullptr);
        if (!m_commands->OnFileOpen(1))
            return false;
        QComboBox* units = m_frame->OfferCombo();
        for (int i = 0; i < units->count(); ++i) {
            if (i > 0 && !m_commands->OnOfferComboSelChange(i))
                return false;
            if (wanted(*m_doc->GetOffer())) {
                m_unitIndex = i;
                return true;
            }
        }
        return false;
    }

    // The coils and fans rated as after start-up, the sample's first unit that `wanted` takes
    // opened and priced through the frame's price command (its price sheet accepted).
    // `prepare` changes the opened unit before its price, as the user would in its views.
    bool PriceSampleUnit(const std::function<bool(const COffer&)>& wanted,
                         const std::function<QString(COffer&)>& prepare = {})
    {
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        QTemporaryDir charts;
        if (!CoilEngine::Load())
            return false;
        CMakerEngines::App().Load(share, share + QStringLiteral("fans/"), charts.path());
        if (!OpenSampleUnit(wanted))
            return false;
        if (prepare) {
            if (const QString error = prepare(*m_doc->GetOffer()); !error.isEmpty()) {
                ADD_FAILURE() << error.toStdString();
                return false;
            }
        }
        ModalDriver driver;
        driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
        m_frame->UpdateCommandStates();
        return m_frame->Commands().Execute(ID_CALC_PRICE) && m_doc->GetOffer()->HasPrice();
    }

    // Saves the open unit through the frame's command, the information sheet taken as it stands.
    bool SaveThroughSheet()
    {
        ModalDriver driver;
        driver.Then([](QWidget& sheet) { WizardDriving::Press(dynamic_cast<QDialog&>(sheet), QDialogButtonBox::Ok); });
        return m_commands->OnFileSave() && !m_doc->IsModified() && driver.Pending() == 0;
    }

    // Closes the open unit and opens it again from the offers archive.
    bool ReopenUnit()
    {
        const qint64 idOffer = m_doc->GetOffer()->Header().IDOffer;
        m_doc->ReplaceOffer(nullptr);
        return m_commands->OnFileOpen(idOffer) && (m_unitIndex == 0 || m_commands->OnOfferComboSelChange(m_unitIndex));
    }

    // The filter block test switched on in the profile until the returned guard goes.
    static auto SwitchFilterBlockTestOn()
    {
        const auto write = [](int on) { Profile::App().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("TESTFILTRI"), on); };
        write(1);
        return qScopeGuard([write] { write(0); });
    }

    // The production drawing window the frame opened last.
    CCadDrawingWindow* OpenDrawing()
    {
        m_frame->UpdateCommandStates();
        if (!m_frame->Commands().Execute(ID_PRODUCTION_32848))
            return nullptr;
        const auto windows = m_frame->findChildren<CCadDrawingWindow*>();
        return windows.isEmpty() ? nullptr : windows.back();
    }

    // Production mode, the drawing window opened on `face` and fitted; null after a failure.
    CCadDrawingWindow* OpenFace(int face)
    {
        m_frame->show();
        if (!m_commands->OnToggleProductionMode())
            return nullptr;
        CCadDrawingWindow* window = OpenDrawing();
        if (!window)
            return nullptr;
        auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
        faces->setCurrentIndex(faces->findData(face));
        window->resize(1200, 800);
        window->View()->ZoomToExtents();
        return window;
    }
    int InspectionFace() const { return m_doc->GetOffer()->Row().latoispezione.value_or(0) == 1 ? 1 : 3; }

    struct PanelPlace
    {
        int module = -1;
        int wall = -1;
        int index = -1;
    };

    // The first panel place drawn in the window's drawing.
    static const CadEntity* FirstPanel(CCadDrawingWindow& window)
    {
        const auto placeTag = QString::fromLatin1(PanelPlaceEdit::kPanelTag);
        for (const auto& e : window.View()->Drawing()->Entities())
            if (e->Properties().Has(placeTag))
                return e.get();
        return nullptr;
    }

    static PanelPlace PlaceOf(const CadEntity& panel)
    {
        const CadProperties& p = panel.Properties();
        return {p.Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt(),
                p.Value(QString::fromLatin1(PanelPlaceEdit::kWallTag)).toInt(),
                p.Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag)).toInt()};
    }

    const svilPann& Place(const PanelPlace& place)
    {
        return UnitProductionData::Of(*m_doc->GetOffer())
            .modules[static_cast<size_t>(place.module)]
            .Wall(place.wall)
            .Sviluppi[static_cast<size_t>(place.index)];
    }

    // Right click in the middle of the first panel and `action` chosen in the menu that opens;
    // false when the menu does not offer it.
    static bool ChoosePanelAction(CCadDrawingWindow& window, const char* action)
    {
        const CadEntity* target = FirstPanel(window);
        return ChooseActionAt(window, window.View()->Drawing()->Extents(*target).Centre(), action);
    }

    // Right click on drawing point `world` and `action` chosen in the menu that opens.
    static bool ChooseActionAt(CCadDrawingWindow& window, QPointF world, const char* action)
    {
        const QPointF centre = window.View()->WorldToWindow(world);
        bool chosen = false;
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions()) {
                if (a->objectName() == QLatin1String(action) && a->isEnabled()) {
                    chosen = true;
                    a->trigger();
                }
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre.toPoint(), window.View()->mapToGlobal(centre.toPoint()));
        QApplication::sendEvent(window.View(), &event);
        return chosen;
    }

    static int CountOnLayer(const CadDrawing& drawing, const QString& layer)
    {
        int n = 0;
        for (const auto& e : drawing.Entities())
            n += e->Layer().compare(layer, Qt::CaseInsensitive) == 0 ? 1 : 0;
        return n;
    }

    static QStringList Texts(const CadDrawing& drawing)
    {
        QStringList texts;
        std::function<void(const CadEntity&)> walk = [&](const CadEntity& e) {
            if (e.Kind() == CadEntityKind::Text)
                texts << e.TextValue();
            for (const auto& child : e.Children())
                walk(*child);
        };
        for (const auto& e : drawing.Entities())
            walk(*e);
        return texts;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    int m_unitIndex = 0;
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_commands;
    CPrintCommands* m_print = nullptr;   // a child of the frame
};

TEST_F(ProductionSheetFlowTest, ProductionModeShowsTheUnitsSheetWhichSavesAsAuditedDxf)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    m_frame->UpdateCommandStates();
    EXPECT_FALSE(m_frame->Commands().IsEnabled(ID_PRODUCTION_32848));   // design mode
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32848));
    const auto windows = m_frame->findChildren<CCadDrawingWindow*>();
    ASSERT_EQ(windows.size(), 1) << m_sink.shown.join("; ").toStdString();
    const CadDrawing* drawing = windows.front()->View()->Drawing();
    ASSERT_NE(drawing, nullptr);
    EXPECT_GE(CountOnLayer(*drawing, QStringLiteral("profili")), 8);      // one module's frame at least
    EXPECT_GE(CountOnLayer(*drawing, QStringLiteral("PANNELLIP")), 1);
    EXPECT_GE(CountOnLayer(*drawing, QStringLiteral("QUOTEPANNELLI")), 2);
    const QStringList texts = Texts(*drawing);
    EXPECT_TRUE(texts.contains(QStringLiteral("CARATTERISTICHE COSTRUTTIVE")));
    EXPECT_TRUE(texts.contains(m_doc->GetOffer()->Row().Riferimento)) << m_doc->GetOffer()->Row().Riferimento.toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    if (const QString shots = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QImage image(1600, 1130, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        CadRenderer::Paint(painter, *drawing, CadRenderer::FitTransform(drawing->Extents(), image.rect(), 10.0));
        painter.end();
        image.save(QDir(shots).filePath(QStringLiteral("production-sheet.png")));
    }

    const QFileInfo proposed(windows.front()->ProposedPath());
    EXPECT_TRUE(proposed.fileName().endsWith(QStringLiteral("-B.dxf"))) << proposed.fileName().toStdString();
    EXPECT_EQ(proposed.dir().dirName(), QStringLiteral("DWG"));
    QTemporaryDir dir;
    const QString path = dir.filePath(proposed.fileName());
    QString error;
    ASSERT_TRUE(windows.front()->SaveTo(path, error)) << error.toStdString();
    const EzdxfReport report = RunEzdxfAudit(path);
    ASSERT_TRUE(report.ran) << report.problem.toStdString();
    EXPECT_TRUE(report.errors.isEmpty()) << report.errors.join("; ").toStdString();
    EXPECT_TRUE(report.types.contains(QStringLiteral("DIMENSION")));
    const auto reread = DxfReader::Read(path, error);   // and the drawing command opens it again
    ASSERT_TRUE(reread) << error.toStdString();
    EXPECT_EQ(CountOnLayer(*reread, QStringLiteral("PANNELLIP")), CountOnLayer(*drawing, QStringLiteral("PANNELLIP")));

    // The CAD bar's export shows the sheet again and asks where to save it; cancelled, nothing is written.
    // The wait dialog pumps events before the file dialog opens, so the watch waits for it.
    QString asked;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&asked, &watch] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->inherits("QFileDialog")) {
            asked = QString::fromLatin1(dialog->metaObject()->className());
            watch.stop();
            dialog->close();
        }
    });
    watch.start(20);
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32886));
    EXPECT_EQ(asked, QStringLiteral("QFileDialog"));
    EXPECT_EQ(m_frame->findChildren<CCadDrawingWindow*>().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(proposed.filePath()));
}

// The window's face choice shows each face of the unit's modules and the sheet of all faces:
// the top view shows the panels of the roof, the inlet front the module frames across the unit,
// the sheet of all faces stands taller than any one face; each passes ezdxf's audit.
TEST_F(ProductionSheetFlowTest, TheFaceChoiceShowsEveryFaceOfTheModules)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32848));
    const auto windows = m_frame->findChildren<CCadDrawingWindow*>();
    ASSERT_EQ(windows.size(), 1) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow& window = *windows.front();
    auto* faces = window.findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    ASSERT_NE(faces, nullptr);
    ASSERT_EQ(faces->count(), 7);
    EXPECT_EQ(faces->currentIndex(), 1);
    const double sideHeight = window.View()->Drawing()->Extents().Height();
    QTemporaryDir dir;
    for (int index = 0; index < faces->count(); ++index) {
        faces->setCurrentIndex(index);
        const CadDrawing* drawing = window.View()->Drawing();
        ASSERT_NE(drawing, nullptr);
        EXPECT_GE(CountOnLayer(*drawing, QStringLiteral("profili")), 8) << faces->itemText(index).toStdString();
        EXPECT_GE(CountOnLayer(*drawing, QStringLiteral("Struttura")), 4) << faces->itemText(index).toStdString();
        const QString path = dir.filePath(QStringLiteral("face%1.dxf").arg(index));
        QString error;
        ASSERT_TRUE(window.SaveTo(path, error)) << error.toStdString();
        const EzdxfReport report = RunEzdxfAudit(path);
        ASSERT_TRUE(report.ran) << report.problem.toStdString();
        EXPECT_TRUE(report.errors.isEmpty()) << report.errors.join("; ").toStdString();
    }
    EXPECT_GT(window.View()->Drawing()->Extents().Height(), sideHeight);   // the sheet of all faces
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();   // no block or layer missing
}

// The sample's priced unit given a plug fan of each demo maker (the first fan of the maker's
// selection), priced through the frame's price command and shown in the production drawing: the
// fan's block is drawn and no block (fan, mounts, base profiles) or layer goes missing.
class PlugFanSheetFlowTest : public ProductionSheetFlowTest, public ::testing::WithParamInterface<FanMaker>
{
};

TEST_P(PlugFanSheetFlowTest, APlugFanFindsItsBlocksInTheDrawing)
{
    const FanMaker maker = GetParam();
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    COffer& unit = *m_doc->GetOffer();
    CVentMandata* fan = nullptr;
    for (int i = 0; i < unit.GetSectionCount() && !fan; ++i)
        fan = dynamic_cast<CVentMandata*>(unit.GetSectionAt(i));
    ASSERT_NE(fan, nullptr);
    ASSERT_EQ(fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, FanDutyPoint::kPlugFan), 0);
    FanSectionSettings settings = fan->GetSettings();
    settings.maker = maker;
    fan->SetSettings(settings);
    QTemporaryDir charts;
    CMakerEngines engines;
    const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
    ASSERT_TRUE(engines.Load(share, share + QStringLiteral("fans"), charts.path()).isEmpty());
    QString message;
    const auto rows = fan->SelectFans(engines, message);   // the fan view's selection, its first fan chosen
    ASSERT_FALSE(rows.empty()) << message.toStdString();
    QStringList messages;
    ASSERT_TRUE(fan->ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    ASSERT_EQ(fan->GetChosenFan()->maker, maker);
    ModalDriver driver;
    driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_CALC_PRICE));
    ASSERT_TRUE(unit.HasPrice()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    const CCadDrawingWindow* window = OpenDrawing();
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const QString designation = fan->GetChosenFan()->designation;
    const QString blockStart = maker == FanMaker::Gebhardt ? QStringLiteral("RLM_") : designation.left(3);
    bool fanDrawn = false;
    for (const auto& block : window->View()->Drawing()->Blocks())
        fanDrawn = fanDrawn || block->name.startsWith(blockStart);
    EXPECT_TRUE(fanDrawn) << designation.toStdString();
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << designation.toStdString() << ": " << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(DemoMakers, PlugFanSheetFlowTest,
                         ::testing::Values(FanMaker::Gebhardt, FanMaker::ZiehlAbegg, FanMaker::EbmPapst));

// The sample's steam humidifier (UTA 1) priced through the frame's price command and shown in
// the production drawing: each of its chosen lances is drawn (its head's mark, tagged with the
// humidifier, and the lance across the unit in plan, 40 mm wide and as long as the chosen lance),
// and no block or layer goes missing.
TEST_F(ProductionSheetFlowTest, TheSteamHumidifiersLancesAreDrawn)
{
    const auto steamOf = [](const COffer& unit) {
        const CUmidifVapore* steam = nullptr;
        for (int i = 0; i < unit.GetSectionCount() && !steam; ++i)
            steam = dynamic_cast<const CUmidifVapore*>(unit.GetSectionAt(i));
        return steam;
    };
    ASSERT_TRUE(PriceSampleUnit([&](const COffer& unit) { return steamOf(unit) != nullptr; }))
        << m_sink.shown.join("; ").toStdString();
    const CUmidifVapore* steam = steamOf(*m_doc->GetOffer());
    ASSERT_TRUE(steam->IsValid());
    const int lances = std::max(steam->GetLanceCount(), 1);
    CCadDrawingWindow* window = OpenFace(1);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    int marks = 0;
    int drawnLances = 0;
    for (const infoPannelliSezione& module : UnitProductionData::Of(*m_doc->GetOffer()).modules) {
        for (const infoOggettiCad& e : module.cadObjects) {
            marks += e.Tipo == 3 && e.Num4 == steam->GetPosition() ? 1 : 0;
            drawnLances += e.Tipo == CadEntityWriter::kRectangle && e.Num1 == SteamLanceDrawing::kPlanWall &&
                                   e.Coord2 == SteamLanceDrawing::kDiameter &&
                                   e.Coord4 - e.Coord3 == steam->GetProducerLanceLength()
                               ? 1
                               : 0;
        }
    }
    EXPECT_EQ(marks, lances);
    EXPECT_EQ(drawnLances, lances);
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The sample's steam unit (UTA 1) takes an evaporative pack and a double-spray humidifier from
// the palette, is priced through the frame's price command and shown in the production drawing:
// the pack's pump stands in the side view and across the unit, each ramp's nozzles in the side
// view (two facing rows) and one per ramp and row across the unit, the spray pump in both views;
// every block is found in the library and no block or layer goes missing.
TEST_F(ProductionSheetFlowTest, ThePacksPumpAndTheSprayHumidifiersNozzlesAndPumpAreDrawn)
{
    constexpr int kPaletteAppend = 65000;
    const auto steamUnit = [](const COffer& unit) {
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            if (unit.GetSectionAt(i)->GetKind() == kSteamHumidifier)
                return true;
        return false;
    };
    ASSERT_TRUE(PriceSampleUnit(steamUnit)) << m_sink.shown.join("; ").toStdString();
    for (const int kind : {kPackHumidifier, kSprayHumidifier})
        ASSERT_EQ(m_frame->SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | quint32(kind)), kPaletteAppend), 1)
            << "kind " << kind;
    COffer& unit = *m_doc->GetOffer();
    RatedCoils::Adopt(unit);
    ASSERT_TRUE(ChosenFans::Adopt(unit));
    {
        ModalDriver driver;
        driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
        m_frame->UpdateCommandStates();
        ASSERT_TRUE(m_frame->Commands().Execute(ID_CALC_PRICE));
    }
    ASSERT_TRUE(unit.HasPrice()) << m_sink.shown.join("; ").toStdString();
    const CUmidifPacco* pack = nullptr;
    const CUmidifUgelli* spray = nullptr;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        if (!pack)
            pack = dynamic_cast<const CUmidifPacco*>(unit.GetSectionAt(i));
        if (!spray)
            spray = dynamic_cast<const CUmidifUgelli*>(unit.GetSectionAt(i));
    }
    ASSERT_TRUE(pack && spray);
    ASSERT_TRUE(pack->IsValid() && spray->IsValid());
    ASSERT_EQ(spray->GetAccessoryValue(CUmidifUgelli::kSprayAccessory), CUmidifUgelli::kDoubleSpray);
    ASSERT_EQ(spray->GetAccessoryValue(CUmidifUgelli::kPumpAccessory), CUmidifUgelli::kWithPump);
    ASSERT_GT(spray->GetRampCount(), 0);
    CCadDrawingWindow* window = OpenFace(1);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    std::map<std::pair<QString, int>, int> placed;   // by block and wall, the section's blocks
    for (const infoPannelliSezione& module : UnitProductionData::Of(unit).modules)
        for (const infoDwg& record : module.drawRecords)
            if (record.Num2 == pack->GetPosition() || record.Num2 == spray->GetPosition())
                ++placed[{record.Blocco, record.Num1}];
    const int nozzles = spray->GetNozzleCount() / spray->GetRampCount();
    EXPECT_EQ((placed[{PackDrawing::kSidePumpBlock, PackDrawing::kSideWall}]), 1);
    EXPECT_EQ((placed[{PackDrawing::kPlanPumpBlock, PackDrawing::kPlanWall}]), 1);
    EXPECT_EQ((placed[{NozzleDrawing::kNozzleBlock, NozzleDrawing::kSideWall}]), 2 * nozzles);
    EXPECT_EQ((placed[{NozzleDrawing::kNozzleBlock, NozzleDrawing::kPlanWall}]), 2 * spray->GetRampCount());
    EXPECT_EQ((placed[{NozzleDrawing::kPumpBlock, NozzleDrawing::kSideWall}]), 1);
    EXPECT_EQ((placed[{NozzleDrawing::kPumpBlock, NozzleDrawing::kPlanWall}]), 1);
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The sample's plate unit (UTA 1) priced through the frame's price command and shown in the
// production drawing: in the side face its pack stands turned by 45° (a closed outline of four
// corners, as wide and as tall as the plate side times the square root of two), tagged with
// the plate section, with the outlines of its dampers (a by-pass recirculation damper fitted in
// the test); the top face shows the pack across the
// unit, as long as the chosen pack; no block or layer goes missing.
TEST_F(ProductionSheetFlowTest, ThePlatePackIsDrawnTurnedInTheSideAndAcrossInThePlan)
{
    const auto plateOf = [](const COffer& unit) {
        const CRecupStaticoSect* plate = nullptr;
        for (int i = 0; i < unit.GetSectionCount() && !plate; ++i)
            plate = dynamic_cast<const CRecupStaticoSect*>(unit.GetSectionAt(i));
        return plate;
    };
    ASSERT_TRUE(PriceSampleUnit([&](const COffer& unit) { return plateOf(unit) != nullptr; }, RecirculationDamper::FitTheBypassDamper))
        << m_sink.shown.join("; ").toStdString();
    const CRecupStaticoSect* plate = plateOf(*m_doc->GetOffer());
    const double side = plate->GetWinterResult().rALTEZZA;
    const double diagonal = side * 1.4142;
    ASSERT_GT(side, 0.0);
    const auto ofPlate = [&](const CadEntity& e) {
        return e.Properties().Value(QStringLiteral("IDSECTION")).toInt() == plate->GetPosition();
    };
    CCadDrawingWindow* window = OpenFace(1);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadDrawing& sideFace = *window->View()->Drawing();
    int packs = 0;
    for (const auto& e : sideFace.Entities()) {
        if (e->Kind() != CadEntityKind::Polyline || !e->Closed() || e->Points().size() != 4 || !ofPlate(*e))
            continue;
        const CadExtents box = sideFace.Extents(*e);
        if (std::abs(box.Width() - diagonal) < 1.0 && std::abs(box.Height() - diagonal) < 1.0)
            ++packs;
    }
    EXPECT_EQ(packs, 1) << "one pack of side " << side;
    EXPECT_GE(CountOnLayer(sideFace, QStringLiteral("QUOTEESECUTIVO")), 1);
    const auto damperOutline = [&](const auto& e) {
        return e->Layer().compare(QLatin1String("SERRANDE"), Qt::CaseInsensitive) == 0 && ofPlate(*e);
    };
    EXPECT_TRUE(std::any_of(sideFace.Entities().begin(), sideFace.Entities().end(), damperOutline))
        << "the plate's dampers beside the pack";

    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    faces->setCurrentIndex(faces->findData(4));
    const CadDrawing& plan = *window->View()->Drawing();
    bool across = false;
    for (const auto& e : plan.Entities()) {
        if (e->Kind() != CadEntityKind::Polyline || !ofPlate(*e))
            continue;
        const CadExtents box = plan.Extents(*e);
        across = across || (std::abs(box.Width() - diagonal) < 1.0 &&
                            std::abs(box.Height() - plate->GetWinterResult().rLUNGHEZZA) < 1.0);
    }
    EXPECT_TRUE(across) << "the pack across the unit in the plan";
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The sample's plate unit (UTA 1, its parts joined in line at the plate, the return part's
// sections on the upper deck) in the production drawing window: the plan from above shows the
// plate, the junction of the two parts, in both rows, the module holding it in the lower row and
// its casing piece on the upper deck in the upper row, their panels one over the other along the
// unit over the plate's length (less the panels' 1.5 mm gaps at either end); the same with the
// plan shown above the side face ("plan").
TEST_F(ProductionSheetFlowTest, ThePlanShowsThePlateAtTheJunctionInBothRows)
{
    const auto plateOf = [](const COffer& unit) {
        const CRecupStaticoSect* plate = nullptr;
        for (int i = 0; i < unit.GetSectionCount() && !plate; ++i)
            plate = dynamic_cast<const CRecupStaticoSect*>(unit.GetSectionAt(i));
        return plate;
    };
    ASSERT_TRUE(PriceSampleUnit([&](const COffer& unit) { return plateOf(unit) != nullptr; }))
        << m_sink.shown.join("; ").toStdString();
    const COffer& unit = *m_doc->GetOffer();
    const CRecupStaticoSect* plate = plateOf(unit);
    ASSERT_EQ(unit.GetSectionAt(unit.GetPosRipresa()), plate) << "the plate joins the two parts";
    CCadDrawingWindow* window = OpenFace(ModuleFace::kTop);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const auto& modules = UnitProductionData::Of(*m_doc->GetOffer()).modules;
    std::vector<int> lower;
    std::vector<int> upper;
    for (size_t m = 0; m < modules.size(); ++m) {
        const auto& sections = modules[m].sections;
        if (modules[m].active && std::find(sections.begin(), sections.end(), plate) != sections.end())
            (modules[m].upperLine ? upper : lower).push_back(static_cast<int>(m));
    }
    ASSERT_EQ(lower.size(), 1u);
    ASSERT_EQ(upper.size(), 1u);
    // the box of a module's tagged graphics standing from `from` up
    const auto boxOf = [](const CadDrawing& drawing, int module, double from) {
        CadExtents box;
        const QString tag = QString::fromLatin1(PanelPlaceEdit::kModuleTag);
        for (const auto& e : drawing.Entities())
            if (e->Properties().Has(tag) && e->Properties().Value(tag).toInt() == module &&
                drawing.Extents(*e).Min().y() >= from)
                box.Add(drawing.Extents(*e));
        return box;
    };
    const auto bothRows = [&](const char* view, double from) {
        const CadDrawing& drawing = *window->View()->Drawing();
        const CadExtents below = boxOf(drawing, lower.front(), from);
        const CadExtents above = boxOf(drawing, upper.front(), from);
        ASSERT_FALSE(below.IsEmpty() || above.IsEmpty()) << view;
        EXPECT_GT(above.Min().y(), below.Max().y()) << view << ": the casing piece in the upper row";
        const double overlap = std::min(below.Max().x(), above.Max().x()) - std::max(below.Min().x(), above.Min().x());
        constexpr double kPanelGaps = 2.0 * 1.5;   // a panel stands 1.5 mm inside its place at either end
        EXPECT_GE(overlap, plate->GetLength() - kPanelGaps) << view << ": both over the plate";
    };
    constexpr double kAnywhere = -1e12;
    bothRows("the top face", kAnywhere);
    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    faces->setCurrentIndex(faces->findData(ModuleFace::kRightSide));
    auto* panel = m_frame->findChild<CProductionLayoutPanel*>();
    ASSERT_NE(panel, nullptr);
    QCheckBox* planCheck = panel->findChild<QCheckBox*>(QStringLiteral("plan"));
    QTest::mouseClick(planCheck, Qt::LeftButton, {}, QPoint(8, planCheck->height() / 2));
    ASSERT_TRUE(planCheck->isChecked());
    // the plan stands a view spacing above the side face's casing and its chains
    double sideTop = 0.0;
    for (const infoPannelliSezione& m : modules)
        sideTop = std::max(sideTop, m.startY + m.height);
    bothRows("the plan above the side face", sideTop + 1000.0);
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The sample's plate unit with a recovery filter bank fitted in both its streams (the outdoor and
// the exhaust damper's filter choice) and a by-pass recirculation damper, priced through
// the frame's price command and shown in the
// production drawing (the fans selected again for the banks' drops, as their view selects them):
// the side face shows the plate's dampers (outlines on "SERRANDE", tagged with the plate) beside
// the pack and each bank's cells (the catalogue's "FIL..." blocks, tagged with the plate); no
// block or layer goes missing.
TEST_F(ProductionSheetFlowTest, ThePlatesDampersAndFilterBanksAreDrawnBesideThePack)
{
    ASSERT_TRUE(CoilEngine::Load());
    const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
    QTemporaryDir charts;
    CMakerEngines::App().Load(share, share + QStringLiteral("fans/"), charts.path());
    const auto plateOf = [](const COffer& unit) {
        CRecupStaticoSect* plate = nullptr;
        for (int i = 0; i < unit.GetSectionCount() && !plate; ++i)
            plate = dynamic_cast<CRecupStaticoSect*>(unit.GetSectionAt(i));
        return plate;
    };
    ASSERT_TRUE(OpenSampleUnit([&](const COffer& unit) { return plateOf(unit) != nullptr; }))
        << m_sink.shown.join("; ").toStdString();
    COffer& unit = *m_doc->GetOffer();
    CRecupStaticoSect* plate = plateOf(unit);
    const QString recirculation = RecirculationDamper::FitTheBypassDamper(unit);
    ASSERT_TRUE(recirculation.isEmpty()) << recirculation.toStdString();
    for (const auto damper : {CRecuperatoreSect::kOutdoorDamper, CRecuperatoreSect::kExhaustDamper})
        ASSERT_EQ(plate->GetDamper(damper).SetAccessoryValue(RecoveryDamperCodes::kFilterAccessory,
                                                             RecoveryDamperCodes::kFilterFitted),
                  0);
    // The banks' drops change the fans' duty: each fan is selected again in its view's way, its
    // first fan chosen.
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* fan = dynamic_cast<CVentMandata*>(unit.GetSectionAt(i));
        if (!fan)
            continue;
        QString message;
        const auto rows = fan->SelectFans(CMakerEngines::App(), message);
        ASSERT_FALSE(rows.empty()) << message.toStdString();
        QStringList messages;
        ASSERT_TRUE(fan->ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    }
    ModalDriver driver;
    driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_CALC_PRICE)) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(unit.HasPrice()) << m_sink.shown.join("; ").toStdString();
    const auto ofPlate = [&](const CadEntity& e) {
        return e.Properties().Value(QStringLiteral("IDSECTION")).toInt() == plate->GetPosition();
    };
    const auto bankCells = [&](const CadDrawing& face) {
        int cells = 0;
        for (const auto& e : face.Entities())
            cells += e->Kind() == CadEntityKind::Insert && e->BlockName().startsWith(QLatin1String("FIL")) && ofPlate(*e);
        return cells;
    };
    CCadDrawingWindow* window = OpenFace(1);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadDrawing& sideFace = *window->View()->Drawing();
    int damperOutlines = 0;
    for (const auto& e : sideFace.Entities())
        damperOutlines += e->Layer().compare(QLatin1String("SERRANDE"), Qt::CaseInsensitive) == 0 && ofPlate(*e) ? 1 : 0;
    EXPECT_GE(damperOutlines, 1);
    const auto& banks = plate->FilterBanks();
    const int sideCells = banks.Get(RecoveryFilterBanks::kOutdoorBank).Rows()[0].rows +
                          banks.Get(RecoveryFilterBanks::kExhaustBank).Rows()[0].rows;
    ASSERT_GT(sideCells, 0) << "the banks have cells";
    EXPECT_EQ(bankCells(sideFace), sideCells);
    // the banks stand in the plate's own stretch of the side face, not before it
    const DRect& stretch = plate->GetDrawingRectA();
    constexpr double kProfiles = 150.0;   // the module's frame profiles between the unit's and the sheet's x
    for (const auto& e : sideFace.Entities()) {
        if (e->Kind() != CadEntityKind::Insert || !e->BlockName().startsWith(QLatin1String("FIL")) || !ofPlate(*e))
            continue;
        const CadExtents cell = sideFace.Extents(*e);
        EXPECT_GE(cell.Min().x(), stretch.x1 - kProfiles) << e->BlockName().toStdString();
        EXPECT_LE(cell.Max().x(), stretch.x2 + kProfiles) << e->BlockName().toStdString();
    }
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The sample's plate unit with its recirculation damper beside the pack at the section's start
// (fitted through the damper's accessory, the exchanger chosen again, the unit recalculated),
// priced through the frame's price command and shown in the production drawing: the damper is
// drawn as a damper in the floor of the return part, its outline on "SERRANDE" in the side face
// (its height along the wall, the damper depth high) within the plate's stretch and, seen from
// above, in the plan (its height along, its width across). As for every damper drawn in a roof
// or floor of a unit in line, the outline belongs to the module, not to the section (no section
// number). No block or layer goes missing.
TEST_F(ProductionSheetFlowTest, ThePlatesDamperBesideThePackIsDrawnInTheSideAndThePlan)
{
    const auto plateOf = [](const COffer& unit) {
        CRecupStaticoSect* plate = nullptr;
        for (int i = 0; i < unit.GetSectionCount() && !plate; ++i)
            plate = dynamic_cast<CRecupStaticoSect*>(unit.GetSectionAt(i));
        return plate;
    };
    ASSERT_TRUE(PriceSampleUnit([&](const COffer& unit) { return plateOf(unit) != nullptr; },
                                [](COffer& unit) {
                                    return RecirculationDamper::FitTheDamper(unit, RecoveryDamperCodes::kRecirculationAtStart);
                                }))
        << m_sink.shown.join("; ").toStdString();
    const CRecupStaticoSect* plate = plateOf(*m_doc->GetOffer());
    const CSerrandeSect& damper = plate->GetDamper(CRecuperatoreSect::kRecirculationDamper);
    ASSERT_TRUE(damper.Has(RecoveryDamperCodes::kRecirculationAccessory, RecoveryDamperCodes::kRecirculationAtStart));
    const double along = damper.Record().m_dSecondSize;
    const double across = damper.Record().m_dFirstSize;
    const double depth = m_doc->GetOffer()->GetGeometry().GetDamperSettings().depth;
    ASSERT_GT(along, 0.0);
    ASSERT_GT(across, 0.0);
    const auto outlines = [](const CadDrawing& face, double width, double height) {
        std::vector<CadExtents> found;
        for (const auto& e : face.Entities()) {
            if (e->Layer().compare(QLatin1String("SERRANDE"), Qt::CaseInsensitive) != 0 ||
                e->Kind() != CadEntityKind::Polyline || !e->Closed())
                continue;
            const CadExtents box = face.Extents(*e);
            if (std::abs(box.Width() - width) < 1.0 && std::abs(box.Height() - height) < 1.0)
                found.push_back(box);
        }
        return found;
    };
    CCadDrawingWindow* window = OpenFace(1);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const std::vector<CadExtents> side = outlines(*window->View()->Drawing(), along, depth);
    ASSERT_FALSE(side.empty()) << "the damper's outline in the side face, " << along << " x " << depth;
    const DRect& stretch = plate->GetDrawingRectA();
    constexpr double kProfiles = 150.0;   // the module's frame profiles between the unit's and the sheet's x
    EXPECT_TRUE(std::any_of(side.begin(), side.end(), [&](const CadExtents& box) {
        return box.Min().x() >= stretch.x1 - kProfiles && box.Max().x() <= stretch.x2 + kProfiles;
    })) << "within the plate's stretch";
    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    faces->setCurrentIndex(faces->findData(4));
    EXPECT_FALSE(outlines(*window->View()->Drawing(), along, across).empty())
        << "the damper seen from above, " << along << " x " << across;
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The filter block test switched on in the profile (Options TESTFILTRI = 1): the production
// drawing of the sample's unit shows every active cell block of the demo catalogue, seen from
// the side and in plan, instead of the filter banks; every block is in the demo library and
// every cell's price code in the demo price list, so no list of missing codes is offered.
TEST_F(ProductionSheetFlowTest, TheFilterBlockTestDrawsEveryCatalogueCellBlock)
{
    const auto restore = SwitchFilterBlockTestOn();
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&asked] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->inherits("QFileDialog")) {
            asked = true;
            dialog->close();
        }
    });
    watch.start(20);
    CCadDrawingWindow* window = OpenDrawing();
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    EXPECT_FALSE(asked);
    QStringList cellBlocks;
    DbQuery cells;
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.OpenQuery(
        cells, QStringLiteral("SELECT DISTINCT NOMEBLOCCO FROM INFOFILTRI WHERE ATTIVO <> 0 AND NOMEBLOCCO <> ''")));
    for (; !cells.IsEOF(); cells.MoveNext())
        cellBlocks << cells.GetString(1);
    ASSERT_FALSE(cellBlocks.isEmpty());
    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    for (const auto& [face, suffix] : {std::pair{1, "_L"}, std::pair{4, "_P"}}) {   // side, then plan
        faces->setCurrentIndex(faces->findData(face));
        QStringList drawn;
        for (const auto& block : window->View()->Drawing()->Blocks())
            drawn << block->name;
        for (const QString& name : cellBlocks)
            EXPECT_TRUE(drawn.contains(name + QString::fromLatin1(suffix), Qt::CaseInsensitive)) << name.toStdString() << suffix;
    }
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The sample's unit with a bag filter behind its prefilter stage, priced through the frame's
// price command and shown in the production drawing: in the side face every cell of the bag
// filter has its prefilter cell right in front of it, at its height (each a block of the
// section, the prefilter's extents ending where its cell's begin); no block or layer goes missing.
TEST_F(ProductionSheetFlowTest, ABagFiltersPrefilterCellsStandInFrontOfItsCells)
{
    const auto bagOf = [](const COffer& unit) -> const CFiltri* {
        for (int i = 0; i < unit.GetSectionCount(); ++i) {
            const auto* filter = dynamic_cast<const CFiltri*>(unit.GetSectionAt(i));
            if (filter && filter->HasPrefilter())
                return filter;
        }
        return nullptr;
    };
    ASSERT_TRUE(PriceSampleUnit([&](const COffer& unit) { return bagOf(unit) != nullptr; }))
        << m_sink.shown.join("; ").toStdString();
    const CFiltri* bag = bagOf(*m_doc->GetOffer());
    ASSERT_TRUE(bag->Rows()[2].InUse());
    ASSERT_GT(bag->Rows()[0].rows, 0);
    CCadDrawingWindow* window = OpenFace(1);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadDrawing& sideFace = *window->View()->Drawing();
    std::vector<CadExtents> blocks;
    for (const auto& e : sideFace.Entities()) {
        if (e->Kind() == CadEntityKind::Insert && e->Properties().Value(QStringLiteral("IDSECTION")).toInt() == bag->GetPosition())
            blocks.push_back(sideFace.Extents(*e));
    }
    ASSERT_GE(blocks.size(), 2u * static_cast<size_t>(bag->Rows()[0].rows));
    size_t fronted = 0;
    for (const CadExtents& front : blocks) {
        for (const CadExtents& cell : blocks)
            fronted += std::abs(front.Max().x() - cell.Min().x()) < 1e-6 && std::abs(front.Min().y() - cell.Min().y()) < 1e-6;
    }
    EXPECT_EQ(fronted * 2, blocks.size());
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_FALSE(m_sink.Said(QStringLiteral("davanti al quale"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// A cell the block test finds without a price in the price list: after the drawing opens, the
// save dialog offers "Missing price list" and the chosen file lists the code, one a line.
TEST_F(ProductionSheetFlowTest, TheFilterBlockTestListsACellWithoutPriceInTheChosenFile)
{
    const auto restore = SwitchFilterBlockTestOn();
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(QStringLiteral(
        "INSERT INTO INFOFILTRI (IDFILTRO, TIPO, EFFICIENZA, DIMB, DIMA, DIMC, IDDIMTELAIO, PORTATA, PESO, CODICEPREZZO, "
        "ATTIVO, NOMEBLOCCO) VALUES (900, 1, 7, 592, 592, 48, 1, 3400, 1.2, 'DEMO-UNPRICED', 1, 'FIL592X592')")));
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    QTemporaryDir dir;
    QString offered;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch.stop();
        offered = dialog->selectedFiles().value(0);
        dialog->selectFile(dir.filePath(QStringLiteral("missing.txt")));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    watch.start(20);
    ASSERT_NE(OpenDrawing(), nullptr) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(QFileInfo(offered).fileName().startsWith(QStringLiteral("Missing price list"))) << offered.toStdString();
    QFile list(dir.filePath(QStringLiteral("missing.txt")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(list.readAll()), QStringLiteral("DEMO-UNPRICED\n"));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// A right click on a panel of the drawing: its menu takes the panel out of its place (drawn
// dashed afterwards, the unit's module panel marked empty) and a second right click puts it
// back; the CAD bar's zoom buttons zoom the production drawing.
TEST_F(ProductionSheetFlowTest, APanelIsTakenOutAndPutBackInTheDrawing)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32848));
    const auto windows = m_frame->findChildren<CCadDrawingWindow*>();
    ASSERT_EQ(windows.size(), 1);
    CCadDrawingWindow& window = *windows.front();
    window.resize(1200, 800);
    window.View()->ZoomToExtents();
    const CadEntity* panel = FirstPanel(window);
    ASSERT_NE(panel, nullptr);
    const PanelPlace place = PlaceOf(*panel);
    const auto placeOf = [&]() -> const svilPann& { return Place(place); };
    ASSERT_FALSE(placeOf().bEmpty);
    const auto choose = [&](const char* action) { return ChoosePanelAction(window, action); };
    ASSERT_TRUE(choose("PanelRemoveAction")) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(placeOf().bEmpty);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(FirstPanel(window)->Properties().Text(QStringLiteral("PENSTYLE")), QStringLiteral("DASHED"));
    EXPECT_FALSE(choose("PanelRemoveAction"));   // an empty place offers no removal
    ASSERT_TRUE(choose("PanelAddAction"));
    EXPECT_FALSE(placeOf().bEmpty);
    EXPECT_FALSE(FirstPanel(window)->Properties().Has(QStringLiteral("PENSTYLE")));

    const double zoom = window.View()->Zoom();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32843));
    EXPECT_GT(window.View()->Zoom(), zoom);   // magnified
    // going out from a zoom in starts from the fitted drawing: one step out of it
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32858));
    EXPECT_DOUBLE_EQ(window.View()->Zoom(), zoom * 0.95);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// An edit of the production layout is a change of the unit: its revision advances, so the unit
// asks to be saved, and its price stands (the price of the design reads the pricing
// panelisation and the sections, not the production layout). The open drawing is made again
// from the edited layout, also after an edit that no drawing command made (the edit called as
// the production commands call it, the document then telling its windows of the change).
TEST_F(ProductionSheetFlowTest, AProductionEditIsAChangeOfTheUnitThatTheOpenDrawingFollows)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    COffer& unit = *m_doc->GetOffer();
    const Currency price = unit.GetUnitPrice().total;
    CCadDrawingWindow* window = OpenFace(ProductionSheet::kSideViewFace);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    ASSERT_FALSE(m_doc->IsModified()) << "entering production mode changes nothing";
    const quint64 revision = unit.GetRevision();
    const PanelPlace place = PlaceOf(*FirstPanel(*window));
    ASSERT_TRUE(ChoosePanelAction(*window, "PanelRemoveAction")) << m_sink.shown.join("; ").toStdString();
    EXPECT_GT(unit.GetRevision(), revision);
    EXPECT_TRUE(m_doc->IsModified());
    ASSERT_TRUE(unit.HasPrice());
    EXPECT_EQ(unit.GetUnitPrice().total, price);

    const quint64 removed = unit.GetRevision();
    QString error;
    ASSERT_TRUE(PanelPlaceEdit::SetPlaceEmpty(unit, place.module, place.wall, place.index, false, error)) << error.toStdString();
    EXPECT_GT(unit.GetRevision(), removed);
    EXPECT_EQ(FirstPanel(*window)->Properties().Text(QStringLiteral("PENSTYLE")), QStringLiteral("DASHED"))
        << "not yet told";
    QApplication::processEvents();
    EXPECT_FALSE(FirstPanel(*window)->Properties().Has(QStringLiteral("PENSTYLE"))) << "the drawing of the panel put back";
    EXPECT_TRUE(unit.HasPrice());
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// A panel taken out in the drawing is saved with the unit: the unit opened again from the archive
// is the unit that was saved (priced the same, every section valid: its coils' stored
// calculations hold against the coil catalogue loaded at start-up), enters production mode on
// the saved layout (the question answered Yes) and draws the place empty; the other places stay
// as they were.
TEST_F(ProductionSheetFlowTest, ARemovedPanelIsSavedAndReopenedWithTheUnit)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    const Currency price = m_doc->GetOffer()->GetUnitPrice().total;
    ASSERT_TRUE(m_doc->GetOffer()->AllSectionsValid()) << m_doc->GetOffer()->DescribeInvalidSections().join("; ").toStdString();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenDrawing();
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    window->resize(1200, 800);
    window->View()->ZoomToExtents();
    const PanelPlace place = PlaceOf(*FirstPanel(*window));
    ASSERT_TRUE(ChoosePanelAction(*window, "PanelRemoveAction")) << m_sink.shown.join("; ").toStdString();
    const size_t panelLines = UnitProductionData::Of(*m_doc->GetOffer()).panelList.size();
    ASSERT_TRUE(SaveThroughSheet()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_commands->OnToggleProductionMode() == false);   // back to design mode
    window->close();

    ASSERT_TRUE(ReopenUnit()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_doc->GetOffer()->HasPrice()) << m_sink.shown.join("; ").toStdString();
    EXPECT_EQ(m_doc->GetOffer()->GetUnitPrice().total, price);
    EXPECT_TRUE(m_doc->GetOffer()->AllSectionsValid()) << m_doc->GetOffer()->DescribeInvalidSections().join("; ").toStdString();
    EXPECT_FALSE(m_doc->IsModified()) << "reopened, not changed";
    const UnitProductionData* stored = UnitProductionData::Find(*m_doc->GetOffer());
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->stored.panels.empty());   // the saved panel rows came back with the unit
    m_sink.answers = {true};                        // take the saved production layout
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(Place(place).bEmpty);
    EXPECT_EQ(UnitProductionData::Of(*m_doc->GetOffer()).panelList.size(), panelLines);
    CCadDrawingWindow* reopened = OpenDrawing();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(FirstPanel(*reopened)->Properties().Text(QStringLiteral("PENSTYLE")), QStringLiteral("DASHED"));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// A unit whose price no longer holds (its discount changed, as the price sheet changes it),
// edited in production mode and saved, reopens as it was saved: unpriced, every section valid
// (its coils' stored calculations hold: nothing says the catalogue changed), its layout edited.
TEST_F(ProductionSheetFlowTest, AnUnpricedUnitEditedInProductionReopensUnpricedWithItsSectionsValid)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    m_doc->GetOffer()->EditRow([](COfferteRigheRowAccessor& row) { row.sconto = row.sconto + 5.0; });
    ASSERT_FALSE(m_doc->GetOffer()->HasPrice());
    CCadDrawingWindow* window = OpenFace(ProductionSheet::kSideViewFace);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const PanelPlace place = PlaceOf(*FirstPanel(*window));
    ASSERT_TRUE(ChoosePanelAction(*window, "PanelRemoveAction")) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(SaveThroughSheet()) << m_sink.shown.join("; ").toStdString();
    ASSERT_FALSE(m_commands->OnToggleProductionMode());
    window->close();
    m_sink.shown.clear();

    ASSERT_TRUE(ReopenUnit()) << m_sink.shown.join("; ").toStdString();
    const COffer& reopened = *m_doc->GetOffer();
    EXPECT_FALSE(reopened.HasPrice());
    EXPECT_TRUE(reopened.AllSectionsValid()) << reopened.DescribeInvalidSections().join("; ").toStdString();
    EXPECT_TRUE(m_sink.shown.isEmpty()) << m_sink.shown.join("; ").toStdString();
    m_sink.answers = {true};   // take the stored layout
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(Place(place).bEmpty);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// Types `value` into cell (row, column) of `grid` as a person would: the cell's editor opened,
// its text replaced, Enter.
void TypeInCell(QTableWidget& grid, int row, int column, double value)
{
    grid.setCurrentCell(row, column);
    grid.editItem(grid.item(row, column));
    auto* editor = grid.viewport()->findChild<QDoubleSpinBox*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QString::number(value, 'f', 0));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();   // the delegate commits the typed value on the next turn of the loop,
    QApplication::processEvents();   // and the grid's edit is applied on the turn after
}

// The first row of the omega grid shown (the shown wall's profiles) of a vertical omega.
int FirstVerticalOmegaRow(const QTableWidget& grid)
{
    for (int r = 0; r < grid.rowCount(); ++r)
        if (!grid.isRowHidden(r) && grid.item(r, CProductionLayoutPanel::kOmegaHorizontal)->checkState() == Qt::Unchecked)
            return r;
    return -1;
}

int StoredLayoutRows(CDBCmdBase& offers, int idRow)
{
    DbQuery q;
    if (!offers.OpenQuery(q, QStringLiteral("SELECT COUNT(*) AS N FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ?"), {idRow}))
        return -1;
    return q.GetInt(QStringLiteral("N"));
}

// The production control panel through the real windows: its omega grid moves an omega of the
// shown wall (typed into the grid, recalculated at once), the drawing is made again and the
// omega layer switch hides its layer; a module length typed too long is refused by
// "Ricalcolo struttura" with the module and its length; "Salva info esecutivo" stores the
// layout with the unit row, so that leaving production mode asks nothing; the unit opened again
// takes the stored layout with the omega where it was moved to.
TEST_F(ProductionSheetFlowTest, TheControlPanelMovesAnOmegaAndStoresTheLayout)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    m_frame->show();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    auto* panel = m_frame->findChild<CProductionLayoutPanel*>();
    ASSERT_NE(panel, nullptr);
    CCadDrawingWindow* window = OpenDrawing();
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadDrawing* first = window->View()->Drawing();

    QTableWidget& omegas = *panel->OmegaGrid();
    const int row = FirstVerticalOmegaRow(omegas);
    ASSERT_GE(row, 0);
    const QTableWidgetItem* tags = omegas.item(row, CProductionLayoutPanel::kOmegaModule);
    const int module = tags->data(CProductionLayoutPanel::kModuleRole).toInt();
    const int wall = tags->data(CProductionLayoutPanel::kWallRole).toInt();
    const double x = omegas.item(row, CProductionLayoutPanel::kOmegaX)->data(Qt::EditRole).toDouble();
    const double moved = x + 20.0;
    const auto hasOmegaAt = [&](double at) {
        const auto& list = UnitProductionData::Of(*m_doc->GetOffer()).modules[static_cast<size_t>(module)].Wall(wall).Omega;
        return std::any_of(list.begin(), list.end(), [at](const infoOmega& o) { return !o.ORIZZONTALE && std::abs(o.POSXOMEGA - at) < 0.01; });
    };
    ASSERT_FALSE(hasOmegaAt(moved));
    TypeInCell(omegas, row, CProductionLayoutPanel::kOmegaX, moved);
    EXPECT_TRUE(hasOmegaAt(moved)) << m_sink.shown.join("; ").toStdString();
    EXPECT_NE(window->View()->Drawing(), first);   // made again
    EXPECT_TRUE(m_doc->IsModified());

    QCheckBox* layerOmega = panel->findChild<QCheckBox*>(QStringLiteral("layerOmega"));
    QTest::mouseClick(layerOmega, Qt::LeftButton, {}, QPoint(8, layerOmega->height() / 2));   // on its box
    ASSERT_TRUE(layerOmega->isChecked());
    ASSERT_NE(window->View()->Drawing()->Layer(QStringLiteral("OMEGA")), nullptr);
    EXPECT_TRUE(window->View()->Drawing()->Layer(QStringLiteral("OMEGA"))->hidden);

    QTableWidget& sections = *panel->SectionGrid();
    ASSERT_GT(sections.rowCount(), 0);
    const double length = sections.item(0, CProductionLayoutPanel::kSectionLength)->data(Qt::EditRole).toDouble();
    TypeInCell(sections, 0, CProductionLayoutPanel::kSectionLength, 9000.0);
    m_sink.shown.clear();
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("recalcStructure")), Qt::LeftButton);
    EXPECT_TRUE(m_sink.Said(QStringLiteral("[Module: "))) << m_sink.shown.join("; ").toStdString();
    EXPECT_DOUBLE_EQ(m_doc->GetOffer()->GetSectionAt(0)->GetLength(), length);   // nothing recalculated
    EXPECT_TRUE(hasOmegaAt(moved));

    const int idRow = m_doc->GetOffer()->Row().IDOfferRighe;
    CDBCmdBase& offers = m_archive.Databases().m_dbOfferte;
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("saveLayout")), Qt::LeftButton);
    EXPECT_EQ(StoredLayoutRows(offers, idRow), m_doc->GetOffer()->GetSectionCount());
    // the section grid typed 9000 was refused, not stored: the save took the unit as it stands
    m_sink.questions.clear();
    ASSERT_FALSE(m_commands->OnToggleProductionMode());
    EXPECT_TRUE(m_sink.questions.isEmpty()) << m_sink.questions.join("; ").toStdString();

    m_doc->SetModifiedFlag(false);   // the offer itself is not saved: the layout was stored on its own
    ASSERT_TRUE(ReopenUnit()) << m_sink.shown.join("; ").toStdString();
    m_sink.answers = {true};   // take the stored layout
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(hasOmegaAt(moved));
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// Leaving production mode after an edit that was not stored asks whether to store it; Yes
// writes the layout with the unit row.
TEST_F(ProductionSheetFlowTest, LeavingProductionModeOffersToStoreAnEditedLayout)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    m_frame->show();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    auto* panel = m_frame->findChild<CProductionLayoutPanel*>();
    ASSERT_NE(panel, nullptr);
    m_sink.questions.clear();
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("standardOmegas")), Qt::LeftButton);
    ASSERT_FALSE(UnitProductionData::Of(*m_doc->GetOffer()).layoutSaved);
    const int idRow = m_doc->GetOffer()->Row().IDOfferRighe;
    CDBCmdBase& offers = m_archive.Databases().m_dbOfferte;
    ASSERT_EQ(StoredLayoutRows(offers, idRow), 0);
    m_sink.answers = {true};
    ASSERT_FALSE(m_commands->OnToggleProductionMode());
    ASSERT_EQ(m_sink.questions.size(), 1) << m_sink.questions.join("; ").toStdString();
    EXPECT_EQ(StoredLayoutRows(offers, idRow), m_doc->GetOffer()->GetSectionCount());
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// Edits picked in the drawing: a vertical omega added on a panel through its menu (the control
// panel's omega grid lists it), and a double click on a panel of the inspection side that cycles
// its door kind; the unit counts as modified.
TEST_F(ProductionSheetFlowTest, AnOmegaAndADoorArePickedInTheDrawing)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenFace(InspectionFace());
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    auto* panel = m_frame->findChild<CProductionLayoutPanel*>();
    ASSERT_NE(panel, nullptr);

    const PanelPlace place = PlaceOf(*FirstPanel(*window));
    const auto omegaCount = [&] {
        return UnitProductionData::Of(*m_doc->GetOffer()).modules[static_cast<size_t>(place.module)].Wall(place.wall).Omega.size();
    };
    const size_t omegas = omegaCount();
    const int gridRows = panel->OmegaGrid()->rowCount();
    ASSERT_TRUE(ChoosePanelAction(*window, "OmegaVerticalAction")) << m_sink.shown.join("; ").toStdString();
    EXPECT_EQ(omegaCount(), omegas + 1);
    EXPECT_EQ(panel->OmegaGrid()->rowCount(), gridRows + 1);
    EXPECT_TRUE(m_doc->IsModified());

    const PanelPlace door = PlaceOf(*FirstPanel(*window));
    const short kind = Place(door).bDoor;
    const QPointF centre = window->View()->WorldToWindow(window->View()->Drawing()->Extents(*FirstPanel(*window)).Centre());
    QTest::mouseDClick(window->View(), Qt::LeftButton, {}, centre.toPoint());
    EXPECT_EQ(Place(door).bDoor, (kind + 1) % 3) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The control panel's display switches reach the open drawing: a click on an omega row selects
// the omega in the drawing, the wall chosen in the panel is the face drawn, "Mostra cartiglio" cleared leaves the title area out, "Mostra Pianta" adds the
// plan above a side face.
// The control panel's title-block scale, applied, reaches the drawing: the title area's table
// blocks (and their filled texts) are drawn at that scale, the frame's own texts as they were.
TEST_F(ProductionSheetFlowTest, TheTitleBlockScaleOfTheControlPanelScalesTheTableBlocks)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    m_frame->show();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenDrawing();
    ASSERT_NE(window, nullptr);
    auto* panel = m_frame->findChild<CProductionLayoutPanel*>();
    ASSERT_NE(panel, nullptr);
    // the height of the construction characteristics' heading, a text of a table block
    const auto heading = [&]() {
        double height = 0.0;
        std::function<void(const CadEntity&)> walk = [&](const CadEntity& e) {
            if (e.Kind() == CadEntityKind::Text && e.TextValue() == QLatin1String("CARATTERISTICHE COSTRUTTIVE"))
                height = window->View()->Drawing()->Extents(e).Height();
            for (const auto& child : e.Children())
                walk(*child);
        };
        for (const auto& e : window->View()->Drawing()->Entities())
            walk(*e);
        return height;
    };
    const double own = heading();
    ASSERT_GT(own, 0.0);
    auto* scale = panel->findChild<QSpinBox*>(QStringLiteral("tableScale"));
    ASSERT_NE(scale, nullptr);
    scale->setValue(2);
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("apply")), Qt::LeftButton);
    EXPECT_NEAR(heading(), 2.0 * own, 0.02 * own);
    scale->setValue(0);
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("apply")), Qt::LeftButton);
    EXPECT_NEAR(heading(), own, 0.01 * own);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

TEST_F(ProductionSheetFlowTest, TheDisplaySwitchesReachTheDrawing)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    m_frame->show();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenDrawing();
    ASSERT_NE(window, nullptr);
    auto* panel = m_frame->findChild<CProductionLayoutPanel*>();
    ASSERT_NE(panel, nullptr);
    const auto click = [&](const char* name) {
        QCheckBox* check = panel->findChild<QCheckBox*>(QString::fromLatin1(name));
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    };
    ASSERT_TRUE(Texts(*window->View()->Drawing()).contains(QStringLiteral("CARATTERISTICHE COSTRUTTIVE")));
    // only a unit with a technical compartment offers to show it alone
    EXPECT_EQ(panel->findChild<QCheckBox*>(QStringLiteral("techOnly"))->isEnabled(),
              m_doc->GetOffer()->HasTechnicalCompartment());

    // a click on an omega row of the shown wall selects that omega's graphics in the drawing
    QTableWidget& omegas = *panel->OmegaGrid();
    const int row = FirstVerticalOmegaRow(omegas);
    ASSERT_GE(row, 0);
    const QRect cell = omegas.visualItemRect(omegas.item(row, CProductionLayoutPanel::kOmegaX));
    QTest::mouseClick(omegas.viewport(), Qt::LeftButton, {}, cell.center());
    const auto selected = window->View()->Drawing()->Selection();
    ASSERT_FALSE(selected.empty());
    for (const CadEntity* e : selected)
        EXPECT_EQ(e->Layer().compare(QStringLiteral("PROFILIOMEGA"), Qt::CaseInsensitive), 0) << e->Layer().toStdString();

    auto* walls = panel->findChild<QComboBox*>(QStringLiteral("wall"));
    walls->setCurrentIndex(3);   // "Laterale SX"
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"))->currentData().toInt(), 3);
    const double sideHeight = window->View()->Drawing()->Extents().Height();
    click("titleBlock");
    EXPECT_FALSE(Texts(*window->View()->Drawing()).contains(QStringLiteral("CARATTERISTICHE COSTRUTTIVE")));
    const double withoutTitle = window->View()->Drawing()->Extents().Height();
    EXPECT_LE(withoutTitle, sideHeight);
    click("plan");
    EXPECT_GT(window->View()->Drawing()->Extents().Height(), withoutTitle + 500.0);   // the plan stands above
    // the sheet of all faces chosen in the window stays when the panel applies a text height
    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    faces->setCurrentIndex(faces->findData(ProductionSheet::kAllFaces));
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("apply")), Qt::LeftButton);
    EXPECT_EQ(faces->currentData().toInt(), ProductionSheet::kAllFaces);
    // the offer's dimensions show both dimension layers and lock their switches; cleared, both
    // layers are hidden and their switches, on, may show them again
    const auto hidden = [&](const char* layer) {
        const CadLayer* l = window->View()->Drawing()->Layer(QString::fromLatin1(layer));
        return l && l->hidden;
    };
    ASSERT_NE(window->View()->Drawing()->Layer(QStringLiteral("QUOTEPANNELLI")), nullptr);
    const auto* layerDimensions = panel->findChild<QCheckBox*>(QStringLiteral("layerDimensions"));
    const auto* layerPanelDimensions = panel->findChild<QCheckBox*>(QStringLiteral("layerPanelDimensions"));
    click("offerDimensions");
    EXPECT_FALSE(hidden("QUOTEPANNELLI"));
    EXPECT_FALSE(hidden("QUOTEESECUTIVO"));
    EXPECT_FALSE(layerDimensions->isEnabled());
    EXPECT_FALSE(layerPanelDimensions->isChecked());
    click("offerDimensions");
    EXPECT_TRUE(hidden("QUOTEPANNELLI"));
    EXPECT_TRUE(!window->View()->Drawing()->Layer(QStringLiteral("QUOTEESECUTIVO")) || hidden("QUOTEESECUTIVO"));
    EXPECT_TRUE(layerDimensions->isEnabled() && layerDimensions->isChecked());
    EXPECT_TRUE(layerPanelDimensions->isEnabled() && layerPanelDimensions->isChecked());
    QTest::mouseClick(panel->findChild<QCheckBox*>(QStringLiteral("layerPanelDimensions")), Qt::LeftButton, {},
                      QPoint(8, layerPanelDimensions->height() / 2));
    EXPECT_FALSE(hidden("QUOTEPANNELLI"));
    if (const QString shots = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !shots.isEmpty()) {
        m_frame->resize(1400, 900);
        m_frame->grab().save(QDir(shots).filePath(QStringLiteral("production-control-panel.png")));
    }
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

} // namespace

// The base frame's reinforcements through the real windows: "Rinforzi basamento" shows the
// floor face with the base frame and the reinforcement grid; a right click on the first
// module's base frame adds a reinforcement across the free span there (the grid lists it, and
// a position typed into its row moves it); "Salva info esecutivo" stores it, and the unit
// opened again takes it back with its layout.
TEST_F(ProductionSheetFlowTest, AReinforcementPickedOnTheBaseFrameIsStoredAndReopened)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    m_frame->show();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenDrawing();
    ASSERT_NE(window, nullptr);
    window->resize(1200, 800);
    auto* panel = m_frame->findChild<CProductionLayoutPanel*>();
    ASSERT_NE(panel, nullptr);
    QCheckBox* baseFrame = panel->findChild<QCheckBox*>(QStringLiteral("baseFrame"));
    QTest::mouseClick(baseFrame, Qt::LeftButton, {}, QPoint(8, baseFrame->height() / 2));
    ASSERT_TRUE(baseFrame->isChecked());
    EXPECT_TRUE(panel->ReinforcementGrid()->isVisibleTo(panel));
    EXPECT_FALSE(panel->OmegaGrid()->isVisibleTo(panel));
    EXPECT_EQ(window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"))->currentData().toInt(), 5);
    window->View()->ZoomToExtents();

    const CadEntity* outline = nullptr;
    for (const auto& e : window->View()->Drawing()->Entities())
        if (e->Properties().Has(QStringLiteral("BASAMENTO")) && !outline)
            outline = e.get();
    ASSERT_NE(outline, nullptr) << "the floor face shows the base frame";
    const int module = outline->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt();
    const auto bars = [&] { return UnitProductionData::Of(*m_doc->GetOffer()).modules.at(static_cast<size_t>(module)).reinforcements; };
    const size_t before = bars().size();
    const int rows = panel->ReinforcementGrid()->rowCount();
    const CadExtents box = window->View()->Drawing()->Extents(*outline);
    const QPointF pick(box.Min().x() + box.Width() / 8.0, box.Centre().y());
    const ReinforcementEdit::Span span = ReinforcementEdit::SpanAt(
        UnitProductionData::Of(*m_doc->GetOffer()).modules.at(static_cast<size_t>(module)), 50.0, pick - box.Min());
    ASSERT_TRUE(ChooseActionAt(*window, pick, "ReinforcementVerticalAction")) << m_sink.shown.join("; ").toStdString();
    ASSERT_EQ(bars().size(), before + 1) << m_sink.shown.join("; ").toStdString();
    const infoRinforzo added = bars().back();
    EXPECT_TRUE(added.vertical);
    EXPECT_DOUBLE_EQ(added.x, (span.left + span.right) / 2.0) << "across the span picked, through its middle";
    EXPECT_DOUBLE_EQ(added.length, span.upper - span.lower);
    const auto drawnBars = [&] {
        int n = 0;
        for (const auto& e : window->View()->Drawing()->Entities())
            n += e->Properties().Has(QStringLiteral("RINFORZO")) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(drawnBars(), static_cast<int>(ReinforcementEdit::Rows(UnitProductionData::Of(*m_doc->GetOffer())).size()));

    // the new bar moved 100 mm along the unit in its grid row
    QTableWidget& grid = *panel->ReinforcementGrid();
    int row = -1;
    for (int r = 0; r < grid.rowCount(); ++r) {
        const QTableWidgetItem* tags = grid.item(r, CProductionLayoutPanel::kBarModule);
        if (tags->data(CProductionLayoutPanel::kModuleRole).toInt() == module &&
            tags->data(CProductionLayoutPanel::kIndexRole).toInt() == static_cast<int>(before))
            row = r;
    }
    ASSERT_GE(row, 0);
    TypeInCell(grid, row, CProductionLayoutPanel::kBarX, std::round(added.x) + 100.0);
    ASSERT_DOUBLE_EQ(bars().back().x, std::round(added.x) + 100.0) << m_sink.shown.join("; ").toStdString();
    EXPECT_EQ(panel->ReinforcementGrid()->rowCount(), rows + 1);
    EXPECT_TRUE(m_doc->IsModified());

    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("saveLayout")), Qt::LeftButton);
    ASSERT_TRUE(UnitProductionData::Of(*m_doc->GetOffer()).layoutSaved) << m_sink.shown.join("; ").toStdString();
    ASSERT_FALSE(m_commands->OnToggleProductionMode());
    m_doc->SetModifiedFlag(false);   // the layout was stored on its own
    ASSERT_TRUE(ReopenUnit()) << m_sink.shown.join("; ").toStdString();
    m_sink.answers = {true};   // take the stored layout
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    ASSERT_EQ(bars().size(), before + 1);
    EXPECT_DOUBLE_EQ(bars().back().x, std::round(added.x) + 100.0);
    EXPECT_DOUBLE_EQ(bars().back().length, added.length);
    EXPECT_EQ(panel->ReinforcementGrid()->rowCount(), rows + 1);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// "Applica modifiche lunghezza" through the control panel: a section of the first module typed
// 100 mm shorter enables the command, which shortens that module by 100 mm (and moves a next
// module on its line back by as much).
TEST_F(ProductionSheetFlowTest, AShorterSectionShortensItsModule)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    m_frame->show();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    auto* panel = m_frame->findChild<CProductionLayoutPanel*>();
    ASSERT_NE(panel, nullptr);
    const auto modules = [&] { return UnitProductionData::Of(*m_doc->GetOffer()).modules; };
    const COffer& unit = *m_doc->GetOffer();
    int row = -1;
    for (int i = 0; i < unit.GetSectionCount() && row < 0; ++i)
        if (ProductionLayoutEdit::ModuleOfSection(unit, i) == 0 && unit.GetSectionAt(i)->GetLength() > 400.0)
            row = i;
    ASSERT_GE(row, 0);
    const std::vector<infoPannelliSezione> before = modules();
    QPushButton* apply = panel->findChild<QPushButton*>(QStringLiteral("applyLengths"));
    ASSERT_FALSE(apply->isEnabled());
    QTableWidget& sections = *panel->SectionGrid();
    const double section = sections.item(row, CProductionLayoutPanel::kSectionLength)->data(Qt::EditRole).toDouble();
    TypeInCell(sections, row, CProductionLayoutPanel::kSectionLength, section - 100.0);
    ASSERT_TRUE(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_FALSE(apply->isEnabled());
    EXPECT_DOUBLE_EQ(m_doc->GetOffer()->GetSectionAt(row)->GetLength(), section - 100.0);
    ASSERT_EQ(modules().size(), before.size());
    EXPECT_DOUBLE_EQ(modules()[0].length, before[0].length - 100.0);
    if (before.size() > 1 && before[1].upperLine == before[0].upperLine) {
        EXPECT_DOUBLE_EQ(modules()[1].startX, before[1].startX - 100.0);
    }
    EXPECT_DOUBLE_EQ(panel->SectionGrid()->item(row, CProductionLayoutPanel::kSectionLength)->data(Qt::EditRole).toDouble(),
                     section - 100.0);
    EXPECT_FALSE(UnitProductionData::Of(*m_doc->GetOffer()).layoutSaved);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// An end wall built without panels is drawn dashed on its front face; its menu offers only
// "Aggiunge Pannello", which gives the wall its panels (the other walls keep their edits).
TEST_F(ProductionSheetFlowTest, AnEmptyEndWallGetsItsPanelsFromTheDrawing)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenFace(0);   // the inlet end
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadEntity* wall = nullptr;
    for (const auto& e : window->View()->Drawing()->Entities())
        if (e->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag)).toInt() == PanelPlaceEdit::kInletEndWall &&
            e->Properties().Has(QString::fromLatin1(PanelPlaceEdit::kPanelTag)))
            wall = e.get();
    ASSERT_NE(wall, nullptr) << "the sample unit's inlet end wall has no panels";
    const int module = wall->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt();
    const auto data = [&]() -> const UnitProductionData& { return UnitProductionData::Of(*m_doc->GetOffer()); };
    ASSERT_FALSE(data().modules.at(static_cast<size_t>(module)).IsWallShown(1));
    const size_t lines = data().panelList.size();
    EXPECT_FALSE(ChooseActionAt(*window, window->View()->Drawing()->Extents(*wall).Centre(), "PanelRemoveAction"));
    ASSERT_TRUE(ChooseActionAt(*window, window->View()->Drawing()->Extents(*wall).Centre(), "PanelAddAction"))
        << m_sink.shown.join("; ").toStdString();
    const infoPannelliSezione& built = data().modules.at(static_cast<size_t>(module));
    EXPECT_TRUE(built.IsWallShown(1));
    EXPECT_FALSE(built.Wall(1).Sviluppi.empty());
    EXPECT_GT(data().panelList.size(), lines);
    EXPECT_FALSE(data().layoutSaved);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The menu of an end wall built without panels tells the module's width and height and offers
// its machining: the wall gets its panels for the dialog, keeps them when the dialog is
// confirmed and is left without them when it is cancelled.
TEST_F(ProductionSheetFlowTest, AnEmptyEndWallsMachiningGivesItPanelsOnlyWhenConfirmed)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenFace(0);   // the inlet end
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadEntity* wall = nullptr;
    for (const auto& e : window->View()->Drawing()->Entities())
        if (e->Properties().Has(QString::fromLatin1(PanelPlaceEdit::kPanelTag)) &&
            e->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag)).toInt() == PanelPlaceEdit::kInletEndWall)
            wall = e.get();
    ASSERT_NE(wall, nullptr) << "the sample unit's inlet end wall has no panels";
    const QPointF centre = window->View()->Drawing()->Extents(*wall).Centre();
    const int module = wall->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt();
    const auto record = [&]() -> const infoPannelliSezione& {
        return UnitProductionData::Of(*m_doc->GetOffer()).modules.at(static_cast<size_t>(module));
    };
    // the first line: the module's width and height at the wall's origin
    QString first;
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            first = menu->actions().front()->text();
            menu->close();
        }
    });
    const QPoint at = window->View()->WorldToWindow(centre).toPoint();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->View()->mapToGlobal(at));
    QApplication::sendEvent(window->View(), &event);
    EXPECT_TRUE(first.contains(QStringLiteral("%1 x %2 mm").arg(record().width, 0, 'f', 1).arg(record().height, 0, 'f', 1)))
        << first.toStdString();
    {
        ModalDriver driver;
        driver.Then([](QWidget& dialog) { dynamic_cast<QDialog&>(dialog).reject(); });
        ASSERT_TRUE(ChooseActionAt(*window, centre, "PanelMachiningAction"));
        EXPECT_EQ(driver.Pending(), 0u);
    }
    EXPECT_FALSE(record().IsWallShown(1));
    EXPECT_TRUE(record().Wall(1).Sviluppi.empty());
    {
        ModalDriver driver;
        driver.Then([](QWidget& dialog) { dynamic_cast<QDialog&>(dialog).accept(); });
        ASSERT_TRUE(ChooseActionAt(*window, centre, "PanelMachiningAction"));
        EXPECT_EQ(driver.Pending(), 0u);
    }
    EXPECT_TRUE(record().IsWallShown(1));
    EXPECT_FALSE(record().Wall(1).Sviluppi.empty());
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// A door cycled by a double click in the drawing goes to the section under the panel; the unit
// saved and opened again has the door on that panel and its section, and prices the same.
TEST_F(ProductionSheetFlowTest, ADoorCycledInTheDrawingIsStoredWithItsSection)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    const Currency price = m_doc->GetOffer()->GetUnitPrice().total;
    CCadDrawingWindow* window = OpenFace(InspectionFace());
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    // a plain panel of the inspection side
    const CadEntity* target = nullptr;
    for (const auto& e : window->View()->Drawing()->Entities()) {
        if (!target && e->Properties().Has(QString::fromLatin1(PanelPlaceEdit::kPanelTag)) &&
            e->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag)).toInt() >= 0) {
            const PanelPlace p = PlaceOf(*e);
            if (Place(p).bDoor == 0 && !Place(p).bEmpty)
                target = e.get();
        }
    }
    ASSERT_NE(target, nullptr);
    const PanelPlace door = PlaceOf(*target);
    const QPointF centre = window->View()->WorldToWindow(window->View()->Drawing()->Extents(*target).Centre());
    QTest::mouseDClick(window->View(), Qt::LeftButton, {}, centre.toPoint());
    ASSERT_EQ(Place(door).bDoor, 1) << m_sink.shown.join("; ").toStdString();
    const double doorStart = Place(door).posx;
    const auto sectionDoor = [&] {
        double end = 0.0;
        for (const CBaseSect* s : UnitProductionData::Of(*m_doc->GetOffer()).modules.at(static_cast<size_t>(door.module)).sections) {
            end += s->GetLength();
            if (end > doorStart)
                return s->Door();
        }
        return SectionDoor();
    };
    const SectionDoor cycled = sectionDoor();
    ASSERT_GT(cycled.lenporta, 0.0);
    ASSERT_TRUE(SaveThroughSheet()) << m_sink.shown.join("; ").toStdString();
    ASSERT_FALSE(m_commands->OnToggleProductionMode());
    window->close();

    ASSERT_TRUE(ReopenUnit()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_doc->GetOffer()->HasPrice()) << m_sink.shown.join("; ").toStdString();
    EXPECT_EQ(m_doc->GetOffer()->GetUnitPrice().total, price) << "the door priced the same";
    m_sink.answers = {true};   // take the stored layout
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    EXPECT_EQ(Place(door).bDoor, 1);
    EXPECT_EQ(sectionDoor(), cycled);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// A unit of the sample offer with a housed fan, priced through the frame's price command and
// shown in the production drawing: the fan's block ("TLZ <impeller> ..."), its motor's, the motor
// supports and the mounts are drawn from the demo library, with the fan's executive dimension
// and the flexible joint at its outlet; at the end of its deck the fan's module holds the outline
// of its outlet mouth for the front view; no block or layer goes missing.
TEST_F(ProductionSheetFlowTest, AHousedFanFindsItsBlocksInTheDrawing)
{
    const auto housedFanOf = [](const COffer& unit) {
        const CVentMandata* housed = nullptr;
        for (int i = 0; i < unit.GetSectionCount() && !housed; ++i) {
            const auto* fan = dynamic_cast<const CVentMandata*>(unit.GetSectionAt(i));
            if (fan && fan->GetChosenFan() && fan->GetMotor() && fan->GetFanType() != FanDutyPoint::kPlugFan)
                housed = fan;
        }
        return housed;
    };
    ASSERT_TRUE(PriceSampleUnit([&](const COffer& unit) { return housedFanOf(unit) != nullptr; }))
        << m_sink.shown.join("; ").toStdString();
    COffer& unit = *m_doc->GetOffer();
    const CVentMandata* fan = housedFanOf(unit);
    ASSERT_NE(fan, nullptr);
    CCadDrawingWindow* window = OpenFace(1);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadDrawing& side = *window->View()->Drawing();
    const QString fanBlock = QStringLiteral("TLZ %1").arg(fan->GetChosenFan()->diameter);
    const QString motorBlock = fan->GetMotor()->description + QStringLiteral(" L");
    bool fanDrawn = false, motorDrawn = false, supportDrawn = false, mountDrawn = false;
    for (const auto& block : side.Blocks()) {
        fanDrawn = fanDrawn || block->name.startsWith(fanBlock);
        motorDrawn = motorDrawn || block->name.startsWith(motorBlock);
        supportDrawn = supportDrawn || block->name.startsWith(QStringLiteral("CMOT"));
        mountDrawn = mountDrawn || block->name.startsWith(QStringLiteral("AMM_"));
    }
    EXPECT_TRUE(fanDrawn) << fanBlock.toStdString();
    EXPECT_TRUE(motorDrawn) << motorBlock.toStdString();
    EXPECT_TRUE(supportDrawn);
    EXPECT_TRUE(mountDrawn);
    EXPECT_GE(CountOnLayer(side, QStringLiteral("QUOTEESECUTIVO")), 1);
    // The outlet's flexible joint: its flanges, 5 mm thick and 30 mm past the mouth's height
    // both ways (a horizontal outlet), or 3 mm thick and 32.5 mm past the joint's width (a top or
    // bottom outlet, the joint as wide as the impeller).
    const FanCandidate& chosen = *fan->GetChosenFan();
    const int outlet = fan->GetAccessoryValue(CVentMandata::kOutletAccessory);
    const bool vertical = HousedFanDrawing::IsVertical(outlet);
    const auto ofFan = [&](const CadEntity& e) {
        return e.Properties().Value(QStringLiteral("IDSECTION")).toInt() == fan->GetPosition();
    };
    const auto boxesOf = [&](const CadDrawing& drawing, double width, double height) {
        int n = 0;
        for (const auto& e : drawing.Entities()) {
            if (e->Kind() != CadEntityKind::Polyline || !e->Closed() || !ofFan(*e))
                continue;
            const CadExtents box = drawing.Extents(*e);
            n += std::abs(box.Width() - width) < 0.5 && std::abs(box.Height() - height) < 0.5 ? 1 : 0;
        }
        return n;
    };
    const int flanges = vertical ? boxesOf(side, chosen.diameter + 65.0, 3.0) : boxesOf(side, 5.0, chosen.outletHeight + 60.0);
    EXPECT_EQ(flanges, fan->GetAccessoryValue(CVentMandata::kOutletBandAccessory) == CVentMandata::kSecondOutletBand ? 4 : 2)
        << "motor position " << outlet;
    // At the end of its deck a fan whose outlet is not in the roof or the floor outlines its
    // mouth in the front view of its module (which the sheet shows when the module ends the unit).
    const bool mouth = fan->IsLevelEnd() && !HousedFanDrawing::IsTopOrBottom(outlet);
    int mouths = 0;
    for (const infoPannelliSezione& module : UnitProductionData::Of(unit).modules) {
        for (const infoOggettiCad& e : module.cadObjects)
            mouths += e.Num1 == HousedFanOutlet::kFrontWall && e.Num4 == fan->GetPosition() &&
                              e.Tipo == CadEntityWriter::kRectangle && e.Coord2 == chosen.outletWidth &&
                              e.Coord4 - e.Coord3 == chosen.outletHeight
                          ? 1
                          : 0;
    }
    EXPECT_EQ(mouths, mouth ? 1 : 0) << "motor position " << outlet << (fan->IsLevelEnd() ? ", at the deck's end" : "");
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The sample's first unit with a cell filter, set up for its weatherproof enclosure (TIPOESEC 1)
// and given a silencer through the frame's add-section message, as the palette sends it; priced
// through the frame's price command and shown in the production drawing: the side face shows the
// silencer's pack hatched over its baffle length and part height with one more executive
// dimension, and the drip tray's bottom line under the filter as long as the filter (less the
// panel profile of a division at its end); the plan shows one hatched baffle for each baffle of
// the pack; no block or layer goes missing.
TEST_F(ProductionSheetFlowTest, ASilencersPackAndAnOutdoorFiltersTrayAreDrawn)
{
    constexpr int kPaletteAppend = 65000;
    const auto filterOf = [](const COffer& unit) -> const CFiltri* {
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            if (const auto* f = dynamic_cast<const CFiltri*>(unit.GetSectionAt(i)); f && f->GetKind() == kCellFilter)
                return f;
        return nullptr;
    };
    ASSERT_TRUE(PriceSampleUnit([&](const COffer& unit) { return filterOf(unit) != nullptr; }))
        << m_sink.shown.join("; ").toStdString();
    m_doc->GetOffer()->EditRow([](COfferteRigheRowAccessor& row) { row.ESECUZIONE = 1; });
    ASSERT_EQ(m_frame->SendMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | quint32(kSilencer)), kPaletteAppend), 1);
    const CSilenziatore* silencer = nullptr;
    for (int i = 0; i < m_doc->GetOffer()->GetSectionCount() && !silencer; ++i)
        silencer = dynamic_cast<const CSilenziatore*>(m_doc->GetOffer()->GetSectionAt(i));
    ASSERT_NE(silencer, nullptr);
    ModalDriver driver;
    driver.Then([](QWidget& priceSheet) { dynamic_cast<QDialog&>(priceSheet).accept(); });
    m_frame->UpdateCommandStates();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_CALC_PRICE) && m_doc->GetOffer()->HasPrice()) << m_sink.shown.join("; ").toStdString();
    const CFiltri* filter = filterOf(*m_doc->GetOffer());
    const SilencerBaffles baffles = silencer->CalcBaffles();
    ASSERT_GT(baffles.count, 0);
    ASSERT_GT(silencer->GetBaffleLength(), 0.0);
    const auto of = [](const CBaseSect* section) {
        return [section](const CadEntity& e) { return e.Properties().Value(QStringLiteral("IDSECTION")).toInt() == section->GetPosition(); };
    };

    CCadDrawingWindow* window = OpenFace(1);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadDrawing& sideFace = *window->View()->Drawing();
    int packs = 0;
    bool tray = false;
    const double trayLength = filter->GetLength() - (filter->HasPanelDivision(2) != 0 ? DrawingCasing::At(*filter->GetUnitGeometry(), filter->GetPosition()).P : 0.0);
    for (const auto& e : sideFace.Entities()) {
        const CadExtents box = sideFace.Extents(*e);
        if (e->Kind() == CadEntityKind::Hatch && of(silencer)(*e) && std::abs(box.Width() - silencer->GetBaffleLength()) < 1.0 &&
            std::abs(box.Height() - baffles.height) < 1.0)
            ++packs;
        if (e->Kind() == CadEntityKind::Line && of(filter)(*e) && std::abs(box.Height()) < 1e-6 &&
            std::abs(box.Width() - trayLength) < 1e-6)
            tray = true;
    }
    EXPECT_EQ(packs, 1);
    EXPECT_TRUE(tray) << "a tray line of " << trayLength << " mm under the filter";
    const auto executive = [&](const CadEntity& e) {
        return e.Layer().compare(QLatin1String("QUOTEESECUTIVO"), Qt::CaseInsensitive) == 0 && of(silencer)(e);
    };
    EXPECT_TRUE(std::any_of(sideFace.Entities().begin(), sideFace.Entities().end(), [&](const auto& e) { return executive(*e); }))
        << "the pack's executive length";

    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    faces->setCurrentIndex(faces->findData(4));
    const CadDrawing& plan = *window->View()->Drawing();
    int planBaffles = 0;
    for (const auto& e : plan.Entities()) {
        const CadExtents box = plan.Extents(*e);
        if (e->Kind() == CadEntityKind::Hatch && of(silencer)(*e) && std::abs(box.Height() - baffles.thickness) < 1.0)
            ++planBaffles;
    }
    EXPECT_EQ(planBaffles, baffles.count);
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// Each unit of the sample offer priced through the frame's price command and shown in the
// production drawing window: every face and the sheet of all of them are made with no block or
// layer missing; the side faces' section labels (there are some) stand clear of every dimension; no text of the
// sheet holds an unfilled code's error mark ("Err#3", "#Err 02"); and every graphic of a sheet lies inside its frame.
class SampleUnitSheetFlowTest : public ProductionSheetFlowTest, public ::testing::WithParamInterface<int>
{
protected:
    // The frame: the title area's group, which holds the frame's outline (the largest group).
    static const CadEntity* TitleGroup(const CadDrawing& drawing)
    {
        const CadEntity* largest = nullptr;
        for (const auto& e : drawing.Entities()) {
            if (e->Kind() == CadEntityKind::Group &&
                (!largest || drawing.Extents(*e).Width() > drawing.Extents(*largest).Width()))
                largest = e.get();
        }
        return largest;
    }
};

TEST_P(SampleUnitSheetFlowTest, EveryFaceIsCompleteInsideItsFrameWithItsLabelsClearOfTheChains)
{
    int seen = 0;
    const int wanted = GetParam();
    ASSERT_TRUE(PriceSampleUnit([&](const COffer&) { return seen++ == wanted; })) << m_sink.shown.join("; ").toStdString();
    const QString unitName = m_doc->GetOffer()->Row().Riferimento;
    SCOPED_TRACE(unitName.toStdString());
    CCadDrawingWindow* window = OpenFace(ModuleFace::kRightSide);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    for (int index = 0; index < faces->count(); ++index) {
        faces->setCurrentIndex(index);
        const CadDrawing& drawing = *window->View()->Drawing();
        const QString face = faces->itemText(index);
        const CadEntity* group = TitleGroup(drawing);
        ASSERT_NE(group, nullptr) << face.toStdString();
        const CadExtents frame = drawing.Extents(*group);
        std::vector<CadExtents> dimensions;
        std::vector<CadExtents> labels;
        for (const auto& e : drawing.Entities()) {
            if (e.get() == group)
                continue;
            const CadExtents box = drawing.Extents(*e);
            EXPECT_TRUE(frame.Contains(box)) << face.toStdString() << ": a graphic of layer " << e->Layer().toStdString()
                                             << " stands out of the frame";
            if (e->Kind() == CadEntityKind::Dimension)
                dimensions.push_back(box);
            else if (e->Kind() == CadEntityKind::Leader && e->Layer() == QLatin1String("SEZIONI"))
                labels.push_back(box);
        }
        // each side face labels its unit's sections (so the clearance below is seen at work)
        const int data = faces->itemData(index).toInt();
        if (data == ModuleFace::kRightSide || data == ModuleFace::kLeftSide) {
            EXPECT_FALSE(labels.empty()) << face.toStdString() << ": no section label";
        }
        for (const CadExtents& label : labels)
            for (const CadExtents& dimension : dimensions)
                EXPECT_FALSE(label.Intersects(dimension))
                    << face.toStdString() << ": a label at x " << label.Centre().x() << " y " << label.Centre().y()
                    << " on a dimension at y " << dimension.Centre().y();
        // a code a block cannot fill reads "Err#3", "#Err 02" and the like
        for (const QString& text : Texts(drawing))
            EXPECT_FALSE(text.contains(QLatin1String("Err"))) << face.toStdString() << ": " << text.toStdString();
    }
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// With the parametric panels ticked in the options dialog each sample unit's side face shows
// its panels edge-on as symbols inside its frame, none thicker than the panel strip it fills
// and the floor's inside its strip (not standing into the face above it), each in a place of
// its own: no two symbols of
// one row of panels lie over each other (a panel laid over another, or over an opening, would).
TEST_P(SampleUnitSheetFlowTest, WithParametricPanelsEachSymbolOfTheSideFaceHasAPlaceOfItsOwn)
{
    ASSERT_TRUE(ChooseParametricPanels(true)) << m_sink.shown.join("; ").toStdString();
    const auto off = qScopeGuard([this] { EXPECT_TRUE(ChooseParametricPanels(false)); });
    int seen = 0;
    const int wanted = GetParam();
    ASSERT_TRUE(PriceSampleUnit([&](const COffer&) { return seen++ == wanted; })) << m_sink.shown.join("; ").toStdString();
    SCOPED_TRACE(m_doc->GetOffer()->Row().Riferimento.toStdString());
    CCadDrawingWindow* window = OpenFace(ModuleFace::kRightSide);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadDrawing& drawing = *window->View()->Drawing();
    const CadEntity* group = TitleGroup(drawing);
    ASSERT_NE(group, nullptr);
    const CadExtents frame = drawing.Extents(*group);
    std::vector<CadExtents> symbols;
    for (const auto& e : drawing.Entities())
        if (e->Kind() == CadEntityKind::Insert && (e->BlockName() == QLatin1String("PAN") || e->BlockName() == QLatin1String("PAN50")))
            symbols.push_back(drawing.Extents(*e));
    EXPECT_FALSE(symbols.empty());
    // the strip a symbol fills is half the double panel: 35 mm panels (code 1) 70 / 2, 50 mm (2)
    // 100 / 2, 25 mm (3) 50 / 2, 60 mm (4) 120 / 2, 30 mm (any other) 60 / 2
    const double strip = [](int code) {
        switch (code) {
        case 1: return 35.0;
        case 2: return 50.0;
        case 3: return 25.0;
        case 4: return 60.0;
        default: return 30.0;
        }
    }(m_doc->GetOffer()->Row().SpessorePannelli);
    constexpr double kTouch = 1.0;   // mm: neighbours may touch at their edge gaps
    for (size_t i = 0; i < symbols.size(); ++i) {
        const CadExtents& a = symbols[i];
        EXPECT_TRUE(frame.Contains(a)) << "a symbol out of the frame at " << a.Min().x() << ", " << a.Min().y();
        EXPECT_LE(std::min(a.Width(), a.Height()), strip + 1e-6)
            << "a symbol thicker than its strip at " << a.Min().x() << ", " << a.Min().y();
        if (a.Width() > a.Height() && a.Min().y() < 0.0) {
            // the floor's strip hangs from the view's base (y 0) one strip deep
            EXPECT_GE(a.Min().y(), -strip - 1e-6) << "a floor symbol below its strip at " << a.Min().x();
            EXPECT_LE(a.Max().y(), 1e-6) << "a floor symbol standing into the face above it at " << a.Min().x();
        }
        for (size_t j = i + 1; j < symbols.size(); ++j) {
            const CadExtents& b = symbols[j];
            const bool alongX = a.Width() > a.Height();
            if (alongX != (b.Width() > b.Height()))
                continue;
            // one row of panels: the same line across it
            if (std::abs(alongX ? a.Min().y() - b.Min().y() : a.Min().x() - b.Min().x()) > kTouch)
                continue;
            const double overlap = alongX ? std::min(a.Max().x(), b.Max().x()) - std::max(a.Min().x(), b.Min().x())
                                          : std::min(a.Max().y(), b.Max().y()) - std::max(a.Min().y(), b.Min().y());
            EXPECT_LE(overlap, kTouch) << "symbols over each other at " << a.Min().x() << ", " << a.Min().y() << " and "
                                       << b.Min().x() << ", " << b.Min().y();
        }
    }
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(SampleOffer, SampleUnitSheetFlowTest, ::testing::Values(0, 1, 2, 3));

// With the parametric panels ticked in the options dialog (PANNELLIPAR) the sample's UTA 3 is priced, and so
// panelised, with its mixing box leaving its openings to the panels: its side face shows every
// panel place of the end walls, the roof and the floor edge-on as the parametric panel symbol,
// as long as the place (the roof's place over the box's damper among them), on "PANNELLIP"; no
// panel strip is drawn as lines, and the frame lines are left to the symbols (only the base
// lines under the unit stay on "profili").
TEST_F(ProductionSheetFlowTest, ParametricPanelsDrawEveryPanelPlaceAroundTheSideFace)
{
    ASSERT_TRUE(ChooseParametricPanels(true)) << m_sink.shown.join("; ").toStdString();
    const auto off = qScopeGuard([this] { EXPECT_TRUE(ChooseParametricPanels(false)); });
    int seen = 0;
    ASSERT_TRUE(PriceSampleUnit([&](const COffer&) { return seen++ == 2; })) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenFace(ModuleFace::kRightSide);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadDrawing& drawing = *window->View()->Drawing();
    std::vector<double> lengths;
    for (const auto& e : drawing.Entities()) {
        const bool onPanels = e->Layer().compare(QLatin1String("PANNELLIP"), Qt::CaseInsensitive) == 0;
        EXPECT_FALSE(onPanels && e->Kind() == CadEntityKind::Polyline && !e->Properties().Has(QString::fromLatin1(PanelPlaceEdit::kPanelTag)))
            << "a panel strip drawn as lines";
        if (e->Layer().compare(QLatin1String("profili"), Qt::CaseInsensitive) == 0) {
            EXPECT_LE(drawing.Extents(*e).Max().y(), 0.0) << "a frame line";
        }
        if (e->Kind() != CadEntityKind::Insert || (e->BlockName() != QLatin1String("PAN") && e->BlockName() != QLatin1String("PAN50")))
            continue;
        EXPECT_TRUE(onPanels);
        const CadExtents box = drawing.Extents(*e);
        const double length = std::max(box.Width(), box.Height());
        EXPECT_NEAR(ParametricPanel::SymbolLength(e->Properties()), length, 0.05 + 1e-6);
        lengths.push_back(length);
    }
    // the box's roof opening, the place its outdoor-air damper takes (its size across the blades
    // along the unit, less the panel's edge gaps), is one symbol over the damper's stretch
    const COffer& unit = *m_doc->GetOffer();
    const CBaseSect& box = *unit.GetSectionAt(0);
    ASSERT_EQ(box.GetKind(), kMixingBox2);
    const double opening = const_cast<CBaseSect&>(box).GetPanelDivision().m_dSecondSize - 2.0 * ProductionCasing::kPanelEdgeGap;
    bool overTheDamper = false;
    for (const auto& e : drawing.Entities()) {
        if (e->Kind() != CadEntityKind::Insert || !e->BlockName().startsWith(QLatin1String("PAN")))
            continue;
        const CadExtents symbol = drawing.Extents(*e);
        overTheDamper = overTheDamper || (std::abs(symbol.Width() - opening) < 0.5 && symbol.Min().y() > 0.0 &&
                                          symbol.Min().x() >= 0.0 && symbol.Max().x() <= box.GetLength() + 2.0 * 40.0);
    }
    EXPECT_TRUE(overTheDamper) << "no symbol " << opening << " long over the box's roof damper";
    for (const infoPannelliSezione& module : UnitProductionData::Of(*m_doc->GetOffer()).modules) {
        // edge-on in the side face: the end walls (1, 3) by their height, the roof and floor (5, 6) by their length
        for (const int wall : {1, 3, 5, 6}) {
            for (const svilPann& place : module.Wall(wall).Sviluppi) {
                if (place.bEmpty)
                    continue;
                const double along = wall == 1 || wall == 3 ? place.y : place.x;
                EXPECT_TRUE(std::any_of(lengths.begin(), lengths.end(), [&](double l) { return std::abs(l - along) < 0.5; }))
                    << "wall " << wall << ": no symbol " << along << " long";
            }
        }
    }
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The first line of a panel's menu tells the panel: its drawn size and position, its weight and
// its area, as the place's record holds them.
TEST_F(ProductionSheetFlowTest, APanelsMenuOpensWithItsSizesWeightAndArea)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenFace(ModuleFace::kRightSide);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadEntity* target = FirstPanel(*window);
    ASSERT_NE(target, nullptr);
    const svilPann& panel = Place(PlaceOf(*target));
    const QPointF centre = window->View()->WorldToWindow(window->View()->Drawing()->Extents(*target).Centre());
    QString first;
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            first = menu->actions().front()->text();
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre.toPoint(), window->View()->mapToGlobal(centre.toPoint()));
    QApplication::sendEvent(window->View(), &event);
    double weight = 0.0;
    for (const double w : panel.Pesi)
        weight += w;
    EXPECT_TRUE(first.contains(QString::number(panel.lucex, 'f', 1))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral("%1 kg %2 mq").arg(weight, 0, 'f', 1).arg(panel.lucex * panel.lucey / 1e6, 0, 'f', 1)))
        << first.toStdString();
}

// The title area's filter blocks ("Filtro N° /v5003 - /v5002") number the filters of each air
// path from 1 on every face: the sample's UTA 1 holds a return cell filter (section 1) and, on
// the supply path, a cell filter (section 4) and a bag filter (section 6), so they read return 1,
// supply 1 and supply 2. Drawing the faces leaves the unit's own numbering where it stood: with
// two return numbers taken after a restart (1 and 2), before the window opens, the next return
// number after it is 3 and the next supply number 1 (the sheet's own numbering would leave 2
// and 3).
TEST_F(ProductionSheetFlowTest, TheTitleAreaNumbersEachAirPathsFiltersAndLeavesTheUnitsNumberingAlone)
{
    ASSERT_TRUE(PriceSampleUnit([](const COffer&) { return true; })) << m_sink.shown.join("; ").toStdString();
    COffer& unit = *m_doc->GetOffer();
    unit.RestartFilterNumbers();
    ASSERT_EQ(unit.NextFilterNumber(true), 1);
    ASSERT_EQ(unit.NextFilterNumber(true), 2);
    CCadDrawingWindow* window = OpenFace(ModuleFace::kRightSide);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    constexpr int kReturnPartText = 103900;
    constexpr int kSupplyPartText = 103910;
    const QString returnPart = g_PrintLanguage.GetText(kReturnPartText);
    const QString supplyPart = g_PrintLanguage.GetText(kSupplyPartText);
    QStringList expected{QStringLiteral("Filtro N\u00B0 1 - %1").arg(returnPart),
                         QStringLiteral("Filtro N\u00B0 1 - %1").arg(supplyPart),
                         QStringLiteral("Filtro N\u00B0 2 - %1").arg(supplyPart)};
    expected.sort();
    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    for (const int face : {ModuleFace::kRightSide, ModuleFace::kTop, ModuleFace::kRightSide}) {
        faces->setCurrentIndex(faces->findData(face));
        QStringList numbered;
        for (const QString& text : Texts(*window->View()->Drawing()))
            if (text.startsWith(QStringLiteral("Filtro N\u00B0")))
                numbered << text;
        numbered.sort();
        EXPECT_EQ(numbered.join(QStringLiteral("; ")), expected.join(QStringLiteral("; "))) << face;
    }
    EXPECT_EQ(unit.NextFilterNumber(true), 3);
    EXPECT_EQ(unit.NextFilterNumber(false), 1);
}

// The sheet of all faces offers no panel menu: its places belong to six views at once.
TEST_F(ProductionSheetFlowTest, TheSheetOfAllFacesOffersNoPanelMenu)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenFace(ProductionSheet::kAllFaces);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadEntity* target = FirstPanel(*window);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(ChoosePanelAction(*window, "PanelRemoveAction"));
    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    faces->setCurrentIndex(faces->findData(ModuleFace::kRightSide));
    EXPECT_TRUE(ChoosePanelAction(*window, "PanelRemoveAction"));   // a single face does
}

// Each unit of the sample offer that holds coils, priced through the frame's price command and
// shown in the production drawing window: every coil draws its frame in the elevation and in the
// plan, a coil with connections its connection circles per stacked coil in the elevation (two, the
// suction alone of a direct-expansion coil) and
// the flanges at its frame's corners, an electric heater its "ELET" symbol; nothing is missing
// from the library ("non trovato").
class SampleUnitCoilFlowTest : public ProductionSheetFlowTest, public ::testing::WithParamInterface<int>
{
protected:
    static std::vector<const CBatteriaSect*> CoilsOf(const COffer& unit)
    {
        std::vector<const CBatteriaSect*> coils;
        for (int i = 0; i < unit.GetSectionCount(); ++i) {
            const int kind = unit.GetSectionAt(i)->GetKind();
            if (kind >= kEvaporatingCoil && kind <= kElectricCoil)
                coils.push_back(dynamic_cast<const CBatteriaSect*>(unit.GetSectionAt(i)));
        }
        return coils;
    }
};

TEST_P(SampleUnitCoilFlowTest, EveryCoilDrawsItsFrameConnectionsAndFlanges)
{
    int seen = 0;
    const int wanted = GetParam();
    ASSERT_TRUE(PriceSampleUnit([&](const COffer&) { return seen++ == wanted; })) << m_sink.shown.join("; ").toStdString();
    COffer& unit = *m_doc->GetOffer();
    const std::vector<const CBatteriaSect*> coils = CoilsOf(unit);
    if (coils.empty())
        GTEST_SKIP() << unit.Row().Riferimento.toStdString() << " holds no coil";
    CCadDrawingWindow* window = OpenFace(ModuleFace::kRightSide);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    QStringList blocks;
    for (const auto& block : window->View()->Drawing()->Blocks())
        blocks << block->name;
    for (const CBatteriaSect* coil : coils) {
        ASSERT_NE(coil, nullptr);
        SCOPED_TRACE(coil->GetName().toStdString());
        const auto count = [&](int view, int type) {
            int n = 0;
            for (const infoPannelliSezione& module : UnitProductionData::Of(unit).modules)
                for (const infoOggettiCad& e : module.cadObjects)
                    n += e.Num1 == view && e.Tipo == type && e.Num4 == coil->GetPosition() ? 1 : 0;
            return n;
        };
        EXPECT_GE(count(CoilDrawing::kElevation, CadEntityWriter::kRectangle), 1) << "the frame in the elevation";
        EXPECT_GE(count(CoilDrawing::kPlan, CadEntityWriter::kRectangle), 1) << "the frame in the plan";
        EXPECT_GE(count(CoilDrawing::kElevation, CadEntityWriter::kLine), 8) << "four flanges with their ticks";
        const int stacked = std::max<int>(1, coil->Row().NBatt);
        if (coil->GetKind() == kElectricCoil) {
            EXPECT_TRUE(blocks.contains(CoilDrawing::kElectricBlock));
        } else if (coil->Row().PREDISP == 0) {   // a direct-expansion coil shows its suction connection only
            EXPECT_EQ(count(CoilDrawing::kElevation, CadEntityWriter::kCircle),
                      (coil->GetKind() == kEvaporatingCoil ? 1 : 2) * stacked)
                << "the connections";
        }
    }
    EXPECT_FALSE(m_sink.Said(QStringLiteral("non trovato"))) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(SampleOffer, SampleUnitCoilFlowTest, ::testing::Values(0, 1, 2, 3));

// Once the price detail is the print job (its preview shown), printing the production drawing
// prints the price detail into the PDF folder in its place.
TEST_F(ProductionSheetFlowTest, PrintingTheDrawingAfterThePriceDetailsPreviewPrintsTheDetail)
{
    ASSERT_TRUE(OpenPricedSampleUnit()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_RECALC_PRICE_DETAIL)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(m_print->LastFile().isEmpty());
    // a print dialog the drawing might open instead is closed, so that the test ends
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    closer.start(200);
    m_sink.answers = {true};   // replace a detail an earlier test left
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32842));
    const QString path = m_print->LastFile();
    EXPECT_TRUE(QFileInfo::exists(path)) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(path.contains(QStringLiteral("/PDF/"))) << path.toStdString();
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// A sample unit on one deck with 50 mm panels (code 2: double panel 100 mm) stored with the
// roof code 20 (Costruzione, as a unit row may carry it): drawn through the production drawing
// window its roof chains in the side view stand 100 / 2 - 5 = 45 mm higher than under its own
// roof code, link for link.
TEST_F(ProductionSheetFlowTest, RoofCode20LiftsTheRoofChainsOfTheSideView)
{
    ASSERT_TRUE(OpenSampleUnit([](const COffer& unit) {
        return unit.HasPrice() && unit.Row().SpessorePannelli == 2 && !unit.GetGeometry().IsStacked() &&
               !unit.GetGeometry().HasUpperDeck() && unit.Row().Costruzione != 20;
    })) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenFace(ModuleFace::kRightSide);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    // the chains given their points, their line above them: the roof chains of a deck alone
    const auto roofLinks = [&window](double lift) {
        std::multiset<std::tuple<double, double, double>> links;
        for (const auto& e : window->View()->Drawing()->Entities()) {
            if (e->Kind() != CadEntityKind::Dimension || e->Layer() != QLatin1String("QUOTEPANNELLI"))
                continue;
            const auto& p = e->Points();
            if (p[0].y() == p[1].y() && p[2].y() > p[0].y())
                links.insert({p[0].x(), p[1].x(), p[0].y() + lift});
        }
        return links;
    };
    const auto own = roofLinks(45.0);
    ASSERT_FALSE(own.empty());
    m_doc->GetOffer()->EditRow([](COfferteRigheRowAccessor& row) { row.Costruzione = 20; });
    auto* faces = window->findChild<QComboBox*>(QStringLiteral("ProductionFaceCombo"));
    faces->setCurrentIndex(faces->findData(ModuleFace::kLeftSide));
    faces->setCurrentIndex(faces->findData(ModuleFace::kRightSide));
    EXPECT_EQ(roofLinks(0.0), own);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The sample's UTA 1 in the production drawing opened through the frame: its lower row holds
// more than one module, so the side face carries the unit's length (7802 mm) below the module
// chains on the drawing's own dimension layer. Switching the panel dimensions off on the
// control panel makes the drawing again with the module chains and that length one spacing
// (120 mm) nearer the unit, the length still shown; switched on again, they go back.
TEST_F(ProductionSheetFlowTest, SwitchingThePanelDimensionsOffBringsTheUnitsLengthASpacingNearer)
{
    ASSERT_TRUE(PriceSampleUnit([](const COffer&) { return true; })) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenFace(ModuleFace::kRightSide);
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    auto* panel = m_frame->findChild<CProductionLayoutPanel*>();
    ASSERT_NE(panel, nullptr);
    QCheckBox* panelDimensions = panel->findChild<QCheckBox*>(QStringLiteral("layerPanelDimensions"));
    const auto lengthLine = [&]() {
        const CadDrawing& drawing = *window->View()->Drawing();
        std::optional<double> line;
        for (const auto& e : drawing.Entities())
            if (e->Kind() == CadEntityKind::Dimension && e->Layer() == QLatin1String("quote") &&
                std::abs(e->Points()[1].x() - e->Points()[0].x() - m_doc->GetOffer()->GetLength()) < 0.5)
                line = e->Points()[2].y();
        return line;
    };
    const auto lowestModuleChain = [&]() {
        double lowest = 0.0;
        for (const auto& e : window->View()->Drawing()->Entities())
            if (e->Kind() == CadEntityKind::Dimension && e->Layer() == QLatin1String("QUOTEPANNELLI"))
                lowest = std::min(lowest, e->Points()[2].y());
        return lowest;
    };
    const std::optional<double> shown = lengthLine();
    ASSERT_TRUE(shown) << "no overall length";
    const double chains = lowestModuleChain();
    ASSERT_FALSE(panelDimensions->isChecked());
    QTest::mouseClick(panelDimensions, Qt::LeftButton, {}, QPoint(8, panelDimensions->height() / 2));
    ASSERT_TRUE(window->View()->Drawing()->Layer(QStringLiteral("QUOTEPANNELLI"))->hidden);
    EXPECT_EQ(lengthLine(), *shown + 120.0);
    EXPECT_EQ(lowestModuleChain(), chains + 120.0);
    QTest::mouseClick(panelDimensions, Qt::LeftButton, {}, QPoint(8, panelDimensions->height() / 2));
    EXPECT_FALSE(window->View()->Drawing()->Layer(QStringLiteral("QUOTEPANNELLI"))->hidden);
    EXPECT_EQ(lengthLine(), shown);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

// The sample's UTA 2 in the production drawing's side face: its housed fan (640 mm from the
// module start, 1230 long, series 2 corner c = 30) stands last but one, before the absolute
// filter in the same module; the fan's end ring is drawn in its last corner, 640 + 1230 - 30 =
// 1840 to 1870 past the panels' origin, and the filter's panel fills the filter from its start,
// 1870 + 1.5 to 2370 - 1.5 (497 mm): no profile stands inside the filter.
TEST_F(ProductionSheetFlowTest, AFanBeforeTheUnitsLastSectionIsClosedByARingInItsLastCorner)
{
    const auto isUta2 = [](const COffer& unit) {
        return unit.GetSectionCount() == 4 && unit.GetSectionAt(2)->GetKind() == kFan &&
               unit.GetSectionAt(3)->GetKind() == kAbsoluteFilter;
    };
    ASSERT_TRUE(PriceSampleUnit(isUta2)) << m_sink.shown.join("; ").toStdString();
    CCadDrawingWindow* window = OpenFace(InspectionFace());
    ASSERT_NE(window, nullptr) << m_sink.shown.join("; ").toStdString();
    const CadDrawing& drawing = *window->View()->Drawing();
    const QString moduleTag = QString::fromLatin1(PanelPlaceEdit::kModuleTag);
    const QString wallTag = QString::fromLatin1(PanelPlaceEdit::kWallTag);
    const int wall = ModuleFace::WallOf(InspectionFace());
    std::vector<CadExtents> omegas;
    std::map<int, CadExtents> panels;
    for (const auto& e : drawing.Entities()) {
        const CadProperties& p = e->Properties();
        if (!p.Has(moduleTag) || p.Value(moduleTag).toInt() != 0 || p.Value(wallTag).toInt() != wall)
            continue;
        if (p.Has(QString::fromLatin1(PanelPlaceEdit::kOmegaTag)))
            omegas.push_back(drawing.Extents(*e));
        else if (p.Has(QString::fromLatin1(PanelPlaceEdit::kPanelTag)))
            panels[p.Value(QString::fromLatin1(PanelPlaceEdit::kPanelTag)).toInt()] = drawing.Extents(*e);
    }
    ASSERT_EQ(panels.size(), 5u) << "filter door, heater, fan door, fan, absolute filter";
    constexpr double kGap = 1.5;
    const double origin = panels[0].Min().x() - kGap;   // the first panel stands at 0
    const double ring = 640.0 + 1230.0 - 30.0;
    const double filterStart = 640.0 + 1230.0;
    const double filterEnd = filterStart + 500.0;
    EXPECT_NEAR(panels[4].Min().x() - origin, filterStart + kGap, 0.5);
    EXPECT_NEAR(panels[4].Max().x() - origin, filterEnd - kGap, 0.5);
    int rings = 0;
    for (const CadExtents& omega : omegas) {
        const double from = omega.Min().x() - origin;
        EXPECT_FALSE(from > filterStart - 0.5 && from < filterEnd) << "a profile inside the filter at " << from;
        if (std::abs(from - ring) < 0.5 && std::abs(omega.Max().x() - origin - filterStart) < 0.5)
            ++rings;
    }
    EXPECT_EQ(rings, 1) << "the fan's end ring, " << ring << " to " << filterStart;
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}
