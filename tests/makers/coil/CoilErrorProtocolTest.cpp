// Reading the rater's answers: which results stand and which message each code gives.
#include "makers/coil/CoilCalcMessageTable.h"
#include "makers/coil/CoilErrorProtocol.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <ostream>

namespace {
struct MessageCase {
    int code;
    int textId;
    bool velocityLimits;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.code << " " << c.textId << " " << c.velocityLimits; }

class CoilMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CoilMessageTest, GivesTheTableRowOrTheClassText)
{
    const auto& c = GetParam();
    const CoilRatingMessage m = CoilErrorProtocol::MessageOf(c.code, true);
    EXPECT_EQ(m.textId, c.textId) << c.code;
    EXPECT_EQ(m.withVelocityLimits, c.velocityLimits) << c.code;
}

INSTANTIATE_TEST_SUITE_P(Codes, CoilMessageTest, ::testing::Values(
    MessageCase{-99, 1140000, false}, MessageCase{130, 1140640, false}, MessageCase{10100, 1140680, false},
    MessageCase{41100, 1141270, false}, MessageCase{11490, 1141290, false}, MessageCase{15000, 47415, false},
    MessageCase{7200, 47440, true}, MessageCase{8000, 0, false}, MessageCase{8150, 0, false},
    MessageCase{2008, 47430, false}, MessageCase{1010, 47410, false}, MessageCase{5100, 47420, false},
    MessageCase{6100, 47460, false}, MessageCase{4200, 47450, false}, MessageCase{11999, 168290, false},
    MessageCase{-3, 47400, false}, MessageCase{99000, 47410, false}),
    [](const ::testing::TestParamInfo<MessageCase>& info) {
        return (info.param.code < 0 ? "minus" : "code") + std::to_string(std::abs(info.param.code));
    });

TEST(CoilCalcMessageTableTest, PairRowOnlyWhenAsked)
{
    EXPECT_FALSE(CoilCalcMessageTable::TextIdOf(11490));
    EXPECT_EQ(*CoilCalcMessageTable::TextIdOf(11490, true), 1141290);
    EXPECT_EQ(*CoilCalcMessageTable::TextIdOf(150), 1140660);
}

TEST(CoilErrorProtocolTest, AZeroReturnStandsOnlyWithCompleteResults)
{
    CoilRatingResults partial;
    partial.capacityKcal = 1000.0;       // present, but nothing else
    partial.errorCode = 0.0;
    EXPECT_EQ(CoilErrorProtocol::ReadSingle(0, partial).outcome, CoilErrorProtocol::Outcome::Failed);

    CoilRatingResults silent;
    silent.errorCode = 2101.0;
    EXPECT_EQ(CoilErrorProtocol::ReadSingle(0, silent).outcome, CoilErrorProtocol::Outcome::Stand);
    CoilRatingResults limit;
    limit.errorCode = 2008.0;
    EXPECT_EQ(CoilErrorProtocol::ReadSingle(0, limit).outcome, CoilErrorProtocol::Outcome::StandWithMessage);
    CoilRatingResults none;
    none.errorCode = 150.0;
    const auto reading = CoilErrorProtocol::ReadSingle(0, none);
    EXPECT_EQ(reading.outcome, CoilErrorProtocol::Outcome::Failed);
    EXPECT_EQ(reading.code, 15000);
    EXPECT_EQ(CoilErrorProtocol::ReadSingle(1, CoilRatingResults{}).outcome, CoilErrorProtocol::Outcome::Stand);
}

TEST(CoilErrorProtocolTest, PairStatuses)
{
    using O = CoilErrorProtocol::Outcome;
    for (int status : {0, 2101, 41100, 41110, 41120})
        EXPECT_EQ(CoilErrorProtocol::ReadPair(status).outcome, O::Stand) << status;
    EXPECT_EQ(CoilErrorProtocol::ReadPair(2008).outcome, O::StandWithMessage);
    EXPECT_EQ(CoilErrorProtocol::ReadPair(-3).outcome, O::Failed);
    EXPECT_EQ(CoilErrorProtocol::ReadPair(150).code, 15000);
    EXPECT_EQ(CoilErrorProtocol::ReadPair(10100).outcome, O::Failed);
}

TEST(CoilErrorProtocolTest, WarningsNeedATableRowAndVelocityTextsGetTheLimits)
{
    EXPECT_EQ(CoilErrorProtocol::WarningOf(41100).textId, 1141270);
    EXPECT_EQ(CoilErrorProtocol::WarningOf(12345).textId, 0);
    EXPECT_EQ(CoilErrorProtocol::WarningOf(0).textId, 0);
    EXPECT_EQ(CoilErrorProtocol::Compose("Air velocity", {47440, true}), "Air velocity. \n MIN=0.2 m/s MAX=3.0 m/s");
    EXPECT_EQ(CoilErrorProtocol::Compose("Text", {47410, false}), "Text");
}
} // namespace
