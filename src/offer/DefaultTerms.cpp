#include "offer/DefaultTerms.h"

#include "data/CLanguage.h"

namespace {
constexpr int kTextValidity = 25060;
constexpr int kTextWarranty = 25070;
constexpr int kTextTransport = 25080;
constexpr int kTextDelivery = 25090;
constexpr int kTextPayment = 25100;
} // namespace

QStringList DefaultTerms::Of(const CLanguage& texts)
{
    return {texts.GetText(kTextValidity), texts.GetText(kTextWarranty), texts.GetText(kTextTransport),
            texts.GetText(kTextDelivery), texts.GetText(kTextPayment)};
}
