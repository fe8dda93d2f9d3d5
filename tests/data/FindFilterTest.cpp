// Finding filter cells and their frames with the program's filter texts, on the demo cells.
#include "CatalogueFixture.h"

#include "data/FilterCondition.h"
#include <ostream>

namespace {

class FindFilterTest : public CatalogueFixture
{
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        QStringList problems;
        ASSERT_TRUE(Load(problems)) << problems.join("\n").toStdString();
    }

    // The IDFILTRO of the demo cell with this price code.
    int CellId(const QString& code)
    {
        for (const FilterCellRow& r : m_catalogue->Filtri().Rows()) {
            if (r.CODICEPREZZO == code)
                return r.IDFILTRO;
        }
        ADD_FAILURE() << "no cell " << code.toStdString();
        return 0;
    }
    const FilterCellRow* Current() { return m_catalogue->Filtri().Cursor().Current(); }
};

} // namespace

TEST_F(FindFilterTest, IdThenEfficiencyPicksTheCellOfTheSameFaceInTheOtherClass)
{
    const int f7 = CellId("F7T600592X592");
    ASSERT_TRUE(m_catalogue->FindFilter(QStringLiteral("IDFILTRO = %1;EFFICIENZA = %2").arg(f7).arg(4)));
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->CODICEPREZZO, "F9T600592X592");
    EXPECT_EQ(Current()->IDFILTRO, CellId("F9T600592X592"));
    EXPECT_FALSE(m_catalogue->Filtri().Cursor().MoveNext());   // one cell of that type, class and face
}

TEST_F(FindFilterTest, WholeConditionWalksTheMatchingCellsInSourceOrder)
{
    ASSERT_TRUE(m_catalogue->FindFilter("TIPO = 1 and EFFICIENZA = 7"));
    QStringList codes;
    for (LookupCursor<FilterCellRow>& c = m_catalogue->Filtri().Cursor(); !c.IsEOF(); c.MoveNext())
        codes << c.Current()->CODICEPREZZO;
    EXPECT_EQ(codes, (QStringList{"G4P48592X592", "G4P48287X592", "G4P48592X287", "G4P48287X287"}));
    ASSERT_TRUE(m_catalogue->FindFilter("TIPO = 1 and EFFICIENZA = 7 AND DIMA <= 300"));
    EXPECT_EQ(Current()->CODICEPREZZO, "G4P48592X287");
}

TEST_F(FindFilterTest, NoMatchLeavesTheCellsFilteredAndEmpty)
{
    EXPECT_FALSE(m_catalogue->FindFilter("TIPO = 99"));
    EXPECT_TRUE(m_catalogue->Filtri().Cursor().IsFiltered());
    EXPECT_TRUE(m_catalogue->Filtri().Cursor().IsEOF());
    EXPECT_FALSE(m_catalogue->FindFilterFrame(50));   // no current cell, no frame
}

TEST_F(FindFilterTest, InactiveCellIsNeverOffered)
{
    EXPECT_FALSE(m_catalogue->FindFilter("CODICEPREZZO = 'F7T600490X592'"));
    EXPECT_TRUE(m_catalogue->FindFilter("CODICEPREZZO = 'f7t600592x592'"));   // texts ignore case
}

struct RefusedCase
{
    const char* name;
    const char* condition;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.condition ? c.condition : "null"); }

class RefusedFilterTest : public FindFilterTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedFilterTest, ClearsTheFilterAndStandsOnTheFirstCell)
{
    ASSERT_TRUE(m_catalogue->FindFilter("TIPO = 5"));
    EXPECT_FALSE(m_catalogue->FindFilter(GetParam().condition));
    EXPECT_FALSE(m_catalogue->Filtri().Cursor().IsFiltered());
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->IDFILTRO, m_catalogue->Filtri().Rows().front().IDFILTRO);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFilterTest,
    ::testing::Values(RefusedCase{"SeparatorFirstIsAppliedWhole", ";EFFICIENZA = 2"},
                      RefusedCase{"UnknownColumn", "TIPPO = 1"},
                      RefusedCase{"StatementAfterTheSeparator", "TIPO = 1; DROP TABLE INFOFILTRI"},
                      RefusedCase{"UnclosedText", "CODICEPREZZO = 'G4"},
                      RefusedCase{"Empty", ""}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(FindFilterTest, FrameOfTheCurrentCellByDepth)
{
    ASSERT_TRUE(m_catalogue->FindFilter(QStringLiteral("IDFILTRO = %1").arg(CellId("G4P48287X592"))));
    ASSERT_TRUE(m_catalogue->FindFilterFrame(120));
    const FilterFrameRow* frame = m_catalogue->Telai().Cursor().Current();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->DIMBTEL, 287);
    EXPECT_EQ(frame->DIMATEL, 592);
    EXPECT_EQ(frame->DIMCTEL, 120);
    EXPECT_FALSE(m_catalogue->FindFilterFrame(77));
}

TEST_F(FindFilterTest, CellWithoutFrameHasNoFrameOfAnyDepth)
{
    ASSERT_TRUE(m_catalogue->FindFilter(QStringLiteral("IDFILTRO = %1").arg(CellId("CARB450592X592"))));
    EXPECT_FALSE(Current()->frame.has_value());
    EXPECT_FALSE(m_catalogue->FindFilterFrame(50));
    EXPECT_FALSE(m_catalogue->FindFilter("DIMBTEL = 592 and TIPO = 7"));   // null frame columns match nothing
}

struct ConditionCase
{
    const char* condition;
    bool matches;
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << (c.condition ? c.condition : "null") << " " << c.matches; }

class FilterConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(FilterConditionTest, MatchesTheRow)
{
    // The row: TIPO 3, DIMA 592, CODICE 'F7', NOTE null.
    const auto row = [](const QString& column) -> QVariant {
        const QString c = column.toUpper();
        if (c == "TIPO") return 3;
        if (c == "DIMA") return 592;
        if (c == "CODICE") return QStringLiteral("F7");
        if (c == "NOTE") return QVariant(QMetaType::fromType<QString>());
        return {};
    };
    QString error;
    const auto condition = FilterCondition::Parse(GetParam().condition, error);
    ASSERT_TRUE(condition.has_value()) << error.toStdString();
    EXPECT_EQ(condition->Matches(row), GetParam().matches) << GetParam().condition;
}

INSTANTIATE_TEST_SUITE_P(Conditions, FilterConditionTest, ::testing::Values(
    ConditionCase{"TIPO = 3", true}, ConditionCase{"tipo=3", true}, ConditionCase{"TIPO <> 3", false},
    ConditionCase{"DIMA >= 592 AND DIMA <= 592", true}, ConditionCase{"DIMA < 592", false},
    ConditionCase{"TIPO = 1 OR TIPO = 3", true}, ConditionCase{"TIPO = 1 OR TIPO = 2 AND DIMA = 592", false},
    ConditionCase{"(TIPO = 1 OR TIPO = 3) AND DIMA = 592", true}, ConditionCase{"CODICE = 'f7'", true},
    ConditionCase{"CODICE = 'F7''X'", false}, ConditionCase{"NOTE = ''", false}, ConditionCase{"NOTE <> 'A'", false},
    ConditionCase{"[TIPO] = 3.0", true}, ConditionCase{"TIPO = TRUE", false}));

// A condition asked for again gives the cells of the rows now loaded, never those it found
// among rows that have since been replaced; an invalid one still clears the filter each time.
TEST_F(FindFilterTest, AConditionAskedAgainFollowsReplacedCellsAndInvalidOnesStayInvalid)
{
    const QString condition = QStringLiteral("TIPO = 1 and EFFICIENZA = 7 AND DIMA <= 300");
    ASSERT_TRUE(m_catalogue->FindFilter(condition));
    EXPECT_EQ(Current()->CODICEPREZZO, "G4P48592X287");
    ASSERT_TRUE(m_catalogue->FindFilter(condition));
    EXPECT_EQ(Current()->CODICEPREZZO, "G4P48592X287");
    FilterCellRow replacement;
    replacement.IDFILTRO = 1;
    replacement.TIPO = 1;
    replacement.EFFICIENZA = 7;
    replacement.DIMA = 200;
    replacement.CODICEPREZZO = QStringLiteral("REPLACED");
    m_catalogue->Filtri().Assign({replacement});
    ASSERT_TRUE(m_catalogue->FindFilter(condition));
    EXPECT_EQ(Current()->CODICEPREZZO, "REPLACED");
    EXPECT_FALSE(m_catalogue->Filtri().Cursor().MoveNext());
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(m_catalogue->FindFilter("TIPO = = 1")) << "round " << round;
        EXPECT_FALSE(m_catalogue->Filtri().Cursor().IsFiltered()) << "round " << round;
    }
}
