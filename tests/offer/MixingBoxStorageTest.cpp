// A mixing box's air flows in its SEZIONE_CAMEREMISCELA row, on a fresh offers database of each
// dialect (SQLite; PostgreSQL when the test command started one): written whether or not the box
// is valid, read back by the box's own section row, an empty sizing flow read as the air flow,
// and a box stored without a row keeps taking its flows from its part.
#include "support/SqlDialectPrinter.h"
#include "OfferDatabase.h"

#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"

#include <gtest/gtest.h>

namespace {

class MixingBoxStorageTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    void SetUp() override
    {
        bool skip = false;
        const QString error = m_db.Create(GetParam(), skip);
        if (skip)
            GTEST_SKIP() << error.toStdString();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        m_idRow = m_db.AddUnit(m_db.AddOffer(2026, 18), 1);
        ASSERT_GT(m_idRow, 0);
    }

    int AddSectionRow(int position) { return static_cast<int>(m_db.AddSection(m_idRow, kMixingBox1, position)); }

    OfferDatabase m_db;
    qint64 m_idRow = -1;
    QString m_error;
};

} // namespace

TEST_P(MixingBoxStorageTest, FlowsComeBackByTheBoxsOwnRowEvenWhenItWasNotValid)
{
    CCamereMiscela first(nullptr, kMixingBox1);
    CCamereMiscela second(nullptr, kMixingBox1);
    ASSERT_FALSE(first.IsValid());   // no unit: a box that is not valid still keeps its settings
    first.m_air.airFlow = 5000.0;
    first.m_air.sizingFlow = 4000.0;
    second.m_air.airFlow = 7000.0;
    second.m_air.sizingFlow = 7000.0;
    const int idFirst = AddSectionRow(0);
    const int idOther = AddSectionRow(1);   // a section of another kind between them
    const int idSecond = AddSectionRow(2);
    ASSERT_TRUE(m_db.Session().BeginTransaction());
    ASSERT_TRUE(first.SaveToOffer(static_cast<int>(m_idRow), idFirst, m_db.Session()));
    ASSERT_TRUE(second.SaveToOffer(static_cast<int>(m_idRow), idSecond, m_db.Session()));
    ASSERT_TRUE(m_db.Session().CommitTransaction());
    EXPECT_EQ(m_db.Count("SEZIONE_CAMEREMISCELA"), 2);

    CCamereMiscela loaded(nullptr, kMixingBox1);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), idSecond, m_error));
    EXPECT_DOUBLE_EQ(loaded.m_air.airFlow, 7000.0);
    ASSERT_TRUE(loaded.LoadOwnRow(m_db.Session(), idFirst, m_error));
    EXPECT_DOUBLE_EQ(loaded.m_air.airFlow, 5000.0);
    EXPECT_DOUBLE_EQ(loaded.m_air.sizingFlow, 4000.0);
    CCamereMiscela without(nullptr, kMixingBox1);
    ASSERT_TRUE(without.LoadOwnRow(m_db.Session(), idOther, m_error));
    EXPECT_DOUBLE_EQ(without.m_air.airFlow, 0.0);
}

TEST_P(MixingBoxStorageTest, AnEmptySizingFlowIsTheAirFlow)
{
    const int id = AddSectionRow(0);
    ASSERT_TRUE(m_db.Session().ExecuteSQL(
        "INSERT INTO SEZIONE_CAMEREMISCELA (IDOfferRighe, IDSezOfferta, Portata, Portatadim) VALUES (?, ?, ?, NULL)",
        {m_idRow, id, 3200.0}));
    CCamereMiscela box(nullptr, kMixingBox1);
    ASSERT_TRUE(box.LoadOwnRow(m_db.Session(), id, m_error));
    EXPECT_DOUBLE_EQ(box.m_air.airFlow, 3200.0);
    EXPECT_DOUBLE_EQ(box.m_air.sizingFlow, 3200.0);
}

INSTANTIATE_TEST_SUITE_P(Dialects, MixingBoxStorageTest, ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) {
                             return std::string(info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL");
                         });
