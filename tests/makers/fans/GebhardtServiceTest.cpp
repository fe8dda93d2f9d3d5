// The second maker's selection service stand-in, driven variant by variant with the 34 arguments the
// selection builds, and read back as the selection reads it: tab to " = ", ";;" to line breaks,
// ";" to ",", then the first plain occurrence of each key in the line.
#include "FanDataFolder.h"
#include "GoldenText.h"
#include "StdStringReaders.h"

#include "makers/fans/FanCatalogue.h"
#include "makers/fans/GebhardtService.h"
#include "makers/fans/PolynomialFit.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <set>

namespace {

struct Duty
{
    double flow = 8000.0, pressure = 500.0, density = 1.2043, margin = 10.0;
    double width = 1800.0, height = 1500.0;
    int wallFans = 1;
};

std::string F(const char* format, double v)
{
    return QString::asprintf(format, v).toStdString();
}

// The calculation's arguments for fan type t and variant v, as the selection's steps 1 to 6 set them.
std::vector<std::string> Arguments(int t, int v, bool productive, const Duty& d, std::string& mother)
{
    std::string drive = "RIEMEN", series, design, supply = "3-400-50", arg15 = t == 650 ? "A" : "B";
    int limit = 900;
    double flow = d.flow;
    static const char* designs[] = {"E2", "E4", "E6", "E7", "R", "K", "K1", "K2"};
    if (t == 437) series = "RDA 00";
    if (t == 147) { series = "RDH 00"; limit = 1000; }
    if (t == 146) { series = "ADH 00"; limit = 1000; }
    if (t != 650) design = designs[v];
    std::string limitText;
    if (t == 650) {
        drive = "DIR_FU_FREI";
        limit = 1120;
        if (d.wallFans != 1)
            flow = d.flow / d.wallFans;
        series = "RLM E0-IE3";
        if (v == 1) series = "RLM E0-BI-M";
        if (v == 2) series = "PFP";
        if (v == 3 || v == 4) { drive = "DIREKT"; series = "RDP"; design = "E2"; }
    }
    limitText = std::to_string(limit);
    mother = "Simotop";
    if (v == 5) { mother = "Marathon"; arg15 = "A"; design = ""; }
    if (t == 650 && productive && v < 5) {
        mother = "";
        supply = "3-400-50/60";
        if (v == 3) { supply = "1-230-50/60"; arg15 = "B"; limitText = ""; }
        if (v == 4) { supply = "3-400-50/60"; arg15 = "B"; limitText = ""; }
    }
    const double margin = t != 650 ? std::max(d.margin, 10.0) : d.margin;
    return {"", "500", drive, series, design, "ID_KEIN", "ID_KEIN", "20", "C", F("%0.f", flow), "m3/h", "",
            F("%0.f", d.pressure), "PA", arg15, F("%.2f", d.density), "kg/m^3", "0", limitText, "0,9", "1,4",
            F("%.0f", margin), "0", "0", "0", F("%.2f", d.width), "MM", F("%.2f", d.height), "MM", supply, "NEIN",
            "NEIN", "4.15", "DE"};
}

std::string Joined(const std::vector<std::string>& args)
{
    std::string text;
    for (const auto& a : args)
        text += a + "\n";
    return text;
}

// The result as the selection turns it before reading.
std::string Converted(std::string text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t')
            out += " = ";
        else if (text[i] == ';' && i + 1 < text.size() && text[i + 1] == ';') {
            out += "\r\n\r\n";
            ++i;
        } else if (text[i] == ';')
            out += ",";
        else
            out += text[i];
    }
    if (out.find('\n') == std::string::npos)
        out += "\n";
    return out;
}

const std::vector<std::string> kKeys = [] {
    std::vector<std::string> keys = {"TYP", "BAUGROESSE", "AUSFUEHRUNG", "BEZEICHNUNG", "ERP", "PREIS", "DPFA_X",
                                     "DPT_X", "ETA_T", "ETA_S_OPT", "DREHZAHL", "NV_MAX", "PW", "P1S", "MAX_PW",
                                     "MAX_PM", "LWA_DRUCK", "LWA_SAUG", "U2", "C2", "MASSE_VENTI", "D2_LR", "B_MAX",
                                     "H_MAX", "NENNLEISTUNG", "NENNDREHZAHL", "NENNSTROM", "MAX_FREQUENZ"};
    for (const char* band : {"63", "125", "250", "500", "1000", "2000", "4000", "8000"}) {
        keys.push_back(std::string("LWOKT_DRUCK_") + band);
        keys.push_back(std::string("LWOKT_SAUG_") + band);
    }
    return keys;
}();
const std::vector<std::string> kPlugKeys = {"PHASEN_SPANNUNG_FREQUENZ", "BAUGROESSE_POLZAHL"};
const std::vector<std::string> kHousedKeys = {"POLZAHL", "ANLAUFZEIT", "FQMAX", "TEMPERATURBEREICH"};

std::map<std::string, std::string> Fields(const std::string& record)
{
    std::map<std::string, std::string> fields;
    for (const auto& f : QString::fromStdString(record).split(';', Qt::SkipEmptyParts)) {
        const auto kv = f.split('\t');
        EXPECT_EQ(kv.size(), 2) << f.toStdString();
        if (kv.size() == 2)
            fields[kv[0].toStdString()] = kv[1].toStdString();
    }
    return fields;
}

double Number(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

class GebhardtServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_service.Open(FanDataFolder(), error)) << error.toStdString();
        ASSERT_TRUE(m_fans.Load(FanDataFolder() + "/gebhardt.json", error));
    }

    // Runs the variants of a fan type as the search does; returns the records read per variant.
    std::vector<std::string> Search(int t, const Duty& d, bool golden)
    {
        std::vector<std::string> lines;
        bool productive = false;
        EXPECT_EQ(m_service.IsWebserviceRunning(), 1);
        for (int v = 0; v < (t == 650 ? 6 : 8); ++v) {
            std::string mother;
            const auto args = Arguments(t, v, productive, d, mother);
            m_service.SetWebserviceCalculatePolynomials(0);
            m_service.SetWebserviceMother(mother);
            m_service.SetWebserviceSingleFan("");
            const int n = m_service.Blackbox(args);
            const std::string result = m_service.GetWebserviceLastResult();
            EXPECT_EQ(n, static_cast<int>(result.size()));
            if (golden)
                ExpectGolden("geb-" + std::to_string(t) + "-variant" + std::to_string(v), "mother=" + mother + "\n" + Joined(args), result);
            if (n <= 500)
                continue;
            const std::string text = Converted(result);
            long pos = 0;
            int read = 0;
            for (std::string line = StdStringReaders::NextLine(text, pos); !line.empty(); line = StdStringReaders::NextLine(text, pos)) {
                if (line == "\r")
                    continue;   // the blank line the record separator leaves
                lines.push_back(line);
                ++read;
            }
            const auto records = QString::fromStdString(result).split(";;");
            EXPECT_EQ(read, records.size());
            for (int i = 0; i < records.size() && i < read; ++i)
                CheckRecord(lines[lines.size() - read + i], records[i].toStdString(), t == 650);
            productive = true;
        }
        return lines;
    }

    void CheckRecord(const std::string& line, const std::string& record, bool plug)
    {
        const auto fields = Fields(record);
        // An "RDP" fan comes without a maximum speed: the reader finds no NV_MAX in its line.
        const bool rdp = fields.at("TYP") == "RDP";
        EXPECT_EQ(fields.count("NV_MAX"), rdp ? 0u : 1u) << record;
        for (const auto& key : kKeys)
            EXPECT_EQ(StdStringReaders::GetValueAfterKey(line, key), key == "NV_MAX" && rdp ? "" : fields.at(key))
                << key << " in " << line;
        for (const auto& key : plug ? kPlugKeys : kHousedKeys)
            EXPECT_EQ(StdStringReaders::GetValueAfterKey(line, key), fields.at(key)) << key << " in " << line;
        EXPECT_EQ(StdStringReaders::GetValueAfterKey(line, "ETA_FA "), fields.at("ETA_FA"));
        EXPECT_EQ(record.find(','), std::string::npos);
    }

    GebhardtService m_service;
    FanCatalogue m_fans;
};

TEST_F(GebhardtServiceTest, HousedFansAnswerEveryKeyAtItsOwnField)
{
    for (int t : {146, 147, 437}) {
        const auto lines = Search(t, Duty{}, t == 147);
        ASSERT_FALSE(lines.empty()) << t;
        for (const auto& line : lines) {
            using StdStringReaders::GetValueAfterKey;
            const std::string serie = GetValueAfterKey(line, "TYP").substr(0, 3);
            EXPECT_EQ(serie, t == 146 ? "ADH" : (t == 147 ? "RDH" : "RDA"));
            const std::string tipo = GetValueAfterKey(line, "BEZEICHNUNG").substr(0, 15);
            const std::string variant = GetValueAfterKey(line, "AUSFUEHRUNG");
            if (variant.front() == 'E') {
                EXPECT_NE(tipo.find(variant), std::string::npos) << tipo;
            }
            EXPECT_LE(Number(GetValueAfterKey(line, "DREHZAHL")), Number(GetValueAfterKey(line, "NV_MAX")));
            EXPECT_NEAR(Number(GetValueAfterKey(line, "DPFA_X")), 500.0, 0.5);
            EXPECT_GE(Number(GetValueAfterKey(line, "NENNLEISTUNG")), Number(GetValueAfterKey(line, "PW")) * 1.1);
        }
    }
}

TEST_F(GebhardtServiceTest, PlugFansFollowTheDesignationRules)
{
    static const std::set<std::string> sizeCodes = {"2528", "2831", "3135", "3540", "4045", "4550", "5056",
                                                    "5663", "6371", "7180", "8090", "9010", "1011", "1112"};
    const auto lines = Search(650, Duty{6000.0, 450.0, 1.2043, 10.0, 1800.0, 1500.0, 1}, true);
    ASSERT_FALSE(lines.empty());
    std::set<std::string> series;
    for (const auto& line : lines) {
        using StdStringReaders::GetValueAfterKey;
        const std::string d = GetValueAfterKey(line, "BEZEICHNUNG").substr(0, 31);
        const std::string serie = GetValueAfterKey(line, "TYP").substr(0, 3);
        series.insert(serie);
        EXPECT_TRUE(d.find("-J") != std::string::npos || d.find("-N") != std::string::npos || d.find("-BI") != std::string::npos
                    || d.find("PFP") != std::string::npos || d.find("RDP") != std::string::npos) << d;
        if (serie != "PFP" && serie != "RDP") {
            EXPECT_TRUE(sizeCodes.count(GetValueAfterKey(line, "BAUGROESSE"))) << line;
            // The catalogue key: (p3 - 4) characters from position 7, p2 the second "-" of the first 15
            // characters, p3 the first "-" after it; the K-factor key is the 10 characters from 7.
            const std::string tipo = d.substr(0, 15);
            const size_t p2 = tipo.find('-', tipo.find('-') + 1);
            const size_t p3 = d.find('-', p2 + 1);
            EXPECT_EQ(d.substr(7, p3 - 4), d.substr(7, 10)) << d;
        } else {
            const size_t kw = d.find("kW");
            ASSERT_NE(kw, std::string::npos) << d;
            EXPECT_DOUBLE_EQ(Number(d.substr(kw - 3, 3)), Number(GetValueAfterKey(line, "NENNLEISTUNG"))) << d;
        }
        const std::string motor = GetValueAfterKey(line, "PHASEN_SPANNUNG_FREQUENZ");
        EXPECT_NE(motor.find('~'), std::string::npos);
        EXPECT_NE(GetValueAfterKey(line, "BAUGROESSE_POLZAHL").find('/'), std::string::npos);
    }
    EXPECT_EQ(series, (std::set<std::string>{"RLM", "PFP", "RDP"}));
}

TEST_F(GebhardtServiceTest, NoFanGivesAResultOfFiveHundredCharactersOrLess)
{
    std::string mother;
    EXPECT_EQ(m_service.Blackbox(Arguments(147, 0, false, Duty{900000.0, 500.0}, mother)), 0);
    EXPECT_EQ(m_service.GetWebserviceLastResult(), "");
    auto args = Arguments(147, 0, false, Duty{}, mother);
    args[10] = "l/s";
    EXPECT_EQ(m_service.Blackbox(args), 0);
    args.pop_back();
    EXPECT_EQ(m_service.Blackbox(args), 0);
}

TEST_F(GebhardtServiceTest, CurvesOfTheChosenFanFitItsDataAndPassTheChartsChecks)
{
    std::string mother;
    const auto args = Arguments(147, 0, false, Duty{}, mother);
    ASSERT_GT(m_service.Blackbox(args), 500);
    const std::string chosen = Fields(QString::fromStdString(m_service.GetWebserviceLastResult()).split(";;").back().toStdString()).at("BEZEICHNUNG");
    m_service.SetWebserviceCalculatePolynomials(1);
    m_service.SetWebserviceSingleFan(chosen);
    ASSERT_GT(m_service.Blackbox(args), 500);
    EXPECT_EQ(Fields(m_service.GetWebserviceLastResult()).at("BEZEICHNUNG"), chosen);
    const auto speed = m_service.GetWebserviceGraphRpm(1);

    // The chart's reading rule: 10 points from max(first x, 0) to min(last x, 1e10); a curve with a
    // value above 3500 or below 0 would be dropped. Every curve of the chosen fan must pass it.
    int curves = 0;
    for (const auto& buffer : {speed, m_service.GetWebserviceGraphEta(1), m_service.GetWebserviceGraphPower(1), m_service.GetWebserviceGraphSound(1)}) {
        for (int c = 0; c < 15; ++c) {
            const float* r = buffer.data() + c * 10;
            const double x0 = std::max<double>(r[8], 0.0), x1 = std::min<double>(r[9], 1e10);
            if (x0 == 0.0 && x1 == 0.0)
                continue;
            ++curves;
            for (int i = 0; i < 10; ++i) {
                const double x = x0 + i * (x1 - x0) / 9.0;
                double y = 0.0;
                for (int k = 6; k >= 0; --k)
                    y = y * x + static_cast<double>(r[1 + k]);
                EXPECT_GE(y, -1.0) << "curve " << c << " at " << x;
                EXPECT_LE(y, 3500.0) << "curve " << c;
            }
        }
    }
    EXPECT_GE(curves, 15);

    // Fit error of the maximum-speed curve against the fan's own table (total pressure =
    // static + ρ/2 (Q / A)² at 1.2043 kg/m³), with the coefficients as floats, as the chart reads
    // them: within 1 % of the shut-off pressure at every table point.
    const FanModel* fan = nullptr;
    for (const auto& f : m_fans.Fans())
        if (f.code.substr(6) == chosen.substr(6) && f.type.substr(0, 3) == chosen.substr(0, 3))
            fan = &f;
    ASSERT_NE(fan, nullptr) << chosen;
    EXPECT_FLOAT_EQ(speed[0], static_cast<float>(fan->maxSpeed));
    std::vector<double> c;
    for (int k = 0; k < 7; ++k)
        c.push_back(speed[1 + k]);
    const double ratio = 1.2043 / 1.2;
    const double top = fan->curve.Points().front().staticPressure * ratio;
    double worst = 0.0;
    for (const auto& p : fan->curve.Points()) {
        const double v = p.flow / 3600.0 / fan->outletArea;
        const double total = p.staticPressure * ratio + 1.2043 / 2.0 * v * v;
        worst = std::max(worst, std::fabs(PolynomialFit::Evaluate(c, p.flow) - total) / top);
    }
    EXPECT_LT(worst, 0.01);
    m_service.SetWebserviceSingleFan("");
}

TEST(PolynomialFit, RecoversAnExactPolynomialAtLargeFlows)
{
    // y = 1200 + 0.02 x - 4e-6 x² + 1e-11 x³ over flows up to 60000 m³/h.
    std::vector<double> x, y;
    for (int i = 0; i <= 20; ++i) {
        const double q = 3000.0 * i;
        x.push_back(q);
        y.push_back(1200.0 + 0.02 * q - 4e-6 * q * q + 1e-11 * q * q * q);
    }
    const auto c = PolynomialFit::Fit(x, y, 4);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_NEAR(c[0], 1200.0, 1e-6);
    EXPECT_NEAR(c[2], -4e-6, 1e-15);
    EXPECT_NEAR(PolynomialFit::Evaluate(c, 45000.0), 1200.0 + 900.0 - 8100.0 + 911.25, 1e-6);
    EXPECT_TRUE(PolynomialFit::Fit({1.0, 2.0}, {1.0, 2.0}, 3).empty());
}

} // namespace

namespace {

TEST(CurveFits, DegreeFourFitOfEveryShippedCurveStaysWithinAHalfPercent)
{
    // Total pressure (static + 0.6 (Q / A)²) of every shipped reference curve against its
    // least-squares polynomial of degree 4, the fit that the chart curves are drawn from: the worst
    // table point of all fans is within 0.5 % of that fan's shut-off pressure.
    double worst = 0.0;
    for (const char* file : {"ziehl-abegg.json", "gebhardt.json", "ebm-papst.json"}) {
        FanCatalogue catalogue;
        QString error;
        ASSERT_TRUE(catalogue.Load(FanDataFolder() + "/" + file, error));
        for (const auto& fan : catalogue.Fans()) {
            std::vector<double> q, p;
            for (const auto& pt : fan.curve.Points()) {
                const double v = pt.flow / 3600.0 / fan.outletArea;
                q.push_back(pt.flow);
                p.push_back(pt.staticPressure + 0.6 * v * v);
            }
            const auto c = PolynomialFit::Fit(q, p, 4);
            for (size_t i = 0; i < q.size(); ++i)
                worst = std::max(worst, std::fabs(PolynomialFit::Evaluate(c, q[i]) - p[i]) / fan.curve.Points().front().staticPressure);
        }
    }
    EXPECT_LT(worst, 0.005);
    RecordProperty("worst_fit_error_percent", QString::number(worst * 100.0, 'f', 4).toStdString());
}

} // namespace

namespace {

int Curves(const float* buffer, int count)
{
    int n = 0;
    for (int c = 0; c < count; ++c)
        n += buffer[c * 10 + 8] != 0.0f || buffer[c * 10 + 9] != 0.0f;
    return n;
}

TEST(GebhardtGraphsOfEveryFan, HoldTheCurveFamiliesTheChartDraws)
{
    FanCatalogue catalogue;
    QString error;
    ASSERT_TRUE(catalogue.Load(FanDataFolder() + "/gebhardt.json", error));
    for (const auto& fan : catalogue.Fans()) {
        const auto g = GebhardtGraphs::Build(fan, 1.2);
        EXPECT_EQ(Curves(g.speed.data(), 15), 8) << fan.code;
        EXPECT_GE(Curves(g.efficiency.data(), 15), 4) << fan.code;
        EXPECT_GE(Curves(g.power.data(), 15), 3) << fan.code;
        EXPECT_GE(Curves(g.sound.data(), 15), 2) << fan.code;
        EXPECT_EQ(Curves(g.limits.data(), 2), 2) << fan.code;
    }
}

} // namespace
