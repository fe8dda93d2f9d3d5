#pragma once
// The export of one offer of the offers archive as an offer transfer file into the "EXPORT"
// folder: the file name is the user name and the offer's number text, made safe for a file
// name ("/" and "\" become "-"). Interactive, the text file stays for the user (and the mail);
// silent (the cloud jobs), it is packed into a ZIP archive of the same name, and the text file
// is deleted only once the archive is complete. Every failure is told through `error`, never
// reported as done. UI thread; borrows the session.
#include "exchange/COfferTransferWriter.h"

#include <QString>

class CDBCmdBase;
class WorkFeedback;

struct OfferExportRequest
{
    qint64 idOffer = -1;
    QString numberText;     // PROGRS of the offer
    QString exportFolder;   // absolute, created when missing
    QString release;        // written into the VERSION line
    QString userName;
    bool interactive = true;
};

class COfferExport
{
public:
    using Result = COfferTransferWriter::Result;

    explicit COfferExport(CDBCmdBase& session) : m_session(session) {}

    // The transfer file's name for `user` and offer number `numberText`.
    static QString FileName(const QString& user, const QString& numberText);
    // The packed form of a transfer file's path (".txp" becomes ".zip").
    static QString ZipPath(const QString& transferPath);

    // Writes the file; `feedback` may be null. The path written (the text file, or the archive
    // when silent) is in WrittenPath() afterwards, also after a cancel.
    Result Run(const OfferExportRequest& request, WorkFeedback* feedback, QString& error);
    const QString& WrittenPath() const { return m_written; }

private:
    CDBCmdBase& m_session;
    QString m_written;
};
