// The row records of the offer tables against a real database (SQLite and, when the test
// command started one, PostgreSQL): every field bound for an insert reads back by column name
// exactly as written, null columns read back as no value, texts keep their quotes, double
// quotes, accents and inch marks, money keeps its cents, and texts longer than their column
// are cut to its width.
#include "OfferDatabase.h"

#include "offer/COfferteRigheRowAccessor.h"
#include "offer/COfferteRowAccessor.h"
#include "offer/ExtraSectionRow.h"
#include "offer/OffertaSezioniRow.h"
#include "offer/RigheOffertaS.h"
#include "offer/przextra.h"
#include "offer/przgloss.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

const QString kTrickyText = QStringLiteral("l'unità \"B\" 1\" Ø àèé");

// Gives every visited field a value of its own (the n-th field gets n in some form); texts
// are the tricky text with the field's number, cut to the column width. With `nulls`, the
// fields that may be null are left without a value instead.
class Filler
{
public:
    explicit Filler(bool nulls) : m_nulls(nulls) {}

    void operator()(const char*, int& f, int = 0) { f = 1000 + ++m_n; }
    void operator()(const char*, short& f, int = 0) { f = static_cast<short>(-(++m_n)); }
    void operator()(const char*, quint32& f, int = 0) { f = 3000000000u + ++m_n; }
    void operator()(const char*, double& f, int = 0) { f = ++m_n + 0.25; }
    void operator()(const char*, QString& f, int width = 0)
    {
        const QString text = QStringLiteral("%1 %2").arg(++m_n).arg(kTrickyText);
        f = width > 0 ? text.left(width) : text;
    }
    void operator()(const char*, QDateTime& f, int = 0) { f = QDateTime(QDate(2026, 3, 1 + ++m_n % 28), QTime(0, 0)); }
    template <class T>
    void operator()(const char* name, std::optional<T>& f, int width = 0)
    {
        if (m_nulls) {
            f.reset();
            return;
        }
        T v{};
        (*this)(name, v, width);
        f = v;
    }

private:
    bool m_nulls;
    int m_n = 0;
};

// Field by field, so a failure names the column.
void ExpectSameValues(const QStringList& columns, const QVariantList& expected, const QVariantList& actual)
{
    ASSERT_EQ(expected.size(), columns.size());
    ASSERT_EQ(actual.size(), columns.size());
    for (qsizetype i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(actual[i].isNull(), expected[i].isNull()) << columns[i].toStdString();
        if (!expected[i].isNull()) {
            EXPECT_EQ(actual[i].toString(), expected[i].toString()) << columns[i].toStdString();
        }
    }
}

struct RecordCase
{
    SqlDialect dialect;
    bool nulls;   // leave every field that may be null without a value
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.nulls; }

class OfferRecordsTest : public ::testing::TestWithParam<RecordCase>
{
protected:
    void SetUp() override
    {
        bool skip = false;
        const QString error = m_db.Create(GetParam().dialect, skip);
        if (skip)
            GTEST_SKIP() << error.toStdString();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    CDBCmdBase& Session() { return m_db.Session(); }

    bool Select(DbQuery& q, const QString& table, const QString& key, qint64 id)
    {
        return Session().OpenQuery(q, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key), {id}) && !q.IsEOF();
    }

    RecordingSink m_sink;
    OfferDatabase m_db;
};

} // namespace

TEST_P(OfferRecordsTest, OfferHeaderRoundTrips)
{
    COfferteRowAccessor written;
    COfferteRowAccessor::Fields(written, Filler(GetParam().nulls));
    const qint64 id = Session().InsertAndGetMaxId(
        RowBinding::InsertSql(COfferteRowAccessor::kTable, COfferteRowAccessor::Columns()), written.Values(),
        COfferteRowAccessor::kKey);
    ASSERT_GT(id, 0);

    DbQuery q;
    ASSERT_TRUE(Session().OpenQuery(q, COfferteRowAccessor::Query(), {id}));
    ASSERT_FALSE(q.IsEOF());
    COfferteRowAccessor read;
    read.Read(q);
    EXPECT_EQ(read.IDOffer, id);
    ExpectSameValues(COfferteRowAccessor::Columns(), written.Values(), read.Values());
    written.IDOffer = read.IDOffer;
    EXPECT_TRUE(read == written);
}

TEST_P(OfferRecordsTest, UnitRowRoundTripsThroughTheInsertAndTheTermsUpdate)
{
    COfferteRigheRowAccessor written;
    Filler fill(GetParam().nulls);
    COfferteRigheRowAccessor::RowFields(written, fill);
    COfferteRigheRowAccessor::TermsFields(written, fill);
    written.IDOffer = static_cast<int>(m_db.AddOffer(2026, 1));

    const qint64 id = Session().InsertAndGetMaxId(
        RowBinding::InsertSql(COfferteRigheRowAccessor::kTable, COfferteRigheRowAccessor::RowColumns()),
        written.RowValues(), COfferteRigheRowAccessor::kKey);
    ASSERT_GT(id, 0);
    QVariantList terms = written.TermsValues();
    terms << id;
    ASSERT_TRUE(Session().ExecuteSQL(RowBinding::UpdateSql(COfferteRigheRowAccessor::kTable,
                                                           COfferteRigheRowAccessor::TermsColumns(),
                                                           COfferteRigheRowAccessor::kKey),
                                     terms));

    DbQuery q;
    ASSERT_TRUE(Session().OpenQuery(q, COfferteRigheRowAccessor::Query(), {id}));
    ASSERT_FALSE(q.IsEOF());
    COfferteRigheRowAccessor read;
    read.Read(q);
    EXPECT_EQ(read.IDOfferRighe, id);
    ExpectSameValues(COfferteRigheRowAccessor::RowColumns(), written.RowValues(), read.RowValues());
    ExpectSameValues(COfferteRigheRowAccessor::TermsColumns(), written.TermsValues(), read.TermsValues());
    written.IDOfferRighe = read.IDOfferRighe;
    EXPECT_TRUE(read == written);
}

TEST_P(OfferRecordsTest, SectionAndExtraSectionRowsRoundTrip)
{
    const qint64 idRow = m_db.AddUnit(m_db.AddOffer(2026, 1), 1);
    OffertaSezioniRow section;
    OffertaSezioniRow::Fields(section, Filler(GetParam().nulls));
    section.IDOfferRighe = static_cast<int>(idRow);
    if (section.IDSEZOWNER) {   // an inner part names an owner row, here of another unit
        OffertaSezioniRow owner;
        owner.IDOfferRighe = static_cast<int>(m_db.AddUnit(m_db.AddOffer(2026, 2), 1));
        section.IDSEZOWNER = static_cast<int>(Session().InsertAndGetMaxId(
            RowBinding::InsertSql(OffertaSezioniRow::kTable, OffertaSezioniRow::Columns()), owner.Values(),
            OffertaSezioniRow::kKey));
    }
    section.IDSezOfferta = static_cast<int>(Session().InsertAndGetMaxId(
        RowBinding::InsertSql(OffertaSezioniRow::kTable, OffertaSezioniRow::Columns()), section.Values(),
        OffertaSezioniRow::kKey));
    ASSERT_GT(section.IDSezOfferta, 0);
    DbQuery q;
    ASSERT_TRUE(Session().OpenQuery(q, OffertaSezioniRow::UnitQuery(), {idRow}));
    ASSERT_FALSE(q.IsEOF());
    OffertaSezioniRow readSection;
    readSection.Read(q);
    EXPECT_TRUE(readSection == section);

    for (const char* table : {ExtraSectionRow::kJunctionTable, ExtraSectionRow::kInspectionTable}) {
        ExtraSectionRow extra;
        extra.IDOFFERRIGHE = static_cast<int>(idRow);
        extra.POSIZIONE = -2;
        extra.IDFGIUNZIONI = static_cast<int>(Session().InsertAndGetMaxId(
            RowBinding::InsertSql(table, ExtraSectionRow::Columns()), extra.Values(), ExtraSectionRow::kKey));
        ASSERT_GT(extra.IDFGIUNZIONI, 0) << table;
        ASSERT_TRUE(Session().OpenQuery(q, ExtraSectionRow::Query(table), {idRow})) << table;
        ASSERT_FALSE(q.IsEOF()) << table;
        ExtraSectionRow readExtra;
        readExtra.Read(q);
        EXPECT_TRUE(readExtra == extra) << table;
    }
}

TEST_P(OfferRecordsTest, ExtraPriceAndGlossaryLinesKeepTheirTextAndCents)
{
    const qint64 idRow = m_db.AddUnit(m_db.AddOffer(2026, 1), 1);
    przextra price{kTrickyText, Currency(1234, 5600)};
    ASSERT_TRUE(Session().ExecuteSQL(RowBinding::InsertSql(przextra::kTable, przextra::Columns()), price.Values(idRow)));
    // A glossary line priced 12.75 keeps its cents; the glossary text keeps its line breaks.
    przgloss line{kTrickyText, Currency(12, 7500), 10, 3, kTrickyText + "\n{\\rtf1 x}"};
    ASSERT_TRUE(Session().ExecuteSQL(RowBinding::InsertSql(przgloss::kTable, przgloss::Columns()), line.Values(idRow)));

    DbQuery q;
    ASSERT_TRUE(Session().OpenQuery(q, przextra::Query(), {idRow}));
    ASSERT_FALSE(q.IsEOF());
    przextra readPrice;
    readPrice.Read(q);
    EXPECT_TRUE(readPrice == price);
    EXPECT_EQ(readPrice.Prezzo.TenThousandths(), 12345600);

    ASSERT_TRUE(Select(q, przgloss::kTable, "IDSEZOFFERTA", idRow));
    przgloss readLine;
    readLine.Read(q);
    EXPECT_TRUE(readLine == line);
    EXPECT_EQ(readLine.Prezzo.TenThousandths(), 127500);
}

TEST_P(OfferRecordsTest, TextsLongerThanTheirColumnAreCut)
{
    przextra price{QString(300, QChar(0x00E8)), Currency()};
    const qint64 idRow = m_db.AddUnit(m_db.AddOffer(2026, 1), 1);
    ASSERT_TRUE(Session().ExecuteSQL(RowBinding::InsertSql(przextra::kTable, przextra::Columns()), price.Values(idRow)));
    DbQuery q;
    ASSERT_TRUE(Session().OpenQuery(q, "SELECT DESCR FROM EXTRA_PREZZI WHERE IDOFFERTA = ?", {idRow}));
    EXPECT_EQ(q.GetString(1), QString(255, QChar(0x00E8)));

    COfferteRigheRowAccessor row;
    row.Riferimento = QString(90, 'r');
    EXPECT_EQ(row.RowValues()[COfferteRigheRowAccessor::RowColumns().indexOf("Riferimento")].toString().size(), 80);
}

TEST_P(OfferRecordsTest, UnitListComesInPlaceOrder)
{
    const qint64 idOffer = m_db.AddOffer(2026, 1);
    for (int place : {3, 1, 2}) {
        COfferteRigheRowAccessor row;
        row.IDOffer = static_cast<int>(idOffer);
        row.POSMACCHINA = place;
        row.Sigla = QStringLiteral("OVU %1\"").arg(place);
        if (place != 2)
            row.NComm = QStringLiteral("C-%1").arg(place);
        ASSERT_GT(Session().InsertAndGetMaxId(
                      RowBinding::InsertSql(COfferteRigheRowAccessor::kTable, COfferteRigheRowAccessor::RowColumns()),
                      row.RowValues(), COfferteRigheRowAccessor::kKey),
                  0);
    }
    DbQuery q;
    ASSERT_TRUE(Session().OpenQuery(q, RigheOffertaS::ListQuery(), {idOffer}));
    QList<RigheOffertaS> list;
    for (; !q.IsEOF(); q.MoveNext()) {
        RigheOffertaS unit;
        unit.Read(q);
        list << unit;
    }
    ASSERT_EQ(list.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].POSMACCHINA, i + 1);
        EXPECT_EQ(list[i].Sigla, QStringLiteral("OVU %1\"").arg(i + 1));
        EXPECT_GT(list[i].IDOFFERRIGHE, 0);
    }
    EXPECT_EQ(list[1].NComm, QString());
    EXPECT_EQ(list[2].NComm, QStringLiteral("C-3"));
}

INSTANTIATE_TEST_SUITE_P(Dialects, OfferRecordsTest,
                         ::testing::Values(RecordCase{SqlDialect::SQLite, false}, RecordCase{SqlDialect::SQLite, true},
                                           RecordCase{SqlDialect::PostgreSQL, false},
                                           RecordCase{SqlDialect::PostgreSQL, true}),
                         [](const auto& info) {
                             return std::string(info.param.dialect == SqlDialect::SQLite ? "SQLite" : "PostgreSQL") +
                                    (info.param.nulls ? "_Nulls" : "_Values");
                         });
