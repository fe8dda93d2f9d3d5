#include "offer/COfferteRigheRowAccessor.h"

#include "platform/DbRow.h"

#include <vector>

QString COfferteRigheRowAccessor::Query()
{
    return QStringLiteral("SELECT * FROM OFFERTE_RIGHE WHERE IDOfferRighe = ?");
}

void COfferteRigheRowAccessor::Read(const DbQuery& query)
{
    static const QStringList key = {QString::fromLatin1(kKey)};
    static const QStringList names = RowColumns() + TermsColumns();
    RowBinding::Read(DbRow(query, key).Value(0), IDOfferRighe);
    RowBinding::Reader reader(query, names);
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

namespace {

// The indices of the terms columns that the row's columns do not hold.
std::vector<int> ExtraTermsColumns()
{
    const QStringList row = COfferteRigheRowAccessor::RowColumns();
    const QStringList terms = COfferteRigheRowAccessor::TermsColumns();
    std::vector<int> extra;
    for (int i = 0; i < terms.size(); ++i)
        if (!row.contains(terms[i], Qt::CaseInsensitive))
            extra.push_back(i);
    return extra;
}

const std::vector<int>& ExtraTerms()
{
    static const std::vector<int> extra = ExtraTermsColumns();
    return extra;
}

} // namespace

QStringList COfferteRigheRowAccessor::RowWithTermsColumns()
{
    QStringList columns = RowColumns();
    const QStringList terms = TermsColumns();
    for (int i : ExtraTerms())
        columns << terms[i];
    return columns;
}

QVariantList COfferteRigheRowAccessor::RowWithTermsValues() const
{
    QVariantList values = RowValues();
    const QVariantList terms = TermsValues();
    for (int i : ExtraTerms())
        values << terms[i];
    return values;
}
