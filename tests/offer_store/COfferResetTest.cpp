// Resetting the unit for a new offer or a further unit, and file names made from unit texts.
#include "OfferStoreFixture.h"

#include "data/CLanguage.h"

namespace {

class COfferResetTest : public OfferStoreFixture
{
};

struct FileNameCase
{
    const char* text;
    bool dropDots;
    const char* expected;
    int count;
};

std::ostream& operator<<(std::ostream& os, const FileNameCase& c) { return os << '"' << c.text << '"'; }

class MakeFileNameSafeTest : public ::testing::TestWithParam<FileNameCase>
{
};

} // namespace

TEST_F(COfferResetTest, NewOfferStartsEmptyWithTheDefaultTerms)
{
    COffer unit;
    FillUnit(unit, 1);
    ASSERT_TRUE(m_store->Save(unit));
    unit.Reset(true);
    EXPECT_EQ(unit.GetSectionCount(), 0);
    EXPECT_EQ(unit.GetPosRipresa(), -1);
    EXPECT_EQ(unit.Row().IDMacchina, -1);
    EXPECT_EQ(unit.Row().NumeroMacchinaRip, -12);
    EXPECT_EQ(unit.Row().IDOfferRighe, -1);
    EXPECT_EQ(unit.Header().IDOffer, -1);
    EXPECT_TRUE(unit.m_unitRows.empty());
    EXPECT_TRUE(unit.m_bNewOffer);
    EXPECT_EQ(unit.Row().Validita, g_Language.GetText(25060));
    EXPECT_EQ(unit.Row().Consegna, g_Language.GetText(25090));
    EXPECT_EQ(unit.Row().Pagamento, g_Language.GetText(25100));
    EXPECT_EQ(unit.Row().Garanzia, g_Language.GetText(25070));
    EXPECT_EQ(unit.Row().Trasporto, g_Language.GetText(25080));
    EXPECT_FALSE(unit.Row().Validita.trimmed().isEmpty());
    EXPECT_EQ(unit.Row().Serie, 2);
    EXPECT_EQ(unit.GetWinterOutdoor(), (DesignAirState{-5.0, 80.0, 0.0}));
}

TEST_F(COfferResetTest, FurtherUnitKeepsCasingTermsAndTheUnitList)
{
    COffer unit;
    FillUnit(unit, 2);
    ASSERT_TRUE(m_store->Save(unit));
    unit.Reset(false);
    EXPECT_EQ(unit.Row().Serie, 3);
    EXPECT_EQ(unit.Row().vanotecnico, 12);
    EXPECT_EQ(unit.Row().Validita, QStringLiteral("30 days"));
    EXPECT_EQ(unit.m_unitRows.size(), 1u);
    EXPECT_EQ(unit.Row().IDOfferRighe, -1);
    EXPECT_EQ(unit.Header().IDOffer, -1);
    EXPECT_EQ(unit.GetSectionCount(), 0);
}

TEST_P(MakeFileNameSafeTest, ReplacesSlashesAndRemovesReservedCharacters)
{
    const FileNameCase& c = GetParam();
    QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(COffer::MakeFileNameSafe(text, c.dropDots), c.count);
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, MakeFileNameSafeTest,
                         ::testing::Values(FileNameCase{"a/b:c.d", false, "a-bc.d", 1},
                                           FileNameCase{"a/b:c.d", true, "a-bcd", 1},
                                           FileNameCase{"..\\..\\etc/passwd", true, "--etc-passwd", 4},
                                           FileNameCase{"O'Brien \"12\" <x>|?*", false, "OBrien 12 x", 8},
                                           FileNameCase{"Città", false, "Città", 0},
                                           FileNameCase{"a\tb\nc\x01", false, "abc", 3}));
