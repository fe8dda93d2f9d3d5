#include "exchange/TransferColumn.h"

TransferKind TransferColumn::KindOfType(const QString& declaredType)
{
    const QString type = declaredType.trimmed().toUpper();
    if (type.startsWith(QLatin1String("SMALLINT")) || type.startsWith(QLatin1String("BOOL")))
        return TransferKind::Integer16;
    if (type.startsWith(QLatin1String("BIGINT")))
        return TransferKind::Integer64;
    if (type.startsWith(QLatin1String("INT")))
        return TransferKind::Integer32;
    if (type.startsWith(QLatin1String("DOUBLE")) || type.startsWith(QLatin1String("REAL")) ||
        type.startsWith(QLatin1String("FLOAT")))
        return TransferKind::Real;
    if (type.startsWith(QLatin1String("NUMERIC")) || type.startsWith(QLatin1String("DECIMAL")))
        return TransferKind::Money;
    if (type.startsWith(QLatin1String("TIMESTAMP")) || type.startsWith(QLatin1String("DATE")))
        return TransferKind::Date;
    if (type == QLatin1String("TEXT"))
        return TransferKind::LongText;
    if (type.startsWith(QLatin1String("BLOB")) || type.startsWith(QLatin1String("BYTEA")))
        return TransferKind::Bytes;
    return TransferKind::Text;
}
