// The fan section's description codes, short description and quotation rows on a supply fan of
// the demo line (size 12): the duty-point codes (the extra allowance after a plus sign; a fan wall
// with a stand-by fan shows its running fans and the flow of each), the chosen housed fan's
// figures, motor and drive lines, the inverter and isolator lines, the pole texts, and an unknown
// code; then the two lines of the short description and the rows of the quotation.
#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SheetGrid.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDescriptionValues.h"
#include "sections/fans/FanDriveAccessories.h"
#include "sections/fans/FanPriceCodes.h"
#include "sections/fans/FanTextIds.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace FanDriveAccessories;

class FanDescriptionValuesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 8000));
        m_fan = static_cast<CVentMandata*>(m_unit.AddSection(21, -1));
        ASSERT_NE(m_fan, nullptr);
        ASSERT_EQ(m_fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, FanDutyPoint::kHousedFan), 0);
        Set([](FanSectionSettings& s) { s.usefulStatic = 300.0; });
    }

    template <typename F>
    void Set(F change)
    {
        FanSectionSettings s = m_fan->GetSettings();
        change(s);
        m_fan->SetSettings(s);
    }

    void ChooseFirst()
    {
        QString message;
        const auto rows = m_fan->SelectFans(m_engines, message);
        ASSERT_FALSE(rows.empty()) << message.toStdString();
        QStringList messages;
        ASSERT_TRUE(m_fan->ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    }

    QString Code(int code) const { return m_fan->GetDescriptionValues(0, QStringLiteral("/v%1").arg(code)); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
    CVentMandata* m_fan = nullptr;
};

TEST_F(FanDescriptionValuesTest, TheDutyPointCodesNeedNoFan)
{
    EXPECT_EQ(Code(1), QStringLiteral("8000"));
    EXPECT_EQ(Code(2), QStringLiteral("300"));
    Set([](FanSectionSettings& s) { s.extraPressure = 30.0; });
    EXPECT_EQ(Code(2), QStringLiteral("300+30"));
    EXPECT_EQ(Code(0), QStringLiteral("Fan section"));
    EXPECT_EQ(Code(11), QStringLiteral("Supply"));
    EXPECT_EQ(Code(20), QStringLiteral("Supply"));
    EXPECT_EQ(Code(91), QStringLiteral("8000"));
    // Four fans, one of them on stand-by, share 8000 m³/h: three run with 2666.67 m³/h each,
    // printed without decimals.
    Set([](FanSectionSettings& s) {
        s.fanCount = 4;
        s.standby = 1;
    });
    EXPECT_EQ(Code(91), QStringLiteral("3 x 2667"));
    EXPECT_EQ(Code(558), QStringLiteral("With a stand-by fan"));
    // Codes of the fan are blank while none is chosen.
    EXPECT_EQ(Code(12), QStringLiteral(" "));
}

struct PoleCase { int type; const char* text; };

TEST(FanPoleTextTest, FollowsTheMotorTypes)
{
    for (const PoleCase& c : {PoleCase{0, "2"}, PoleCase{1, "4"}, PoleCase{2, "6"}, PoleCase{3, "4/6"}, PoleCase{4, "4/8"},
                              PoleCase{5, "2/4"}, PoleCase{6, "8"}, PoleCase{7, "6/8"}, PoleCase{8, ""}, PoleCase{-1, ""}})
        EXPECT_EQ(FanDescriptionValues::PoleText(c.type), QString::fromLatin1(c.text)) << c.type;
}

TEST_F(FanDescriptionValuesTest, TheChosenHousedFansCodes)
{
    ChooseFirst();
    const FanCandidate& fan = *m_fan->GetChosenFan();
    const FanMotor& motor = *m_fan->GetMotor();
    struct Case { int code; QString text; };
    const std::vector<Case> cases = {
        {4, QString::number(static_cast<int>(fan.totalPressure))},
        {12, QString::number(static_cast<int>(fan.speed))},
        {13, QString::number(std::llround(fan.dynamicPressure))},
        {14, FanDescriptionValues::PoleText(motor.type)},
        {9, fan.designation},
        // the housed fan is driven by a belt from its catalogue motor (code 103)
        {10, QStringLiteral("Backward-curved centrifugal fan-Belt drive")},
        {30, QString::number(std::llround(fan.octavesOutlet[0]))},
        {370, QString::number(std::llround(fan.octavesInlet[7]))},
        {54, QStringLiteral("Three-phase asynchronous motor")},
        {61, QString::number(std::llround(fan.lwaOutlet))},
        {103, QStringLiteral("Belt drive with taper-bush pulleys")},
        {100, QStringLiteral(" ")},
        {110, QString::number(std::round(fan.TotalEfficiency() * 10.0) / 10.0, 'f', 1)},
        {181, QStringLiteral("Outlet height")},
        {1999, QStringLiteral("IP 55")},
        {71, motor.power <= 5.5 ? QStringLiteral("230-400/3/50") : QStringLiteral("400-690/3/50")},
        {9996, QStringLiteral("AC")},
        {9997, QStringLiteral("ZIEHL")},
        {9998, motor.description},
        {998, QStringLiteral("Standard motor ") + motor.description},
        {5164, m_fan->GetDrive()->beltCode},
        {5162, QStringLiteral("%1-%2").arg(m_fan->GetDrive()->motorPulley.bush).arg(motor.shaft, 0, 'f', 0)},
        {98, QStringLiteral(" ")},
        {214, QStringLiteral(" ")},
        {12345, QStringLiteral("#Err 01")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Code(c.code), c.text) << c.code;
}

TEST_F(FanDescriptionValuesTest, TheInverterAndIsolatorLines)
{
    ChooseFirst();
    ASSERT_LT(m_fan->GetMotorPower(), 7.5);
    ASSERT_EQ(m_fan->SetAccessoryValue(kIsolatorAccessory, kWithIsolator), 0);
    ASSERT_EQ(m_fan->SetAccessoryValue(kInverterAccessory, kInverterIp66), 0);
    m_fan->OnAccessoryChanged(kInverterAccessory, kInverterIp66);
    ASSERT_TRUE(m_fan->GetInverter().has_value());
    EXPECT_EQ(Code(98), QStringLiteral("Safety isolator switch on the motor"));
    EXPECT_TRUE(Code(214).startsWith(QStringLiteral("Inverter IP66 Mod. DEMO-VF66-"))) << Code(214).toStdString();
    EXPECT_EQ(Code(9216), QString::number(m_fan->GetInverter()->rating, 'f', 2));
}

TEST_F(FanDescriptionValuesTest, TheShortDescriptionAndTheQuotationRows)
{
    QStringList lines;
    m_fan->GetShortDescription(lines);
    EXPECT_TRUE(lines.isEmpty());
    ChooseFirst();
    m_fan->GetShortDescription(lines);
    const FanMotor& motor = *m_fan->GetMotor();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Supply fan - backward-curved"));
    EXPECT_EQ(lines[1], QStringLiteral("Motor %1 poles, %2 kW").arg(FanDescriptionValues::PoleText(motor.type))
                            .arg(motor.power, 0, 'f', 2));

    m_fan->CalcPrice();
    SheetGrid grid;
    m_fan->GetQuotationRows(grid, 0);
    QStringList texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        texts << grid.Text(r, 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("Numero giri MOT: %1 - Numero giri VENT: %2")
                                   .arg(static_cast<int>(motor.speed))
                                   .arg(static_cast<int>(m_fan->GetChosenFan()->speed))))
        << texts.join(" | ").toStdString();
    const int motorRow = static_cast<int>(texts.indexOf(QStringLiteral("Motore Standard kW %1 %2 poli IE3")
                                                            .arg(motor.power, 0, 'f', 2)
                                                            .arg(FanDescriptionValues::PoleText(motor.type))));
    ASSERT_GE(motorRow, 0) << texts.join(" | ").toStdString();
    EXPECT_FALSE(grid.Text(motorRow, 18).trimmed().isEmpty());
    EXPECT_TRUE(texts.contains(m_fan->GetChosenFan()->series + QStringLiteral(" ") + m_fan->GetChosenFan()->designation));
}

} // namespace

namespace {

// The third maker's supply text and flow grid come from its catalogue row (demo rows: "1~ 200-277 V"
// or "3~ 380-480 V", grids "FLOWGRID-<size>").
TEST_F(FanDescriptionValuesTest, TheThirdMakersSupplyAndFlowGridComeFromItsCatalogueRow)
{
    ASSERT_EQ(m_fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, FanDutyPoint::kPlugFan), 0);
    Set([](FanSectionSettings& s) { s.maker = FanMaker::EbmPapst; });
    ChooseFirst();
    EXPECT_TRUE(Code(71).endsWith(QLatin1String(" V"))) << Code(71).toStdString();
    EXPECT_TRUE(Code(71).contains(QLatin1Char('~'))) << Code(71).toStdString();
    EXPECT_EQ(Code(9997), QStringLiteral("EBM"));
    // The inlet nozzle: (q / K)² at the fan's flow, as the maker's record keeps it.
    const FanCandidate& fan = *m_fan->GetChosenFan();
    ASSERT_GT(fan.kFactor, 0.0);
    const double nozzle = (fan.flow / fan.kFactor) * (fan.flow / fan.kFactor);
    EXPECT_NEAR(Code(111).toDouble(), nozzle, 0.5);
    EXPECT_EQ(Code(113), QStringLiteral("Pa"));
    // An EC fan prints no frequency lines.
    EXPECT_EQ(Code(93), QStringLiteral(" "));
    EXPECT_EQ(m_fan->GetTextVariable(QStringLiteral("=@ACCFLOWGRID@")).value_or(QString()),
              QStringLiteral("FLOWGRID-%1").arg(m_fan->GetChosenFan()->diameter, 4, 10, QLatin1Char('0')));
}

} // namespace

namespace {

// The chosen housed fan's motor is bought at the discount of its price class (demo classes by
// the rated power: 1 up to 4 kW, 2 up to 15 kW, 3 above; the demo [SCONTI] row gives 0.35 to
// each) and its quotation row shows the list price beside it; the drive rows name their parts;
// the further insulation lines the end wall and the four walls along the section.
TEST_F(FanDescriptionValuesTest, TheMotorsDiscountTheDriveRowsAndTheFurtherInsulation)
{
    constexpr double kDemoMotorDiscount = 0.35;
    ChooseFirst();
    ASSERT_EQ(m_fan->SetAccessoryValue(CVentMandata::kInsulationAccessory, CVentMandata::kFurtherInsulation), 0);
    const FanMotor& motor = *m_fan->GetMotor();
    const int expectedClass = motor.RatedPower() <= 4.0 ? 1 : motor.RatedPower() <= 15.0 ? 2 : 3;
    EXPECT_EQ(motor.priceClass, expectedClass);
    m_fan->CalcPrice();
    const PriceRow* list = CCatalogue::Instance().Prezzi().Seek(FanPriceCodes::MotorCode(motor));
    ASSERT_NE(list, nullptr);
    const priceInfo* motorItem = nullptr;
    const priceInfo* insulation = nullptr;
    for (const priceInfo& item : m_fan->PriceItems().Items()) {
        if (item.CodiceRiepilogo == FanTextIds::kTextMotorItem)
            motorItem = &item;
        if (item.CodiceRiepilogo == FanTextIds::kTextInsulationItem)
            insulation = &item;
    }
    ASSERT_NE(motorItem, nullptr);
    // The net price is cut to whole cents, as every amount is.
    EXPECT_EQ(CurrencyToDouble(motorItem->Prezzo),
              std::floor(CurrencyToDouble(list->PREZZO) * (1.0 - kDemoMotorDiscount) * 100.0 + 1e-3) / 100.0);

    // Insulation: H x W of the part + 2 (H + W) L, m².
    ASSERT_NE(insulation, nullptr);
    const IUnitGeometry& g = m_unit.GetGeometry();
    const double H = g.GetPartValue(PartValue::kAltezza, m_fan->GetPosition());
    const double W = g.GetPartValue(PartValue::kBase, m_fan->GetPosition());
    const double L = std::trunc(m_fan->GetLength());
    EXPECT_NEAR(insulation->Qta, (H * W + 2.0 * (H + W) * L) / 1e6, 1e-9);
    const int panels = g.GetPanelThicknessCode();
    EXPECT_EQ(insulation->Testo2, panels >= 1 && panels <= 4 ? QStringLiteral("ACC07PAN50") : QStringLiteral("ACC07"));
    EXPECT_FALSE(insulation->Prezzo.IsInvalidPrice());

    SheetGrid grid;
    m_fan->GetQuotationRows(grid, 0);
    QStringList texts;
    for (int r = 0; r < grid.RowCount(); ++r)
        texts << grid.Text(r, 3);
    const int motorRow = static_cast<int>(texts.indexOf(QRegularExpression(QStringLiteral("^Motore Standard kW .*"))));
    ASSERT_GE(motorRow, 0) << texts.join(" | ").toStdString();
    EXPECT_EQ(grid.Text(motorRow, 22), QStringLiteral("Listino"));
    EXPECT_EQ(grid.Text(motorRow, 25), CoilPriceText::FormatAmount(MultiplyCurrency(list->PREZZO, motorItem->Qta), 0));
    EXPECT_EQ(grid.Text(motorRow, 30), QStringLiteral("Sconto"));
    EXPECT_EQ(grid.Text(motorRow, 35), QStringLiteral("35.00%"));
    const BeltDrive& drive = *m_fan->GetDrive();
    for (const QString& row : {g_Language.GetText(FanTextIds::kTextMotorPulley) + QStringLiteral(" ") + drive.motorPulley.priceCode,
                               g_Language.GetText(FanTextIds::kTextFanPulley) + QStringLiteral(" ") + drive.fanPulley.priceCode,
                               g_Language.GetText(FanTextIds::kTextBelt) + QStringLiteral(" ") + drive.beltCode})
        EXPECT_TRUE(texts.contains(row)) << row.toStdString() << " in " << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("%1 %2-%3").arg(g_Language.GetText(FanTextIds::kTextBush), drive.motorPulley.bush)
                                   .arg(motor.shaft, 0, 'f', 0)))
        << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Ulteriore Isolamento mq %1 \u20ac/mq %2")
                                   .arg(QString::number(insulation->Qta, 'f', 2), FormatCurrency(insulation->Prezzo))));
}

} // namespace
