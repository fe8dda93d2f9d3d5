#pragma once
// Writes one offer of an offers archive as an offer transfer file of version 015 (see
// TransferFormat): the header lines, the offer block and, for every unit in its place order,
// one table block per table of the transfer list that holds rows of the unit. The file is
// UTF-16 little endian without a byte-order mark, lines end with a line feed. Work between two
// table blocks can be cancelled through the feedback; the file then ends after the last
// complete block. Borrows the session; UI thread (or a worker with its own session).
#include "exchange/TransferSchema.h"

#include <QString>

class CDBCmdBase;
class QIODevice;
class WorkFeedback;

class COfferTransferWriter
{
public:
    enum class Result { Written, Cancelled, Failed };

    explicit COfferTransferWriter(CDBCmdBase& session) : m_session(session) {}

    // Writes offer `idOffer` into `path` (replaced when it exists). `release` and `user` go into
    // the VERSION and USER lines. `feedback` may be null (no progress, no cancel).
    Result Write(qint64 idOffer, const QString& path, const QString& release, const QString& user,
                 WorkFeedback* feedback, QString& error);
    Result Write(qint64 idOffer, QIODevice& device, const QString& release, const QString& user,
                 WorkFeedback* feedback, QString& error);

private:
    // The block of `table` for the rows whose `whereColumn` equals `value`; empty when none.
    bool FormatBlock(const TransferTableSchema& table, const QString& whereColumn, qint64 value, QString& block,
                     QString& error);
    bool UnitKeys(qint64 idOffer, std::vector<qint64>& keys, QString& error);
    static QString TagValue(const QString& text);

    CDBCmdBase& m_session;
    TransferSchema m_schema;
};
