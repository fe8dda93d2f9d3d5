// The order of the fan selection's candidates and the grid's motor column: the motor-technology
// codes and arrangement codes read from the makers' types, articles and design variants (cases
// from the makers' naming: "GR" EC types, "/2P61" PMblue, "/0A41" AMblue; "E2", "R", "K2"
// arrangements), the sort of a hand-made list, and a real search of the second maker's housed
// fans over every design variant, listed belt-drive arrangements first, each by falling total
// efficiency.
#include "sections/fans/FanCandidateOrder.h"

#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "platform/NumberUtil.h"
#include "sections/fans/FanGridTextIds.h"
#include "sections/fans/FanRowCodes.h"
#include "support/CatalogueArchive.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

FanCandidate Fan(FanMaker maker, const char* designation, const char* article = "", const char* variant = "")
{
    FanCandidate fan;
    fan.maker = maker;
    fan.designation = QString::fromLatin1(designation);
    fan.article = QString::fromLatin1(article);
    fan.variant = QString::fromLatin1(variant);
    return fan;
}

struct CodeCase
{
    const char* name;
    FanCandidate fan;
    int motorCode;
    int arrangement;
    const char* motorText;   // "" for the second maker's arrangement texts, checked apart
};

class FanRowCodesTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(FanRowCodesTest, ReadsTheCodesFromTheMakersNames)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(FanRowCodes::MotorCode(c.fan), c.motorCode);
    EXPECT_EQ(FanRowCodes::ArrangementCode(c.fan), c.arrangement);
    if (c.fan.maker != FanMaker::Gebhardt) {
        EXPECT_EQ(FanRowCodes::MotorText(c.fan), QString::fromLatin1(c.motorText));
    }
}

using namespace FanRowCodes;

INSTANTIATE_TEST_SUITE_P(
    Makers, FanRowCodesTest,
    ::testing::Values(
        CodeCase{"FirstMakerStandard", Fan(FanMaker::ZiehlAbegg, "ER45C-2DN.H7", "110004/2F01"), kStandardMotor,
                 kDirectArrangement, "ZAmotbasic"},
        CodeCase{"FirstMakerEc", Fan(FanMaker::ZiehlAbegg, "GR45C-ZID.DC", "150003/H01"), kEcMotor,
                 kDirectArrangement, "ECblue"},
        // The EC test runs first: a "GR" type with a PMblue article is code 3, shown as PMblue.
        CodeCase{"FirstMakerEcTypePmBlueArticle", Fan(FanMaker::ZiehlAbegg, "GR45C-ZID.DC", "150003/2P61"), kEcMotor,
                 kDirectArrangement, "PMblue IE4"},
        CodeCase{"FirstMakerPmBlue", Fan(FanMaker::ZiehlAbegg, "ER45C-4DN.P7", "130001/0P61"), kPmBlueMotor,
                 kDirectArrangement, "PMblue IE4"},
        CodeCase{"FirstMakerAmBlue", Fan(FanMaker::ZiehlAbegg, "ER45C-4DN.H7", "120002/2A41"), kAmBlueMotor,
                 kDirectArrangement, "AMblue IE3"},
        CodeCase{"ThirdMaker", Fan(FanMaker::EbmPapst, "K3G500-PA40-01", "EP0500 112-PA1"), kEcMotor,
                 kDirectArrangement, "Brushless"},
        CodeCase{"SecondMakerE2", Fan(FanMaker::Gebhardt, "RDH E2-0450", "", "E2"), kStandardMotor, kBeltArrangement, ""},
        CodeCase{"SecondMaker11", Fan(FanMaker::Gebhardt, "RZR 11-0450", ""), kStandardMotor, kBeltArrangement, ""},
        // "R" counts in the design variant, not in the designation (every "RDH" holds one).
        CodeCase{"SecondMakerVariantR", Fan(FanMaker::Gebhardt, "RDH R-0450", "", "R"), kStandardMotor,
                 kBeltArrangement, ""},
        CodeCase{"SecondMakerE6", Fan(FanMaker::Gebhardt, "RDH E6-0450", "", "E6"), kStandardMotor,
                 kDirectArrangement, ""},
        CodeCase{"SecondMakerVariantK2", Fan(FanMaker::Gebhardt, "ADH K2-0450", "", "K2"), kStandardMotor,
                 kDirectArrangement, ""},
        CodeCase{"SecondMakerE4", Fan(FanMaker::Gebhardt, "RDH E4-0450", "", "E4"), kStandardMotor,
                 kOtherArrangement, ""},
        CodeCase{"SecondMakerPlug", Fan(FanMaker::Gebhardt, "RLM E0-IE3 0450"), kStandardMotor, kOtherArrangement, ""}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

FanSelectionRow Row(FanCandidate fan, double staticEfficiency, double totalPressure = 0.0)
{
    FanSelectionRow row;
    row.fan = std::move(fan);
    row.fan.flow = 3600.0;
    row.fan.staticPressure = 500.0;
    row.fan.totalPressure = totalPressure > 0.0 ? totalPressure : 500.0;
    row.fan.staticEfficiency = staticEfficiency;
    row.fan.shaftPower = 0.5 / (staticEfficiency / 100.0);   // 1 m³/s x 500 Pa = 0.5 kW of air power
    return row;
}

QStringList Designations(const std::vector<FanSelectionRow>& rows)
{
    QStringList names;
    for (const FanSelectionRow& r : rows)
        names << r.fan.designation;
    return names;
}

TEST(FanCandidateOrderTest, PlugFansGoByMotorTechnologyThenStaticEfficiency)
{
    std::vector<FanSelectionRow> rows = {
        Row(Fan(FanMaker::ZiehlAbegg, "GR45", "1/H01"), 72.0), Row(Fan(FanMaker::ZiehlAbegg, "ER45a", "1/2F01"), 61.0),
        Row(Fan(FanMaker::ZiehlAbegg, "ER45p", "1/0P61"), 75.0), Row(Fan(FanMaker::ZiehlAbegg, "ER45b", "1/2F01"), 64.0),
        Row(Fan(FanMaker::ZiehlAbegg, "ER45m", "1/2A41"), 70.0)};
    FanCandidateOrder::Sort(rows, true);
    EXPECT_EQ(Designations(rows), QStringList({"ER45b", "ER45a", "ER45m", "GR45", "ER45p"}));
}

TEST(FanCandidateOrderTest, HousedFansGoByArrangementThenTotalEfficiencyToTwoDecimals)
{
    // Total efficiency = static x pt / ps: "k1" 60 % x 600 / 500 = 72 %, above "e2b" at 70 %.
    std::vector<FanSelectionRow> rows = {
        Row(Fan(FanMaker::Gebhardt, "RDH E6 e6", "", "E6"), 80.0), Row(Fan(FanMaker::Gebhardt, "RDH K1 k1", "", "K1"), 60.0, 600.0),
        Row(Fan(FanMaker::Gebhardt, "RDH E4 e4", "", "E4"), 71.0), Row(Fan(FanMaker::Gebhardt, "RDH E2 e2a", "", "E2"), 65.0),
        Row(Fan(FanMaker::Gebhardt, "RDH E2 e2b", "", "E2"), 70.0),
        // 65.004 % and 65.0 % are the same listed figure: the maker's order stays.
        Row(Fan(FanMaker::Gebhardt, "RDH E2 e2c", "", "E2"), 65.004)};
    FanCandidateOrder::Sort(rows, false);
    EXPECT_EQ(Designations(rows),
              QStringList({"RDH E2 e2b", "RDH E2 e2a", "RDH E2 e2c", "RDH K1 k1", "RDH E4 e4", "RDH E6 e6"}));
    EXPECT_NEAR(FanCandidateOrder::ListedEfficiency(rows[3].fan, false), 72.0, 1e-9);
    EXPECT_NEAR(FanCandidateOrder::ListedEfficiency(rows[3].fan, true), 60.0, 1e-9);
}

class FanCandidateOrderSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
    }

    CatalogueArchive m_archive;
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
};

TEST_F(FanCandidateOrderSearchTest, TheSecondMakersHousedFansComeBeltArrangementsFirst)
{
    FanDutyPoint duty;
    duty.fanType = FanDutyPoint::kHousedFan;
    duty.flow = 6000.0;
    duty.usefulStatic = 400.0;
    duty.partWidth = duty.partBase = duty.partHeight = 2000.0;
    QString problem;
    const std::vector<FanSelectionRow> rows = FanSelection::Run(m_engines, duty, FanMaker::Gebhardt, problem);
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    ASSERT_GT(rows.size(), 3u);
    QSet<int> arrangements;
    for (size_t i = 0; i < rows.size(); ++i) {
        arrangements.insert(FanRowCodes::ArrangementCode(rows[i].fan));
        if (i == 0)
            continue;
        const FanCandidate& a = rows[i - 1].fan;
        const FanCandidate& b = rows[i].fan;
        SCOPED_TRACE(b.designation.toStdString());
        ASSERT_GE(FanRowCodes::ArrangementCode(a), FanRowCodes::ArrangementCode(b));
        if (FanRowCodes::ArrangementCode(a) == FanRowCodes::ArrangementCode(b)) {
            EXPECT_GE(RoundTo(2, a.TotalEfficiency()), RoundTo(2, b.TotalEfficiency()));
        }
    }
    EXPECT_GT(arrangements.size(), 1) << "the demo fans answer in more than one arrangement";
    EXPECT_EQ(FanRowCodes::ArrangementCode(rows.front().fan), FanRowCodes::kBeltArrangement);
    EXPECT_EQ(FanRowCodes::MotorText(rows.front().fan), g_Language.GetText(FanGridTextIds::kTextBeltArrangement));
    EXPECT_EQ(FanRowCodes::MotorText(rows.back().fan),
              g_Language.GetText(FanRowCodes::ArrangementCode(rows.back().fan) == FanRowCodes::kBeltArrangement
                                     ? FanGridTextIds::kTextBeltArrangement
                                     : FanGridTextIds::kTextDirectArrangement));
    EXPECT_EQ(g_Language.GetText(FanGridTextIds::kTextBeltArrangement), QStringLiteral("Belt drive"));
}

} // namespace
