// The demo catalogue and price rows that the fan selection reads for the adapters' fans: the
// [VENTILATORI EBM] columns in the order its row binding reads by position, a row for every plug
// fan the selection looks up (by code, by the type cut 6-4-2, by the second maker's designation
// keys), the motors of the belt-driven fans with their slide rails, and a positive list price for
// every article the selection prices.
#include "FanDataFolder.h"

#include "makers/fans/FanCatalogue.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

class FanCatalogueRowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"macchine.db", "prezzi.db"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(OVU_ARCHIVE_DIR "/") + name, m_dir.filePath(name))) << name;
        m_catalogue = Open("fans-macchine", "macchine.db");
        m_prices = Open("fans-prezzi", "prezzi.db");
    }

    void TearDown() override
    {
        m_catalogue = m_prices = QSqlDatabase();
        QSqlDatabase::removeDatabase("fans-macchine");
        QSqlDatabase::removeDatabase("fans-prezzi");
    }

    QSqlDatabase Open(const char* connection, const char* file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(m_dir.filePath(file));
        EXPECT_TRUE(db.open());
        return db;
    }

    static std::vector<FanModel> Fans(const char* file)
    {
        FanCatalogue c;
        QString error;
        EXPECT_TRUE(c.Load(FanDataFolder() + "/" + file, error)) << error.toStdString();
        return c.Fans();
    }

    // First row of a query with one bound text; empty optional when no row.
    static bool Row(QSqlQuery& q, const QString& sql, const QString& value)
    {
        EXPECT_TRUE(q.prepare(sql));
        q.addBindValue(value);
        EXPECT_TRUE(q.exec());
        return q.next();
    }

    double Price(const std::string& code)
    {
        QSqlQuery q(m_prices);
        return Row(q, "SELECT PREZZO FROM PREZZI WHERE CODINTERNO = ?", QString::fromStdString(code)) ? q.value(0).toDouble() : 0.0;
    }

    QTemporaryDir m_dir;
    QSqlDatabase m_catalogue, m_prices;
};

TEST_F(FanCatalogueRowsTest, ColumnsStandWhereTheRowBindingReadsThem)
{
    QSqlQuery q(m_catalogue);
    ASSERT_TRUE(q.exec("PRAGMA table_info([VENTILATORI EBM])"));
    std::vector<std::pair<QString, QString>> columns;
    while (q.next())
        columns.emplace_back(q.value(1).toString(), q.value(2).toString());
    ASSERT_EQ(columns.size(), 27u);
    EXPECT_EQ(columns[1].first, "DESCR");
    EXPECT_EQ(columns[3].first, "CODE");
    EXPECT_EQ(columns[25].first, "KFACTOR");
    EXPECT_EQ(columns[26].first, "PSF");
    // Positions (1-based) and the types the binding reads there.
    for (int p : {1, 5, 6, 7, 8, 9, 12, 13, 16, 17})
        EXPECT_EQ(columns[p - 1].second, "INTEGER") << p;
    for (int p : {10, 11, 14, 15, 26, 27})
        EXPECT_EQ(columns[p - 1].second, "REAL") << p;
    for (int p : {2, 3, 4, 18, 19, 25})
        EXPECT_EQ(columns[p - 1].second, "TEXT") << p;
    EXPECT_TRUE(std::any_of(columns.begin(), columns.end(), [](const auto& c) { return c.first == "ATTIVO"; }));
}

TEST_F(FanCatalogueRowsTest, EveryThirdMakerProductIsFoundByCodeAndByItsTypeText)
{
    QSqlQuery q(m_catalogue);
    for (const auto& fan : Fans("ebm-papst.json")) {
        ASSERT_TRUE(Row(q, "SELECT DESCR, OFFERTA, KFACTOR FROM [VENTILATORI EBM] WHERE CODE = ? AND ATTIVO <> 0",
                        QString::fromStdString(fan.code))) << fan.code;
        // The product list gives the type without hyphens; cut 6-4-2 and joined by "-" it is DESCR.
        std::string listed = fan.type;
        listed.erase(std::remove(listed.begin(), listed.end(), '-'), listed.end());
        const std::string cut = listed.substr(0, 6) + "-" + listed.substr(6, 4) + "-" + listed.substr(listed.size() - 2);
        EXPECT_EQ(q.value(0).toString().toStdString(), cut);
        EXPECT_TRUE(q.value(1).toBool());
        EXPECT_GT(q.value(2).toDouble(), 0.0);
        EXPECT_TRUE(Row(q, "SELECT CODE FROM [VENTILATORI EBM] WHERE DESCR = ?", QString::fromStdString(cut)));
        EXPECT_GT(Price("EBM-" + cut), 0.0) << cut;
    }
}

TEST_F(FanCatalogueRowsTest, EverySecondMakerPlugFanHasItsKFactorRow)
{
    QSqlQuery q(m_catalogue);
    int rows = 0;
    for (const auto& fan : Fans("gebhardt.json")) {
        if (fan.drive == FanDrive::HousedBelt)
            continue;
        const bool byDesignation = fan.type == "PFP" || fan.type == "RDP";
        const QString key = QString::fromStdString(byDesignation ? fan.code : fan.code.substr(7, 10));
        ASSERT_TRUE(Row(q, byDesignation ? "SELECT KFACTOR, ALTEZZA FROM [VENTILATORI EBM] WHERE DESCR = ?"
                                         : "SELECT KFACTOR, ALTEZZA FROM [VENTILATORI EBM] WHERE CODE = ?", key)) << fan.code;
        EXPECT_GT(q.value(0).toDouble(), 0.0);
        EXPECT_EQ(q.value(1).toInt(), fan.height);
        EXPECT_FALSE(q.next()) << "key not unique: " << key.toStdString();
        ++rows;
    }
    EXPECT_GT(rows, 40);
}

TEST_F(FanCatalogueRowsTest, MotorQueryGivesOneSmallestMotorPerPoleGroupWithPricedRails)
{
    // The motor query of the belt-driven fans, 28 columns: MOTORI.* then five SLITTE columns.
    QSqlQuery q(m_catalogue);
    ASSERT_TRUE(q.exec("SELECT MOTORI.*, SLITTE.BASE, SLITTE.ALTEZZA, SLITTE.CODICEPREZZO, SLITTE.PESO, SLITTE.LUNGHEZZA "
                       "FROM MOTORI INNER JOIN SLITTE ON MOTORI.IDSLITTA = SLITTE.IDSLITTA WHERE DITTA = 1 ORDER BY DITTA,POLI,KW "));
    std::map<QString, double> smallestAbove;   // per POLI: first motor above 5.5 kW × 1.1 shaft
    int rows = 0;
    while (q.next()) {
        ++rows;
        ASSERT_EQ(q.record().count(), 28);
        const double kw = q.value(2).toDouble();
        const QString poles = q.value(3).toString();
        EXPECT_GT(q.value(5).toInt(), 0);                        // nominal speed
        EXPECT_GT(q.value(20).toDouble(), 0.6);                  // efficiency, fraction
        EXPECT_LT(q.value(20).toDouble(), 1.0);
        EXPECT_GT(Price(q.value(8).toString().toStdString()), 0.0) << q.value(8).toString().toStdString();
        EXPECT_GT(Price(q.value(25).toString().toStdString()), 0.0);
        if (kw > 6.05 && !smallestAbove.count(poles))
            smallestAbove[poles] = kw;
    }
    EXPECT_GT(rows, 60);
    // Four single-speed pole groups and four two-speed groups ("4/8", ...).
    EXPECT_EQ(smallestAbove.size(), 8u);
    EXPECT_EQ(std::count_if(smallestAbove.begin(), smallestAbove.end(),
                            [](const auto& group) { return group.first.contains(QLatin1Char('/')); }),
              4);
    EXPECT_DOUBLE_EQ(smallestAbove["4"], 7.5);
}

TEST_F(FanCatalogueRowsTest, EveryFirstMakerArticleHasAPositivePrice)
{
    for (const auto& fan : Fans("ziehl-abegg.json"))
        EXPECT_GT(Price(fan.code), 0.0) << fan.code;
}

} // namespace
