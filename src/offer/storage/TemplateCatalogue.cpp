#include "offer/storage/TemplateCatalogue.h"

#include "platform/CDBCmdBase.h"

namespace TemplateCatalogue {

namespace {

bool LoadUnits(CDBCmdBase& session, TemplateOffer& offer, QString& error)
{
    DbQuery q;
    if (!session.OpenQuery(q, QStringLiteral("SELECT IDOfferRighe, Riferimento, posRipresa FROM OFFERTE_RIGHE "
                                             "WHERE IDOffer = ? ORDER BY Riferimento, IDOfferRighe"),
                           {offer.m_nIdOffer})) {
        error = session.LastError();
        return false;
    }
    for (; !q.IsEOF(); q.MoveNext()) {
        const int posRipresa = q.IsNull(3) ? -1 : q.GetInt(3);
        offer.m_units.push_back({q.GetInt64(1), q.GetString(2), posRipresa});
    }
    return true;
}

} // namespace

bool Load(CDBCmdBase& session, std::vector<TemplateOffer>& offers, QString& error)
{
    offers.clear();
    DbQuery q;
    if (!session.OpenQuery(q, QStringLiteral("SELECT IDOffer, Cliente FROM OFFERTE ORDER BY Cliente, IDOffer"))) {
        error = session.LastError();
        return false;
    }
    for (; !q.IsEOF(); q.MoveNext()) {
        TemplateOffer offer;
        offer.m_nIdOffer = q.GetInt64(1);
        offer.m_strCliente = q.GetString(2);
        if (!LoadUnits(session, offer, error))
            return false;
        offers.push_back(std::move(offer));
    }
    return true;
}

} // namespace TemplateCatalogue
