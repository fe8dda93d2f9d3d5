#include "offer/storage/NestedPartStore.h"

#include "platform/CDBCmdBase.h"
#include "sections/core/CBaseSect.h"

#include <algorithm>

namespace {

constexpr short kInnerPart = 1;   // Crea of an inner part's row

} // namespace

bool NestedPartStore::Write(const CBaseSect& owner, int idRow, int idSezOwner, short posizione, CDBCmdBase& db)
{
    for (CBaseSect* part : owner.GetNestedParts()) {
        OffertaSezioniRow r;
        r.IDOfferRighe = idRow;
        r.IDSezione = part->GetStoredKind();
        r.Posizione = posizione;
        r.Crea = kInnerPart;
        r.MTOP = owner.IsOnTop() ? 1 : 0;
        r.IDSEZOWNER = idSezOwner;
        r.PARTE = static_cast<short>(part->GetPartNumber());
        const qint64 id = db.InsertAndGetMaxId(RowBinding::InsertSql(OffertaSezioniRow::kTable, OffertaSezioniRow::Columns()),
                                               r.Values(), OffertaSezioniRow::kKey);
        if (id < 0 || !part->SaveToOffer(idRow, static_cast<int>(id), db))
            return false;
    }
    return true;
}

bool NestedPartStore::CheckOwners(const std::vector<OffertaSezioniRow>& sections,
                                  const std::vector<OffertaSezioniRow>& parts, QString& error)
{
    for (const OffertaSezioniRow& part : parts) {
        const bool found = part.IDSEZOWNER && std::any_of(sections.begin(), sections.end(), [&](const OffertaSezioniRow& s) {
                               return s.IDSezOfferta == *part.IDSEZOWNER;
                           });
        if (!found) {
            error = QStringLiteral("The stored part %1 (row %2, kind %3) belongs to no section of the unit.")
                        .arg(part.PARTE)
                        .arg(part.IDSezOfferta)
                        .arg(part.IDSezione);
            return false;
        }
    }
    return true;
}

CBaseSect* NestedPartStore::FindPart(const CBaseSect& owner, int number)
{
    for (CBaseSect* part : owner.GetNestedParts())
        if (part->GetPartNumber() == number)
            return part;
    return nullptr;
}

bool NestedPartStore::Load(CBaseSect& owner, int idSezOwner, const std::vector<OffertaSezioniRow>& parts,
                           const std::vector<CSectionAccessoryRecord>& accessoryRows, const StoredSectionResults& results,
                           CDBCmdBase& db, QString& error)
{
    for (const OffertaSezioniRow& row : parts) {
        if (row.IDSEZOWNER != idSezOwner)
            continue;
        CBaseSect* part = FindPart(owner, row.PARTE);
        if (!part) {
            error = QStringLiteral("the stored part %1 does not belong to this kind of section").arg(row.PARTE);
            return false;
        }
        std::vector<CSectionAccessoryRecord> own;
        std::copy_if(accessoryRows.begin(), accessoryRows.end(), std::back_inserter(own),
                     [&](const CSectionAccessoryRecord& a) { return a.IDSezOfferta == row.IDSezOfferta; });
        size_t cursor = 0;
        if (!part->LoadFromOffer(own, cursor, row.IDSezOfferta) || !part->LoadOwnRow(db, row.IDSezOfferta, results, error))
            return false;
    }
    return true;
}
