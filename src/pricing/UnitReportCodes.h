#pragma once
// The value codes of the printed offer about the unit's terms, discounts, design climate and
// Ecodesign application, beside those of OfferReportValues: the writer of the offer, the note with
// the drain remark, the discount and transport lines, the return-part and Eurovent headings, the
// design-climate figures, headings and place, the unidirectional-unit application texts, the
// drain-tray material and the air density. Texts come from the print language. Borrows the unit and
// only reads it. UI thread (the print language, the profile).
#include <QString>
#include <optional>

class COffer;

class UnitReportCodes
{
public:
    struct Options
    {
        bool printPrices = true;
        bool printMollier = true;
        QString currencySymbol = QStringLiteral("\u20AC");
    };

    UnitReportCodes(const COffer& unit, Options options) : m_unit(unit), m_options(std::move(options)) {}

    // The text of value code `code`; nullopt when `code` is not one of these codes.
    std::optional<QString> Value(int code) const;

private:
    std::optional<QString> TermsValue(int code) const;
    std::optional<QString> ClimateValue(int code) const;
    std::optional<QString> ApplicationValue(int code) const;
    bool HasDiscount() const;
    bool HasDrainRemark() const;
    bool HasDesignLocation() const;
    bool IsItalianPrint() const;
    QString DrainTrayMaterial() const;
    QString DesignLocation() const;

    const COffer& m_unit;
    Options m_options;
};
