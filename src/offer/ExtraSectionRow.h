#pragma once
// One row of EXTRA_GIUNZIONI or EXTRA_ISPEZIONI (the same columns): a junction or inspection
// section that the user keeps in the unit, by the 1-based position of the section it refers
// to. Positions -1 and -2 mean the first and the last section when loaded.
// A plain value used by the unit's storage code.
#include "platform/RowBinding.h"

struct ExtraSectionRow
{
    int IDOFFERRIGHE = 0;
    int IDFGIUNZIONI = -1;  // filled by the database; not among the bound values
    short POSIZIONE = 0;

    static constexpr const char* kJunctionTable = "EXTRA_GIUNZIONI";
    static constexpr const char* kInspectionTable = "EXTRA_ISPEZIONI";
    static constexpr const char* kKey = "IDFGIUNZIONI";

    template <class Self, class V>
    static void Fields(Self& s, V&& v)
    {
        v("IDOFFERRIGHE", s.IDOFFERRIGHE);
        v("POSIZIONE", s.POSIZIONE);
    }

    // The rows of one unit row in `table` (junctions or inspections); bind the IDOfferRighe.
    static QString Query(const char* table);
    void Read(const DbQuery& query);
    static QStringList Columns();
    QVariantList Values() const;

    bool operator==(const ExtraSectionRow&) const = default;
};
