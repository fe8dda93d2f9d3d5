#pragma once
// A fresh demo archive with helpers to export an offer to text, import text, and dump every
// table the transfer touches, for the exchange tests.
#include "exchange/COfferImport.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <QStringList>
#include <gtest/gtest.h>

class TransferFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    CDBCmdBase& Offers() { return m_archive.Databases().m_dbOfferte; }
    // The transfer file of offer `idOffer` as our writer writes it.
    QString Export(qint64 idOffer);
    static QByteArray Utf16(const QString& text) { return Utf16Of(text); }
public:
    static QByteArray Utf16Of(const QString& text);
protected:
    // Imports `bytes` as a transfer file under offer number `number`.
    COfferImport::Result Import(const QByteArray& bytes, const QString& number, QString& error,
                                WorkFeedback* feedback = nullptr);
    // Every row of every table the transfer carries, as text, sorted: equal dumps mean an
    // unchanged archive.
    QStringList Dump();

    qint64 m_imported = -1;
    TestArchive m_archive;
    RecordingSink m_sink;
};
