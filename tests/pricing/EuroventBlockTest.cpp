// The cost detail's block of a Eurovent evaluation: nothing for an evaluation not made; the
// design-climate block marked as such; P(t) shown only for a class better than E, as "-" when
// the criterion does not count the recovery; the air ratio with its percentage and the heater
// corrections as Yes or No.
#include "pricing/EuroventBlock.h"

#include "support/CatalogueArchive.h"

#include "data/CLanguage.h"

#include <gtest/gtest.h>

namespace {

// Text ids, looked up in the language that is open, so a row is found by its caption and not by
// its position.
constexpr int kTextHeatRecoveryWeight = 180290;
constexpr int kTextAirRatio = 180160;

// The pointer leads into the caller's vector, so keep the rows in a variable as long as it is
// used; a temporary would leave it dangling. No match gives nullptr, which some tests expect.
const EuroventBlock::Row* Find(const std::vector<EuroventBlock::Row>& rows, const QString& text)
{
    for (const EuroventBlock::Row& row : rows)
        if (row.text == text)
            return &row;
    return nullptr;
}

// The texts in English, as the demo archive holds them.
class EuroventBlockTest : public ::testing::Test
{
protected:
    // g_Language is global, so English is opened again before each test; otherwise the Italian
    // case below would carry over into the next one.
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    }
    CatalogueArchive m_archive;
};

// Fills the first evaluation only and leaves the design-climate one untouched. The figures and
// inputs are plain arrays read by position, so these indexes must match those used by
// EuroventBlock.
UnitPrice Priced(int euroventClass, int criterion)
{
    UnitPrice price;
    price.euroventClass = euroventClass;
    price.euroventFigures[EuroventBlock::kFirst][1] = criterion;
    price.euroventFigures[EuroventBlock::kFirst][3] = 10.75;   // P(t)
    price.euroventInputs[EuroventBlock::kFirst][14] = 0.25;    // air ratio
    price.euroventInputs[EuroventBlock::kFirst][15] = 5.0;     // supply heater correction
    return price;
}

// A class for the first evaluation gives rows; the design climate, whose class was never set, must
// give none, not even a heading.
TEST_F(EuroventBlockTest, NoRowsForAnEvaluationNotMade)
{
    const UnitPrice price = Priced(2, 1);
    EXPECT_FALSE(EuroventBlock::Rows(price, EuroventBlock::kFirst).empty());
    EXPECT_TRUE(EuroventBlock::Rows(price, EuroventBlock::kDesignClimate).empty());
}

struct WeightCase
{
    const char* name;
    int euroventClass;
    int criterion;
    const char* shown;   // nullptr: no P(t) row
};

class EuroventBlockWeight : public EuroventBlockTest, public ::testing::WithParamInterface<WeightCase>
{
};

// Lower numbers are better classes: 1 is A, 2 is B and 5 is E, while 6 stands for not applicable.
// P(t) is 10.75 in every case, so a missing row or a "-" comes from the class or the criterion and
// not from an absent figure.
TEST_P(EuroventBlockWeight, ShownForAClassBetterThanE)
{
    const WeightCase& c = GetParam();
    const auto rows = EuroventBlock::Rows(Priced(c.euroventClass, c.criterion), EuroventBlock::kFirst);
    const EuroventBlock::Row* row = Find(rows, g_Language.GetText(kTextHeatRecoveryWeight));
    // Cases without the row end here, before the null row pointer or the null expected text could
    // be used.
    if (!c.shown) {
        EXPECT_EQ(row, nullptr);
        return;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->value, QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Classes, EuroventBlockWeight,
                         ::testing::Values(WeightCase{"ClassBCriterion1", 2, 1, "10.75"},
                                           WeightCase{"ClassACriterion3", 1, 3, "-"},
                                           WeightCase{"ClassE", 5, 1, nullptr},
                                           WeightCase{"NotApplicable", 6, 3, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ratio is shown as stored and again as a percentage, 0.25 x 100 = 25. Class 0 is enough for
// the block to have rows.
TEST_F(EuroventBlockTest, AirRatio)
{
    const auto rows = EuroventBlock::Rows(Priced(0, 1), EuroventBlock::kFirst);
    const EuroventBlock::Row* ratio = Find(rows, g_Language.GetText(kTextAirRatio));
    ASSERT_NE(ratio, nullptr);
    EXPECT_EQ(ratio->value, QStringLiteral("0.25 (25%)"));
}

// The heater corrections and their answers in the interface language.
struct CorrectionCase
{
    const char* language;
    const char* supply;
    const char* exhaust;
    const char* yes;
};

class EuroventBlockCorrections : public EuroventBlockTest, public ::testing::WithParamInterface<CorrectionCase>
{
};

TEST_P(EuroventBlockCorrections, HeaterCorrectionsSpeakTheInterfaceLanguage)
{
    const CorrectionCase& c = GetParam();
    // Replaces the English that SetUp opened, and must come before Rows, which puts the texts of
    // the open language into its rows.
    ASSERT_TRUE(g_Language.Open(QString::fromLatin1(c.language), m_archive.Databases().m_dbLanguage));
    const auto rows = EuroventBlock::Rows(Priced(0, 1), EuroventBlock::kFirst);
    const EuroventBlock::Row* supply = Find(rows, QString::fromUtf8(c.supply));
    const EuroventBlock::Row* exhaust = Find(rows, QString::fromUtf8(c.exhaust));
    ASSERT_NE(supply, nullptr);
    ASSERT_NE(exhaust, nullptr);
    // The supply correction is 5.0 and so reads as yes; the exhaust one is never set and reads as
    // no, which is the same word in both languages.
    EXPECT_EQ(supply->value, QString::fromUtf8(c.yes));
    EXPECT_EQ(exhaust->value, QStringLiteral("No"));
}

// Captions are written out instead of fetched by id, so a block stuck in one language would fail.
// The escape is "ì", hence the reading as UTF-8.
INSTANTIATE_TEST_SUITE_P(Languages, EuroventBlockCorrections,
                         ::testing::Values(CorrectionCase{"English", "Supply electric heater correction",
                                                          "Exhaust electric heater correction", "Yes"},
                                           CorrectionCase{"Italiano", "Correzione batteria elettrica di mandata",
                                                          "Correzione batteria elettrica di ripresa", "S\u00EC"}),
                         [](const auto& info) { return std::string(info.param.language); });

// Setting the class is enough to bring up the second block. Its heading is the first block's with
// something added, so it has to start with that text and still differ from it.
TEST_F(EuroventBlockTest, DesignClimateBlockIsMarked)
{
    UnitPrice price = Priced(1, 1);
    price.euroventDesignClass = 3;
    const auto first = EuroventBlock::Rows(price, EuroventBlock::kFirst);
    const auto design = EuroventBlock::Rows(price, EuroventBlock::kDesignClimate);
    ASSERT_FALSE(design.empty());
    EXPECT_TRUE(design.front().heading);
    EXPECT_NE(design.front().text, first.front().text);
    EXPECT_TRUE(design.front().text.startsWith(first.front().text));
}

} // namespace
