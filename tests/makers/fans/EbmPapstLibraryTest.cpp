// The third maker's library stand-in, walked through as the selection walks it: the search request,
// the product list read field by field, the duty-point and technical-data calls per product, the
// type text cut 6-4-2 for the catalogue look-up, and the fan-wall variant.
#include "FanDataFolder.h"
#include "GoldenText.h"
#include "StdStringReaders.h"

#include "makers/fans/EbmPapstLibrary.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using StdStringReaders::NextField;

std::string F(const char* format, double v)
{
    return QString::asprintf(format, v).toStdString();
}

std::vector<std::string> Fields(std::string text)
{
    for (char& c : text)
        if (c == ',')
            c = '.';
    std::vector<std::string> fields;
    long pos = 0;
    while (pos <= static_cast<long>(text.size()) && pos < static_cast<long>(text.size()))
        fields.push_back(NextField(text, pos, ';'));
    return fields;
}

// "%s;;;%s;;23;%.4f;%.4f;;" with the density "%.1f" written with a decimal comma.
std::string DutyRequest(const std::string& code, double density, double pressure, double flowPerFan)
{
    const std::string rho = QString::asprintf("%.1f", density).replace('.', ',').toStdString();
    return code + ";;;" + rho + ";;23;" + F("%.4f", pressure) + ";" + F("%.4f", flowPerFan / 3600.0) + ";;";
}

std::string CatalogueDescr(const std::string& type)
{
    return type.substr(0, 6) + "-" + type.substr(6, 4) + "-" + type.substr(type.size() - 2);
}

class EbmPapstLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_lib.SetXmlPath(FanDataFolder().toStdString()), 0);
    }

    // One product as the selection completes it: duty point, then technical data.
    void CheckProduct(const std::string& code, const std::string& type, double pressure, double flowPerFan, bool golden)
    {
        std::string answer;
        const std::string request = DutyRequest(code, 1.2, pressure, flowPerFan);
        ASSERT_EQ(m_lib.GetCalculationFanAlonePc(request, answer), 0) << code;
        const auto duty = Fields(answer);
        ASSERT_EQ(duty.size(), 27u) << answer;
        EXPECT_GT(std::stod(duty[0]), 0.0);                        // rpm
        EXPECT_GT(std::stod(duty[1]), 0.0);                        // shaft power W
        EXPECT_GE(std::stod(duty[26]), pressure);                  // total pressure ≥ static
        EXPECT_NEAR(std::stod(duty[7]), std::stod(duty[9]), 1e-9); // first copy of the LwA: outlet
        std::string tech;
        ASSERT_GE(m_lib.GetTechnicalDataPc(code, tech), 0);
        const auto t = Fields(tech);
        ASSERT_EQ(t.size(), 5u) << tech;
        EXPECT_GE(std::stod(t[1]) / 1000.0 * 1.0, std::stod(duty[1]) / 1000.0);   // motor carries the shaft
        EXPECT_GE(std::stod(t[3]), std::stod(duty[0]));                         // max speed ≥ speed
        // Size from the type designation (the 3 characters from position 3) against the size the
        // product code carries in its digits 3 to 6 ("EP0355 150-PA1": 355 mm).
        EXPECT_EQ(std::stoi(t[4].substr(3, 3)), std::stoi(code.substr(2, 4))) << code;
        EXPECT_EQ(t[4].rfind("K3G", 0), 0u);
        EXPECT_EQ(CatalogueDescr(type), t[4]) << type;
        EXPECT_TRUE(t[0].find("380") != std::string::npos || t[0].find("200") != std::string::npos) << t[0];
        if (golden) {
            ExpectGolden("ebm-duty", request, answer);
            ExpectGolden("ebm-technical", code, tech);
        }
    }

    EbmPapstLibrary m_lib;
};

TEST_F(EbmPapstLibraryTest, SingleFanListIsReadAsTheSelectionReadsIt)
{
    std::string all;
    EXPECT_GT(m_lib.GetProductsPc(all), 10);
    // Flow; pressure; margin; density; width; height; margin; ""; "ebmpapst"; "0"; "F"; "40000"; "F".
    const std::string request = F("%.0f", 6000) + ";" + F("%.0f", 500) + ";" + F("%.2f", 10) + ";" + F("%.2f", 1.2) + ";"
                              + F("%.0f", 1800) + ";" + F("%.0f", 1500) + ";" + F("%.2f", 10) + ";;ebmpapst;0;F;40000;F";
    std::string list;
    const int count = m_lib.SearchProducts(request, list);
    ASSERT_GT(count, 0);
    ExpectGolden("ebm-search", request, list);
    long pos = 0;
    std::string code = NextField(list, pos, ';');
    for (int n = 0; n < count; ++n) {
        ASSERT_FALSE(code.empty()) << "product " << n;
        const std::string type = NextField(list, pos, ';');
        const std::string size = NextField(list, pos, ';');
        CheckProduct(code, type, 500.0, 6000.0, n == 0);
        EXPECT_EQ(std::stoi(size), std::stoi(type.substr(3, 3)));
        for (int i = 0; i < 5; ++i)
            NextField(list, pos, ';');
        code = NextField(list, pos, ';');   // the seventh field: the next product's code
    }
    EXPECT_TRUE(code.empty());
}

TEST_F(EbmPapstLibraryTest, FanWallListIsReadAsTheSelectionReadsIt)
{
    // 37 fields: flow; pressure; "100000"; 12 empty; stand-by; width; height; "T"; count × 3; "";
    // "F"; "T"; "T"; density; "0"; temperature; "F"; "40000"; 3 empty; "2"; "0"; "".
    const int fans = 4, standby = 1;
    const std::string request = F("%.0f", 15000) + ";" + F("%.0f", 450) + ";100000;;;;;;;;;;;;;" + std::to_string(standby) + ";"
                              + F("%.0f", 2400) + ";" + F("%.0f", 2000) + ";T;" + std::to_string(fans) + ";" + std::to_string(fans) + ";"
                              + std::to_string(fans) + ";;F;T;T;" + F("%.2f", 1.2) + ";0;" + F("%.2f", 20) + ";F;40000;;;;2;0;";
    ASSERT_EQ(QString::fromStdString(request).count(';'), 36);
    std::string list;
    const int count = m_lib.CalculateFanGrid(request, list);
    ASSERT_GT(count, 0);
    ExpectGolden("ebm-fangrid", request, list);
    long pos = 0;
    std::string code = NextField(list, pos, ';');
    for (int n = 0; n < count; ++n) {
        ASSERT_FALSE(code.empty());
        std::vector<std::string> wall;
        for (int i = 0; i < 18; ++i)
            wall.push_back(NextField(list, pos, ';'));
        const int rows = std::stoi(wall[14]), columns = std::stoi(wall[15]);
        EXPECT_EQ(rows * columns, fans) << "every place of the wall holds a fan";
        EXPECT_LE(columns * std::stoi(wall[11]), 2400);
        EXPECT_LE(rows * std::stoi(wall[12]), 2000);
        for (int i = 0; i < 40; ++i)
            NextField(list, pos, ';');
        ++pos;
        const std::string type = NextField(list, pos, ';');
        CheckProduct(code, type, 450.0, 15000.0 / (fans - standby), false);
        code = NextField(list, pos, ';');
    }
    EXPECT_TRUE(code.empty());
}

// A wall of nine fans in an opening 2400 x 2000 mm: every wall answered has nine places, 3 x 3 (or
// 1 x 9 / 9 x 1 where the fans fit so), never 2 x 5 with one place left empty.
TEST_F(EbmPapstLibraryTest, ANineFanWallTakesNinePlaces)
{
    const int fans = 9;
    const std::string request = F("%.0f", 30000) + ";" + F("%.0f", 450) + ";100000;;;;;;;;;;;;;0;" + F("%.0f", 2400) + ";"
                              + F("%.0f", 2000) + ";T;" + std::to_string(fans) + ";" + std::to_string(fans) + ";"
                              + std::to_string(fans) + ";;F;T;T;" + F("%.2f", 1.2) + ";0;" + F("%.2f", 20) + ";F;40000;;;;2;0;";
    ASSERT_EQ(QString::fromStdString(request).count(';'), 36);
    std::string list;
    const int count = m_lib.CalculateFanGrid(request, list);
    ASSERT_GT(count, 0);
    long pos = 0;
    for (int n = 0; n < count; ++n) {
        NextField(list, pos, ';');
        std::vector<std::string> wall;
        for (int i = 0; i < 18; ++i)
            wall.push_back(NextField(list, pos, ';'));
        EXPECT_EQ(std::stoi(wall[14]) * std::stoi(wall[15]), 9) << wall[14] << " x " << wall[15];
        for (int i = 0; i < 40; ++i)
            NextField(list, pos, ';');
        ++pos;
        NextField(list, pos, ';');
    }
}

TEST_F(EbmPapstLibraryTest, NoFanAndBadRequestsAreAnsweredAsSuch)
{
    std::string answer;
    EXPECT_EQ(m_lib.SearchProducts("900000;500;10.00;1.20;1800;1500;10.00;;ebmpapst;0;F;40000;F", answer), 0);
    EXPECT_EQ(answer, "");
    EXPECT_EQ(m_lib.SearchProducts("6000;500;10.00", answer), -1);
    EXPECT_EQ(m_lib.GetCalculationFanAlonePc(DutyRequest("EP0250-DEMO-1", 1.2, 3000.0, 9000.0), answer), 2);
    EXPECT_EQ(m_lib.GetCalculationFanAlonePc(DutyRequest("NO SUCH", 1.2, 300.0, 900.0), answer), 1);
    EXPECT_EQ(m_lib.GetTechnicalDataPc("NO SUCH", answer), -1);
    EbmPapstLibrary empty;
    EXPECT_EQ(empty.SetXmlPath("/nonexistent/folder"), -1);
    EXPECT_EQ(empty.GetProductsPc(answer), 0);
}

} // namespace
