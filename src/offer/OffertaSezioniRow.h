#pragma once
// One row of OFFERTA_SEZIONI: a section of a unit (or an inner part that a mixing box,
// multizone or recuperator writes for itself), in unit order by Posizione.
// A plain value; the unit's section save and the frame's section loader use it.
#include "platform/RowBinding.h"

#include <optional>

struct OffertaSezioniRow
{
    int IDSezOfferta = -1;  // AutoNumber key: the section's own tables are keyed by it
    int IDOfferRighe = 0;   // the unit row
    int IDSezione = 0;      // the section kind
    short Posizione = 0;    // 0-based index of the section in the unit when saved
    short Crea = 0;         // 0 for a unit's section, 1 for an inner part
    int MTOP = 0;           // 1 when the section sits on the upper deck
    short DOUBLEUNIT = 0;
    std::optional<int> IDSEZOWNER;  // an inner part: the IDSezOfferta of the section that owns it
    short PARTE = 0;        // an inner part: its number in its owner (2, 3, ...)

    static constexpr const char* kTable = "OFFERTA_SEZIONI";
    static constexpr const char* kKey = "IDSezOfferta";

    template <class Self, class V>
    static void Fields(Self& s, V&& v)
    {
        v("IDOfferRighe", s.IDOfferRighe);
        v("IDSezione", s.IDSezione);
        v("Posizione", s.Posizione);
        v("Crea", s.Crea);
        v("MTOP", s.MTOP);
        v("DOUBLEUNIT", s.DOUBLEUNIT);
        v("IDSEZOWNER", s.IDSEZOWNER);
        v("PARTE", s.PARTE);
    }

    void Read(const DbQuery& query);
    static QStringList Columns();
    QVariantList Values() const;
    // The sections of one unit row in unit order, inner parts included; bind the IDOfferRighe.
    static QString UnitQuery();

    bool operator==(const OffertaSezioniRow&) const = default;
};
