// Stored selection texts of the recovery and steam humidifier sections are checked as they are
// read: a value that cannot be its field's (a text for a number, a count that is no whole number
// or out of range) refuses the whole text, so that a damaged or hand-edited row fails the load
// instead of giving a section a half-read exchanger or producer.
#include "makers/recovery/WheelSolution.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/SteamSelectionJson.h"
#include "sections/recovery/RecoverySolutionJson.h"
#include "sections/recovery/RecoverySolutionRanges.h"
#include "makers/recovery/PlateExchangerSolution.h"

#include <QJsonDocument>
#include <QJsonObject>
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
    if (!GetParam().read) {
        EXPECT_EQ(solution.Model, kept.Model);   // the record is left as it was
    }
}

INSTANTIATE_TEST_SUITE_P(Values, WheelSolutionTextTest, ::testing::Values(
    TextCase{"Sound", R"({"Model":"DEMO-W 1000","Price":2250.5,"WheelCount":1})", true},
    TextCase{"TextForAPrice", R"({"Model":"DEMO-W 1000","Price":"2250"})", false},
    TextCase{"FractionalCount", R"({"WheelCount":1.5})", false},
    TextCase{"CountBeyondAnInt", R"({"WheelCount":1e12})", false},
    TextCase{"NumberForAModel", R"({"Model":12})", false},
    TextCase{"NoObject", R"([1,2])", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A text of the right types is then checked field by field against what the engine can answer.
struct RangeCase
{
    const char* name;
    const char* json;
    const char* field;   // the field named; empty when all are within
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class WheelSolutionRangeTest : public ::testing::TestWithParam<RangeCase> {};

constexpr const char* kSoundWheel = R"({"Model":"DEMO RW-900C","Price":2000,"Weight":95,"WheelCount":1,)"
                                    R"("WheelDiameter":900,"CasingSize":950,"WheelDepth":200,"SupplyPressureDrop":180,)"
                                    R"("ExhaustPressureDrop":170,"TemperatureEfficiency":76,"EcodesignEfficiency":75})";

TEST_P(WheelSolutionRangeTest, NamesTheFirstFieldOutsideTheCatalogue)
{
    // The sound wheel with the case's fields over it.
    QJsonObject text = QJsonDocument::fromJson(kSoundWheel).object();
    const QJsonObject changed = QJsonDocument::fromJson(GetParam().json).object();
    for (auto it = changed.begin(); it != changed.end(); ++it)
        text[it.key()] = it.value();
    WheelSolution solution;
    ASSERT_TRUE(RecoverySolutionJson::Read(QString::fromUtf8(QJsonDocument(text).toJson()), solution));
    const std::optional<QString> field = RecoverySolutionRanges::OutOfRange(solution);
    if (*GetParam().field == '\0')
        EXPECT_FALSE(field.has_value()) << field.value_or(QString()).toStdString();
    else
        EXPECT_EQ(field.value_or(QString()), QString::fromUtf8(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(Fields, WheelSolutionRangeTest, ::testing::Values(
    RangeCase{"Sound", "{}", ""},
    RangeCase{"NegativeCount", R"({"WheelCount":-3})", "WheelCount = -3"},
    RangeCase{"NoWheel", R"({"WheelCount":0})", "WheelCount = 0"},
    RangeCase{"DepthOfKilometres", R"({"WheelDepth":9000000})", "WheelDepth = 9e+06"},
    RangeCase{"NegativeWeight", R"({"Weight":-500})", "Weight = -500"},
    RangeCase{"NoPrice", R"({"Price":0})", "Price = 0"},
    RangeCase{"CasingSmallerThanItsWheel", R"({"CasingSize":850})", "CasingSize = 850"},
    RangeCase{"EfficiencyAboveAll", R"({"TemperatureEfficiency":130})", "TemperatureEfficiency = 130"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlateSolutionRangeTest, NamesAPackWithoutPiecesOrWeight)
{
    PlateExchangerSolution plate;
    plate.PieceCount = 1;
    plate.rALTEZZA = 800;
    plate.rLUNGHEZZA = 1000;
    plate.rPESO = 120;
    plate.rPREZZO = 1500.0;
    plate.rRAPPTEMP = 78.0;
    EXPECT_FALSE(RecoverySolutionRanges::OutOfRange(plate).has_value());
    plate.rPESO = -40;
    EXPECT_EQ(RecoverySolutionRanges::OutOfRange(plate).value_or(QString()), QStringLiteral("rPESO = -40"));
    plate.rPESO = 120;
    plate.PieceCount = 0;
    EXPECT_EQ(RecoverySolutionRanges::OutOfRange(plate).value_or(QString()), QStringLiteral("PieceCount = 0"));
}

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
    TextCase{"FailureWithItsReason", R"({"selezioneValida":false,"selectionProblem":"No producer"})", true},
    TextCase{"ReasonAsANumber", R"({"selectionProblem":3})", false},
    TextCase{"ProducerListNoArray", R"({"produttori":{"codice":"x"}})", false},
    TextCase{"ProducerWithABadValue", R"({"produttori":[{"numUnita":"many"}]})", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
