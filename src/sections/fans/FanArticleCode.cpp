#include "sections/fans/FanArticleCode.h"

#include "data/CCatalogue.h"

namespace {

const PriceRow* Row(const QString& code)
{
    return CCatalogue::Instance().Prezzi().Seek(code);
}

bool Priced(const PriceRow* row)
{
    return row && row->PREZZO > Currency();
}

} // namespace

FanArticleCode FanArticleCode::Resolve(const QString& code)
{
    const PriceRow* own = Row(code);
    if (Priced(own))
        return {code, Status::Found};
    if (!own)
        return {QString(), Status::Missing};
    const QString variant = code + QLatin1String(kIe1Suffix);
    const PriceRow* ie1 = Row(variant);
    if (Priced(ie1))
        return {variant, Status::Found};
    return {QString(), ie1 ? Status::NoPositivePrice : Status::Missing};
}
