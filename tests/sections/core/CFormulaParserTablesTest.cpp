// The parser's table functions on a fresh copy of the demo archive, through its read-only sessions.
#include "FormulaTestSupport.h"
#include "sections/core/CFormulaDbTables.h"
#include "sections/core/CFormulaParser.h"
#include "sections/core/FormulaVariables.h"
#include "support/RecordingSink.h"
#include "support/TestArchive.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

// Evaluates formulas that read the price and catalogue databases, and checks the number together
// with the error state. The fixture adds its own rows first; PRTABLE then reads the price
// database, while DBTABLE, TMTABLE and GETSEZDATO read the catalogue. A failed look-up still
// returns a number, so a value alone does not prove success. The parser keeps the error,
// description and price id of its last evaluation, so they have to be checked before the next
// formula runs. The recording sink shows whether a failure was also reported as a database error.
class CodeVariable : public IFormulaVariables
{
public:
    std::optional<double> GetFormulaVariable(const QString&) const override { return std::nullopt; }
    // Answers with the same code whatever name is asked for, so a test only sets `code` before it
    // substitutes.
    std::optional<QString> GetTextVariable(const QString&) const override { return code; }
    QString code;
};

class FormulaTables : public ::testing::Test
{
protected:
    // Runs before each test, so changes one test makes to prices or tables do not reach another.
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        CDBCmdBase& prices = m_archive.Databases().m_dbPrezzi;
        const QString insert = "INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, IDSOTTOGRUPPO) VALUES (?, ?, ?, ?)";
        ASSERT_TRUE(prices.ExecuteSQL(insert, {"TEST-A", "Raccordo flessibile", 12.3456, 77}));
        ASSERT_TRUE(prices.ExecuteSQL(insert, {"L'ANELLO 1\"", "Anello", 3.5, 78}));
        CDBCmdBase& catalogue = m_archive.Databases().m_dbMacchine;
        // The column order matters, since DBTABLE addresses columns by position counted from 1:
        // VMIN is column 4. The NOCASE collation lets a code be found in any case.
        ASSERT_TRUE(catalogue.ExecuteSQL(
            "CREATE TABLE IF NOT EXISTS [TEMPI COMPONENTI] (IDTEMPICOMP INTEGER PRIMARY KEY, "
            "CODICE TEXT NOT NULL COLLATE NOCASE, IDCC INTEGER NOT NULL, VMIN REAL, TMIN REAL, VMED REAL, "
            "TMED REAL, VMAX REAL, TMAX REAL, ESPR TEXT, COND TEXT, MOLT REAL, COSTOORA REAL)"));
        const QString times = "INSERT INTO [TEMPI COMPONENTI] (CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX, "
                              "ESPR, COND, MOLT, COSTOORA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', '', 1, 30)";
        // Each record holds three points of value and time. TC-1 rises in two segments, TC-FLAT
        // has its middle and upper value both at 400, and O'RING takes 5 at every point.
        ASSERT_TRUE(catalogue.ExecuteSQL(times, {"TC-1", 3, 100, 10, 200, 20, 400, 30}));
        ASSERT_TRUE(catalogue.ExecuteSQL(times, {"TC-FLAT", 3, 100, 10, 400, 20, 400, 30}));
        ASSERT_TRUE(catalogue.ExecuteSQL(times, {"O'RING", 1, 0, 5, 10, 5, 20, 5}));
        ASSERT_TRUE(catalogue.ExecuteSQL(
            "CREATE TABLE IF NOT EXISTS [DATISEZIONI] (TEMPOMONTAGGIO REAL, MQCARPENTERIA REAL, TEMPO1 REAL, "
            "TEMPO2 REAL, TEMPO3 REAL, TEMPO4 REAL, BASE INTEGER, ALTEZZA INTEGER, IDSEZIONE INTEGER)"));
        // Kind 27 is a catalogue row without section data of its own.
        const QString data = "INSERT INTO [DATISEZIONI] (TEMPOMONTAGGIO, MQCARPENTERIA, TEMPO1, TEMPO2, TEMPO3, "
                             "TEMPO4, BASE, ALTEZZA, IDSEZIONE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
        // The order of these two inserts matters: GETSEZDATO takes the first row that is large
        // enough, and the smaller one (600 by 400) has to come first.
        ASSERT_TRUE(catalogue.ExecuteSQL(data, {1.5, 2.25, 11, 12, 13, 14, 600, 400, 27}));
        ASSERT_TRUE(catalogue.ExecuteSQL(data, {2.5, 3.25, 21, 22, 23, 24, 900, 600, 27}));
    }

    // Keeps the parser's text in m_errorText for the checks that follow; each call overwrites it.
    double Eval(const QString& formula)
    {
        quint16 position = 0;
        QString text;
        const double v = m_parser.Calculation(formula, position, text);
        m_errorText = text;
        return v;
    }

    // Members are built in this order and destroyed in reverse. The sink comes first so that it is
    // there while the archive opens, the tables need the archive's databases, and the parser needs
    // the tables.
    RecordingSink m_sink;
    TestArchive m_archive;
    CFormulaDbTables m_tables{m_archive.Databases()};
    CFormulaParser m_parser{m_tables};
    QString m_errorText;
};

TEST_F(FormulaTables, PriceLookupGivesPriceDescriptionAndPriceId)
{
    // Column 4 supplies the price and column 3 the description. The code is matched without regard
    // to case.
    EXPECT_DOUBLE_EQ(Eval("PRTABLE(PREZZI;CODINTERNO='test-a';4;3)"), 12.3456);
    EXPECT_FALSE(m_parser.HasError()) << m_errorText.toStdString();
    EXPECT_EQ(m_parser.LastDescription(), QStringLiteral("Raccordo flessibile"));
    EXPECT_EQ(m_parser.LastPriceId(), 77);
    EXPECT_DOUBLE_EQ(Eval("PRTABLE(PREZZI;CODINTERNO='TEST-A';4;3)*2"), 2 * 12.3456);
    // The price id is read for the price list only under its exact name.
    Eval("PRTABLE(prezzi;CODINTERNO='TEST-A';4;3)");
    EXPECT_EQ(m_parser.LastPriceId(), 0);
    EXPECT_EQ(m_parser.LastDescription(), QStringLiteral("Raccordo flessibile"));
}

TEST_F(FormulaTables, MissingRowIsAnErrorNotAPrice)
{
    // A successful look-up first, so that there is a description and a price id 77 which the
    // failing one has to clear.
    Eval("PRTABLE(PREZZI;CODINTERNO='TEST-A';4;3)");
    // -999 marks a look-up that found no row or no table.
    EXPECT_DOUBLE_EQ(Eval("PRTABLE(PREZZI;CODINTERNO='NO-SUCH';4;3)"), -999.0);
    EXPECT_TRUE(m_parser.HasError());
    EXPECT_TRUE(m_errorText.contains(QStringLiteral("no row"))) << m_errorText.toStdString();
    EXPECT_TRUE(m_parser.LastDescription().isEmpty());
    EXPECT_EQ(m_parser.LastPriceId(), 0);
    // Arithmetic on it stays flagged.
    EXPECT_DOUBLE_EQ(Eval("PRTABLE(PREZZI;CODINTERNO='NO-SUCH';4;3)+1000"), 1.0);
    // -999 + 1000 = 1 looks like a valid price, so only the error flag tells that the sum is
    // worthless.
    EXPECT_TRUE(m_parser.HasError());
    EXPECT_DOUBLE_EQ(Eval("DBTABLE(DATISEZIONI;IDSEZIONE=28;2)"), -999.0);
    EXPECT_TRUE(m_parser.HasError());
    // A condition that matches no row is a formula error only; nothing is reported as a database
    // failure.
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join('\n').toStdString();
}

TEST_F(FormulaTables, APriceThatIsNoAmountIsAnErrorNotAZeroPrice)
{
    CDBCmdBase& prices = m_archive.Databases().m_dbPrezzi;
    // The column refuses NULL; a text that is no amount reads as no amount all the same.
    ASSERT_TRUE(prices.ExecuteSQL("INSERT INTO PREZZI (CODINTERNO, DESCRIZIONE, PREZZO, IDSOTTOGRUPPO) VALUES (?, ?, ?, ?)",
                                  {"TEST-NULL", "Senza prezzo", "n.d.", 79}));
    // The row exists, so the result is 0 and not -999. Without the flag it could not be told from
    // an item that costs nothing.
    EXPECT_DOUBLE_EQ(Eval("PRTABLE(PREZZI;CODINTERNO='TEST-NULL';4;3)"), 0.0);
    EXPECT_TRUE(m_parser.HasError());
    EXPECT_TRUE(m_errorText.contains(QStringLiteral("holds no amount"))) << m_errorText.toStdString();
}

TEST_F(FormulaTables, FailedLookupLeavesNoStaleRowBehind)
{
    const QString a = "PRTABLE(PREZZI;CODINTERNO='TEST-A';4;3)";
    EXPECT_DOUBLE_EQ(Eval(a), 12.3456);
    EXPECT_DOUBLE_EQ(Eval("PRTABLE(PREZZI;CODINTERNO='NO-SUCH';4;3)"), -999.0);
    // The changed price shows where the next result comes from: a remembered row would still give
    // 12.3456.
    ASSERT_TRUE(m_archive.Databases().m_dbPrezzi.ExecuteSQL("UPDATE PREZZI SET PREZZO = 20 WHERE CODINTERNO = 'TEST-A'"));
    // The failed attempt forgot the earlier row: the same look-up asks the database again.
    EXPECT_DOUBLE_EQ(Eval(a), 20.0);
    EXPECT_FALSE(m_parser.HasError());
    EXPECT_EQ(m_parser.LastDescription(), QStringLiteral("Raccordo flessibile"));
}

TEST_F(FormulaTables, TableNameMustBeATableOfThatDatabase)
{
    // The condition 1=1 fits any row, so only the table name can make these fail. The names are an
    // unknown one, a table of the other database in each direction, one with SQL appended after a
    // quote, and a blank one.
    for (const char* formula : {"PRTABLE(NOSUCH;1=1;4;3)", "PRTABLE(DATISEZIONI;1=1;1;1)",
                                "PRTABLE(PREZZI\" WHERE 1=1 --;1=1;4;3)", "DBTABLE(PREZZI;1=1;4)",
                                "DBTABLE( ;1=1;1)"}) {
        EXPECT_DOUBLE_EQ(Eval(formula), -999.0) << formula;
        EXPECT_TRUE(m_errorText.contains(QStringLiteral("no table"))) << m_errorText.toStdString();
    }
    // Names with blanks, in any case, are found.
    EXPECT_DOUBLE_EQ(Eval("DBTABLE(tempi componenti;CODICE='TC-1';4)"), 100.0);
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join('\n').toStdString();
}

TEST_F(FormulaTables, TextVariablesReachTheQueryAsBoundValues)
{
    CodeVariable variables;
    const QString formula = "PRTABLE(PREZZI;CODINTERNO='?CODE?';4;3)";
    variables.code = "L'ANELLO 1\"";   // a quote and a double quote, found as they stand
    // Evaluate takes the result of the substitution directly, so the error text is read from the
    // parser and not from m_errorText.
    EXPECT_DOUBLE_EQ(m_parser.Evaluate(SubstituteFormulaVariables(formula, variables)), 3.5);
    EXPECT_FALSE(m_parser.HasError()) << m_parser.ErrorText().toStdString();
    variables.code = "X' OR '1'='1";   // pasted into the SQL, this would match every row
    // The whole text is compared with CODINTERNO as one value, and no row has such a code.
    EXPECT_DOUBLE_EQ(m_parser.Evaluate(SubstituteFormulaVariables(formula, variables)), -999.0);
    EXPECT_TRUE(m_parser.HasError());
    EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join('\n').toStdString();
}

TEST_F(FormulaTables, CatalogueColumnByPosition)
{
    // Both rows are of kind 27, but only the second has a BASE of at least 700 (900 against 600),
    // so column 2 gives its 3.25.
    EXPECT_DOUBLE_EQ(Eval("DBTABLE(DATISEZIONI;IDSEZIONE=27 AND BASE>=700;2)"), 3.25);
    EXPECT_FALSE(m_parser.HasError()) << m_errorText.toStdString();
    // The condition finds rows, but the table has no column 40. This failure returns 0 with the
    // error set, not -999.
    EXPECT_DOUBLE_EQ(Eval("DBTABLE(DATISEZIONI;IDSEZIONE=27;40)"), 0.0);
    EXPECT_TRUE(m_parser.HasError());
}

struct TimeCase { const char* formula; double value; };

// Lets googletest name the formula when a case fails.
std::ostream& operator<<(std::ostream& os, const TimeCase& c) { return os << c.formula; }

// Joins the database fixture with a parameter, so each formula runs as a test of its own with its
// own SetUp.
class TimeTable : public FormulaTables, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeTable, InterpolatesTheComponentTimes)
{
    // TC-1, class 3: (100, 10) (200, 20) (400, 30); hand calculation of the two segments:
    // 150 -> 10 + 50/100 * 10 = 15; 300 -> 20 + 100/200 * 10 = 25.
    EXPECT_DOUBLE_EQ(Eval(QString::fromLatin1(GetParam().formula)), GetParam().value);
    EXPECT_FALSE(m_parser.HasError()) << m_errorText.toStdString();
}

// Values outside the range take the time at the nearer end. A missing record gives 0 without an
// error, unlike the -999 of PRTABLE. For TC-FLAT at 150 the lower segment runs from (100, 10) to
// (400, 20), which gives 10 + 50/300 * 10, about 11.67.
INSTANTIATE_TEST_SUITE_P(Segments, TimeTable, ::testing::Values(
    TimeCase{"TMTABLE(TC-1;100;3)", 10},        // at VMIN
    TimeCase{"TMTABLE(TC-1;50;3)", 10},         // below VMIN
    TimeCase{"TMTABLE(TC-1;500;3)", 30},        // above VMAX
    TimeCase{"TMTABLE(TC-1;150;3)", 15},
    TimeCase{"TMTABLE(TC-1;200;3)", 20},
    TimeCase{"TMTABLE(TC-1;300;3)", 25},
    TimeCase{"TMTABLE( tc-1;100+2*25;3.9)", 15},  // the value is a formula, the class is truncated
    TimeCase{"TMTABLE(TC-1;150;3)*2", 30},
    TimeCase{"TMTABLE(O'RING;10;1)", 5},        // a quote in the code
    TimeCase{"TMTABLE(TC-1;150;4)", 0},         // no record for that class
    TimeCase{"TMTABLE(TC-FLAT;150;3)", 10.0 + 50.0 / 300.0 * 10.0}));   // lower segment only

TEST_F(FormulaTables, DegenerateTimeTableIsAnErrorNotANaN)
{
    // TC-FLAT has VMED = VMAX = 400: at 400 the upper segment has no width.
    const double v = Eval("TMTABLE(TC-FLAT;400;3)");
    // Interpolating in the upper segment would compute 0/0, a NaN that would spread through any
    // price or time built on it. The result is the middle time 20 with the error set.
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_DOUBLE_EQ(v, 20.0);
    EXPECT_TRUE(m_parser.HasError());
    EXPECT_TRUE(m_errorText.contains(QStringLiteral("TMTABLE"))) << m_errorText.toStdString();
}

TEST_F(FormulaTables, SectionDataFromTheFirstRowThatFits)
{
    // The arguments are kind, height, width and field number. A row fits when its ALTEZZA and BASE
    // are large enough: 300 by 500 fits the first row (400 by 600), so field 1 is its 1.5.
    EXPECT_DOUBLE_EQ(Eval("GETSEZDATO(27;300;500;1)"), 1.5);
    EXPECT_DOUBLE_EQ(Eval("GETSEZDATO(27;300;700;1)"), 2.5);    // wider than the first row
    // Height 500 exceeds the 400 of the first row, so the second one (600 by 900) answers; field 3
    // is TEMPO1.
    EXPECT_DOUBLE_EQ(Eval("GETSEZDATO(27;500;500;3)"), 21.0);   // taller than the first row
    EXPECT_DOUBLE_EQ(Eval("GETSEZDATO(27;300;500;6)"), 14.0);
    // Height 700 exceeds both rows. That gives 0 without an error, so a caller cannot tell it from
    // a stored zero.
    EXPECT_DOUBLE_EQ(Eval("GETSEZDATO(27;700;500;1)"), 0.0);    // none fits
    EXPECT_FALSE(m_parser.HasError()) << m_errorText.toStdString();
    // Fields run from 1 to 6. A number beyond them also gives 0, but sets the error.
    EXPECT_DOUBLE_EQ(Eval("GETSEZDATO(27;300;500;7)"), 0.0);
    EXPECT_TRUE(m_parser.HasError());
}

} // namespace
