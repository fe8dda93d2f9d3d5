#pragma once
// The default commercial terms of a new unit in one language, in the order
// COffer::SetDefaultTerms takes them: validity, warranty, transport, delivery, payment.
// Stateless; the caller's thread (the texts it passes).
#include <QStringList>

class CLanguage;

namespace DefaultTerms {

QStringList Of(const CLanguage& texts);

} // namespace DefaultTerms
