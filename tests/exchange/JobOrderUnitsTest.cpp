// The job-order record a unit gives the order transfer: the unit's values, its bill of
// materials followed by its ordered panels, and its structure components but the fifth.
#include "exchange/JobOrderUnits.h"
#include "offer/COffer.h"
#include "production/UnitProductionData.h"

#include <gtest/gtest.h>

namespace {

PannelliDim Panel(const char* code, int count, int flag)
{
    PannelliDim panel;
    panel.code = code;
    panel.x = 997.0;
    panel.y = 497.5;
    panel.spessore = 4;
    panel.matInterno = 1;
    panel.matEsterno = 1;
    panel.Isolamento = 1;
    panel.count = count;
    panel.flag = flag;
    panel.price = Currency(42, 0);
    return panel;
}

class JobOrderUnitsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_unit.SetRowKey(415);
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.NMACCHINE = 3; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = "UTA tetto"; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 2; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Sigla = "T12"; });
        m_unit.EditHeader([&](COfferteRowAccessor& header) { header.DataOfferta = QDateTime(QDate(2025, 3, 5), QTime(10, 0)); });
        UnitPrice price;
        price.total = Currency(12345, 6700);
        elemdistbase fan;
        fan.Descr = "Ventilatore";
        fan.Qta = 1;
        m_unit.SetCosting(price, {fan});
        auto& components = m_unit.GetStructurePrices().StructureComponents;
        for (size_t i = 0; i < components.size(); ++i)
            components[i].Codice = QStringLiteral("STR-%1").arg(i);
        UnitProductionData::Of(m_unit).panelList = {Panel("P1", 4, 1), Panel("P2", 2, 0), Panel("P3", 1, 1)};
    }

    COffer m_unit;
};

TEST_F(JobOrderUnitsTest, TakesTheUnitsValuesAndTheCodeAndDestinationGiven)
{
    const ord record = JobOrderUnits::FromUnit(m_unit, "C-9", 3);
    EXPECT_EQ(record.IDOfferRighe, 415);
    EXPECT_EQ(record.Qta, 3);
    EXPECT_EQ(record.Riferimento, "UTA tetto");
    EXPECT_EQ(record.Serie, 2);
    EXPECT_EQ(record.DataOfferta, m_unit.Header().DataOfferta);
    EXPECT_EQ(record.Prezzo, Currency(12345, 6700));
    EXPECT_EQ(record.Modello, "T12");
    EXPECT_EQ(record.NComm, "C-9");
    EXPECT_EQ(record.IDTerzista, 3);
}

TEST_F(JobOrderUnitsTest, LeavesOutTheFifthStructureComponent)
{
    const ord record = JobOrderUnits::FromUnit(m_unit, QString(), 0);
    const size_t all = m_unit.GetStructurePrices().StructureComponents.size();
    ASSERT_EQ(record.Componenti.size(), all - 1);
    EXPECT_EQ(record.Componenti[3].Codice, "STR-3");
    EXPECT_EQ(record.Componenti[4].Codice, "STR-5");
}

TEST_F(JobOrderUnitsTest, AppendsOneRowPerOrderedPanelAfterTheBillOfMaterials)
{
    const ord record = JobOrderUnits::FromUnit(m_unit, QString(), 0);
    ASSERT_EQ(record.Righe.size(), 3u);   // the fan, then panels P1 and P3 (P2's flag is clear)
    EXPECT_EQ(record.Righe[0].Descr, "Ventilatore");
    EXPECT_TRUE(record.Righe[0].CodCategoria.isEmpty());
    const elemdistbase& panel = record.Righe[1];
    EXPECT_EQ(panel.CodArt, "P1");
    EXPECT_EQ(panel.Descr, "PANNELLO DIM. 997 x 497.5 SP 60 ZINCATO-ZN PLAST POLIURETANO");
    EXPECT_EQ(panel.Qta, 4.0);
    EXPECT_TRUE(panel.UM.isEmpty());
    EXPECT_EQ(panel.Prezzo, Currency(42, 0));
    EXPECT_EQ(panel.CodCategoria, "PAN");
    EXPECT_EQ(record.Righe[2].CodArt, "P3");
}

} // namespace
