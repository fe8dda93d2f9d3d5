// The fan selection's calling code for the three makers, against the golden request and answer
// texts of tests/makers/fans/golden/: the requests it builds must be the stored ones, and its
// readers must list the stored answers' fans. Then the readers' edge cases: blank records,
// invalid objects, decimal commas, zero speeds, keys that are the tail of other keys, and empty
// or broken answers.
#include "sections/fans/EbmPapstSearch.h"
#include "sections/fans/FanMotorTechnology.h"
#include "sections/fans/FanPowers.h"
#include "sections/fans/GebhardtSearch.h"
#include "sections/fans/ZiehlAbeggSearch.h"
#include "makers/fans/GebhardtService.h"

#include <QFile>
#include <array>
#include <gtest/gtest.h>
#include <ostream>

namespace {

std::string Golden(const std::string& name)
{
    QFile f(QStringLiteral(OVU_SOURCE_DIR "/tests/makers/fans/golden/%1.txt").arg(QString::fromStdString(name)));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll().toStdString();
}

// Air at 20 °C whose density is `density` kg/m³ (p = ρ R T with R = 287 J/(kg K)).
FanDutyPoint Duty(double flow, double pressure, double density, int fanType)
{
    FanDutyPoint d;
    d.flow = flow;
    d.usefulStatic = pressure;
    d.temperature = 20.0;
    d.airPressure = density * 287.0 * 293.15;
    d.fanType = fanType;
    d.motorMargin = 10.0;
    d.partWidth = 1800.0;
    d.partHeight = 1500.0;
    return d;
}

// The readers' cases are about the answers' texts: every article counts as priced.
bool AnyArticle(const QString&)
{
    return true;
}

std::string CallText(const GebhardtSearch::Call& call)
{
    std::string text = "mother=" + call.motorMaker + "\n";
    for (const std::string& a : call.arguments)
        text += a + "\n";
    return text;
}

} // namespace

TEST(ZiehlAbeggSearchTest, RequestsOfTheThreePassesAreTheStoredOnes)
{
    const FanDutyPoint duty = Duty(5000.0, 600.0, 1.2044, FanDutyPoint::kPlugFan);
    const ZiehlAbeggSearch::Account account{"ABCD12345", "pw0000"};
    for (int pass = 0; pass < ZiehlAbeggSearch::kPassCount; ++pass)
        EXPECT_EQ(ZiehlAbeggSearch::BuildRequest(duty, pass, account),
                  Golden("za-search-pass" + std::to_string(pass) + ".request"))
            << "pass " << pass;
}

TEST(ZiehlAbeggSearchTest, AccountTextsAreEscapedInsideTheirQuotes)
{
    const std::string request = ZiehlAbeggSearch::BuildRequest(Duty(5000.0, 600.0, 1.2, FanDutyPoint::kPlugFan), 0,
                                                               {"a\"b", "c\\d"});
    EXPECT_NE(request.find("\"username\" : \"a\\\"b\""), std::string::npos);
    EXPECT_NE(request.find("\"password\" : \"c\\\\d\""), std::string::npos);
}

TEST(ZiehlAbeggSearchTest, StoredAnswersGiveRunningCandidatesWithTheirValues)
{
    const FanDutyPoint duty = Duty(5000.0, 600.0, 1.2044, FanDutyPoint::kPlugFan);
    const std::string answer = Golden("za-search-pass0.answer");
    const auto fans = ZiehlAbeggSearch::ParseAnswer(answer, duty, 0, AnyArticle);
    ASSERT_FALSE(fans.empty());
    // First object of the stored answer alone (the whole answer lists a smaller motor alike in
    // its place): DEMO007/2F01, ER31C-2DN.H7.DEMO, 315 mm, 3501 rpm.
    const size_t open = answer.find('{');
    const auto first = ZiehlAbeggSearch::ParseAnswer(answer.substr(open, answer.find('}', open) - open + 1), duty, 0, AnyArticle);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].article, QStringLiteral("DEMO007/2F01"));
    EXPECT_EQ(fans[0].diameter, first[0].diameter);
    EXPECT_LE(fans[0].motorPower, first[0].motorPower);
    EXPECT_EQ(first[0].diameter, 315);
    EXPECT_DOUBLE_EQ(first[0].speed, 3501.0);
    EXPECT_DOUBLE_EQ(first[0].shaftPower, 1.715);            // ZA_PL 1715 W
    EXPECT_DOUBLE_EQ(first[0].staticPressure, 791.0 - 191.0);   // ZA_PF − ZA_PD
    EXPECT_DOUBLE_EQ(first[0].octavesOutlet[0], 84.0);
    for (const FanCandidate& f : fans) {
        EXPECT_GT(f.speed, 0.0);
        EXPECT_GT(f.motorEfficiency, 0.0);
    }
}

struct ZaObjectCase
{
    const char* name;
    const char* object;
    bool candidate;
};

void PrintTo(const ZaObjectCase& c, std::ostream* os) { *os << (c.name ? c.name : "null") << " " << (c.object ? c.object : "null") << " " << c.candidate; }

class ZiehlAbeggObjectTest : public ::testing::TestWithParam<ZaObjectCase> {};

TEST_P(ZiehlAbeggObjectTest, OnlyValidRunningCompleteObjectsAreCandidates)
{
    const std::string answer = std::string("[") + GetParam().object + "]";
    const auto fans = ZiehlAbeggSearch::ParseAnswer(answer, Duty(5000.0, 600.0, 1.2, FanDutyPoint::kPlugFan), 0, AnyArticle);
    EXPECT_EQ(fans.size(), GetParam().candidate ? 1u : 0u);
}

#define ZA_FAN(extra)                                                                                                  \
    "{\"ARTICLE_NO\":\"110007/2F01\",\"TYPE\":\"ER31C\",\"ZA_BG\":\"315\",\"ZA_NMAX\":\"3750\",\"ZA_UN\":\"400\","   \
    "\"ZA_PL\":\"1979\",\"ZA_PF\":\"791\",\"ZA_PD\":\"191\",\"KFACTOR\":\"159.1\","                                 \
    "\"CALC_LW6_OKT\":\"1,2,3,4,5,6,7,8\",\"CALC_LW5_OKT\":\"1,2,3,4,5,6,7,8\"," extra "}"

INSTANTIATE_TEST_SUITE_P(
    Objects, ZiehlAbeggObjectTest,
    ::testing::Values(
        ZaObjectCase{"Complete", ZA_FAN("\"IS_VALID\":\"1\",\"ZA_N\":\"3501\",\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87.7\""), true},
        ZaObjectCase{"DecimalComma",
                     ZA_FAN("\"IS_VALID\":\"1\",\"ZA_N\":\"3501,5\",\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87,7\""), true},
        ZaObjectCase{"NotValid", ZA_FAN("\"IS_VALID\":\"0\",\"ZA_N\":\"3501\",\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87.7\""), false},
        ZaObjectCase{"ErrorObject", ZA_FAN("\"IS_VALID\":\"1\",\"ZA_N\":\"3501\",\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87.7\","
                                           "\"ERROR_JSON\":\"x\""),
                     false},
        ZaObjectCase{"ZeroSpeed", ZA_FAN("\"IS_VALID\":\"1\",\"ZA_N\":\"0\",\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87.7\""), false},
        ZaObjectCase{"AboveMaximumSpeed",
                     ZA_FAN("\"IS_VALID\":\"1\",\"ZA_N\":\"3800\",\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87.7\""), false},
        ZaObjectCase{"NoMotorEfficiency", ZA_FAN("\"IS_VALID\":\"1\",\"ZA_N\":\"3501\""), false},
        ZaObjectCase{"Blank", "{}", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Fans of one pass alike (size, type family, range voltage ZA_UN, "A4" motor line) leave the one
// with the smallest motor, in the first one's place; a fan that differs in any of them stays.
struct AlikeCase
{
    const char* name;
    const char* second;      // the second object's differing keys
    size_t candidates;
    double firstMotor;       // kW of the first candidate listed
};

void PrintTo(const AlikeCase& c, std::ostream* os) { *os << c.name; }

class ZiehlAbeggAlikeTest : public ::testing::TestWithParam<AlikeCase> {};

#define ZA_ALIKE(article, type, size, voltage, power)                                                                  \
    "{\"ARTICLE_NO\":\"" article "\",\"TYPE\":\"" type "\",\"ZA_BG\":\"" size "\",\"ZA_NMAX\":\"3750\","     \
    "\"ZA_UN\":\"" voltage "\",\"POWER_OUTPUT_KW\":\"" power "\",\"ZA_PL\":\"1979\",\"ZA_PF\":\"791\","          \
    "\"ZA_PD\":\"191\",\"IS_VALID\":\"1\",\"ZA_N\":\"3501\",\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87.7\","           \
    "\"CALC_LW6_OKT\":\"1,2,3,4,5,6,7,8\",\"CALC_LW5_OKT\":\"1,2,3,4,5,6,7,8\"}"

TEST_P(ZiehlAbeggAlikeTest, OnlyTheSmallestMotorOfFansAlikeIsListed)
{
    const AlikeCase& c = GetParam();
    const std::string answer = std::string("[") + ZA_ALIKE("150001/2F01", "ER56C", "560", "400", "3.0") + ","
        + ZA_ALIKE("150002/2F01", "ER56C", "560", "400", "4.0") + "," + c.second + "]";
    const auto fans = ZiehlAbeggSearch::ParseAnswer(answer, Duty(5000.0, 600.0, 1.2, FanDutyPoint::kPlugFan), 1, AnyArticle);
    ASSERT_EQ(fans.size(), c.candidates);
    EXPECT_DOUBLE_EQ(fans[0].motorPower, c.firstMotor);
}

INSTANTIATE_TEST_SUITE_P(
    Alike, ZiehlAbeggAlikeTest,
    ::testing::Values(AlikeCase{"SmallerMotorTakesTheFirstsPlace", ZA_ALIKE("150003/2F01", "ER56C", "560", "400", "2.2"), 1, 2.2},
                      AlikeCase{"EqualMotorIsDropped", ZA_ALIKE("150003/2F01", "ER56C", "560", "400", "3.0"), 1, 3.0},
                      AlikeCase{"OtherSize", ZA_ALIKE("150003/2F01", "ER63C", "630", "400", "2.2"), 2, 3.0},
                      AlikeCase{"OtherFamily", ZA_ALIKE("150003/2F01", "GR56C", "560", "400", "2.2"), 2, 3.0},
                      AlikeCase{"OtherRangeVoltage", ZA_ALIKE("150003/2F01", "ER56C", "560", "230", "2.2"), 2, 3.0},
                      AlikeCase{"OtherMotorLine", ZA_ALIKE("150003/2A41", "ER56C", "560", "400", "2.2"), 2, 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The price list is asked before fans alike are compared: a smaller motor whose article has no
// price neither is listed nor takes the place of the priced fan.
TEST(ZiehlAbeggSearchTest, AnArticleWithoutAListPriceIsSkippedBeforeFansAlikeAreCompared)
{
    const std::string answer = std::string("[") + ZA_ALIKE("150001/2F01", "ER56C", "560", "400", "3.0") + ","
        + ZA_ALIKE("150003/2F01", "ER56C", "560", "400", "2.2") + "]";
    const auto priced = [](const QString& article) { return article == QLatin1String("150001/2F01"); };
    const auto fans = ZiehlAbeggSearch::ParseAnswer(answer, Duty(5000.0, 600.0, 1.2, FanDutyPoint::kPlugFan), 1, priced);
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_EQ(fans[0].article, QStringLiteral("150001/2F01"));
    EXPECT_DOUBLE_EQ(fans[0].motorPower, 3.0);
}

// The first pass lists the AC motors only: an article of another line ("P") waits for its pass.
TEST(ZiehlAbeggSearchTest, AnArticleWithAPIsLeftOutOfTheFirstPass)
{
    const std::string answer = std::string("[") + ZA_ALIKE("150001/2P61", "ER56C", "560", "400", "3.0") + "]";
    const FanDutyPoint duty = Duty(5000.0, 600.0, 1.2, FanDutyPoint::kPlugFan);
    EXPECT_TRUE(ZiehlAbeggSearch::ParseAnswer(answer, duty, 0, AnyArticle).empty());
    EXPECT_EQ(ZiehlAbeggSearch::ParseAnswer(answer, duty, 2, AnyArticle).size(), 1u);
}

struct ErpClassCase
{
    const char* name;
    const char* makerClass;   // the ERP_CLASS text of the answer object
    int year;
};

class ZiehlAbeggErpClassTest : public ::testing::TestWithParam<ErpClassCase> {};

// The maker's own class is the fan's tier, whatever its efficiency at the duty point: the tier
// of Regulation (EU) 327/2011 is judged at the fan's optimum point, which the maker knows.
TEST_P(ZiehlAbeggErpClassTest, TheMakersClassIsTheFansTier)
{
    std::string object = ZA_FAN("\"IS_VALID\":\"1\",\"ZA_N\":\"3501\",\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87.7\"");
    object.insert(object.size() - 1, std::string(",\"ERP_CLASS\":\"") + GetParam().makerClass + "\"");
    const auto fans = ZiehlAbeggSearch::ParseAnswer("[" + object + "]", Duty(5000.0, 600.0, 1.2, FanDutyPoint::kPlugFan), 0, AnyArticle);
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_EQ(fans[0].erpYear, GetParam().year);
    EXPECT_EQ(FanPowers::Compute(fans[0], false, 1).erpTier, GetParam().year);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ZiehlAbeggErpClassTest,
    ::testing::Values(ErpClassCase{"Tier2015", "ErP 2015", 2015}, ErpClassCase{"Tier2013", "ErP 2013", 2013},
                      ErpClassCase{"BothYearsGive2013", "ErP 2013/2015", 2013}, ErpClassCase{"NoClass", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZiehlAbeggSearchTest, TypeIsTheKeyNamedExactlyType)
{
    const std::string answer = "[" ZA_FAN("\"FAN_TYPE\":\"XX\",\"IS_VALID\":\"1\",\"ZA_N\":\"3501\","
                                           "\"NOMINAL_IECMOTOR_EFFICIENCY\":\"87.7\"") "]";
    const auto fans = ZiehlAbeggSearch::ParseAnswer(answer, Duty(5000.0, 600.0, 1.2, FanDutyPoint::kPlugFan), 0, AnyArticle);
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_EQ(fans[0].designation, QStringLiteral("ER31C"));
    EXPECT_EQ(fans[0].series, QStringLiteral("ER"));
    EXPECT_EQ(fans[0].diameter, 315);
    EXPECT_DOUBLE_EQ(fans[0].speed, 3501.0);
    EXPECT_DOUBLE_EQ(fans[0].kFactor, 159.1);
    EXPECT_DOUBLE_EQ(fans[0].motorEfficiency, 87.7);
}

TEST(ZiehlAbeggSearchTest, EmptyOrBrokenAnswersGiveNoCandidate)
{
    const FanDutyPoint duty = Duty(5000.0, 600.0, 1.2, FanDutyPoint::kPlugFan);
    for (const char* answer : {"", "[]", "ERROR_JSONG", "[{\"ARTICLE_NO\":\"110007/2F01\"", "}{", "[{}]"})
        EXPECT_TRUE(ZiehlAbeggSearch::ParseAnswer(std::string(answer), duty, 0, AnyArticle).empty()) << answer;
}

TEST(GebhardtSearchTest, CallsOfEveryVariantAreTheStoredOnes)
{
    const FanDutyPoint housed = Duty(8000.0, 500.0, 1.2043, FanDutyPoint::kHousedFan);
    for (int v = 0; v < GebhardtSearch::VariantCount(housed); ++v)
        EXPECT_EQ(CallText(GebhardtSearch::BuildCall(housed, v, false)),
                  Golden("geb-147-variant" + std::to_string(v) + ".request"))
            << "housed variant " << v;
    // The stored plug-fan run found fans from its first variant on.
    const FanDutyPoint plug = Duty(6000.0, 450.0, 1.2043, FanDutyPoint::kPlugFan);
    for (int v = 0; v < GebhardtSearch::VariantCount(plug); ++v)
        EXPECT_EQ(CallText(GebhardtSearch::BuildCall(plug, v, v > 0)), Golden("geb-650-variant" + std::to_string(v) + ".request"))
            << "plug variant " << v;
}

// The variant rules of the calls, case by case: the motor maker, drive (argument 3), series (4),
// design (5), argument 15, size limit (19), motor margin (22) and supply (30).
struct VariantCase
{
    const char* name;
    int fanType;
    int variant;
    bool productive;
    double margin;
    std::array<const char*, 8> expected;   // mother, 3, 4, 5, 15, 19, 22, 30
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class GebhardtVariantTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(GebhardtVariantTest, TheCallFollowsTheVariantRules)
{
    const VariantCase& c = GetParam();
    FanDutyPoint duty = Duty(6000.0, 450.0, 1.2, c.fanType);
    duty.motorMargin = c.margin;
    const GebhardtSearch::Call call = GebhardtSearch::BuildCall(duty, c.variant, c.productive);
    const std::array<std::string, 8> got = {call.motorMaker,     call.arguments[2],  call.arguments[3],
                                            call.arguments[4],   call.arguments[14], call.arguments[18],
                                            call.arguments[21],  call.arguments[29]};
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], c.expected[i]) << "field " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Variants, GebhardtVariantTest,
    ::testing::Values(
        VariantCase{"ForwardCurvedUpTo1000", 146, 0, false, 0.0, {"Simotop", "RIEMEN", "ADH 00", "E2", "B", "1000", "10", "3-400-50"}},
        VariantCase{"AerofoilUpTo900", 437, 1, false, 15.0, {"Simotop", "RIEMEN", "RDA 00", "E4", "B", "900", "15", "3-400-50"}},
        VariantCase{"OtherHousedTypeWithoutSeries", 999, 7, false, 5.0, {"Simotop", "RIEMEN", "", "K2", "B", "900", "10", "3-400-50"}},
        VariantCase{"HousedMarathon", 147, 5, true, 5.0, {"Marathon", "RIEMEN", "RDH 00", "", "A", "1000", "10", "3-400-50"}},
        VariantCase{"PlugBeforeAnyFanMainsMotors", 650, 1, false, 5.0, {"Simotop", "DIR_FU_FREI", "RLM E0-BI-M", "", "A", "1120", "5", "3-400-50"}},
        VariantCase{"PlugDirectBeforeAnyFan", 650, 3, false, 5.0, {"Simotop", "DIREKT", "RDP", "E2", "A", "1120", "5", "3-400-50"}},
        VariantCase{"PlugAfterFansAnyMotor", 650, 2, true, 5.0, {"", "DIR_FU_FREI", "PFP", "", "A", "1120", "5", "3-400-50/60"}},
        VariantCase{"PlugDirectSinglePhase", 650, 3, true, 5.0, {"", "DIREKT", "RDP", "E2", "B", "", "5", "1-230-50/60"}},
        VariantCase{"PlugDirectThreePhase", 650, 4, true, 5.0, {"", "DIREKT", "RDP", "E2", "B", "", "5", "3-400-50/60"}},
        VariantCase{"PlugMarathonStaysOnMains", 650, 5, true, -2.0, {"Marathon", "DIR_FU_FREI", "RLM E0-IE3", "", "A", "1120", "-2", "3-400-50"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The service is asked before each calculation: one that does not answer gives no list at all.
TEST(GebhardtSearchTest, AServiceThatDoesNotAnswerGivesNoList)
{
    GebhardtService closed;
    EXPECT_FALSE(GebhardtSearch::Search(closed, Duty(8000.0, 500.0, 1.2, FanDutyPoint::kHousedFan)).has_value());
}

TEST(GebhardtSearchTest, StoredResultGivesOneCandidatePerRecord)
{
    const std::string result = Golden("geb-147-variant0.answer");
    const auto fans = GebhardtSearch::ParseResult(result, Duty(8000.0, 500.0, 1.2043, FanDutyPoint::kHousedFan));
    size_t records = 0;
    for (size_t at = result.find("TYP\t"); at != std::string::npos; at = result.find("TYP\t", at + 1))
        ++records;
    EXPECT_EQ(fans.size(), records);
    ASSERT_FALSE(fans.empty());
    // First record: RDH E2-0630 DEMO, 1052 rpm (DREHZAHL, not NENNDREHZAHL 1450), PW 1.474 kW (MAX_PW alike).
    EXPECT_EQ(fans[0].designation, QStringLiteral("RDH E2-0630 DEMO"));
    EXPECT_DOUBLE_EQ(fans[0].speed, 1052.0);
    EXPECT_DOUBLE_EQ(fans[0].shaftPower, 1.474);
    EXPECT_EQ(fans[0].diameter, 630);
    EXPECT_TRUE(fans[0].beltDriven);
}

TEST(GebhardtSearchTest, BlankRecordsAndZeroSpeedsGiveNoCandidate)
{
    const FanDutyPoint duty = Duty(8000.0, 500.0, 1.2, FanDutyPoint::kHousedFan);
    const std::string fan = "TYP\tRDH 00;BEZEICHNUNG\tRDH E2-0710;D2_LR\t710;DREHZAHL\t864.5;PW\t1.465;NENNDREHZAHL\t1450;";
    const std::string stopped = "TYP\tRDH 00;BEZEICHNUNG\tRDH E2-0630;D2_LR\t630;DREHZAHL\t0;PW\t1.2;";
    const auto fans = GebhardtSearch::ParseResult(fan + ";\r\n;;" + stopped + ";;", duty);
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_EQ(fans[0].designation, QStringLiteral("RDH E2-0710"));
    EXPECT_EQ(fans[0].diameter, 710);
    EXPECT_DOUBLE_EQ(fans[0].speed, 864.5);
    EXPECT_DOUBLE_EQ(fans[0].shaftPower, 1.465);
}

TEST(GebhardtSearchTest, ValuesAreReadAtTheFirstOccurrenceOfTheirKeyUpToTheNextSeparator)
{
    const FanDutyPoint duty = Duty(8000.0, 500.0, 1.2, FanDutyPoint::kHousedFan);
    const auto fans = GebhardtSearch::ParseResult(
        "TYP\tRDH 00;BEZEICHNUNG\tRDH E2-0710;D2_LR\t710;ETA_FA_MAX\t80.1;ETA_FA\t75.9;DREHZAHL\t864,5;PW\t1.465;", duty);
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_DOUBLE_EQ(fans[0].staticEfficiency, 75.9);   // "ETA_FA " is whole: ETA_FA_MAX is not it
    EXPECT_DOUBLE_EQ(fans[0].speed, 864.0);             // a decimal comma ends the value
    EXPECT_DOUBLE_EQ(fans[0].shaftPower, 1.465);
}

TEST(GebhardtSearchTest, EmptyOrBrokenResultsGiveNoCandidate)
{
    const FanDutyPoint duty = Duty(8000.0, 500.0, 1.2, FanDutyPoint::kHousedFan);
    for (const char* result : {"", "\n", ";;;;", "TYP", "TYP\t;DREHZAHL\t", "garbage without keys"})
        EXPECT_TRUE(GebhardtSearch::ParseResult(result, duty).empty()) << result;
}

TEST(GebhardtSearchTest, OneResultGivesAtMostThirtyCandidates)
{
    std::string result;
    for (int i = 0; i < 35; ++i)
        result += "TYP\tRDH 00;BEZEICHNUNG\tRDH E2-0710;D2_LR\t710;DREHZAHL\t864;PW\t1.465;;";
    EXPECT_EQ(GebhardtSearch::ParseResult(result, Duty(8000.0, 500.0, 1.2, FanDutyPoint::kHousedFan)).size(), 30u);
}

TEST(EbmPapstSearchTest, RequestsAreTheStoredOnesAndAnswersAreRead)
{
    const FanDutyPoint duty = Duty(6000.0, 500.0, 1.20, FanDutyPoint::kPlugFan);
    EXPECT_EQ(EbmPapstSearch::BuildSearchRequest(duty), Golden("ebm-search.request"));
    const auto products = EbmPapstSearch::ParseProducts(Golden("ebm-search.answer"));
    ASSERT_FALSE(products.empty());
    EXPECT_EQ(products[0].code, "EP0355-DEMO-1");
    EXPECT_EQ(EbmPapstSearch::BuildDutyRequest(duty, products[0].code), Golden("ebm-duty.request"));
    const auto fan = EbmPapstSearch::ParseDuty(Golden("ebm-duty.answer"), duty, products[0]);
    ASSERT_TRUE(fan.has_value());
    EXPECT_DOUBLE_EQ(fan->speed, 2906.55);
    EXPECT_DOUBLE_EQ(fan->shaftPower, 1.77192);
    // Motor efficiency from the answer's shaft and input powers: 1771.92 W / 1986.46 W.
    EXPECT_NEAR(fan->motorEfficiency, 89.2, 0.05);
    EXPECT_DOUBLE_EQ(fan->totalPressure, 670.4);
}

TEST(EbmPapstSearchTest, AShortOrBrokenDutyAnswerIsNoCandidate)
{
    const FanDutyPoint duty = Duty(6000.0, 500.0, 1.20, FanDutyPoint::kPlugFan);
    const EbmPapstSearch::Product p{"EP0355 150-PA1", "K3G355PA3401"};
    EXPECT_FALSE(EbmPapstSearch::ParseDuty("2906;2055;", duty, p));
    std::string zero = Golden("ebm-duty.answer");
    zero.replace(0, zero.find(';'), "0");
    EXPECT_FALSE(EbmPapstSearch::ParseDuty(zero, duty, p));
    std::string comma = Golden("ebm-duty.answer");
    comma.replace(0, comma.find(';'), "2906,55");
    ASSERT_TRUE(EbmPapstSearch::ParseDuty(comma, duty, p));
    EXPECT_DOUBLE_EQ(EbmPapstSearch::ParseDuty(comma, duty, p)->speed, 2906.55);
}

TEST(EbmPapstSearchTest, ProductListGivesCodeAndTypeOfEveryCompleteProduct)
{
    const auto products = EbmPapstSearch::ParseProducts("EP0355 150-PA1;K3G355PA3401;355;2907;2055;40.5;81.3;3330;"
                                                        ";K3G000;0;0;0;0;0;0;"
                                                        "EP0400 112-PA1;K3G400PA3601;400;2206;1605;51.9;79.4;2960");
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].code, "EP0355 150-PA1");
    EXPECT_EQ(products[0].type, "K3G355PA3401");
    EXPECT_EQ(products[1].code, "EP0400 112-PA1");
    EXPECT_EQ(products[1].type, "K3G400PA3601");
}

TEST(EbmPapstSearchTest, EmptyOrTruncatedProductListsGiveNoProduct)
{
    for (const char* answer : {"", ";", "EP0355 150-PA1", "EP0355 150-PA1;K3G355PA3401;355;2907;"})
        EXPECT_TRUE(EbmPapstSearch::ParseProducts(answer).empty()) << answer;
}

// The fan-wall search of the third maker: the stored request for 15000 m³/h at 450 Pa, one
// stand-by fan of four, a 2400 x 2000 mm part, 1.20 kg/m³ at 20 °C; the stored answer's walls with
// their rows and columns (fields 14 and 15 of each wall record) and type texts.
TEST(EbmPapstSearchTest, TheFanWallSearchIsTheStoredOneAndItsWallsAreRead)
{
    FanDutyPoint duty = Duty(15000.0, 450.0, 1.20, FanDutyPoint::kPlugFan);
    duty.fanCount = 4;
    duty.standby = 1;
    duty.partWidth = 2400.0;
    duty.partHeight = 2000.0;
    EXPECT_EQ(EbmPapstSearch::BuildWallRequest(duty), Golden("ebm-fangrid.request"));
    const auto walls = EbmPapstSearch::ParseWallProducts(Golden("ebm-fangrid.answer"));
    ASSERT_GE(walls.size(), 2u);
    EXPECT_EQ(walls[0].product.code, "EP0310-DEMO-1");
    EXPECT_EQ(walls[0].product.type, "K3G310DEMO01");
    EXPECT_EQ(walls[0].rows, 2);
    EXPECT_EQ(walls[0].columns, 2);
    EXPECT_EQ(walls[1].product.code, "EP0355-DEMO-1");
    EXPECT_TRUE(EbmPapstSearch::ParseWallProducts("").empty());
    EXPECT_TRUE(EbmPapstSearch::ParseWallProducts("EP0310 150-PA1;4;3;1;").empty());   // a cut record
    // Four fans laid out two by three stand two by two; other layouts as laid out.
    EXPECT_EQ(EbmPapstSearch::WallColumns(4, 2, 3), 2);
    EXPECT_EQ(EbmPapstSearch::WallColumns(6, 2, 3), 3);
    EXPECT_EQ(EbmPapstSearch::WallColumns(4, 1, 4), 4);
}

namespace {

// The unit's size class corrects the first maker's figures: class 1 asks for more pressure by
// the section's flow and raises the input power of its mains-motor fans (AC and AMblue, not EC
// or PMblue) by 11 %; class 2 asks its plug fans of the EC pass for an allowance by the flow,
// takes it off the listed pressures and raises the powers.
struct SizeClassCase
{
    const char* name;
    int sizeClass;
    double flow;
    int pass;
    double askedPressure;   // Pa, of a selection pressure of 600 Pa (hand calculation)
    double allowance;       // Pa taken off the listed pressures
    double powerFactor;
    double mainsInputFactor = 1.0;   // on the input power of a mains-motor fan
};

void PrintTo(const SizeClassCase& c, std::ostream* os) { *os << c.name; }

class ZiehlAbeggSizeClassTest : public ::testing::TestWithParam<SizeClassCase> {};

double AskedPsf(const std::string& request)
{
    const std::string key = "\"psf\" : \"";
    const size_t at = request.find(key) + key.size();
    return std::stod(request.substr(at, request.find('"', at) - at));
}

} // namespace

TEST_P(ZiehlAbeggSizeClassTest, TheUnitsSizeClassCorrectsRequestAndFigures)
{
    const SizeClassCase& c = GetParam();
    FanDutyPoint plain = Duty(c.flow, 600.0, 1.2044, FanDutyPoint::kPlugFan);
    FanDutyPoint corrected = plain;
    corrected.sizeClass = c.sizeClass;
    EXPECT_DOUBLE_EQ(AskedPsf(ZiehlAbeggSearch::BuildRequest(corrected, c.pass, {})), c.askedPressure);
    const std::string answer = Golden("za-search-pass" + std::to_string(c.pass) + ".answer");
    const auto before = ZiehlAbeggSearch::ParseAnswer(answer, plain, c.pass, AnyArticle);
    const auto after = ZiehlAbeggSearch::ParseAnswer(answer, corrected, c.pass, AnyArticle);
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_DOUBLE_EQ(after[i].staticPressure, before[i].staticPressure - c.allowance);
        EXPECT_DOUBLE_EQ(after[i].totalPressure, before[i].totalPressure - c.allowance);
        EXPECT_DOUBLE_EQ(after[i].shaftPower, before[i].shaftPower * c.powerFactor);
        const FanMotorTechnology motor = FanMotorTechnology::Of(after[i]);
        const double inputFactor = motor.ec || motor.permanentMagnet ? 1.0 : c.mainsInputFactor;
        EXPECT_DOUBLE_EQ(after[i].inputAllowance, inputFactor) << after[i].article.toStdString();
        EXPECT_NEAR(FanPowers::Compute(after[i], false, 1).inputPower,
                    FanPowers::Compute(before[i], false, 1).inputPower * c.powerFactor * inputFactor, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ZiehlAbeggSizeClassTest,
    ::testing::Values(SizeClassCase{"NoClass", 0, 5000.0, 1, 600.0, 0.0, 1.0},
                      SizeClassCase{"Class1Above3025", 1, 3100.0, 0, 624.0, 0.0, 1.0, 1.11},     // 600 x 1.04
                      SizeClassCase{"Class1Above2980", 1, 3000.0, 1, 627.0, 0.0, 1.0, 1.11},     // 600 x 1.045
                      SizeClassCase{"Class1Below", 1, 2900.0, 2, 633.0, 0.0, 1.0, 1.11},         // 600 x 1.055
                      SizeClassCase{"Class2At5000", 2, 5000.0, 1, 693.0, 93.0, 1.014},
                      SizeClassCase{"Class2At5300", 2, 5300.0, 1, 701.0, 101.0, 1.015},
                      SizeClassCase{"Class2At4900", 2, 4900.0, 1, 691.0, 91.0, 1.015},
                      SizeClassCase{"Class2OtherPass", 2, 5000.0, 0, 600.0, 0.0, 1.0}));

TEST(EbmPapstSearchTest, SizeClassThreeRaisesTheShaftPowerBySevenPercent)
{
    FanDutyPoint duty = Duty(6000.0, 500.0, 1.20, FanDutyPoint::kPlugFan);
    const auto products = EbmPapstSearch::ParseProducts(Golden("ebm-search.answer"));
    ASSERT_FALSE(products.empty());
    duty.sizeClass = 3;
    const auto fan = EbmPapstSearch::ParseDuty(Golden("ebm-duty.answer"), duty, products[0]);
    ASSERT_TRUE(fan.has_value());
    EXPECT_DOUBLE_EQ(fan->shaftPower, 1.77192 * 1.07);   // the answer's 1771.92 W, 7 % more
    EXPECT_NEAR(fan->motorEfficiency, 89.2, 0.05);       // the motor's own, of the answer's powers
}
