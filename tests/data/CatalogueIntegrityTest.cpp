// The demo archive as a whole: it loads without a problem, its keys hold together and it
// carries every id, code and text that the program's rules name.
#include "CatalogueFixture.h"

#include "data/ParamMaps.h"
#include "data/StartupTables.h"

#include <QSet>
#include <algorithm>
#include <ostream>

namespace {

QList<QVariantList> Rows(CDBCmdBase& db, const QString& sql)
{
    DbQuery q;
    QList<QVariantList> rows;
    if (!db.OpenQuery(q, sql))
        return rows;
    for (; !q.IsEOF(); q.MoveNext()) {
        QVariantList row;
        for (int c = 1; c <= q.ColumnCount(); ++c)
            row << q.Value(c);
        rows << row;
    }
    return rows;
}

QList<int> Ints(CDBCmdBase& db, const QString& sql)
{
    QList<int> out;
    for (const QVariantList& row : Rows(db, sql))
        out << row.value(0).toInt();
    return out;
}

class CatalogueIntegrityTest : public CatalogueFixture
{
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        QStringList problems;
        m_loaded = Load(problems);
        m_problems = problems;
    }

    bool m_loaded = false;
    QStringList m_problems;
};

} // namespace

TEST_F(CatalogueIntegrityTest, LoadsWithoutProblems)
{
    EXPECT_TRUE(m_loaded) << m_problems.join("\n").toStdString();
    EXPECT_TRUE(m_catalogue->MissingSheetMetalCodes().isEmpty())
        << m_catalogue->MissingSheetMetalCodes().join(", ").toStdString();
    EXPECT_TRUE(m_catalogue->HasLabourPrice());
    EXPECT_EQ(m_catalogue->LabourPrice(), Currency(32, 0));
}

TEST_F(CatalogueIntegrityTest, EveryForeignKeyResolves)
{
    EXPECT_TRUE(Rows(m_macchine, "PRAGMA foreign_key_check").isEmpty());
    EXPECT_TRUE(Rows(m_prezzi, "PRAGMA foreign_key_check").isEmpty());
    EXPECT_TRUE(Rows(m_macchine, "SELECT IDAccessorio FROM ACCESSORI_PER_SEZIONE WHERE IDAccessorio NOT IN "
                                 "(SELECT IDAccessorio FROM ACCESSORI)")
                    .isEmpty());
    EXPECT_TRUE(Rows(m_macchine, "SELECT IDSEZIONE FROM SEZIONI WHERE IDPERDITE <> 0 AND IDPERDITE NOT IN "
                                 "(SELECT IDSEZIONE FROM [PERDITE DI CARICO])")
                    .isEmpty());
    EXPECT_TRUE(Rows(m_macchine, "SELECT IDFILTRO FROM INFOFILTRI WHERE IDDIMTELAIO <> 0 AND IDDIMTELAIO NOT IN "
                                 "(SELECT IDTELAIO FROM [TELAI PER FILTRI])")
                    .isEmpty());
}

TEST_F(CatalogueIntegrityTest, SectionKindsRunFromOneTo38WithTheirAccessoryCounts)
{
    // Kind 100 is the casing of the unit as a whole, which has assembly times of its own.
    EXPECT_EQ(Ints(m_macchine, "SELECT IDSEZIONE FROM SEZIONI ORDER BY IDSEZIONE"),
              [] { QList<int> k; for (int i = 1; i <= 38; ++i) k << i; return k << 100; }());
    const QSet<int> usable{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                           29, 31, 38};
    for (int kind = 1; kind <= 38; ++kind) {
        const infoCfgSezione* row = g_aInfoCfgSezione.Find(kind);
        ASSERT_NE(row, nullptr) << kind;
        const int offered = Ints(m_macchine, QStringLiteral("SELECT COUNT(*) FROM ACCESSORI_PER_SEZIONE WHERE "
                                                            "IDSezione = %1").arg(kind)).value(0);
        EXPECT_EQ(row->NUMACC, offered) << "kind " << kind;
        EXPECT_EQ(!row->FILEGEN.isEmpty(), usable.contains(kind)) << "kind " << kind;
    }
}

TEST_F(CatalogueIntegrityTest, EveryAccessoryHasExactlyOneDefaultValue)
{
    EXPECT_TRUE(Rows(m_macchine, "SELECT IDAccessorio FROM ACCESSORI GROUP BY IDAccessorio "
                                 "HAVING SUM([Default] <> 0) <> 1")
                    .isEmpty());
    EXPECT_TRUE(Rows(m_macchine, "SELECT IDAccessorio FROM ACCESSORI GROUP BY IDAccessorio "
                                 "HAVING SUM([CHECK] IS NOT NULL) NOT IN (0, COUNT(*))")
                    .isEmpty());
}

TEST_F(CatalogueIntegrityTest, EnableListsNameKnownAccessoriesAndFreeEveryGreyedOne)
{
    QSet<int> known;                  // every accessory of the catalogue
    QHash<int, QSet<int>> enabled;    // kind -> accessories some value of the kind enables
    for (const AccessoryRow& r : m_catalogue->Accessori().Rows()) {
        known.insert(r.IDAccessorio);
        for (const QString& id : r.Abilita.split(';', Qt::SkipEmptyParts))
            enabled[r.IDSezione].insert(id.toInt());
    }
    for (const AccessoryRow& r : m_catalogue->Accessori().Rows()) {
        // Value rows are shared by every kind that offers the accessory, so a list may name an
        // accessory another kind lacks (the grid ignores it), but never an unknown one.
        for (const QString& list : {r.Abilita, r.Disabilita}) {
            for (const QString& id : list.split(';', Qt::SkipEmptyParts)) {
                EXPECT_TRUE(known.contains(id.toInt()))
                    << "value " << r.IDValAccessorio << " names " << id.toStdString();
            }
        }
        // An accessory that starts greyed in a kind must be one that another choice there frees.
        if (r.select == 1) {
            EXPECT_TRUE(enabled[r.IDSezione].contains(r.IDAccessorio))
                << "kind " << r.IDSezione << " accessory " << r.IDAccessorio;
        }
    }
}

struct NamedValue
{
    int accessory;
    int value;
    int kind;
};

void PrintTo(const NamedValue& c, std::ostream* os) { *os << c.accessory << " " << c.value << " " << c.kind; }

class NamedAccessoryValueTest : public CatalogueIntegrityTest, public ::testing::WithParamInterface<NamedValue> {};

TEST_P(NamedAccessoryValueTest, IsOfferedByItsSectionKind)
{
    const NamedValue c = GetParam();
    const auto& rows = m_catalogue->Accessori().Rows();
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const AccessoryRow& r) {
        return r.IDAccessorio == c.accessory && r.IDValAccessorio == c.value && r.IDSezione == c.kind;
    })) << "accessory " << c.accessory << " value " << c.value << " kind " << c.kind;
}

// The accessory and value ids that the rules of the section framework, the mixing boxes, the
// filters, the fans, the plenums and the recuperators test.
INSTANTIATE_TEST_SUITE_P(RuleIds, NamedAccessoryValueTest, ::testing::Values(
    NamedValue{21, 52, 6}, NamedValue{21, 475, 7}, NamedValue{22, 53, 6}, NamedValue{23, 55, 7},
    NamedValue{26, 61, 6}, NamedValue{26, 62, 6}, NamedValue{26, 63, 7}, NamedValue{26, 473, 6},
    NamedValue{26, 477, 7}, NamedValue{36, 9361, 8}, NamedValue{39, 89, 8},
    NamedValue{41, 93, 8}, NamedValue{41, 94, 7}, NamedValue{41, 229, 8}, NamedValue{41, 474, 8},
    NamedValue{41, 482, 28}, NamedValue{176, 478, 8}, NamedValue{176, 479, 7}, NamedValue{176, 480, 28},
    NamedValue{268, 712, 6}, NamedValue{268, 713, 6}, NamedValue{51, 146, 21}, NamedValue{51, 650, 21},
    NamedValue{52, 148, 21}, NamedValue{52, 149, 21}, NamedValue{52, 150, 21}, NamedValue{52, 176, 21},
    NamedValue{52, 619, 21}, NamedValue{232, 616, 16}, NamedValue{232, 617, 24}, NamedValue{232, 618, 16},
    NamedValue{227, 603, 24}, NamedValue{241, 655, 26}, NamedValue{296, 804, 26}, NamedValue{221, 587, 22},
    NamedValue{221, 588, 22}, NamedValue{221, 589, 22}, NamedValue{291, 793, 11}, NamedValue{292, 795, 12},
    NamedValue{293, 797, 31}, NamedValue{293, 798, 31}, NamedValue{294, 799, 31}, NamedValue{295, 801, 31},
    NamedValue{295, 802, 31}, NamedValue{265, 704, 31}, NamedValue{265, 705, 31}, NamedValue{78, 558, 17},
    NamedValue{78, 606, 17}));

TEST_F(CatalogueIntegrityTest, UnitSizesSpanTheNamedIdsAndOneToSixtyThousandCubicMetres)
{
    const QList<QVariantList> sizes =
        Rows(m_macchine, "SELECT IDMACCHINA, NUMEROMACCHINA, H1, B1, HMACCHINA, BMACCHINA FROM MACCHINE ORDER BY 1");
    ASSERT_EQ(sizes.size(), 22);   // ids 1 to 22: the rules test 5, 8, 9, < 7, <= 12, 13, 14, > 14, > 18, > 20
    double previous = 0.0;
    for (int i = 0; i < sizes.size(); ++i) {
        const QVariantList& s = sizes[i];
        EXPECT_EQ(s[0].toInt(), i + 1);
        EXPECT_EQ(s[1].toInt(), i + 1);
        EXPECT_GT(s[4].toDouble(), s[2].toDouble());
        EXPECT_GT(s[5].toDouble(), s[3].toDouble());
        // Nominal flow at 2.5 m/s through the inner face: Q = v x H1 x B1 x 3600 (m3/h).
        const double flow = 2.5 * s[2].toDouble() / 1000.0 * s[3].toDouble() / 1000.0 * 3600.0;
        EXPECT_GT(flow, previous);
        previous = flow;
    }
    // Hand calculation: 260 x 430 mm at 2.5 m/s = 0.1118 m2 x 2.5 x 3600 = 1006 m3/h;
    // 1870 x 3570 mm = 6.676 m2 -> 60,080 m3/h.
    const double first = 2.5 * 0.260 * 0.430 * 3600.0;
    EXPECT_NEAR(sizes.front()[2].toDouble() * sizes.front()[3].toDouble() * 2.5 * 3600.0 / 1e6, first, 1.0);
    EXPECT_NEAR(previous, 60080.0, 100.0);
}

TEST_F(CatalogueIntegrityTest, EveryPriceCodeTheProgramAsksForIsListed)
{
    QStringList codes{"MDP",     "ACC0235", "ACC0250", "ACC0225", "ACC0260",   "ACC06",    "NEWMAN",
                      "NEWCERN", "PILETTA", "PALLET",  "SSE00Z",  "GSE00ZAL",  "SSE00ZALG", "GSE00ZR",
                      "SSE00ZALR", "SSE00ZRISC"};
    for (const QString& code : SheetMetalCodes())
        codes << code;
    for (const AccessoryRow& r : m_catalogue->Accessori().Rows()) {
        if (r.CODPREZZO == "-1" || r.CODPREZZO.startsWith('=') || r.CODPREZZO == "ACC02")
            continue;
        codes << r.CODPREZZO;
    }
    for (const SheetPartRow& r : m_catalogue->Lamierati().Rows())
        codes << r.CODPREZZO.value_or(QString());
    for (const FilterCellRow& r : m_catalogue->Filtri().Rows())
        codes << r.CODICEPREZZO;
    for (const FilterFrameRow& r : m_catalogue->Telai().Rows())
        codes << r.CODICE;
    for (const QString& code : codes)
        EXPECT_NE(m_catalogue->Prezzi().Seek(code), nullptr) << code.toStdString();
}

TEST_F(CatalogueIntegrityTest, EveryNamedTextExistsInBothLanguages)
{
    QList<int> ids{10010,  10020,  10030,  10040,  10050,  10100,  12037,  12038,  12530,  14875,  15030,  15035,
                   17271,  17272,  23694,  23695,  23696,  24000,  24010,  24020,  25060,  25070,  25080,  25090,
                   25100,  25140,  26005,  26280,  29500,  29510,  29520,  29550,  29560,  29570,  29580,  29590,
                   29610,  29620,  29630,  29640,  29650,  29670,  29680,  29690,  29700,  30210,  47890,  47900,
                   70000,  70020,  70050,  70060,  70070,  70080,  70720,  90097,  90110,  90153,  155210, 155270,
                   155272, 155273, 155289, 155290, 155294, 155295, 155302, 155303, 155304, 155309, 155336, 166580,
                   166581, 166610, 166620, 166630, 166635, 400160, 400480, 500000, 1200030, 4001100, 4001150,
                   4001200, 4001300, 4001400, 4001500, 4001700, 10355};
    ids << Ints(m_macchine, "SELECT IDDESCR FROM SEZIONI WHERE IDDESCR > 0");
    ids << Ints(m_macchine, "SELECT IDDescr FROM ACCESSORI UNION SELECT IDDESCRDB FROM ACCESSORI");
    ids << Ints(m_macchine, "SELECT IDDESCR FROM [APPLICAZIONI UTA] UNION SELECT IDDESCRSTAMPA FROM [APPLICAZIONI UTA]");
    ids << Ints(m_prezzi, "SELECT TIPODISTINTA FROM PREZZI WHERE TIPODISTINTA > 0");
    for (int id : ids) {
        EXPECT_FALSE(Text("Italiano", id).isEmpty()) << "Italiano " << id;
        EXPECT_FALSE(Text("English", id).isEmpty()) << "English " << id;
    }
    EXPECT_EQ(Text("Italiano", 10400), "Ventilatore");
    EXPECT_EQ(Text("English", 10400), "Fan");
}

TEST_F(CatalogueIntegrityTest, AttenuationTablesHaveTheirFullRowCounts)
{
    EXPECT_EQ(Ints(m_macchine, "SELECT COUNT(*) FROM ATTENUAZIONI_SEZ").value(0), kSectionAttenuationRows);
    EXPECT_EQ(Ints(m_macchine, "SELECT COUNT(*) FROM ATTENUAZIONI WHERE TIPOCOMP = 1").value(0),
              kSilencerAttenuationRows);
    for (int key : {1, 21, 38, 50, 98, 99, 100, 101, 104, 201, 202, 251, 252, 301, 302, 351, 352, 211, 213})
        EXPECT_NE(FindSectionAttenuation(key), nullptr) << key;
    // Rows 1 to 3 are baffles of 1200, 900 and 1500 mm: the longer the baffle, the more it
    // attenuates at 1000 Hz.
    EXPECT_LT(g_adAttenuazioni[1][4], g_adAttenuazioni[0][4]);
    EXPECT_LT(g_adAttenuazioni[0][4], g_adAttenuazioni[2][4]);
}

TEST_F(CatalogueIntegrityTest, StartupTablesAndParametersHoldTheCatalogueValues)
{
    EXPECT_DOUBLE_EQ(g_adSconti[0], 0.35);
    EXPECT_DOUBLE_EQ(g_adSconti[39], 0.10);
    EXPECT_EQ(g_sheetMetalPrices[0].code, "LAMZN10");
    EXPECT_DOUBLE_EQ(g_sheetMetalPrices[0].price, 1.60);
    EXPECT_EQ(g_sheetMetalPrices[0].currency, Currency(1, 6000));
    EXPECT_EQ(g_sheetMetalPrices[15].code, "LAMZN25");
    EXPECT_EQ(g_sheetMetalPrices[24].code, "LAMZM25");
    EXPECT_DOUBLE_EQ(GetParamNumber("COMPANY"), 56.0);
    EXPECT_DOUBLE_EQ(GetParamNumber("TOLERANCESTDEBM"), 5.0);
    EXPECT_DOUBLE_EQ(GetParamNumber("NOSUCHKEY"), -1.0);
    double value = 0.0;
    EXPECT_TRUE(LookupParamNumber("MINTAMPFILTROX", value));
    EXPECT_DOUBLE_EQ(value, 2.0);
    ASSERT_EQ(g_aInfoUType.size(), 6u);
    EXPECT_EQ(g_aInfoUType[0].text, "Comfort");
    EXPECT_EQ(g_aInfoUType[1].ECODESIGN, 1);
    EXPECT_EQ(g_aInfoCfgSezione.Find(21)->FILEGEN, "ventilatore");
    const auto& divisions = m_catalogue->InfoDivisioni().Rows();
    ASSERT_FALSE(divisions.empty());
    EXPECT_EQ(divisions.front().IDSEZIONE, 3);   // in section-kind order, then [ORDER]
    EXPECT_EQ(divisions[1].FACCIA, -3.0);
}

TEST_F(CatalogueIntegrityTest, PressureDropCurvesRiseWithVelocity)
{
    for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 1011, 101, 102, 2036})
        EXPECT_NE(m_catalogue->Perdite().Seek(QString::number(id)), nullptr) << id;
    // The one-damper mixing box: 50, 70, 90, 110, 130, 150 Pa from 1.5 to 3.5 m/s.
    ASSERT_NE(m_catalogue->Perdite().Seek("6"), nullptr);
    EXPECT_EQ(m_catalogue->Perdite().Seek("6")->dp, (std::array<double, 6>{50, 70, 90, 110, 130, 150}));
    for (const PressureDropRow& r : m_catalogue->Perdite().Rows()) {
        EXPECT_GT(r.dp[0], 0.0) << r.id;
        EXPECT_TRUE(std::is_sorted(r.dp.begin(), r.dp.end())) << r.id;
    }
}
