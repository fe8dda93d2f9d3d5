#include "exchange/COfferTransferWriter.h"

#include "exchange/TransferFormat.h"
#include "exchange/TransferValueCodec.h"
#include "platform/CDBCmdBase.h"
#include "platform/WorkFeedback.h"

#include <QFile>
#include <QStringEncoder>

namespace {

constexpr int kPercent = 100;

bool WriteText(QIODevice& device, const QString& text, QString& error)
{
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QByteArray bytes = utf16.encode(text);
    if (device.write(bytes) != bytes.size()) {
        error = device.errorString();
        return false;
    }
    return true;
}

QString SelectList(const TransferTableSchema& table, const std::vector<int>& listed)
{
    QStringList names;
    if (table.keyColumn >= 0)
        names << table.columns[table.keyColumn].name;
    for (int index : listed)
        names << table.columns[index].name;
    if (table.longTextColumn >= 0)
        names << table.columns[table.longTextColumn].name;
    return names.join(u',');
}

} // namespace

QString COfferTransferWriter::TagValue(const QString& text)
{
    QString value = text;
    value.remove(u']').remove(u'\n').remove(u'\r');
    return value;
}

COfferTransferWriter::Result COfferTransferWriter::Write(qint64 idOffer, const QString& path, const QString& release,
                                                         const QString& user, WorkFeedback* feedback, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        return Result::Failed;
    }
    const Result result = Write(idOffer, file, release, user, feedback, error);
    file.close();
    if (result == Result::Written && file.error() != QFileDevice::NoError) {
        error = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        return Result::Failed;
    }
    return result;
}

COfferTransferWriter::Result COfferTransferWriter::Write(qint64 idOffer, QIODevice& device, const QString& release,
                                                         const QString& user, WorkFeedback* feedback, QString& error)
{
    std::vector<qint64> units;
    if (!m_schema.Load(m_session, error) || !UnitKeys(idOffer, units, error))
        return Result::Failed;
    if (feedback)
        feedback->SetMessageText(QStringLiteral("Exporting OFFERTE..."), QString());
    QString offerBlock;
    if (!FormatBlock(m_schema.Offer(), m_schema.Offer().KeyName(), idOffer, offerBlock, error))
        return Result::Failed;
    if (offerBlock.isEmpty()) {
        error = QStringLiteral("The offers archive holds no offer %1").arg(idOffer);
        return Result::Failed;
    }
    const QString header = QStringLiteral("[ID = %1]\n[VERSION = %2]\n[USER = %3]\n")
                               .arg(TransferFormat::VersionText(TransferFormat::kWrittenVersion), TagValue(release),
                                    TagValue(user));
    if (!WriteText(device, header + offerBlock, error))
        return Result::Failed;
    const auto& tables = m_schema.Tables();
    const int tableCount = static_cast<int>(tables.size()) - 1;
    for (size_t u = 0; u < units.size(); ++u) {
        const QString unitLine = QStringLiteral("[MACCHINA = %1]").arg(units[u]);
        if (!WriteText(device, unitLine + u'\n', error))
            return Result::Failed;
        const int unitPercent = static_cast<int>((u + 1) * kPercent / units.size());
        for (int t = 1; t <= tableCount; ++t) {
            const TransferTableSchema& table = tables[t];
            if (feedback) {
                feedback->SetMessageText(unitLine, table.unitRowColumn);
                feedback->SetPercentComplete(unitPercent, t * kPercent / tableCount);
                if (!feedback->KeepGoing())
                    return Result::Cancelled;
            }
            QString block;
            if (!FormatBlock(table, table.unitRowColumn, units[u], block, error) ||
                (!block.isEmpty() && !WriteText(device, block, error)))
                return Result::Failed;
        }
    }
    return Result::Written;
}

bool COfferTransferWriter::UnitKeys(qint64 idOffer, std::vector<qint64>& keys, QString& error)
{
    DbQuery q;
    if (!m_session.OpenQuery(q,
                             QStringLiteral("SELECT IDOfferRighe FROM OFFERTE_RIGHE WHERE IDOffer = ? "
                                            "ORDER BY POSMACCHINA, IDOfferRighe"),
                             {idOffer})) {
        error = m_session.LastError();
        return false;
    }
    for (; !q.IsEOF(); q.MoveNext())
        keys.push_back(q.GetInt64(1));
    return true;
}

bool COfferTransferWriter::FormatBlock(const TransferTableSchema& table, const QString& whereColumn, qint64 value,
                                       QString& block, QString& error)
{
    const std::vector<int> listed = table.ListedColumns();
    const QString order = table.keyColumn >= 0 ? QStringLiteral(" ORDER BY ") + table.KeyName() : QString();
    DbQuery q;
    if (!m_session.OpenQuery(q,
                             QStringLiteral("SELECT %1 FROM [%2] WHERE %3 = ?%4")
                                 .arg(SelectList(table, listed), table.table, whereColumn, order),
                             {value})) {
        error = m_session.LastError();
        return false;
    }
    QStringList names;
    for (int index : listed)
        names << table.columns[index].name;
    const int firstValue = table.keyColumn >= 0 ? 2 : 1;
    QString rows;
    int count = 0;
    for (; !q.IsEOF(); q.MoveNext()) {
        ++count;
        rows += QStringLiteral("[IDVALUE = %1]\n").arg(table.keyColumn >= 0 ? q.GetInt64(1) : count);
        QStringList values;
        for (size_t i = 0; i < listed.size(); ++i) {
            const TransferColumn& column = table.columns[listed[i]];
            if (column.kind == TransferKind::Bytes)
                continue;
            const bool negate = column.IsInteger() && TransferValueCodec::IsReferenceColumn(column.name);
            values << TransferValueCodec::Encode(q.Value(firstValue + static_cast<int>(i)), column, negate);
        }
        rows += values.join(u',') + u'\n';
        if (table.longTextColumn >= 0) {
            const QVariant memo = q.Value(firstValue + static_cast<int>(listed.size()));
            if (!memo.isNull() && !memo.toString().isEmpty())
                rows += QStringLiteral("[MEMO=%1]\n%2\n")
                            .arg(table.columns[table.longTextColumn].name,
                                 TransferValueCodec::Encode(memo, table.columns[table.longTextColumn], false));
        }
    }
    if (count == 0) {
        block.clear();
        return true;
    }
    block = QStringLiteral("[TABLE = %1]\n").arg(table.table);
    if (table.keyColumn >= 0)
        block += QStringLiteral("[IDFIELD = %1]\n").arg(table.KeyName());
    block += QString::number(count) + u'\n' + names.join(u',') + u'\n' + rows;
    return true;
}
