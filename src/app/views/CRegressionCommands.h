#pragma once
// The frame's side of the regression test: F9 ("Test automatico", only while the profile's
// Options KEYTEST is set) opens the auto-test dialog on the archive's results database and
// test offers (a first use takes the demo test offers and the empty results database into the
// archive folder, the test offers brought to the program's version by the offers upgrade);
// the dialogs' requests to open a test unit in the main window, to add the open offer to the
// test offers, to print the open offer's documents into its test folder, to recompute the open
// unit over the sizes, to write a recomputed unit's documents and to switch the computer off
// are answered here. Registers itself on the frame; borrows frame, document,
// sessions and commands. UI thread only.
#include "regression/AutoTestSession.h"
#include "regression/IAutoTestFrame.h"

#include <QObject>

class CDatabases;
class CExchangeCommands;
class CMainFrame;
class COffer;
class COfferCommands;
class COvuDoc;
class CPrintCommands;
class TestDocumentWriter;
struct MachineSizeRow;

class CRegressionCommands : public QObject, public IAutoTestFrame
{
    Q_OBJECT
public:
    CRegressionCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases, COfferCommands& offers,
                        CExchangeCommands& exchange, CPrintCommands& print, QString pictureFolder, int rowHeight);

    // F9: the auto-test dialog, modal; nothing while Options KEYTEST is 0.
    void OnAutoTest();
    // The dialog's settings for the program's archive (the results database, the customer).
    AutoTestSession::Settings Settings() const;

    bool LoadTestUnit(const QString& testArchiveFile, int idOffer, int idRow) override;
    bool AddOpenOffer(const QString& testArchiveFile) override;
    bool HasSavedUnit() const override;
    bool PrintCurrentOffer() override;
    bool RunCurrentUnit(const RegressionOptions& options, const RegressionRun::Progress& progress) override;
    void WriteTestDocuments(COffer& unit, const RegressionOptions& options) override;
    void PowerOff() override;

    // The test folder of `idOffer`: "<installation>/TEST/CL<COMPANY>/OFFERID<offer>", the
    // installation being the profile's PATH INSTALLATION (by default the data folder).
    static QString TestFolderOf(int idOffer);

private:
    void Register();
    TestDocumentWriter DocumentWriter() const;
    // Recalculates and prices every unit of the open offer, each unit's cost detail written
    // into the test folder; false when a unit cannot be read or the user cancelled.
    bool RecalcAllUnits();
    bool RecalcOpenUnit();
    // Gives the open unit `size` at face velocity `velocity` (its flow from the size's coil
    // face), as the next-size command sizes it.
    void ApplySize(const MachineSizeRow& size, double velocity);
    // While the unit sizes itself automatically (m_bAutoSizing: its flow from the coils' face
    // velocity, or every size in turn), its coils are rated and its fans chosen again for the
    // size it now has, with the coils' default targets when `defaultTargets`; the views are told
    // (HINT_TEST_SIZE_SET). What did not follow goes to the diagnostic log: its sections stay
    // invalid and the pass writes no documents for them.
    void FollowTestSize(bool defaultTargets, bool sizeChanged);
    QString ArchiveFolder() const;
    // The test offers of the demo in the archive folder, when it has none yet; false (told).
    bool EnsureTestOffers(const QString& file) const;

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    CDatabases& m_databases;
    COfferCommands& m_offers;
    CExchangeCommands& m_exchange;
    CPrintCommands& m_print;
    QString m_pictureFolder;
    int m_rowHeight;
};
