#include "pricing/SettingReportCodes.h"

#include "platform/Profile.h"
#include "pricing/CurrencyList.h"

std::optional<QString> SettingReportCodes::Value(int code) const
{
    if (code >= kFirstCurrencyCode && code <= kLastCurrencyCode)
        return CurrencyList::Abbreviation(m_language, code - kFirstCurrencyCode);
    if (code == kManufacturerCode)
        return Profile::App()
            .GetProfileString(QStringLiteral("Options"), QStringLiteral("ManufacturerName"),
                              QString::fromLatin1(kDefaultManufacturer))
            .toUpper();
    return std::nullopt;
}
