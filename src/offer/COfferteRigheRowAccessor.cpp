#include "offer/COfferteRigheRowAccessor.h"

QString COfferteRigheRowAccessor::Query()
{
    return QStringLiteral("SELECT * FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?");
}

void COfferteRigheRowAccessor::Read(const DbQuery& query)
{
    RowBinding::Read(query.Value(QString::fromLatin1(kKey)), IDOfferRighe);
    const RowBinding::Reader reader(query);
    RowFields(*this, reader);
    TermsFields(*this, reader);
}

QStringList COfferteRigheRowAccessor::RowColumns()
{
    const COfferteRigheRowAccessor blank;
    RowBinding::NameCollector names;
    RowFields(blank, names);
    return names.names;
}

QVariantList COfferteRigheRowAccessor::RowValues() const
{
    RowBinding::ValueCollector values;
    RowFields(*this, values);
    return values.values;
}

QStringList COfferteRigheRowAccessor::TermsColumns()
{
    const COfferteRigheRowAccessor blank;
    RowBinding::NameCollector names;
    TermsFields(blank, names);
    return names.names;
}

QVariantList COfferteRigheRowAccessor::TermsValues() const
{
    RowBinding::ValueCollector values;
    TermsFields(*this, values);
    return values.values;
}
