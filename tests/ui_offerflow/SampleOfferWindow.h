#pragma once
// The program's main window over a fresh demo archive with the catalogue, the English texts, the
// coil rater and the fan engines loaded, as start-up leaves them, and the sample offer (four
// demo units) written into the archive and opened on one of its units through File > Open.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "app/views/CUnitRecalcCommands.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class SampleOfferWindow
{
public:
    // False (with a test failure) when the archive, the sessions or the engines cannot be set up.
    bool SetUp()
    {
        EXPECT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        EXPECT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        EXPECT_TRUE(CoilEngine::Load());
        if (!m_archive.IsReady() || !m_appSessions.IsOpen() || !CoilEngine::Load())
            return false;
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        CMakerEngines::App().Load(share, share + QStringLiteral("fans/"), m_charts.path());
        doc = std::make_unique<COvuDoc>();
        frame = std::make_unique<CMainFrame>();
        frame->SetDocument(doc.get());
        commands = std::make_unique<COfferCommands>(*frame, *doc, m_archive.Databases());
        new CUnitRecalcCommands(*frame, *doc);   // a child of the frame
        return true;
    }

    void TearDown()
    {
        commands.reset();
        frame.reset();
        doc.reset();
    }

    // The sample offer written into the archive (once), opened on its unit `index` (0 to 3).
    bool OpenSampleUnit(int index)
    {
        if (!m_written && !WriteSample())
            return false;
        doc->ReplaceOffer(nullptr);
        return commands->OnFileOpen(1) && (index == 0 || commands->OnOfferComboSelChange(index));
    }

    // Closes the unit and opens the stored one again (its offer, its place in the list).
    bool Reopen(int index)
    {
        const qint64 idOffer = Unit().Header().IDOffer;
        doc->ReplaceOffer(nullptr);
        return commands->OnFileOpen(idOffer) && (index == 0 || commands->OnOfferComboSelChange(index));
    }

    COffer& Unit() { return *doc->GetOffer(); }
    CDatabases& Databases() { return m_archive.Databases(); }

    RecordingSink sink;
    std::unique_ptr<COvuDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<COfferCommands> commands;

private:
    bool WriteSample()
    {
        if (!m_archive.StoreSampleOffer().isEmpty())
            return false;
        m_written = true;
        return true;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    bool m_written = false;
};
