#pragma once
// One column of an offer table as the offer transfer file sees it: its name as the database
// reports it and the kind of value it holds, which fixes how the value is written and read.
// Plain data.
#include <QString>

enum class TransferKind {
    Integer16,   // SMALLINT: flags and small codes
    Integer32,   // INTEGER
    Integer64,   // BIGINT
    Real,        // DOUBLE PRECISION, REAL
    Money,       // NUMERIC: amounts in ten-thousandths
    Date,        // TIMESTAMP, DATE
    Text,        // VARCHAR, CHAR
    LongText,    // TEXT: carried in a MEMO block after the row
    Bytes        // BLOB, BYTEA: listed but never carried
};

struct TransferColumn
{
    QString name;
    TransferKind kind = TransferKind::Text;

    // The kind of a declared SQL type (SQLite's declared type or PostgreSQL's data type).
    static TransferKind KindOfType(const QString& declaredType);
    bool IsInteger() const
    {
        return kind == TransferKind::Integer16 || kind == TransferKind::Integer32 || kind == TransferKind::Integer64;
    }
};
