// The 3D export in the real main window: a unit of the sample offer is opened, the frame goes
// into production mode, the production panel's "3D model" button opens the export dialog, and
// "Crea modello solido" writes the unit as a STEP AP214 file in millimetres; the dialog stays
// open for another run until it is closed.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/RecirculationDamper.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/CProductionCommands.h"
#include "app/views/CUnitRecalcCommands.h"
#include "offer/COffer.h"
#include "production/views/CDlg3DIntegration.h"
#include "production/views/CProduzioneInfoView.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Export3DFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());   // the sample's coils keep ratings made with the coil data
        m_doc = std::make_unique<COvuDoc>();
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetDocument(m_doc.get());
        m_commands = std::make_unique<COfferCommands>(*m_frame, *m_doc, m_archive.Databases());
        new CUnitRecalcCommands(*m_frame, *m_doc);   // children of the frame
        m_production = new CProductionCommands(*m_frame, *m_doc, *m_commands);
    }

    void TearDown() override
    {
        m_commands.reset();
        m_frame.reset();
        m_doc.reset();
    }

    bool OpenSampleUnit()
    {
        if (!m_archive.StoreSampleOffer().isEmpty())
            return false;
        m_doc->ReplaceOffer(nullptr);
        return m_commands->OnFileOpen(1);
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_commands;
    CProductionCommands* m_production = nullptr;
};

// The sample's first unit: its model holds the sections' own components (the steam humidifier's
// lances and separator, the housed fans' motor slide rails, the by-pass recirculation damper the test
// fits in its plate) and its door panels (the filter's, the inspection's and the humidifier's doors).
TEST_F(Export3DFlowTest, TheProductionPanelsCommandWritesTheUnitAsStep)
{
    ASSERT_TRUE(OpenSampleUnit()) << m_sink.shown.join("; ").toStdString();
    const QString damper = RecirculationDamper::FitTheBypassDamper(*m_doc->GetOffer());
    ASSERT_TRUE(damper.isEmpty()) << damper.toStdString();
    ASSERT_TRUE(m_commands->OnToggleProductionMode()) << m_sink.shown.join("; ").toStdString();
    CProduzioneInfoView* panel = m_production->ProductionPanel();
    ASSERT_NE(panel, nullptr);
    panel->Refill();
    m_frame->show();
    auto* button = panel->findChild<QPushButton*>(QStringLiteral("export3d"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unit.step"));
    QString state;
    QString proposed;
    int modules = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CDlg3DIntegration*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch.stop();
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("file"));
        proposed = file->text();
        modules = dialog->findChild<QComboBox*>(QStringLiteral("modules"))->count();
        file->setText(path);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("create")), Qt::LeftButton);
        state = dialog->findChild<QLabel*>(QStringLiteral("state"))->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("close")), Qt::LeftButton);
    });
    // A warning box of the export is answered and kept, so that a failed export fails the test
    // with its message instead of waiting for a click.
    QString warning;
    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            box->accept();
        }
    });
    watch.start(20);
    boxes.start(20);
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_TRUE(warning.isEmpty()) << warning.toStdString();

    EXPECT_TRUE(proposed.endsWith(QStringLiteral("EXPORT/centrale1.step"))) << proposed.toStdString();
    EXPECT_GE(modules, 2);   // "Complete unit" and one line per module
    EXPECT_TRUE(state.contains(QStringLiteral("unit.step"))) << state.toStdString();
    QFile step(path);
    ASSERT_TRUE(step.open(QIODevice::ReadOnly));
    const QByteArray text = step.readAll();
    EXPECT_TRUE(text.startsWith("ISO-10303-21;"));
    EXPECT_TRUE(text.contains("AUTOMOTIVE_DESIGN"));   // AP214
    EXPECT_TRUE(text.contains("'centrale1'"));
    EXPECT_TRUE(text.contains("'modulo_01'"));
    EXPECT_TRUE(text.contains("SI_UNIT(.MILLI.,.METRE.)"));
    for (const char* part : {"'LANCIA_", "'SEPARATORE_", "'SLITTA_", "'SERRANDA_", "'DOOR"})
        EXPECT_TRUE(text.contains(part)) << part;
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
}

} // namespace
