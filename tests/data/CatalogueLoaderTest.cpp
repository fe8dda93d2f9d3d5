// Loading a spoilt archive: every missing, unreadable or short source is named, and a short
// table is refused instead of being padded with repeated rows.
#include "CatalogueFixture.h"

#include "data/ParamMaps.h"
#include "data/StartupTables.h"
#include <ostream>

namespace {

struct SpoiltCase
{
    const char* name;
    bool onPrices;
    const char* sql;
    const char* problem;   // a line of the problem list must contain this
};

void PrintTo(const SpoiltCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.onPrices << " " << (c.sql ? c.sql : "null") << " " << (c.problem ? c.problem : "null"); }

class SpoiltArchiveTest : public CatalogueFixture, public ::testing::WithParamInterface<SpoiltCase>
{
protected:
    void Spoil(const SpoiltCase& c)
    {
        CDBCmdBase& db = c.onPrices ? m_prezzi : m_macchine;
        ASSERT_TRUE(db.ExecuteSQL("PRAGMA foreign_keys = OFF"));
        ASSERT_TRUE(db.ExecuteSQL(c.sql)) << c.sql;
    }
};

bool Mentions(const QStringList& problems, const QString& text)
{
    for (const QString& p : problems) {
        if (p.contains(text))
            return true;
    }
    return false;
}

} // namespace

TEST_P(SpoiltArchiveTest, IsReportedByName)
{
    const SpoiltCase& c = GetParam();
    Spoil(c);
    QStringList problems;
    EXPECT_FALSE(Load(problems));
    EXPECT_TRUE(Mentions(problems, c.problem)) << problems.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiltArchiveTest,
    ::testing::Values(
        SpoiltCase{"SectionKindsMissing", false, "DROP TABLE SEZIONI", "macchine: table [SEZIONI] is missing"},
        SpoiltCase{"AccessoriesMissing", false, "DROP TABLE ACCESSORI", "macchine: table [ACCESSORI] is missing"},
        SpoiltCase{"PriceListMissing", true, "DROP TABLE PREZZI", "prezzi: table [PREZZI] is missing"},
        SpoiltCase{"PanelsMissing", true, "DROP TABLE PANNELLI", "prezzi: table [PANNELLI] is missing"},
        SpoiltCase{"StandardValuesMissing", false, "DROP TABLE [VALORI STANDARD]",
                   "macchine: table [VALORI STANDARD] is missing"},
        SpoiltCase{"FilterFramesMissing", false, "DROP TABLE [TELAI PER FILTRI]",
                   "macchine: table [TELAI PER FILTRI] is missing"},
        SpoiltCase{"DiscountsEmpty", true, "DELETE FROM SCONTI", "prezzi: table [SCONTI] has 0 rows, 1 needed"},
        SpoiltCase{"SectionAttenuationsShort", false, "DELETE FROM ATTENUAZIONI_SEZ WHERE IDRIGA > 50",
                   "macchine: table [ATTENUAZIONI_SEZ] has 50 rows, 59 needed"},
        SpoiltCase{"SilencerAttenuationsShort", false, "DELETE FROM ATTENUAZIONI WHERE TIPOCOMP = 1 AND SUBTIPO = 9",
                   "macchine: table [ATTENUAZIONI] (TIPOCOMP 1) has 8 rows, 9 needed"},
        SpoiltCase{"SectionKindAbsent", false, "DELETE FROM SEZIONI WHERE IDSEZIONE IN (27, 30)",
                   "macchine: table [SEZIONI] lacks the section kinds 27, 30"},
        SpoiltCase{"LabourPriceAbsent", true, "DELETE FROM PREZZI WHERE CODINTERNO = 'MDP'",
                   "prezzi: no price list item \"MDP\""},
        SpoiltCase{"AccessoriesEmpty", false, "DELETE FROM ACCESSORI_PER_SEZIONE",
                   "macchine: no rows in [ACCESSORI], [ACCESSORI_PER_SEZIONE]"}),
    [](const ::testing::TestParamInfo<SpoiltCase>& info) { return std::string(info.param.name); });

TEST_F(CatalogueFixture, ShortSectionAttenuationTableIsNotPaddedWithItsLastRow)
{
    OnCatalogue("DELETE FROM ATTENUAZIONI_SEZ WHERE IDRIGA > 50");
    QStringList problems;
    EXPECT_FALSE(Load(problems));
    for (const SectionAttenuationRow& row : g_adAttenuazioniSez)
        EXPECT_EQ(row, SectionAttenuationRow{}) << "a short table must leave the rows untouched";
}

TEST_F(CatalogueFixture, AbsentKindLeavesTheOtherKindsFoundByKind)
{
    OnCatalogue("DELETE FROM ACCESSORI_PER_SEZIONE WHERE IDSezione = 27");
    OnCatalogue("DELETE FROM SEZIONI WHERE IDSEZIONE = 27");
    QStringList problems;
    EXPECT_FALSE(Load(problems));
    EXPECT_EQ(g_aInfoCfgSezione.Find(27), nullptr);
    ASSERT_NE(g_aInfoCfgSezione.Find(29), nullptr);
    EXPECT_EQ(g_aInfoCfgSezione.Find(29)->FILEGEN, "battrecupero");   // not shifted to kind 28's row
    EXPECT_EQ(g_aInfoCfgSezione.Find(28)->IDSEZIONE, 28);
}

TEST_F(CatalogueFixture, SectionTableKeepsAtMostFortyRows)
{
    for (int kind = 39; kind <= 45; ++kind)
        OnCatalogue(QStringLiteral("INSERT INTO SEZIONI (IDSEZIONE) VALUES (%1)").arg(kind));
    QStringList problems;
    EXPECT_TRUE(Load(problems)) << problems.join("\n").toStdString();
    EXPECT_EQ(g_aInfoCfgSezione.Count(), 40);
    EXPECT_NE(g_aInfoCfgSezione.Find(40), nullptr);
    EXPECT_EQ(g_aInfoCfgSezione.Find(41), nullptr);
}

TEST_F(CatalogueFixture, MissingSheetCodeLeavesOnlyItsEntryEmpty)
{
    OnPrices("DELETE FROM PREZZI WHERE CODINTERNO = 'LAMZN25'");
    QStringList problems;
    EXPECT_TRUE(Load(problems)) << problems.join("\n").toStdString();
    EXPECT_EQ(m_catalogue->MissingSheetMetalCodes(), QStringList{"LAMZN25"});
    EXPECT_TRUE(g_sheetMetalPrices[15].code.isEmpty());
    EXPECT_DOUBLE_EQ(g_sheetMetalPrices[15].price, 0.0);
    EXPECT_EQ(g_sheetMetalPrices[14].code, "LAMZN125");
    EXPECT_EQ(g_sheetMetalPrices[16].code, "LAMZN30");
}

TEST_F(CatalogueFixture, StandardValueOverridesTheSeededNumber)
{
    OnCatalogue("INSERT INTO [VALORI STANDARD] (CHIAVE, VALORE) VALUES ('COMPANY', 12)");
    QStringList problems;
    EXPECT_TRUE(Load(problems)) << problems.join("\n").toStdString();
    EXPECT_DOUBLE_EQ(GetParamNumber("COMPANY"), 12.0);
    EXPECT_DOUBLE_EQ(GetParamNumber("REMOTEPROJECT"), 1.0);
}

TEST_F(CatalogueFixture, ApplicationWithoutTextIdIsShownAsError)
{
    OnCatalogue("UPDATE [APPLICAZIONI UTA] SET IDDESCR = 0 WHERE IDTIPO = 1");
    QStringList problems;
    EXPECT_TRUE(Load(problems)) << problems.join("\n").toStdString();
    ASSERT_FALSE(g_aInfoUType.empty());
    EXPECT_EQ(g_aInfoUType[0].text, "ERR#");
    EXPECT_EQ(g_aInfoUType[1].text, "Hospital (hygienic)");
}

TEST_F(CatalogueFixture, ClosedPriceSessionIsReported)
{
    m_prezzi.Close();
    QStringList problems;
    EXPECT_FALSE(Load(problems));
    EXPECT_TRUE(Mentions(problems, "prezzi: the database is not open")) << problems.join("\n").toStdString();
    EXPECT_FALSE(m_catalogue->HasLabourPrice());
}

TEST_F(CatalogueFixture, MissingPanelTableDoesNotStopTheOtherTables)
{
    OnPrices("DROP TABLE PANNELLI");
    QStringList problems;
    EXPECT_FALSE(Load(problems));
    EXPECT_EQ(problems, QStringList{"prezzi: table [PANNELLI] is missing"});
    EXPECT_EQ(g_aInfoCfgSezione.Count(), 39);   // the kinds 1 to 38 and the casing's 100
    EXPECT_DOUBLE_EQ(g_adSconti[0], 0.35);
    EXPECT_TRUE(m_catalogue->HasLabourPrice());
    EXPECT_FALSE(m_catalogue->Filtri().IsEmpty());
}

// A worker thread's copy of the catalogue: equal rows, none of whose texts shares its characters
// (and so its reference count) with the catalogue it was copied from.
TEST_F(CatalogueFixture, ACopySharesNoTextWithTheCatalogueItCopies)
{
    QStringList problems;
    ASSERT_TRUE(Load(problems)) << problems.join("\n").toStdString();
    CCatalogue copy;
    copy.CopyFrom(*m_catalogue);
    const auto own = [](const QString& a, const QString& b) { return a == b && (a.isEmpty() || a.constData() != b.constData()); };
    const auto& accessories = m_catalogue->Accessori().Rows();
    ASSERT_EQ(copy.Accessori().Rows().size(), accessories.size());
    ASSERT_FALSE(accessories.empty());
    for (size_t i = 0; i < accessories.size(); ++i) {
        EXPECT_TRUE(own(copy.Accessori().Rows()[i].CODPREZZO, accessories[i].CODPREZZO)) << i;
        EXPECT_TRUE(own(copy.Accessori().Rows()[i].Abilita, accessories[i].Abilita)) << i;
    }
    const auto& prices = m_catalogue->Prezzi().Rows();
    ASSERT_EQ(copy.Prezzi().Rows().size(), prices.size());
    for (size_t i = 0; i < prices.size(); ++i)
        EXPECT_TRUE(own(copy.Prezzi().Rows()[i].CODINTERNO, prices[i].CODINTERNO)) << i;
    const auto& parts = m_catalogue->Lamierati().Rows();
    ASSERT_EQ(copy.Lamierati().Rows().size(), parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        ASSERT_EQ(copy.Lamierati().Rows()[i].FORMULA[0].has_value(), parts[i].FORMULA[0].has_value()) << i;
        if (parts[i].FORMULA[0])
            EXPECT_TRUE(own(*copy.Lamierati().Rows()[i].FORMULA[0], *parts[i].FORMULA[0])) << i;
    }
    ASSERT_NE(copy.Prezzi().Seek(QStringLiteral("MDP")), nullptr);   // the copy's key index is its own
    EXPECT_NE(copy.Prezzi().Seek(QStringLiteral("MDP")), m_catalogue->Prezzi().Seek(QStringLiteral("MDP")));
}
