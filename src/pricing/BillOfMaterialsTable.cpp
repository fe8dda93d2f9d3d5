#include "pricing/BillOfMaterialsTable.h"

#include "platform/CDBCmdBase.h"

#include <QUuid>

BillOfMaterialsTable::BillOfMaterialsTable(CDBCmdBase& catalogue, QString session)
    : m_catalogue(catalogue), m_session(std::move(session))
{
}

const QString& BillOfMaterialsTable::CurrentSession()
{
    static const QString session = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return session;
}

bool BillOfMaterialsTable::Save(int idOffer, int idOfferRighe, const std::vector<elemdistbase>& rows)
{
    if (!m_catalogue.BeginTransaction())
        return false;
    if (!WriteRows(idOffer, idOfferRighe, rows)) {
        m_catalogue.AbortTransaction();
        return false;
    }
    return m_catalogue.CommitTransaction();
}

bool BillOfMaterialsTable::WriteRows(int idOffer, int idOfferRighe, const std::vector<elemdistbase>& rows)
{
    if (!m_catalogue.ExecuteSQL(QStringLiteral("DELETE FROM [DISTINTA BASE] WHERE SESSIONE = ? AND IDOFFERRIGHE = ?"),
                                {m_session, idOfferRighe}))
        return false;
    const QStringList columns = QStringList{QStringLiteral("SESSIONE")} + elemdistbase::BomColumns();
    const QString insert = QStringLiteral("INSERT INTO [DISTINTA BASE] (%1) VALUES (?%2)")
                               .arg(columns.join(QLatin1Char(',')), QStringLiteral(",?").repeated(columns.size() - 1));
    for (elemdistbase row : rows) {
        row.IDOfferRighe = idOfferRighe;
        if (!m_catalogue.ExecuteSQL(insert, QVariantList{m_session} + row.BomValues(idOffer)))
            return false;
    }
    return true;
}

std::vector<elemdistbase> BillOfMaterialsTable::Load(int idOfferRighe)
{
    std::vector<elemdistbase> rows;
    DbQuery query;
    if (!m_catalogue.OpenQuery(query,
                               QStringLiteral("SELECT %1 FROM [DISTINTA BASE] WHERE SESSIONE = ? AND IDOFFERRIGHE = ? "
                                              "ORDER BY IDRIGA")
                                   .arg(elemdistbase::BomColumns().join(QLatin1Char(','))),
                               {m_session, idOfferRighe}))
        return rows;
    for (; !query.IsEOF(); query.MoveNext()) {
        elemdistbase row;
        row.IDDescrizione = query.GetInt(1);
        row.IDGruppo = query.GetString(2);
        row.IDSezione = query.GetInt(3);
        row.Qta = query.GetDouble(4);
        row.UM = query.GetString(5);
        row.CodArt = query.GetString(6);
        row.IDOfferRighe = query.GetInt(8);
        row.IDGruppoN = query.GetInt(9);
        row.IDSubGruppoN = query.GetInt(10);
        row.Prezzo = query.GetCurrency(11);
        row.Descr = query.GetString(12);
        row.NomeSezione = query.GetString(13);
        rows.push_back(row);
    }
    return rows;
}
