#include "offer/przgloss.h"

#include "platform/NumberUtil.h"
#include "platform/RowBinding.h"

void przgloss::Read(const DbQuery& query)
{
    RowBinding::Read(query.Value(QStringLiteral("DESCR")), Descr);
    RowBinding::Read(query.Value(QStringLiteral("PREZZO")), Prezzo);
    RowBinding::Read(query.Value(QStringLiteral("GLOSSARIO")), Glossario);
    RowBinding::Read(query.Value(QStringLiteral("SCONTO")), Sconto);
    RowBinding::Read(query.Value(QStringLiteral("NUMERO")), Numero);
}

QStringList przgloss::Columns()
{
    return {QStringLiteral("IDSEZOFFERTA"), QStringLiteral("DESCR"), QStringLiteral("PREZZO"),
            QStringLiteral("GLOSSARIO"), QStringLiteral("SCONTO"), QStringLiteral("NUMERO")};
}

QVariantList przgloss::Values(int idRow) const
{
    return {idRow,
            RowBinding::ToVariant(Descr, 255),
            RowBinding::ToVariant(Prezzo, 0),
            RowBinding::ToVariant(Glossario, 0),
            RowBinding::ToVariant(Sconto, 0),
            RowBinding::ToVariant(Numero, 0)};
}

Currency przgloss::Amount() const
{
    return MultiplyCurrency(Prezzo, Numero);
}
