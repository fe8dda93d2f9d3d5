// The production drawing in the real main window: a unit of the sample offer is opened, the
// frame goes into production mode and the production drawing command shows the unit's sheet in
// a drawing window (module frames, panels, dimension chains and the filled title block); the
// sheet saved as DXF under the proposed name passes ezdxf's audit; the export command asks
// where to save it. Written to OVU_SCREENSHOT_DIR
// as production-sheet.png when it is set.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/EzdxfAudit.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/CProductionCommands.h"
#include "app/views/CProductionSheetCommand.h"
#include "app/views/CUnitRecalcCommands.h"
#include "offer/COffer.h"
#include "production/PanelPlaceEdit.h"
#include "production/UnitProductionData.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadRenderer.h"
#include "platform/cad/DxfReader.h"
#include "ui/OvuMessages.h"
#include "ui/views/CCadDrawingView.h"
#include "ui/views/CCadDrawingWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

class ProductionSheetFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        CDatabases& db = m_archive.Databases();
        m_doc = std::make_unique<COvuDoc>();
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetDocument(m_doc.get());
        m_commands = std::make_unique<COfferCommands>(*m_frame, *m_doc, db);
        new CUnitRecalcCommands(*m_frame, *m_doc);                   // children of the frame
        new CProductionCommands(*m_frame, *m_doc, *m_commands);
        new CProductionSheetCommand(*m_frame, *m_doc);
    }

    void TearDown() override
    {
        m_commands.reset();
        m_frame.reset();
        m_doc.reset();
    }

    // The sample offer written into the archive and opened on its first priced unit.
    bool OpenPricedSampleUnit()
    {
        QFile sample(QStringLiteral(OVU_SOURCE_DIR "/db/sample/offerte/10_sample_offer.sql"));
        if (!sample.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        CDBCmdBase& offers = m_archive.Databases().m_dbOfferte;
        for (const QString& line : QString::fromUtf8(sample.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("INSERT")) && !offers.ExecuteSQL(line))
                return false;
        }
        m_doc->ReplaceOffer(nullptr);
        if (!m_commands->OnFileOpen(1))
            return false;
        QComboBox* units = m_frame->OfferCombo();
        for (int i = 0; i < units->count(); ++i) {
            if (i > 0 && !m_commands->OnOfferComboSelChange(i))
                return false;
            if (m_doc->GetOffer()->HasPrice())
                return true;
        }
        return false;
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
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_commands;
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
    EXPECT_TRUE(texts.contains(m_doc->GetOffer()->m_row.Riferimento)) << m_doc->GetOffer()->m_row.Riferimento.toStdString();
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
    const auto placeTag = QString::fromLatin1(PanelPlaceEdit::kPanelTag);
    const auto firstPanel = [&]() -> const CadEntity* {
        for (const auto& e : window.View()->Drawing()->Entities())
            if (e->Properties().Has(placeTag))
                return e.get();
        return nullptr;
    };
    const CadEntity* panel = firstPanel();
    ASSERT_NE(panel, nullptr);
    const int module = panel->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kModuleTag)).toInt();
    const int wall = panel->Properties().Value(QString::fromLatin1(PanelPlaceEdit::kWallTag)).toInt();
    const int index = panel->Properties().Value(placeTag).toInt();
    const auto placeOf = [&]() -> const svilPann& {
        return UnitProductionData::Of(*m_doc->GetOffer()).modules[static_cast<size_t>(module)].Wall(wall).Sviluppi[static_cast<size_t>(index)];
    };
    ASSERT_FALSE(placeOf().bEmpty);
    // right click in the middle of the panel and choose `action` in the menu that opens
    const auto choose = [&](const char* action) {
        const CadEntity* target = firstPanel();
        const QPointF centre = window.View()->WorldToWindow(window.View()->Drawing()->Extents(*target).Centre());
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
    };
    ASSERT_TRUE(choose("PanelRemoveAction")) << m_sink.shown.join("; ").toStdString();
    EXPECT_TRUE(placeOf().bEmpty);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(firstPanel()->Properties().Text(QStringLiteral("PENSTYLE")), QStringLiteral("DASHED"));
    EXPECT_FALSE(choose("PanelRemoveAction"));   // an empty place offers no removal
    ASSERT_TRUE(choose("PanelAddAction"));
    EXPECT_FALSE(placeOf().bEmpty);
    EXPECT_FALSE(firstPanel()->Properties().Has(QStringLiteral("PENSTYLE")));

    const double zoom = window.View()->Zoom();
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32843));
    EXPECT_GT(window.View()->Zoom(), zoom);   // magnified
    ASSERT_TRUE(m_frame->Commands().Execute(ID_PRODUCTION_32858));
    EXPECT_DOUBLE_EQ(window.View()->Zoom(), zoom);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

} // namespace
