#include "SectionArchiveFixture.h"

void SectionArchiveFixture::SetUp()
{
    ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    m_unit.m_bSizeChosen = true;
    m_unit.SetPartPrices(&m_partPrices);
}

QList<int> SectionArchiveFixture::CatalogueInts(const QString& sql, const QVariantList& values)
{
    QList<int> out;
    DbQuery q;
    EXPECT_TRUE(m_archive.Databases().m_dbMacchine.OpenQuery(q, sql, values));
    for (; !q.IsEOF(); q.MoveNext())
        out << q.GetInt(1);
    return out;
}

qint64 SectionArchiveFixture::AddOfferUnit()
{
    CDBCmdBase& db = m_archive.Databases().m_dbOfferte;
    const qint64 idOffer = db.InsertAndGetMaxId("INSERT INTO OFFERTE (ANNO, PROGR, Cliente) VALUES (?, ?, ?)",
                                                {2026, 7001, QStringLiteral("Demo customer")}, "IDOffer");
    EXPECT_GT(idOffer, 0);
    return db.InsertAndGetMaxId("INSERT INTO OFFERTE_RIGHE (IDOffer, POSMACCHINA) VALUES (?, ?)", {idOffer, 1},
                                "IDOfferRighe");
}

qint64 SectionArchiveFixture::AddSectionRow(qint64 idOfferRighe, int kind, int position)
{
    return m_archive.Databases().m_dbOfferte.InsertAndGetMaxId(
        "INSERT INTO OFFERTA_SEZIONI (IDOfferRighe, IDSezione, Posizione) VALUES (?, ?, ?)",
        {idOfferRighe, kind, position}, "IDSezOfferta");
}
