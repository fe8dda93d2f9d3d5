#include "sections/coils/CTwoPhaseCoilSect.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbRow.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/WaterCoilRating.h"

#include <QDebug>
#include <cmath>

CTwoPhaseCoilSect::CTwoPhaseCoilSect(ISectionUnit* unit, int kind, TwoPhaseCoilRow::Table table)
    : CBatteriaSect(unit, kind), m_table(table)
{
}

void CTwoPhaseCoilSect::SetTwoPhaseInputs(const TwoPhaseSide& edited)
{
    TwoPhaseSide next = m_twoPhase;
    next.TempCond = edited.TempCond;
    next.PressioneCond = edited.PressioneCond;
    next.Surrisc = edited.Surrisc;
    next.Sottoraff = edited.Sottoraff;
    next.NCimp = edited.NCimp;
    if (next == m_twoPhase)
        return;
    m_twoPhase = next;
    NoteChange();
    InvalidateRating();
}

bool CTwoPhaseCoilSect::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    m_nIdSezOfferta = idSezOfferta;
    TwoPhaseCoilRow row;
    row.coil = m_row;
    row.side = m_twoPhase;
    row.COLLOUT = m_product.COLLOUT;
    QStringList columns{QStringLiteral("IDOffer"), QStringLiteral("IDSezOfferta")};
    columns << TwoPhaseCoilRow::Columns(m_table);
    QVariantList values{idOfferRighe, idSezOfferta};
    values << row.Values(m_table);
    return db.ExecuteSQL(RowBinding::InsertSql(QString::fromLatin1(TwoPhaseCoilRow::TableName(m_table)), columns), values)
        && SaveKeptResult(idOfferRighe, idSezOfferta, db);
}

bool CTwoPhaseCoilSect::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error)
{
    const QString table = QString::fromLatin1(TwoPhaseCoilRow::TableName(m_table));
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM %1 WHERE IDSezOfferta = ? ORDER BY IDBatteria").arg(table),
                      {idSezOfferta})) {
        error = QStringLiteral("Unable to load coils info: the coil row of %1 cannot be read.").arg(table);
        return false;
    }
    if (q.IsEOF()) {
        error = QStringLiteral("Unable to load coils info: %1 holds no row of the coil.").arg(table);
        return false;
    }
    TwoPhaseCoilRow row;
    row.coil = m_row;
    row.side = m_twoPhase;
    row.Read(q, m_table);
    if (m_table == TwoPhaseCoilRow::Table::Evaporating)
        row.coil.COLLIN = row.COLLOUT;
    row.coil.UMGIN1 = row.coil.Umgin;
    row.coil.PORTATALIQKG = row.coil.PortataLiq;
    static const QStringList fuoriTutto = {QStringLiteral("FUORITUTTO")};   // rows of earlier releases lack it
    const bool fuoriTuttoMissing = DbRow(q, fuoriTutto).IsNull(0);
    m_nIdSezOfferta = idSezOfferta;
    m_row = row.coil;
    m_twoPhase = row.side;
    m_dPortataAria = PartAirFlow();
    ApplyLegacyRules(fuoriTuttoMissing, false);
    bool kept = false;
    if (!LoadKeptResult(db, idSezOfferta, results, kept, error))
        return false;
    if (kept)
        return true;
    if (!RestoreStoredRating())
        qWarning().noquote() << QStringLiteral("The stored rating of section %1 cannot be repeated: its cost and sizes "
                                               "stay unknown until the coil is rated again.")
                                    .arg(m_nPosition);
    m_product.COLLOUT = row.COLLOUT;
    return true;
}

bool CTwoPhaseCoilSect::RestoreStoredRating()
{
    if (!GetPolicy() || !IsRated())
        return true;
    const WaterCoilRating::PointRating point =
        WaterCoilRating(AppCoilRatingEngine::Instance()).RateAtPoint(MakeRequest(), m_row.Tgin, m_row.UMGIN1, std::nullopt);
    if (!point.results)
        return false;
    const CoilRatingResults& r = *point.results;
    m_product = WaterCoilRating::ProductOf(r, m_row);
    m_row.Spessore = static_cast<short>(std::trunc(r.coilDepth.value_or(0.0)));
    m_row.TLOUT1 = r.liquidOutletTemp.value_or(0.0);
    m_row.UMGIN1 = r.inletRh.value_or(m_row.Umgin);
    if (m_table == TwoPhaseCoilRow::Table::Condensing) {
        m_row.RappST = r.sensibleRatio.value_or(0.0);
        m_row.Condensa = r.condensate.value_or(0.0);
    }
    return true;
}
