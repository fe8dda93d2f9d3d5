#pragma once
// One run of the price dialog over a unit: prices the unit with edited terms without keeping
// them (the unit's terms and last costing are put back after each preview), and commits terms
// that the user accepts (written into the unit and priced). The unit is borrowed for the run.
// UI thread only.
#include "offer/UnitPrice.h"
#include "pricing/PriceTerms.h"
#include "pricing/UnitCosting.h"

#include <QString>

class COffer;
struct ReportDocument;

class PriceSession
{
public:
    // `dumpFolder`: where the cost detail is written (the program's "dmp" folder by default).
    explicit PriceSession(COffer& unit, QString dumpFolder = QString());

    // Told the name of each section while a preview prices it.
    void SetProgress(UnitCosting::Progress progress) { m_progress = std::move(progress); }
    PriceTerms Terms() const { return PriceTerms::Read(m_unit); }
    // The price of the unit under `terms`; the unit is left as it was.
    UnitPrice Preview(const PriceTerms& terms);
    // Writes `terms` into the unit and prices it; false when the price is not valid (the reason
    // in the unit's price) or the terms were refused (`error`, nothing written).
    bool Commit(const PriceTerms& terms, QString& error);
    const UnitPrice& CurrentPrice() const;
    // Writes the cost detail of `price` into the dump folder; the file, or empty (after the user
    // was told why) when it could not be written.
    QString WriteDetail(const UnitPrice& price) const;
    // The printed cost detail of `price` on the templates of `templateFolder`; false with the reason.
    bool BuildDetail(const UnitPrice& price, const QString& templateFolder, ReportDocument& doc, QString& error) const;

private:
    COffer& m_unit;
    QString m_dumpFolder;
    UnitCosting::Progress m_progress;
};
