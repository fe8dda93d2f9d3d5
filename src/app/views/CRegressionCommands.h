#pragma once
// The frame's side of the regression test: F9 ("Test automatico", only while the profile's
// Options KEYTEST is set) opens the auto-test dialog on the archive's results database and
// test offers (a first use takes the demo test offers and the empty results database into the
// archive folder, the test offers brought to the program's version by the offers upgrade);
// the dialogs' requests to open a test unit in the main window and to add the open offer to
// the test offers are answered here. Registers itself on the frame; borrows frame, document,
// sessions and commands. UI thread only.
#include "regression/AutoTestSession.h"
#include "regression/IAutoTestFrame.h"

#include <QObject>

class CDatabases;
class CExchangeCommands;
class CMainFrame;
class COfferCommands;
class COvuDoc;

class CRegressionCommands : public QObject, public IAutoTestFrame
{
    Q_OBJECT
public:
    CRegressionCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases, COfferCommands& offers,
                        CExchangeCommands& exchange);

    // F9: the auto-test dialog, modal; nothing while Options KEYTEST is 0.
    void OnAutoTest();
    // The dialog's settings for the program's archive (the results database, the customer).
    AutoTestSession::Settings Settings() const;

    bool LoadTestUnit(const QString& testArchiveFile, int idOffer, int idRow) override;
    bool AddOpenOffer(const QString& testArchiveFile) override;
    bool HasSavedUnit() const override;

private:
    void Register();
    QString ArchiveFolder() const;
    // The test offers of the demo in the archive folder, when it has none yet; false (told).
    bool EnsureTestOffers(const QString& file) const;

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    CDatabases& m_databases;
    COfferCommands& m_offers;
    CExchangeCommands& m_exchange;
};
