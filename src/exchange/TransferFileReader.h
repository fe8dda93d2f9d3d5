#pragma once
// Reads an offer transfer file into a TransferDocument. The file is taken as UTF-16 little
// endian; when its first line carries no accepted version it is read again as 8-bit text (the
// files of older versions). The grammar is checked line by line (tags, counts, column names of
// letters, digits and underscores, the long texts), so that a truncated or foreign file is told
// apart with the line at fault; values lines are checked when the import splits them.
// Stateless; safe on any thread.
#include "exchange/TransferDocument.h"

#include <QByteArray>
#include <QString>

namespace TransferFileReader {

enum class Outcome { Read, NotTransferFile, Invalid };

// `error` says what is wrong; NotTransferFile when no accepted version tag opens the file.
Outcome ReadFile(const QString& path, TransferDocument& document, QString& error);
Outcome ReadBytes(const QByteArray& bytes, TransferDocument& document, QString& error);
// The grammar over text already decoded.
Outcome ReadText(const QString& text, TransferDocument& document, QString& error);

} // namespace TransferFileReader
