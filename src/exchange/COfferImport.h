#pragma once
// Imports an offer transfer file (read into a TransferDocument) into an offers archive as a
// new offer, in one transaction: an import either adds the whole offer or leaves the archive
// exactly as it was.
// Every table block must name a carried table and list only its columns (TransferSchema is the
// whitelist); every values line is split by the file's grammar and its values are bound as
// parameters, never put into SQL text. Keys come from the inserts; the negated references of
// the file (offer, unit row, section row) are replaced by the new keys as each row is inserted,
// and a reference that matches no row of the file refuses the file. The state columns of the
// offer row (export, locked, BLOBNAME, REVISIONE) are reset, and the offer takes the year,
// number, agency and user of the importing installation, with the origin values (RemoteOper,
// RemoteProgr, RemoteAnno, NomeFile, REMOTEPROGRS) for files of version 013 and later.
// Borrows the session; UI thread.
#include "exchange/OfferImportRequest.h"
#include "exchange/TransferDocument.h"
#include "exchange/TransferSchema.h"

#include <QHash>
#include <QString>
#include <QVariant>

class CDBCmdBase;
class WorkFeedback;

class COfferImport
{
public:
    enum class Result { Imported, Cancelled, Failed };

    explicit COfferImport(CDBCmdBase& session) : m_session(session) {}

    // `feedback` may be null. On Failed, `error` says why ("Not a valid file: ..." for a file
    // that breaks the format).
    Result Import(const TransferDocument& document, const OfferImportRequest& request, WorkFeedback* feedback,
                  QString& error);
    qint64 NewOfferKey() const { return m_newOffer; }
    // The agency an offer imported by hand belongs to: this installation's own row of the
    // catalogue's AGENZIE (key 1); 0 when the catalogue has none. False, with `error`, when the
    // table cannot be read.
    static bool OwnAgency(CDBCmdBase& catalogue, int& agency, QString& error);

private:
    // One row ready to insert: a value for every column of its table that it sets.
    struct Row
    {
        std::vector<QVariant> values;
        std::vector<bool> present;
        void Set(const TransferTableSchema& table, const QString& column, const QVariant& value);
        QVariant Get(const TransferTableSchema& table, const QString& column) const;
    };

    Result Run(const TransferDocument& document, const OfferImportRequest& request, WorkFeedback* feedback,
               QString& error);
    bool ImportOffer(const TransferDocument& document, const OfferImportRequest& request, QString& error);
    bool ImportUnit(const TransferUnit& unit, int version, QString& error);
    bool ImportBlock(const TransferTableSchema& table, const TransferBlock& block, const TransferUnit& unit,
                     int version, QString& error);
    bool MapColumns(const TransferTableSchema& table, const TransferBlock& block, std::vector<int>& map,
                    QString& error) const;
    bool ReadRow(const TransferTableSchema& table, const std::vector<int>& map, const TransferRow& row,
                 const TransferUnit* unit, int version, Row& out, QString& error) const;
    bool MapReference(const TransferTableSchema& table, const TransferColumn& column, const TransferUnit& unit,
                      QVariant& value, QString& error) const;
    bool AddMemos(const TransferTableSchema& table, const TransferRow& row, Row& out, QString& error) const;
    qint64 Insert(const TransferTableSchema& table, const Row& row, QString& error);
    bool NumberNewOffer(const OfferImportRequest& request, Row& offer, QString& error);

    CDBCmdBase& m_session;
    TransferSchema m_schema;
    qint64 m_oldOffer = 0;
    qint64 m_newOffer = -1;
    qint64 m_newUnit = -1;
    QHash<qint64, qint64> m_sections;   // the current unit's section keys: file -> new
};
