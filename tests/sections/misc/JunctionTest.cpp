// The junction section on the demo archive: its length is that of its profiles by series, and
// its price is the junction price of the machine size, or the invalid price when the price list
// has none.
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SectionPriceCalculator.h"
#include "sections/misc/CGiunzioneSect.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct SerieCase
{
    int serie;
    double length;   // mm
};

void PrintTo(const SerieCase& c, std::ostream* os) { *os << c.serie << " " << c.length; }

class JunctionLengthTest : public ::testing::TestWithParam<SerieCase>
{
};

class JunctionPriceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_P(JunctionLengthTest, IsThatOfItsProfiles)
{
    EXPECT_DOUBLE_EQ(CGiunzioneSect::LengthOfSerie(GetParam().serie), GetParam().length);
}

// Two 40 mm profiles in series 1 and 3, the fixed 72 and 80 mm joints of series 2 and 4.
INSTANTIATE_TEST_SUITE_P(Series, JunctionLengthTest,
                         ::testing::Values(SerieCase{1, 80.0}, SerieCase{2, 72.0}, SerieCase{3, 80.0}, SerieCase{4, 80.0},
                                           SerieCase{0, 0.0}));

TEST_F(JunctionPriceTest, IsTheMachinesJunctionPrice)
{
    CBaseSect* junction = m_unit.AddSection(kJunction, -1);
    ASSERT_NE(junction, nullptr);
    EXPECT_DOUBLE_EQ(junction->GetLength(), 80.0);
    SectionPriceCalculator::Price(*junction);
    ASSERT_FALSE(junction->PriceItems().Items().empty());
    // demo price list: 38 + 4.5 x 10 = 83.00 for size 10
    EXPECT_EQ(junction->PriceItems().Items().front().Prezzo, Currency::FromDouble(83.0));
}

TEST_F(JunctionPriceTest, WithoutAPriceRowThePriceIsInvalid)
{
    CBaseSect* junction = m_unit.AddSection(kJunction, -1);
    ASSERT_NE(junction, nullptr);
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 99; });
    EXPECT_TRUE(SectionPriceCalculator::Price(*junction).IsInvalidPrice());
    EXPECT_TRUE(junction->GetPriceError().contains(QStringLiteral("PREZZI PLENUM")));
}
