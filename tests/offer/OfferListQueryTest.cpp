// The open-offer list: one query for every combination of the user's filter fields, always
// restricted to the operator, the year and the agency, with the user's texts only as bound values.
#include "offer/SavedOffers.h"
#include "offer/storage/COfferListModel.h"
#include "offer/storage/OfferListQuery.h"
#include "data/CLanguage.h"
#include "support/TestArchive.h"

#include <QDate>
#include <gtest/gtest.h>
#include <ostream>

namespace {

const int kYear = QDate::currentDate().year();

OfferListFilter Filter(const QString& number, const QString& customer, int year = kYear)
{
    OfferListFilter f;
    f.m_strUser = QStringLiteral("Rossi");
    f.m_nYear = year;
    f.m_strNumber = number;
    f.m_strCustomer = customer;
    return f;
}

// ---- the shape of the SQL ----------------------------------------------------------------

struct ShapeCase
{
    const char* name;
    OfferListFilter filter;
    QString where;            // the WHERE clause expected, between "WHERE " and " ORDER BY"
    QVariantList values;      // the bound values, in order
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << c.where.toStdString(); }

class OfferListQueryShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(OfferListQueryShapeTest, ComposesTheConditionsWithBoundValues)
{
    const ShapeCase& c = GetParam();
    const OfferListQuery query(c.filter);
    const QString sql = query.Sql();
    const qsizetype where = sql.indexOf(QLatin1String(" WHERE "));
    const qsizetype order = sql.indexOf(QLatin1String(" ORDER BY "));
    ASSERT_GT(where, 0) << sql.toStdString();
    ASSERT_GT(order, where) << sql.toStdString();
    EXPECT_EQ(sql.mid(where + 7, order - where - 7), c.where);
    EXPECT_EQ(query.Values(), c.values);
    // What decides whether an offer may be opened is read by every list.
    EXPECT_TRUE(sql.startsWith(QLatin1String("SELECT IDOffer, ANNO, PROGRS, Cliente, Riferimento, DataOfferta, export, "
                                             "CASE WHEN locked > 0 THEN 1 ELSE 0 END AS LOCK FROM OFFERTE")));
    EXPECT_TRUE(sql.endsWith(QLatin1String(" ORDER BY PROGRS DESC")));
    // No typed text ever reaches the SQL text.
    for (const QString& typed : {c.filter.m_strNumber, c.filter.m_strCustomer, c.filter.m_strUser}) {
        if (!typed.isEmpty()) {
            EXPECT_FALSE(sql.contains(typed)) << typed.toStdString();
        }
    }
}

const QString kBase = QStringLiteral("Oper = ? AND ANNO = ? AND IDAGENZIA = ?");
const QString kNumber = QStringLiteral(" AND PROGRS = ?");
const QString kCustomer = QStringLiteral(" AND UPPER(Cliente) LIKE UPPER(?) ESCAPE '!'");

INSTANTIATE_TEST_SUITE_P(
    FilterCombinations, OfferListQueryShapeTest,
    ::testing::Values(
        ShapeCase{"NoFilter", Filter({}, {}), kBase, {"Rossi", kYear, 1}},
        ShapeCase{"OtherYear", Filter({}, {}, 2019), kBase, {"Rossi", 2019, 1}},
        ShapeCase{"EmptyYear", Filter({}, {}, 0), QStringLiteral("Oper = ? AND IDAGENZIA = ?"), {"Rossi", 1}},
        ShapeCase{"Number", Filter("12", {}), kBase + kNumber, {"Rossi", kYear, 1, "12"}},
        ShapeCase{"Customer", Filter({}, "ab"), kBase + kCustomer, {"Rossi", kYear, 1, "ab%"}},
        ShapeCase{"NumberAndCustomer", Filter("7", "Ab"), kBase + kNumber + kCustomer,
                  {"Rossi", kYear, 1, "7", "Ab%"}},
        ShapeCase{"QuoteInCustomer", Filter({}, "x' OR '1'='1"), kBase + kCustomer,
                  {"Rossi", kYear, 1, "x' OR '1'='1%"}},
        ShapeCase{"QuoteInNumber", Filter("1' OR PROGRS LIKE '%", {}), kBase + kNumber,
                  {"Rossi", kYear, 1, "1' OR PROGRS LIKE '%"}},
        ShapeCase{"WildcardsTypedAreLetters", Filter({}, "50%_a!"), kBase + kCustomer,
                  {"Rossi", kYear, 1, "50!%!_a!!%"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OfferListQuery, TemplateModeListsEveryTemplateByCustomerDescending)
{
    OfferListFilter f = Filter("1", "ab");
    f.m_bTemplateMode = true;
    const OfferListQuery query(f);
    EXPECT_EQ(query.Sql(), QStringLiteral("SELECT IDOffer, ANNO, Cliente FROM OFFERTE ORDER BY Cliente DESC"));
    EXPECT_TRUE(query.Values().isEmpty());
}

// ---- the rows it finds -------------------------------------------------------------------

struct FindCase
{
    const char* name;
    OfferListFilter filter;
    QStringList progrs;       // offer numbers listed, in list order
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << (c.name ? c.name : "null"); }

class OfferListFindTest : public ::testing::TestWithParam<FindCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
        ASSERT_TRUE(texts.Open(QStringLiteral("Italiano"), archive.Databases().m_dbLanguage));
        CDBCmdBase& s = archive.Databases().m_dbOfferte;
        ASSERT_GT(SaveOffer(s, {.progr = 1, .progrs = "1", .cliente = "Abete Impianti"}), 0);
        ASSERT_GT(SaveOffer(s, {.progr = 2, .progrs = "2", .cliente = "abbazia di Praglia", .exportState = 2}), 0);
        ASSERT_GT(SaveOffer(s, {.progr = 3, .progrs = "3", .cliente = "Abete Nord", .idAgenzia = 2}), 0);
        ASSERT_GT(SaveOffer(s, {.progr = 4, .progrs = "4", .cliente = "O'Brien Ltd"}), 0);
        ASSERT_GT(SaveOffer(s, {.progr = 5, .progrs = "5", .cliente = "Rossi 100% Aria", .locked = 1}), 0);
        ASSERT_GT(SaveOffer(s, {.progr = 6, .progrs = "6", .oper = "Verdi", .cliente = "Abete Sud"}), 0);
        ASSERT_GT(SaveOffer(s, {.anno = kYear - 1, .progr = 7, .progrs = "7", .cliente = "Abete Impianti"}), 0);
    }

    QStringList Listed(const OfferListFilter& filter)
    {
        COfferListModel model(texts, false);
        QString error;
        EXPECT_TRUE(model.Load(archive.Databases().m_dbOfferte, OfferListQuery(filter), error)) << error.toStdString();
        QStringList numbers;
        for (int r = 0; r < model.rowCount(); ++r)
            numbers << model.Row(r)->m_strProgrs;
        return numbers;
    }

    TestArchive archive;
    CLanguage texts;
};

TEST_P(OfferListFindTest, ListsOnlyTheOperatorsOffersOfTheYearAndAgency)
{
    EXPECT_EQ(Listed(GetParam().filter), GetParam().progrs);
}

INSTANTIATE_TEST_SUITE_P(
    SeededArchive, OfferListFindTest,
    ::testing::Values(
        FindCase{"WholeYear", Filter({}, {}), {"5", "4", "2", "1"}},
        FindCase{"NumberOfTheYear", Filter("4", {}), {"4"}},
        FindCase{"NumberOfASharedOfferIsListed", Filter("2", {}), {"2"}},
        FindCase{"NumberOfAnotherAgencyStaysHidden", Filter("3", {}), {}},
        FindCase{"NumberOfAnotherOperatorStaysHidden", Filter("6", {}), {}},
        FindCase{"LastYear", Filter({}, {}, kYear - 1), {"7"}},
        FindCase{"NumberOfAnotherYear", Filter("1", {}, kYear - 1), {}},
        FindCase{"EmptyYearListsEveryYear", Filter({}, {}, 0), {"7", "5", "4", "2", "1"}},
        FindCase{"NumberOfEveryYear", Filter("1", {}, 0), {"1"}},
        FindCase{"CustomerBeginningAnyCase", Filter({}, "AB"), {"2", "1"}},
        FindCase{"CustomerWithQuote", Filter({}, "o'b"), {"4"}},
        FindCase{"CustomerWithPercent", Filter({}, "rossi 100%"), {"5"}},
        FindCase{"TypedPercentIsNoWildcard", Filter({}, "rossi 1%"), {}},
        FindCase{"TypedUnderscoreIsNoWildcard", Filter({}, "_"), {}},
        FindCase{"CustomerInsideTheNameIsNoMatch", Filter({}, "impianti"), {}},
        FindCase{"NumberAndCustomer", Filter("1", "ab"), {"1"}},
        FindCase{"HostileCustomerFindsNothing", Filter({}, "x' OR '1'='1"), {}},
        FindCase{"HostileNumberFindsNothing", Filter("x' OR '1'='1", {}), {}},
        FindCase{"HostileNumberWithLikeFindsNothing", Filter("1' OR PROGRS LIKE '%", {}), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferListFindTest, RowsCarryTheStatesThatDecideOpening)
{
    COfferListModel model(texts, false);
    QString error;
    ASSERT_TRUE(model.Load(archive.Databases().m_dbOfferte, OfferListQuery(Filter({}, {})), error));
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_TRUE(model.Row(0)->m_bLocked);                 // "5"
    EXPECT_FALSE(model.Row(0)->IsRefused());
    EXPECT_TRUE(model.Row(2)->IsRefused());               // "2": EXPORT 2
    EXPECT_EQ(model.Row(3)->m_nExport, -1);               // "1": null EXPORT
    EXPECT_EQ(model.Row(3)->m_strCliente, "Abete Impianti");
    EXPECT_EQ(model.data(model.index(3, COfferListModel::Data)).toString(), QString("14/03/%1").arg(kYear));
    EXPECT_EQ(model.headerData(COfferListModel::Numero, Qt::Horizontal).toString(), "Numero offerta");
}

} // namespace
