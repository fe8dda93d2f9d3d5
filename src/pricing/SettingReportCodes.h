#pragma once
// The value codes of the printed offer read from the installation rather than the unit: the
// short names of the currencies (codes 301 to 317, the currencies of the language archive in key
// order) and the manufacturer's name in capitals (code 9101, the Options setting
// "ManufacturerName"). UI thread (the language session, the profile).
#include <QString>
#include <optional>

class CDBCmdBase;

class SettingReportCodes
{
public:
    static constexpr int kFirstCurrencyCode = 301;
    static constexpr int kLastCurrencyCode = 317;
    static constexpr int kManufacturerCode = 9101;
    // The manufacturer of a fresh installation: demo data, a company that does not exist.
    static constexpr const char* kDefaultManufacturer = "Tessora Demo";

    explicit SettingReportCodes(CDBCmdBase& language) : m_language(language) {}

    // The text of value code `code`; nullopt when `code` is not one of these codes.
    std::optional<QString> Value(int code) const;

private:
    CDBCmdBase& m_language;
};
