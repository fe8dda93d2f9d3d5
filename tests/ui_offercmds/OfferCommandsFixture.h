#pragma once
// A main window with its document and offer commands over a fresh demo archive, the English
// texts and the catalogue loaded; the sink records what the user was told and answers the
// questions. The information sheet is the real one, filled as `sheetEdits` says and confirmed
// without a modal loop; the number of a new offer is "T-" followed by a counter.
#include "support/AppSessions.h"
#include "support/RecordingSink.h"
#include "support/CatalogueArchive.h"

#include "app/COvuDoc.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"

#include <QMap>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class CInfoOfferSheet;

class OfferCommandsFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CDBCmdBase& Offers() { return m_archive.Databases().m_dbOfferte; }
    CDBCmdBase& Templates() { return m_archive.Databases().m_dbTemplate; }
    COffer& Unit() { return *m_doc->GetOffer(); }

    // Makes the document's unit a sized, priced unit of three sections named `reference`.
    void MakeUnit(const QString& reference);
    // Saves the document's unit through the Save command, choosing `radio` on the sheet
    // ("newOffer", "modifyUnit", "newUnit"; empty: the sheet's own choice).
    bool SaveThroughCommand(const QString& radio = QString());
    // An offer of two saved units ("Unit A", "Unit B"), the document holding its first unit
    // unmodified; the offer's id.
    int MakeOfferOfTwoUnits();
    // The unit stored under `idOffer`/`idRow` read into a fresh object.
    std::unique_ptr<COffer> Reload(int idOffer, int idRow = -1);
    int Count(CDBCmdBase& db, const QString& sql);

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};   // a loaded unit reads its structure prices there
    RecordingSink m_sink;
    std::unique_ptr<COvuDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<COfferCommands> m_commands;
    std::unique_ptr<COfferStore> m_store;

    QMap<QString, QString> m_sheetEdits;   // object name of a field -> text typed into it
    QString m_sheetRadio;                  // save choice to click, empty: leave it
    bool m_sheetAccepts = true;            // false: the sheet is cancelled
    int m_sheetsShown = 0;
    int m_nextNumber = 1;
    std::function<void(CInfoOfferSheet&)> m_onSheet;   // looks at the sheet before it is confirmed
};
