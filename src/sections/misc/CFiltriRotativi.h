#pragma once
// Rotary (roll) filter section; not offered on the smallest machine sizes.
// Owned by its unit; UI thread only.
#include "sections/misc/CFiltri.h"

class CFiltriRotativi : public CFiltri
{
public:
    static constexpr int kSmallestSize = 7;
    static constexpr int kTooSmallTextId = 166660;   // "not offered below size 7"

    explicit CFiltriRotativi(ISectionUnit* unit);
    // The base data, then the message when the machine size is below 7.
    bool LoadCatalogData() override;
    bool IsValid() const override;
    void GetShortDescription(QStringList& lines) const override;
    void GetQuotationRows(SheetGrid& grid, int idValuta) const override;
    // Codes 1 (text 100095 with the cells) and 5006 (the cells); the others as every filter.
    QString GetDescriptionValues(int marker, const QString& templ) const override;

private:
    bool SizeAllowed() const;
};
