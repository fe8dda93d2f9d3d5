#pragma once
// The RowKey of a remote offer: agency code (4 characters, digits and capital letters), user id
// (5 digits), offer year (4), offer number (6) and the offer's key in the owner's archive (7),
// written without blanks ("0001" 12 2023 45 678 -> "00010001220230000450000678"). Every part
// is checked before a key is built or read, so a key can never carry a quote or a filter
// operator into a query. Stateless.
#include "exchange/RemoteOfferInfo.h"

#include <QString>

namespace RemoteOfferKey {

constexpr int kLength = 26;

// Digits and capital letters, exactly four of them.
bool IsAgencyCode(const QString& code);
// The key of `info`; false with `error` when a part is out of its range.
bool Build(const RemoteOfferInfo& info, QString& key, QString& error);
// Fills rowkey, codagenzia, idutente, anno, progr and idofferta from `key`; false when it is not
// a key of this form.
bool Parse(const QString& key, RemoteOfferInfo& info);

} // namespace RemoteOfferKey
