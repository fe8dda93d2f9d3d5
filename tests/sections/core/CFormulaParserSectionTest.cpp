// The section tests of the formula parser on a fake deck of sections.
#include "FormulaTestSupport.h"
#include "sections/core/CFormulaParser.h"

#include <gtest/gtest.h>

namespace {

// The deck the cases look at, by index:
// 0 mixing box (kind 6, a plenum), 1 coil (3), 2 plenum (7), 3 humidifier (17, takes no door),
// 4 mixing box that is no plenum (6 with accessory 26 = 63), 5 filter (9, ends deck and module),
// 6 junction (25, last of the deck).
std::vector<FakeSection> StandardDeck()
{
    std::vector<FakeSection> deck = MakeDeck({6, 3, 7, 17, 6, 9, 25});
    deck[3].inspectionDoor = false;
    deck[4].accessories[26] = 63;
    deck[5].levelEnd = true;
    deck[5].moduleEnd = true;
    deck[6].moduleStart = true;
    return deck;
}

struct SectionCase { int at; const char* formula; double value; };

std::ostream& operator<<(std::ostream& os, const SectionCase& c) { return os << c.formula << " at " << c.at; }

class SectionTests : public ::testing::TestWithParam<SectionCase> {};

TEST_P(SectionTests, LookAtTheRightSection)
{
    const SectionCase& c = GetParam();
    std::vector<FakeSection> deck = StandardDeck();
    Link(deck);
    NoRowTables tables;
    CFormulaParser parser(tables);
    parser.SetContext(&deck[c.at]);
    quint16 position = 0;
    QString text;
    EXPECT_DOUBLE_EQ(parser.Calculation(QString::fromLatin1(c.formula), position, text), c.value);
    EXPECT_FALSE(parser.HasError()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(KindsOfNeighbours, SectionTests, ::testing::Values(
    SectionCase{2, "ISBATTERIA(1)", 0},      // next is a humidifier
    SectionCase{2, "ISBATTERIA(2)", 1},      // any other value looks back: a coil
    SectionCase{2, "ISBATTERIA(-2)", 0},
    SectionCase{2, "ISBATTERIA(0)", 0},      // a <= 0 negates
    SectionCase{2, "ISBATTERIA(-1)", 1},
    SectionCase{0, "ISBATTERIA(2)", 0},      // a missing neighbour fails the test
    SectionCase{0, "ISBATTERIA(-2)", 1},
    SectionCase{2, "ISTRATTAMENTO(1)", 1},
    SectionCase{2, "ISTRATTAMENTO(0)", 1},   // a >= 0 is the test itself
    SectionCase{2, "ISTRATTAMENTO(-1)", 0},
    SectionCase{2, "IsFilter(1)", 0},
    SectionCase{2, "ISFILTER(-1)", 1},
    SectionCase{3, "ISPLENUM(1)", 0},        // a mixing box with accessory 26 = 63 is no plenum
    SectionCase{3, "ISPLENUM(-1)", 1},
    SectionCase{3, "ISPLENUM(2)", 1},
    SectionCase{1, "ISPLENUM(2)", 1},        // a mixing box without it is one
    SectionCase{1, "ISPLENUM(0)", 0},
    SectionCase{2, "ISBACINELLA(0)", 0},     // 0 looks at the section itself
    SectionCase{2, "ISBACINELLA(1)", 1},
    SectionCase{2, "ISBACINELLA(2)", 1},
    SectionCase{2, "ISBACINELLA(-1)", 0}));

INSTANTIATE_TEST_SUITE_P(KindValues, SectionTests, ::testing::Values(
    SectionCase{2, "TIPOSECT(1)", 17},
    SectionCase{2, "TIPOSECT(2)", 6},
    SectionCase{2, "TIPOSECT(0)", 3},
    SectionCase{2, "TIPOSECT(9)", 0},
    SectionCase{6, "TIPOSECT(1)", 0},
    SectionCase{0, "TIPOSECT(-1)", 0},
    SectionCase{2, "SECTTYPE(0)", 7},
    SectionCase{2, "SECTTYPE(1)", 17},
    SectionCase{2, "SECTTYPE(-1)", 17},
    SectionCase{2, "SECTTYPE(2)", 3},
    SectionCase{2, "SECTTYPE(3)", 5555},
    SectionCase{6, "SECTTYPE(1)", 5555},
    SectionCase{0, "SECTTYPE(2)", 5555},
    SectionCase{2, "ISPEZ(1)", 0},           // the humidifier takes no door
    SectionCase{2, "ISPEZ(0)", 1},
    SectionCase{2, "ISPEZ(-1)", 1},
    SectionCase{2, "ISPEZ(9)", -1},
    SectionCase{6, "ISPEZ(1)", -1},          // last section of its deck
    SectionCase{0, "ISPEZ(-1)", -1}));

INSTANTIATE_TEST_SUITE_P(DeckAndModule, SectionTests, ::testing::Values(
    SectionCase{5, "ISLAST(1)", 1},
    SectionCase{5, "ISLAST(0)", 0},
    SectionCase{2, "ISLAST(1)", 0},
    SectionCase{2, "ISLAST(-1)", 1},
    SectionCase{5, "ISULTIMA(1)*2", 2},      // parsing goes on after the call's ")"
    SectionCase{2, "ISULTIMA(1)*2", 0},
    SectionCase{6, "ISPRIMA(1)", 1},
    SectionCase{5, "ISPRIMA(-1)", 1},
    SectionCase{5, "ISPRIMA(1) | ISULTIMA(1) & ISLAST(1)", 1}));

class SectionContext : public ::testing::Test
{
protected:
    void SetUp() override { Link(m_deck); }

    double Eval(int at, const char* formula)
    {
        m_parser.SetContext(&m_deck[at]);
        quint16 position = 0;
        QString text;
        const double v = m_parser.Calculation(QString::fromLatin1(formula), position, text);
        EXPECT_FALSE(m_parser.HasError()) << formula << ": " << text.toStdString();
        return v;
    }

    std::vector<FakeSection> m_deck = StandardDeck();
    NoRowTables m_tables;
    CFormulaParser m_parser{m_tables};
};

TEST_F(SectionContext, IsOmegaLooksAtTheDivisionTowardsTheNeighbour)
{
    m_deck[3].division[0] = 3;   // type 1 division of the next section
    m_deck[1].division[1] = 1;   // type 2 division of the previous one
    EXPECT_DOUBLE_EQ(Eval(2, "ISOMEGA(1)"), 1.0);     // at most 1 for a > 0
    EXPECT_DOUBLE_EQ(Eval(2, "ISOMEGA(0)"), 1.0);     // a = 0: the previous one's value
    EXPECT_DOUBLE_EQ(Eval(2, "ISOMEGA(-1)"), 0.0);
    m_deck[1].division[1] = 0;
    EXPECT_DOUBLE_EQ(Eval(2, "ISOMEGA(-2)"), 1.0);
    // A next section of 20 mm or less is passed over.
    m_deck[3].storedLength = 20.0;
    EXPECT_DOUBLE_EQ(Eval(2, "ISOMEGA(1)"), 0.0);
    m_deck[4].division[0] = 2;
    EXPECT_DOUBLE_EQ(Eval(2, "ISOMEGA(1)"), 1.0);
    // Without a next section there is no division.
    EXPECT_DOUBLE_EQ(Eval(6, "ISOMEGA(1)"), 0.0);
}

TEST_F(SectionContext, IsOmegaOfAFanEndLooksTheOtherWay)
{
    m_deck[2].fanEnd = true;
    m_deck[3].division[0] = 1;
    m_deck[1].division[1] = 0;
    EXPECT_DOUBLE_EQ(Eval(2, "ISOMEGA(2)"), 1.0);     // 2 looks forward
    EXPECT_DOUBLE_EQ(Eval(2, "ISOMEGA(1)"), 0.0);     // 1 looks back
    m_deck[2].unitVertical = true;                    // not in a vertically stacked unit
    EXPECT_DOUBLE_EQ(Eval(2, "ISOMEGA(1)"), 1.0);
}

TEST_F(SectionContext, IsIspezioneFollowsTheNeighboursAccess)
{
    m_deck[3].access[0] = true;
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(1)"), 1.0);
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(-1)"), 0.0);
    m_deck[3].access[0] = false;                     // then the section's own side 1 decides
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(1)"), 0.0);
    m_deck[2].access[1] = true;
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(1)"), 1.0);
    EXPECT_DOUBLE_EQ(Eval(2, "IsIspezione(0)"), 1.0);
    // t = 2: the previous section's side 1.
    m_deck[2].access[1] = false;
    m_deck[1].access[1] = true;
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(2)"), 1.0);
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(-2)"), 0.0);
    // A coil no longer than the clearance is passed over: the section two before decides.
    m_deck[1].storedLength = 40.0;
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(2)"), 0.0);
    m_deck[0].access[1] = true;
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(2)"), 1.0);
    // No neighbour with t = 2: 1 for a positive argument, 0 for a negative one.
    EXPECT_DOUBLE_EQ(Eval(0, "ISISPEZIONE(2)"), 1.0);
    EXPECT_DOUBLE_EQ(Eval(0, "ISISPEZIONE(-2)"), 0.0);
    // A junction gives no neighbour: with t = 1 the section's own side 1 decides.
    m_deck[6].access[0] = true;
    EXPECT_DOUBLE_EQ(Eval(5, "ISISPEZIONE(1)"), 0.0);
    m_deck[5].access[1] = true;
    EXPECT_DOUBLE_EQ(Eval(5, "ISISPEZIONE(1)"), 1.0);
}

TEST_F(SectionContext, IsIspezioneOfAFanEndLooksTheOtherWay)
{
    m_deck[2].fanEnd = true;
    m_deck[1].access[0] = true;    // the previous section, for t = 1
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(1)"), 1.0);
    m_deck[2].unitVertical = true;
    EXPECT_DOUBLE_EQ(Eval(2, "ISISPEZIONE(1)"), 0.0);
}

TEST_F(SectionContext, ACatalogueConditionCombinesTheTests)
{
    m_deck[5].access[1] = true;
    // "IsIspezione(0) & @CONDTOP@#0 & @ISPEAF@=1 & ISULTIMA(1)" with its variables replaced.
    EXPECT_DOUBLE_EQ(Eval(5, "IsIspezione(0) & 1#0 & 1=1 & ISULTIMA(1)"), 1.0);
    EXPECT_DOUBLE_EQ(Eval(5, "IsIspezione(0) & 0#0 & 1=1 & ISULTIMA(1)"), 0.0);
}

TEST(CFormulaParser, SectionTestWithoutASectionIsAnError)
{
    NoRowTables tables;
    CFormulaParser parser(tables);
    quint16 position = 0;
    QString text;
    EXPECT_DOUBLE_EQ(parser.Calculation("SECTTYPE(0)", position, text), 5555.0);
    EXPECT_TRUE(parser.HasError());
    EXPECT_TRUE(text.contains(QStringLiteral("no section"))) << text.toStdString();
}

} // namespace
