#pragma once
// The frame's commands of the offer exchange: "Esporta offerta" writes the open offer, with
// all its units, as an offer transfer file into the EXPORT folder and, after an interactive
// export, offers to hand it to the mail program; "Importa offerta" imports a transfer file into
// the offers archive as a new offer. A silent export (the cloud jobs) shows nothing and leaves
// the packed file. Both show a wait dialog with Cancel for their work; every failure is told.
// The export is enabled for a saved unit with a price. Registers itself on the frame it is
// built for; borrows frame, document and sessions. UI thread only.
#include "exchange/JobOrder.h"

#include <QObject>
#include <QString>
#include <utility>
#include <vector>

class CDatabases;
class CDBCmdBase;
class CJobOrderTransfer;
class CMainFrame;
class COvuDoc;

class CExchangeCommands : public QObject
{
    Q_OBJECT
public:
    CExchangeCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases);

    // Exports the open offer; false when no file was written (failed or cancelled). The path
    // written (the text file, or the archive when silent) is in LastExport().
    bool OnExportOffer(bool interactive = true);
    // Imports a transfer file chosen in the import dialog; false when nothing was imported.
    bool OnImportOffer();
    bool CanExport() const;
    // Writes the units chosen in the order dialog as a job order into the management database;
    // false when nothing was written.
    bool OnSendOrder();
    bool CanSendOrder() const;
    QString UnavailableReason(bool order) const;
    // The data-link file of the management database: the profile's Options GESTIONELINK, else
    // gestioneovu.udl in the user's data folder.
    static QString ManagementLink();
    const QString& LastExport() const { return m_lastExport; }
    // The folder the export writes into (absolute).
    static QString ExportFolder();

private:
    void Register();
    void OfferMail(const QString& path);
    std::vector<std::pair<int, QString>> Destinations() const;
    // Loads and prices each ticked unit of the open offer and takes its job-order record into
    // the open unit's job-order list, emptied first; false when the user cancelled or a unit
    // could not be loaded or priced (told).
    bool CollectUnits(int destination);
    bool OpenManagement(CDBCmdBase& management);
    // The order dialog and the question about an existing order; false when the user stopped.
    bool AskOrder(CJobOrderTransfer& transfer, JobOrder& order, qint64& existing, int& destination);
    static QString CompletionText(const JobOrder& order, const JobOrderResult& result);

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    CDatabases& m_databases;
    QString m_lastExport;
};
