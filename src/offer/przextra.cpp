#include "offer/przextra.h"

#include "platform/RowBinding.h"

QString przextra::Query()
{
    return QStringLiteral("SELECT DESCR, PREZZO FROM EXTRA_PREZZI WHERE IDOFFERTA = ?");
}

void przextra::Read(const DbQuery& query)
{
    RowBinding::Read(query.Value(QStringLiteral("DESCR")), Descr);
    RowBinding::Read(query.Value(QStringLiteral("PREZZO")), Prezzo);
}

QStringList przextra::Columns()
{
    return {QStringLiteral("DESCR"), QStringLiteral("PREZZO"), QStringLiteral("IDOFFERTA")};
}

QVariantList przextra::Values(int idRow) const
{
    return {RowBinding::ToVariant(Descr, 255), RowBinding::ToVariant(Prezzo, 0), idRow};
}
