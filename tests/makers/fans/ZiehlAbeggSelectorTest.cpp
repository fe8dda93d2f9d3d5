// The first maker's selection library stand-in, driven with the request texts the selection builds
// (three passes), the start-up probe and the chart request, and read back with the plain key
// scanner the selection uses: every key it reads must give that key's own value.
#include "FanDataFolder.h"
#include "GoldenText.h"
#include "StdStringReaders.h"

#include "makers/fans/ZiehlAbeggSelector.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// "{", pairs `"key" : "value"` ("spec_products" without blanks), joined by "," + 7 tabs + " "
// (no blank before the last three keys), then 7 tabs, " " and "}".
std::string SearchRequest(int pass)
{
    const std::string phase = pass == 0 ? "3" : "", voltage = pass == 0 ? "400" : "";
    const std::string range = pass == 0 ? "BR_09|BR_08|BR_85" : (pass == 1 ? "BR_01|BR_106" : "");
    const std::string tech = pass == 1 ? "ECblue" : (pass == 2 ? "PMblue IE4" : "");
    const std::string design = pass == 1 ? "GR" : (pass == 2 ? "ER" : "");
    const Pairs pairs = {{"cmd", "search"}, {"cmd_param", "0"}, {"spec_products", "PF_50"}, {"language", "DE"},
                         {"current_phase", phase}, {"voltage", voltage}, {"nominal_frequency", "50"},
                         {"username", "ABCD12345"}, {"password", "pw0000"}, {"product_range", range}, {"article_no", ""},
                         {"qv", "5000"}, {"psf", "600"}, {"search_tolerance", "0"}, {"air_density", "1.204"},
                         {"ambient_temperature", "20"}, {"motor_safety_margin", "10"}, {"motor_technology", tech},
                         {"product_design", design}, {"installation_height_mm", "1500"},
                         {"installation_width_mm", "1800"}, {"fan_type", pass == 0 ? "ER" : ""},
                         {"insert_nominal_values", "true"}, {"full_octave_band", "true"}, {"insert_motor_data", "true"}};
    const std::string tabs(7, '\t');
    std::string r = "{";
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [k, v] = pairs[i];
        if (i > 0)
            r += "," + tabs + (k == "insert_nominal_values" || k == "full_octave_band" || k == "insert_motor_data" ? "" : " ");
        r += "\"" + k + "\"" + (k == "spec_products" ? ":" : " : ") + "\"" + v + "\"";
    }
    return r + tabs + " }";
}

// The start-up probe: one object without spaces, members in this order.
std::string ProbeRequest()
{
    return "{\"cmd\":\"search\",\"cmd_param\":\"0\",\"language\":\"DE\",\"nominal_frequency\":\"50\","
           "\"password\":\"pw0000\",\"product_range\":\"BR_01\",\"psf\":\"50\",\"qv\":\"2500\","
           "\"search_tolerance\":\"10\",\"spec_products\":\"PF_50\",\"username\":\"ABCD12345\"}";
}

std::string ChartRequest(const std::string& article)
{
    const Pairs pairs = {{"cmd", "get_chart"}, {"cmd_param", "air_performance"}, {"chart_format", "emf"},
                         {"chart_height", "700"}, {"chart_width", "550"}, {"article_no", article}, {"psf", "600"},
                         {"qv", "5000"}, {"air_density", "1.204"}, {"ambient_temperature", "20"}};
    std::string r = "{";
    for (size_t i = 0; i < pairs.size(); ++i)
        r += (i ? "," : "") + ("\"" + pairs[i].first + "\" : \"" + pairs[i].second + "\"");
    return r + "}";
}

std::string Utf8(const std::u16string& s)
{
    return QString::fromStdU16String(s).toStdString();
}

std::u16string Utf16(const std::string& s)
{
    return QString::fromStdString(s).toStdU16String();
}

// Every key the selection reads; the separator ":" where it asks for the whole key.
const std::vector<std::pair<std::string, std::string>> kKeys = {
    {"ARTICLE_NO", ""}, {"IS_VALID", ""}, {"ZA_ETASF_L", ""}, {"ZA_ETASF_SYS", ""}, {"ZA_ETAF_L", ""},
    {"ZA_ETAF_SYS", ""}, {"ZA_LWA6", ""}, {"ERP_CLASS", ""}, {"ZA_PL", ""}, {"ZA_PSYS", ""}, {"ZA_PF", ""},
    {"ZA_PD", ""}, {"ZA_N", ""}, {"ZA_FBP", ""}, {"ZA_UN", ""}, {"ZA_BG", ""}, {"ZA_NMAX", ""}, {"ZA_I", ":"},
    {"ZA_U", ":"}, {"INSTALLATION_WIDTH_MM", ""}, {"INSTALLATION_HEIGHT_MM", ""}, {"INSTALLATION_LENGTH_MM", ""},
    {"ZA_WEIGHT", ""}, {"MAX_FREQUENCY", ""}, {"INDEX", ""}, {"POWER_INPUT_KW", ""}, {"POWER_OUTPUT_KW", ""},
    {"NOMINAL_SPEED", ""}, {"NOMINAL_IECMOTOR_EFFICIENCY", ""}, {"ZA_ETAF_SYS_MAINS_OPERATED", ""}, {"KFACTOR", ""},
    {"CALC_NOZZLE_PRESSURE", ""}, {"MAX_CURRENT", ""}, {"NOMINAL_CURRENT", ""}, {"CIRCUIT", ""},
    {"CALC_N_RATED", ""}, {"NOMINAL_VOLTAGE", ""}, {"CURRENT_PHASE", ""}, {"ZA_LW6", ""}, {"ZA_LWA5", ""},
    {"ZA_LW5", ""}, {"CALC_LW6_OKT", ""}, {"CALC_LW5_OKT", ""}, {"MIN_TEMPERATURE_C", ""}, {"MAX_TEMPERATURE_C", ""}};

std::string ProperValue(const nlohmann::json& object, const std::string& key)
{
    const auto& v = object.at(key);
    return v.is_string() ? v.get<std::string>() : v.dump();
}

double Num(const std::string& text)
{
    return std::stod(text);
}

class ZiehlAbeggSelectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_charts.isValid());
        QString error;
        ASSERT_TRUE(m_za.Open(FanDataFolder(), m_charts.path(), error)) << error.toStdString();
    }

    // Walks the answer as the selection does and checks every object; returns the objects read.
    std::vector<std::string> CheckAnswer(const std::string& answer)
    {
        const auto proper = nlohmann::json::parse(answer);
        std::vector<std::string> objects;
        long pos = 0;
        for (std::string o = StdStringReaders::JsonNextObject(answer, pos); pos != -1; o = StdStringReaders::JsonNextObject(answer, pos))
            objects.push_back(o);
        EXPECT_EQ(objects.size(), proper.size());
        for (size_t i = 0; i < objects.size() && i < proper.size(); ++i) {
            for (const auto& [key, marker] : kKeys)
                EXPECT_EQ(StdStringReaders::JsonGetValue(objects[i], key, marker), ProperValue(proper[i], key)) << key << " in " << objects[i];
            EXPECT_EQ(StdStringReaders::JsonGetValue(objects[i], "\"TYPE"), proper[i].at("TYPE").get<std::string>());
            EXPECT_EQ(objects[i].find("ERROR_JSON"), std::string::npos);
        }
        return objects;
    }

    QTemporaryDir m_charts;
    ZiehlAbeggSelector m_za;
};

TEST_F(ZiehlAbeggSelectorTest, EachPassAnswersObjectsTheScannerReadsKeyByKey)
{
    for (int pass = 0; pass < 3; ++pass) {
        const std::string request = SearchRequest(pass);
        const std::string answer = Utf8(m_za.Call(Utf16(request)));
        const auto objects = CheckAnswer(answer);
        ASSERT_FALSE(objects.empty()) << "pass " << pass;
        for (const auto& o : objects) {
            using StdStringReaders::JsonGetValue;
            const std::string article = JsonGetValue(o, "ARTICLE_NO"), type = JsonGetValue(o, "\"TYPE");
            EXPECT_EQ(JsonGetValue(o, "IS_VALID"), "1");
            EXPECT_LE(Num(JsonGetValue(o, "ZA_N")), Num(JsonGetValue(o, "ZA_NMAX")));
            EXPECT_LE(Num(JsonGetValue(o, "ZA_BG")), 1250.0);
            EXPECT_LE(Num(JsonGetValue(o, "INSTALLATION_HEIGHT_MM")), 1500.0);
            EXPECT_LE(Num(JsonGetValue(o, "INSTALLATION_WIDTH_MM")), 1800.0);
            // Total = static (the duty's 600 Pa) + dynamic pressure.
            EXPECT_NEAR(Num(JsonGetValue(o, "ZA_PF")), 600.0 + Num(JsonGetValue(o, "ZA_PD")), 1.0);
            // Motor margin of 10 %: shaft power × 1.1 within the motor's rated power.
            EXPECT_LE(Num(JsonGetValue(o, "ZA_PL")) / 1000.0 * 1.1, Num(JsonGetValue(o, "POWER_OUTPUT_KW")) + 0.005);
            const std::string erp = JsonGetValue(o, "ERP_CLASS");
            EXPECT_TRUE(erp.empty() || erp == "ErP 2015" || erp == "ErP 2013") << erp;
            const std::string octaves = JsonGetValue(o, "CALC_LW5_OKT");
            EXPECT_EQ(std::count(octaves.begin(), octaves.end(), ','), 7) << octaves;
            if (pass != 1) {
                EXPECT_EQ(JsonGetValue(o, "ZA_UN"), "400");
            }
            if (pass == 0) {
                // The selection drops articles with a "P" in this pass: those are the PMblue ones.
                EXPECT_TRUE(article.find('P') == std::string::npos || article.find("/2P61") != std::string::npos) << article;
                EXPECT_EQ(type.substr(0, 2), "ER");
            }
            if (pass == 1) {
                EXPECT_NE(type.find("GR"), std::string::npos);
            }
            if (pass == 2) {
                EXPECT_NE(article.find("/2P61"), std::string::npos);
            }
        }
        ExpectGolden("za-search-pass" + std::to_string(pass), request, answer);
    }
}

TEST_F(ZiehlAbeggSelectorTest, StartUpProbeGetsASoundAnswer)
{
    const std::string answer = Utf8(m_za.Call(Utf16(ProbeRequest())));
    const auto first = answer.find_first_not_of(" \t\r\n"), last = answer.find_last_not_of(" \t\r\n");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(answer.substr(first, last - first + 1), "[]");
    EXPECT_FALSE(CheckAnswer(answer).empty());
    ExpectGolden("za-probe", ProbeRequest(), answer);
}

TEST_F(ZiehlAbeggSelectorTest, NoFanAndBadRequestsGiveTheEmptyAnswers)
{
    std::string outside = SearchRequest(0);
    outside.replace(outside.find("\"5000\""), 6, "\"900000\"");
    EXPECT_EQ(Utf8(m_za.Call(Utf16(outside))), "[]");
    EXPECT_EQ(Utf8(m_za.Call(Utf16("{\"cmd\":\"search\",\"qv\":\"many\",\"psf\":\"100\"}"))), "");
    EXPECT_EQ(Utf8(m_za.Call(Utf16("not json"))), "");
    EXPECT_EQ(Utf8(m_za.Call(Utf16("{\"cmd\":\"format_disk\"}"))), "");
}

TEST_F(ZiehlAbeggSelectorTest, ChartOfAnArticleIsAnSvgFileInTheChartFolder)
{
    const std::string answer = Utf8(m_za.Call(Utf16(SearchRequest(0))));
    long pos = 0;
    std::string article = StdStringReaders::JsonGetValue(StdStringReaders::JsonNextObject(answer, pos), "ARTICLE_NO");
    // The chart request writes "2F" as "2Z" in the article number.
    const std::string asked = QString::fromStdString(article).replace("2F", "2Z").toStdString();
    const std::string request = ChartRequest(asked);
    const std::string chart = Utf8(m_za.Call(Utf16(request)));
    pos = 0;
    const std::string file = StdStringReaders::JsonGetValue(StdStringReaders::JsonNextObject(chart, pos), "CHART_FILE");
    ASSERT_FALSE(file.empty()) << chart;
    EXPECT_TRUE(QString::fromStdString(file).startsWith(m_charts.path()));
    QFile svg(QString::fromStdString(file));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().startsWith("<svg"));
    EXPECT_EQ(Utf8(m_za.Call(Utf16(ChartRequest("999999/2Z01")))), "ERROR_JSONG");
    ExpectGolden("za-chart-request", request, "");
}

TEST_F(ZiehlAbeggSelectorTest, ProbeThreadAndSelectionMayCallTogether)
{
    const std::u16string probe = Utf16(ProbeRequest()), search = Utf16(SearchRequest(1));
    const std::u16string probeAnswer = m_za.Call(probe), searchAnswer = m_za.Call(search);
    int probeMismatch = 0, searchMismatch = 0;
    std::thread worker([&] {
        for (int i = 0; i < 40; ++i)
            probeMismatch += m_za.Call(probe) != probeAnswer;
    });
    for (int i = 0; i < 40; ++i)
        searchMismatch += m_za.Call(search) != searchAnswer;
    worker.join();
    EXPECT_EQ(probeMismatch, 0);
    EXPECT_EQ(searchMismatch, 0);
}

} // namespace
