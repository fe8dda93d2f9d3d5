// Stored selection texts of the recovery and steam humidifier sections are checked as they are
// read: a value that cannot be its field's (a text for a number, a count that is no whole number
// or out of range) refuses the whole text, so that a damaged or hand-edited row fails the load
// instead of giving a section a half-read exchanger or producer.
#include "makers/recovery/WheelSolution.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/SteamSelectionJson.h"
#include "sections/recovery/RecoverySolutionJson.h"

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    const char* name;
    const char* json;
    bool read;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class WheelSolutionTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(WheelSolutionTextTest, IsReadOnlyWhenEveryValueFitsItsField)
{
    WheelSolution kept;
    kept.Model = QStringLiteral("kept");
    WheelSolution solution = kept;
    EXPECT_EQ(RecoverySolutionJson::Read(QString::fromUtf8(GetParam().json), solution), GetParam().read);
    if (!GetParam().read)
        EXPECT_EQ(solution.Model, kept.Model);   // the record is left as it was
}

INSTANTIATE_TEST_SUITE_P(Values, WheelSolutionTextTest, ::testing::Values(
    TextCase{"Sound", R"({"Model":"DEMO-W 1000","Price":2250.5,"WheelCount":1})", true},
    TextCase{"TextForAPrice", R"({"Model":"DEMO-W 1000","Price":"2250"})", false},
    TextCase{"FractionalCount", R"({"WheelCount":1.5})", false},
    TextCase{"CountBeyondAnInt", R"({"WheelCount":1e12})", false},
    TextCase{"NumberForAModel", R"({"Model":12})", false},
    TextCase{"NoObject", R"([1,2])", false}),
    [](const auto& info) { return std::string(info.param.name); });

class SteamSelectionTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SteamSelectionTextTest, IsReadOnlyWhenEveryValueFitsItsField)
{
    CUmidifVapore section(nullptr);
    EXPECT_EQ(SteamSelectionJson::Read(QString::fromUtf8(GetParam().json), section), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Values, SteamSelectionTextTest, ::testing::Values(
    TextCase{"Sound", R"({"selezioneValida":true,"nLance":2,"produttori":[{"codice":"DEMO-SP 20"}]})", true},
    TextCase{"TextForACount", R"({"nLance":"2"})", false},
    TextCase{"FlagAsANumber", R"({"selezioneValida":1})", false},
    TextCase{"ProducerListNoArray", R"({"produttori":{"codice":"x"}})", false},
    TextCase{"ProducerWithABadValue", R"({"produttori":[{"numUnita":"many"}]})", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
