// Reads arbitrary bytes as an offer transfer file: the encoding guess, the line grammar, and
// for every row read the values line split by the file's version and each value decoded for
// every column kind, as the import does before it binds anything. No database is needed.
// Aborts when an invariant breaks: a read file without its offer row, or a values line that
// splits into no value.
#include "exchange/TransferFileReader.h"
#include "exchange/TransferValueCodec.h"
#include "exchange/TransferValuesLine.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr TransferKind kKinds[] = {TransferKind::Integer16, TransferKind::Integer32, TransferKind::Integer64,
                                   TransferKind::Real,      TransferKind::Money,     TransferKind::Date,
                                   TransferKind::Text,      TransferKind::LongText};

void DecodeRow(const TransferRow& row, int version)
{
    std::vector<TransferToken> tokens;
    QString error;
    if (!TransferValuesLine::Split(row.values, version, tokens, error))
        return;
    if (tokens.empty())
        std::abort();
    for (const TransferToken& token : tokens)
        for (TransferKind kind : kKinds) {
            QVariant value;
            TransferValueCodec::Decode(token, {QStringLiteral("C"), kind}, version, value, error);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TransferDocument document;
    QString error;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (TransferFileReader::ReadBytes(bytes, document, error) != TransferFileReader::Outcome::Read)
        return 0;
    if (document.offer.rows.size() != 1)
        std::abort();
    DecodeRow(document.offer.rows.front(), document.version);
    for (const TransferUnit& unit : document.units)
        for (const TransferBlock& block : unit.blocks)
            for (const TransferRow& row : block.rows)
                DecodeRow(row, document.version);
    return 0;
}
