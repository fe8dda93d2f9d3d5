#include "TransferFixture.h"

#include "exchange/COfferTransferWriter.h"
#include "exchange/TransferFileReader.h"
#include "exchange/TransferSchema.h"
#include "platform/CDBCmdBase.h"

#include <QBuffer>
#include <QDate>
#include <QStringDecoder>
#include <QStringEncoder>

void TransferFixture::SetUp()
{
    ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
}

QString TransferFixture::Export(qint64 idOffer)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString error;
    COfferTransferWriter writer(Offers());
    EXPECT_EQ(writer.Write(idOffer, buffer, "Rel. test", "tester", nullptr, error), COfferTransferWriter::Result::Written)
        << error.toStdString();
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    return utf16.decode(buffer.data());
}

QByteArray TransferFixture::Utf16Of(const QString& text)
{
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    return utf16.encode(text);
}

COfferImport::Result TransferFixture::Import(const QByteArray& bytes, const QString& number, QString& error,
                                             WorkFeedback* feedback)
{
    TransferDocument document;
    if (TransferFileReader::ReadBytes(bytes, document, error) != TransferFileReader::Outcome::Read)
        return COfferImport::Result::Failed;
    OfferImportRequest request;
    request.numberText = number;
    request.userName = "importer";
    request.filePath = "/tmp/in/offer.txp";
    request.installationVersion = "100";
    request.year = QDate::currentDate().year();
    COfferImport import(Offers());
    const COfferImport::Result result = import.Import(document, request, feedback, error);
    m_imported = import.NewOfferKey();
    return result;
}

QStringList TransferFixture::Dump()
{
    TransferSchema schema;
    QString error;
    EXPECT_TRUE(schema.Load(Offers(), error)) << error.toStdString();
    QStringList rows;
    for (const TransferTableSchema& table : schema.Tables()) {
        DbQuery q;
        EXPECT_TRUE(Offers().OpenQuery(q, QStringLiteral("SELECT * FROM [%1]").arg(table.table)));
        for (; !q.IsEOF(); q.MoveNext()) {
            QStringList values{table.table};
            for (int c = 1; c <= q.ColumnCount(); ++c)
                values << (q.IsNull(c) ? QStringLiteral("<null>") : q.GetString(c));
            rows << values.join(u'|');
        }
    }
    rows.sort();
    return rows;
}
