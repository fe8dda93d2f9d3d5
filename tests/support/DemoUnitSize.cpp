#include "support/DemoUnitSize.h"

#include "platform/DbQuery.h"

#include <gtest/gtest.h>

bool DemoUnitSize::Choose(COffer& unit, CDBCmdBase& catalogue, int idMacchina, int flow)
{
    DbQuery q;
    if (!catalogue.OpenQuery(q, QStringLiteral("SELECT NUMEROMACCHINA, SIGLA, BMACCHINA, HMACCHINA, B1, H1 "
                                               "FROM MACCHINE WHERE IDMACCHINA = ?"),
                             {idMacchina})
        || q.IsEOF()) {
        ADD_FAILURE() << "no demo size " << idMacchina << ": " << catalogue.LastError().toStdString();
        return false;
    }
    COfferteRigheRowAccessor r = unit.Row();
    r.IDMacchina = idMacchina;
    r.NumeroMacchina = q.GetInt(1);
    r.Sigla = q.GetString(2);
    r.BASE = q.GetDouble(3);
    r.ALTEZZA = q.GetDouble(4);
    r.base1 = static_cast<short>(q.GetInt(5));
    r.alt1 = static_cast<short>(q.GetInt(6));
    r.Portata = flow;
    unit.ApplyRowEdit(r);
    unit.UpdateFaceVelocities();
    unit.m_bSizeChosen = true;
    return true;
}
