// How a chosen fan stands in its unit size and what follows from it: the fan information of the
// size ([INFO VENTILATORI], demo rows) with the rules of the fan's size and kind; the base rails'
// weight and the anti-vibration mounts' price item; the height and width the fan needs beyond its
// part; the article of a plug fan and its "-IE1" variant; the fan turned round, kept on reopening.
#include "data/CCatalogue.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "sections/core/PartValueCodes.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanArticleCode.h"
#include "sections/fans/FanSizeInfo.h"
#include "sections/fans/FanTextIds.h"
#include "data/CLanguage.h"
#include "support/DemoUnitSize.h"
#include "support/FanUnitFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct RuleCase
{
    const char* name;
    int diameter;
    bool plug;
    int outlet;
    int profile, offset, supportWidth;   // expected
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class FanSizeRuleTest : public ::testing::TestWithParam<RuleCase> {};

} // namespace

// A row of 50 mm profile, 40 mm mount offset and a 100 mm motor support, under the size rules.
TEST_P(FanSizeRuleTest, TheFansSizeAndKindSetProfileOffsetAndSupport)
{
    const RuleCase& c = GetParam();
    FanSizeInfo info;
    info.profileHeight = 50;
    info.mountOffset = 40;
    info.supportWidth = 100;
    info.ApplyFanRules(c.diameter, c.plug, c.outlet);
    EXPECT_EQ(info.profileHeight, c.profile);
    EXPECT_EQ(info.mountOffset, c.offset);
    EXPECT_EQ(info.supportWidth, c.supportWidth);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FanSizeRuleTest, ::testing::Values(
    RuleCase{"Housed630KeepsTheRow", 630, false, 148, 50, 40, 100},
    RuleCase{"Housed710", 710, false, 148, 65, 40, 140},
    RuleCase{"Housed800", 800, false, 148, 65, 50, 140},
    RuleCase{"Housed900", 900, false, 150, 65, 50, 140},
    RuleCase{"Housed1000MotorAt176", 1000, false, 176, 90, 50, 140},
    RuleCase{"Housed1000MotorAt148", 1000, false, 148, 65, 50, 140},
    RuleCase{"Plug500", 500, true, 148, 90, 40, 140},
    RuleCase{"Plug1120", 1120, true, 148, 90, 50, 140}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

class FanStandTest : public FanUnitFixture
{
protected:
    // The codes of the price items: the fan's article (CodArt) and the parts' price codes.
    static QStringList Codes(CVentMandata& fan)
    {
        fan.BuildPriceItems();
        QStringList codes;
        for (const priceInfo& item : fan.PriceItems().Items())
            codes << item.Testo2 << item.CodArt;
        return codes;
    }

    bool SetPrice(const QString& code, double price)
    {
        CDBCmdBase& db = m_archive.Databases().m_dbPrezzi;
        const bool written = db.ExecuteSQL(QStringLiteral("DELETE FROM PREZZI WHERE CODINTERNO = ?"), {code})
            && (price < 0.0 || db.ExecuteSQL(QStringLiteral("INSERT INTO PREZZI (CODINTERNO, PREZZO) VALUES (?, ?)"), {code, price}));
        QStringList problems;
        return written && m_archive.ReloadCatalogue(problems);
    }
};

// DEMO 12's demo row: 50 mm mounts, four of them, 65 mm profile, a 60 mm motor support and base
// rails of 2.4 + 11 x 0.25 = 5.15 kg/m.
constexpr double kDemo12RailKgPerMetre = 5.15;

} // namespace

TEST_F(FanStandTest, TheSizesRowIsReadAndASmallEbmPapstFanStandsOnItsOwnFrame)
{
    const FanSizeInfo housed = FanSizeInfo::Load(12, 450, FanMaker::Gebhardt, false, 148);
    EXPECT_EQ(housed.mountHeight, 50);
    EXPECT_EQ(housed.mounts, 4);
    EXPECT_EQ(housed.profileHeight, 65);
    EXPECT_EQ(housed.supportWidth, 140);   // a 65 mm profile takes the 140 mm support
    EXPECT_EQ(housed.supportHeight, 60);
    EXPECT_DOUBLE_EQ(housed.railWeightPerMetre, kDemo12RailKgPerMetre);
    const FanSizeInfo small = FanSizeInfo::Load(12, 560, FanMaker::EbmPapst, true, 148);
    EXPECT_EQ(small.mountHeight, 0);
    EXPECT_EQ(small.profileHeight, 0);
    EXPECT_DOUBLE_EQ(small.railWeightPerMetre, 0.0);
    const FanSizeInfo none = FanSizeInfo::Load(999, 450, FanMaker::Gebhardt, false, 148);
    EXPECT_EQ(none.mountHeight, FanSizeInfo::kUnknown);
    EXPECT_EQ(none.mounts, 0);
}

// The same housed fan in the same size with and without the size's row: the difference is the
// base rails, two along the section (L - 5 mm) and two across (L - 130 - 50 mm), at 5.15 kg/m.
TEST_F(FanStandTest, AHousedFanWeighsItsBaseRailsAndPricesItsMounts)
{
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, kHoused);
    const auto rows = Select(fan);
    ASSERT_FALSE(rows.empty());
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    const double withRails = fan.GetWeight();
    const double L = fan.GetLength();
    const QStringList codes = Codes(fan);
    EXPECT_TRUE(codes.contains(QStringLiteral("AMM_M_50"))) << codes.join(", ").toStdString();
    for (const priceInfo& item : fan.PriceItems().Items())
        if (item.Testo2 == QLatin1String("AMM_M_50")) {
            EXPECT_DOUBLE_EQ(item.Qta, 4.0);
            EXPECT_FALSE(item.Prezzo.IsInvalidPrice());
        }

    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(QStringLiteral("DELETE FROM [INFO VENTILATORI] WHERE IDTIPOVENT = 12")));
    COffer bare;
    ASSERT_TRUE(DemoUnitSize::Choose(bare, m_archive.Databases().m_dbMacchine, 12, 8000));
    auto& same = static_cast<CVentMandata&>(*bare.AddSection(21, -1));
    ASSERT_EQ(same.SetAccessoryValue(CVentMandata::kFanTypeAccessory, kHoused), 0);
    same.SetSettings(fan.GetSettings());
    ASSERT_TRUE(same.ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    ASSERT_DOUBLE_EQ(same.GetLength(), L);
    const double rails = ((L - 5.0) * 2.0 + (L - 130.0 - 50.0) * 2.0) / 1000.0 * kDemo12RailKgPerMetre;
    EXPECT_NEAR(withRails - same.GetWeight(), rails, 1e-9);
    EXPECT_FALSE(Codes(same).join(",").contains(QStringLiteral("AMM_")));   // no row: no mounts
}

TEST_F(FanStandTest, AnEcPlugFanHasNoMountsNorRails)
{
    CVentMandata& fan = AddFan(FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan);
    for (const FanSelectionRow& row : Select(fan)) {
        QStringList messages;
        if (!fan.ChooseFan(row.fan, messages) || !fan.GetMotorTechnology().ec)
            continue;
        EXPECT_FALSE(Codes(fan).join(",").contains(QStringLiteral("AMM"))) << row.fan.article.toStdString();
        return;
    }
    GTEST_SKIP() << "no EC fan among the demo candidates";
}

// The fan's height on its stand: mounts 50 + profile 65 + support 60 mm, then the housing's A and
// 30 mm (none with the outlet through the roof); it fits below the part's inner height, else it
// stands out by the rest over the part's Alt1 height, in steps of 10 mm and at least 50 mm.
TEST_F(FanStandTest, TheExtraHeightAndWidthAreWhatTheFanNeedsBeyondItsPart)
{
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, kHoused);
    EXPECT_EQ(fan.GetExtraHeight(), 0);   // nothing to check without a fan
    EXPECT_EQ(fan.GetExtraWidth(), 0);
    const auto rows = Select(fan);
    ASSERT_FALSE(rows.empty());
    for (const FanSelectionRow& row : rows) {
        QStringList messages;
        ASSERT_TRUE(fan.ChooseFan(row.fan, messages));
        const FanCandidate& f = *fan.GetChosenFan();
        const int total = 50 + 65 + 60 + f.housingA + 30;
        const IUnitGeometry& g = m_unit.GetGeometry();
        const int expected = g.GetInnerHeight(fan.GetPosition()) > total
            ? 0 : std::max(50, static_cast<int>(total - g.GetPartValue(PartValue::kAlt1, fan.GetPosition())) / 10 * 10 + 10);
        EXPECT_EQ(fan.GetExtraHeight(), expected) << f.designation.toStdString() << " A " << f.housingA;
        const int overWidth = static_cast<int>(f.outletWidth + f.diameter - g.GetPartValue(PartValue::kBase, fan.GetPosition()));
        EXPECT_EQ(fan.GetExtraWidth(), overWidth / 10 * 10 + 10) << f.designation.toStdString();
        EXPECT_EQ(fan.GetHeightExcess(), fan.GetExtraHeight());
    }
}

struct ArticleCase
{
    const char* name;
    double own;          // price of the article's row; < 0 no row
    double variant;      // price of its "-IE1" row; < 0 no row
    FanArticleCode::Status status;
    bool variantPriced;  // the fan is priced under the variant
};

void PrintTo(const ArticleCase& c, std::ostream* os) { *os << c.name; }

class FanArticleTest : public FanStandTest, public ::testing::WithParamInterface<ArticleCase> {};

// The third maker's first candidate with its article's row (and variant) set as the case says:
// the choice takes the fan under its article or its variant, or refuses it with the message.
TEST_P(FanArticleTest, APlugFanIsPricedUnderItsArticleOrItsIe1Variant)
{
    const ArticleCase& c = GetParam();
    CVentMandata& fan = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    const auto rows = Select(fan);
    ASSERT_FALSE(rows.empty());
    const QString code = QStringLiteral("EBM-") + rows.front().fan.designation;
    ASSERT_TRUE(SetPrice(code, c.own));
    ASSERT_TRUE(SetPrice(code + QStringLiteral("-IE1"), c.variant));
    const FanArticleCode article = FanArticleCode::Resolve(code);
    EXPECT_EQ(article.status, c.status);
    QStringList messages;
    const bool chosen = fan.ChooseFan(rows.front().fan, messages);
    EXPECT_EQ(chosen, c.status == FanArticleCode::Status::Found);
    if (!chosen) {
        const int id = c.status == FanArticleCode::Status::Missing ? FanTextIds::kTextArticleMissing
                                                                   : FanTextIds::kTextArticleWithoutPrice;
        EXPECT_TRUE(messages.contains(g_Language.GetText(id).arg(code))) << messages.join("; ").toStdString();
        EXPECT_FALSE(fan.HasFan());
        return;
    }
    const QString priced = c.variantPriced ? code + QStringLiteral("-IE1") : code;
    EXPECT_EQ(article.code, priced);
    EXPECT_TRUE(Codes(fan).contains(priced));
    EXPECT_FALSE(fan.CalcPrice().IsInvalidPrice()) << fan.GetPriceError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, FanArticleTest, ::testing::Values(
    ArticleCase{"OwnPriced", 1200.0, -1.0, FanArticleCode::Status::Found, false},
    ArticleCase{"OwnPricedVariantIgnored", 1200.0, 900.0, FanArticleCode::Status::Found, false},
    ArticleCase{"OwnWithoutPriceVariantPriced", 0.0, 900.0, FanArticleCode::Status::Found, true},
    ArticleCase{"OwnWithoutPriceNoVariant", 0.0, -1.0, FanArticleCode::Status::Missing, false},
    ArticleCase{"NeitherPriced", 0.0, 0.0, FanArticleCode::Status::NoPositivePrice, false},
    ArticleCase{"NoRowAtAll", -1.0, 900.0, FanArticleCode::Status::Missing, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Turned round, the fan's picture faces the other way (its fan-end flag flips at the next check);
// an outlet through the roof refuses it; the reopened unit holds the fan turned round.
TEST_F(FanStandTest, AFanTurnedRoundIsKeptAndAVerticalOutletRefusesIt)
{
    CVentMandata& fan = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    fan.CheckSection(true);
    const bool before = fan.IsFanEnd();
    ASSERT_TRUE(fan.SetReversed(true));
    fan.CheckSection(true);
    EXPECT_NE(fan.IsFanEnd(), before);

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    const auto& back = static_cast<const CVentMandata&>(*reopened.GetSectionAt(fan.GetPosition() - 1));
    EXPECT_TRUE(back.IsReversed());

    ASSERT_EQ(fan.SetAccessoryValue(52, 149), 0);
    EXPECT_FALSE(fan.IsReversed());
    EXPECT_FALSE(fan.SetReversed(true));
}
