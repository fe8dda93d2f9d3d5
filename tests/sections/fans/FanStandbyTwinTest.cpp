// Fans with a stand-by twin and fans with a stand-by motor, on DEMO 12 (outer 1350 x 890 mm,
// VENTMAXRISERVA 355 mm, VENTMAXRISERVAPF and VENTMAXRISERVAPFE 355 mm) at 4000 m³/h: a single fan with its twin
// is chosen only where two of its wheels fit (3.2 impeller diameters within the 1350 mm width, at
// most the stand-by wheel limit); the twin doubles the fan assembly in weight and in the price
// items and takes a second isolator; a stand-by motor (accessory 231 = 612) is priced and weighed
// a second time; a four-fan wall takes one isolator; the quotation lists the mounts and closes
// with the internal sheet metal.
#include "data/CLanguage.h"
#include "sections/core/SheetGrid.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDescriptionTextIds.h"
#include "sections/fans/FanTextIds.h"
#include "support/DemoUnitSize.h"
#include "support/FanUnitFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kDoubleMotorAccessory = 231, kOneMotor = 611, kDoubleMotor = 612;

class FanStandbyTwinTest : public FanUnitFixture
{
protected:
    void SetUp() override
    {
        FanUnitFixture::SetUp();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 4000));
        ASSERT_TRUE(m_unit.LoadStructurePrices());
    }

    static void Standby(CVentMandata& fan, int fans, int standby)
    {
        FanSectionSettings s = fan.GetSettings();
        s.fanCount = fans;
        s.standby = standby;
        s.isolator = true;
        fan.SetSettings(s);
    }

    static const priceInfo* Item(CVentMandata& fan, int label)
    {
        fan.BuildPriceItems();
        for (const priceInfo& item : fan.PriceItems().Items())
            if (item.CodiceRiepilogo == label)
                return &item;
        return nullptr;
    }

    // The quantity of the item of `label`; -1 when the section has none.
    static double Quantity(CVentMandata& fan, int label)
    {
        const priceInfo* item = Item(fan, label);
        return item ? item->Qta : -1.0;
    }

    static QStringList QuotationTexts(const CVentMandata& fan)
    {
        SheetGrid grid;
        fan.GetQuotationRows(grid, 0);
        QStringList texts;
        for (int r = 0; r < grid.RowCount(); ++r)
            texts << grid.Text(r, 3);
        return texts;
    }

    // ((L - 5) x 2 + (L - 130 - 50) x 2) / 1000 x kg/m: the base rails of a fan section L mm long.
    static double Rails(double length, double kgPerMetre) { return ((length - 5.0) * 2.0 + (length - 180.0) * 2.0) / 1000.0 * kgPerMetre; }
};

} // namespace

TEST_F(FanStandbyTwinTest, AHousedFanWithItsTwinIsChosenWeighedAndPricedTwice)
{
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, kHoused);
    Standby(fan, 1, 1);
    ASSERT_EQ(fan.GetSettings().standby, 1) << "a single fan keeps its twin";
    const auto rows = Select(fan);
    ASSERT_FALSE(rows.empty());
    for (const FanSelectionRow& row : rows) {
        EXPECT_LE(row.fan.diameter, 355) << row.fan.designation.toStdString();
        EXPECT_LE(3.2 * row.fan.diameter, 1350.0) << row.fan.designation.toStdString();
    }
    const FanCandidate chosen = rows.front().fan;
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(chosen, messages)) << messages.join("; ").toStdString();
    ASSERT_TRUE(fan.HasStandbyTwin());
    EXPECT_EQ(fan.GetInstalledFans(), 2);
    const double twin = fan.GetWeight();
    const double twinSheets = fan.CalcSheetMetalWeight().value_or(-1.0);
    const double twinFans = Quantity(fan, FanTextIds::kTextFanItem);
    const double twinMotors = Quantity(fan, FanTextIds::kTextMotorItem);
    const double twinIsolators = Quantity(fan, FanTextIds::kTextIsolatorItem);
    EXPECT_TRUE(QuotationTexts(fan).join("|").contains(g_PrintLanguage.GetText(FanDescriptionTextIds::kTextStandbyFan).toUpper()));

    Standby(fan, 1, 0);
    ASSERT_TRUE(fan.ChooseFan(chosen, messages)) << messages.join("; ").toStdString();
    ASSERT_FALSE(fan.HasStandbyTwin());
    const double one = fan.GetWeight();
    const double oneSheets = fan.CalcSheetMetalWeight().value_or(-1.0);
    ASSERT_TRUE(fan.GetMotor().has_value());
    ASSERT_TRUE(fan.GetDrive().has_value());
    // the twin adds one fan with its motor, slide rails, two pulleys and base frame, and a
    // second set of base rails; the casing stays one (its sheet metal as its catalogue formulas
    // give it for a section with a stand-by fan)
    const FanMotor& motor = *fan.GetMotor();
    const BeltDrive& drive = *fan.GetDrive();
    double assembly = fan.GetChosenFan()->weight + motor.weight + motor.railWeight + drive.motorPulley.weight + drive.fanPulley.weight;
    if (fan.GetBaseFrame())
        assembly += fan.GetBaseFrame()->weight;
    EXPECT_NEAR(twin - one, assembly + Rails(fan.GetLength(), fan.GetSizeInfo().railWeightPerMetre) + twinSheets - oneSheets, 1e-6);
    EXPECT_DOUBLE_EQ(twinFans, 2.0);
    EXPECT_DOUBLE_EQ(twinMotors, 2.0);
    EXPECT_DOUBLE_EQ(twinIsolators, 2.0);
    EXPECT_DOUBLE_EQ(Quantity(fan, FanTextIds::kTextFanItem), 1.0);
    EXPECT_DOUBLE_EQ(Quantity(fan, FanTextIds::kTextIsolatorItem), 1.0);
}

TEST_F(FanStandbyTwinTest, ASinglePlugFanWithItsTwinFitsTwoWheels)
{
    CVentMandata& fan = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    Standby(fan, 1, 1);
    const auto rows = Select(fan);
    ASSERT_FALSE(rows.empty());
    for (const FanSelectionRow& row : rows)
        EXPECT_LE(3.2 * row.fan.diameter, 1350.0) << row.fan.designation.toStdString();
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    EXPECT_TRUE(fan.HasStandbyTwin());
    EXPECT_DOUBLE_EQ(Quantity(fan, FanTextIds::kTextFanItem), 2.0);
}

TEST_F(FanStandbyTwinTest, AStandbyMotorIsPricedWeighedAndQuoted)
{
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, kHoused);
    const auto rows = Select(fan);
    ASSERT_FALSE(rows.empty());
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    ASSERT_EQ(fan.GetAccessoryValue(kDoubleMotorAccessory), kOneMotor);
    const double one = fan.GetWeight();
    EXPECT_DOUBLE_EQ(Quantity(fan, FanTextIds::kTextMotorItem), 1.0);
    ASSERT_EQ(fan.SetAccessoryValue(kDoubleMotorAccessory, kDoubleMotor), 0);
    ASSERT_TRUE(fan.HasDoubleMotor());
    ASSERT_TRUE(fan.GetMotor().has_value());
    EXPECT_NEAR(fan.GetWeight() - one, fan.GetMotor()->weight, 1e-9);
    const priceInfo* motors = Item(fan, FanTextIds::kTextMotorItem);
    ASSERT_NE(motors, nullptr);
    EXPECT_DOUBLE_EQ(motors->Qta, 2.0);
    EXPECT_FALSE(motors->Prezzo.IsInvalidPrice());
    EXPECT_TRUE(QuotationTexts(fan).contains(QStringLiteral("Con doppio motore in stand-by")));
}

TEST_F(FanStandbyTwinTest, AFourFanWallTakesOneIsolatorListsItsMountsAndClosesWithTheSheetMetal)
{
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 16, 16000));   // a part 1940 x 1260 mm
    CVentMandata& fan = AddFan(FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan);
    Standby(fan, 4, 0);
    const auto rows = Select(fan);
    ASSERT_FALSE(rows.empty());
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    ASSERT_EQ(fan.GetInstalledFans(), 4);
    EXPECT_DOUBLE_EQ(Quantity(fan, FanTextIds::kTextFanItem), 4.0);
    ASSERT_TRUE(fan.GetIsolator().has_value());
    const priceInfo* isolator = Item(fan, FanTextIds::kTextIsolatorItem);
    ASSERT_NE(isolator, nullptr);
    EXPECT_DOUBLE_EQ(isolator->Qta, 1.0) << "one isolator switches the wall";
    const std::optional<double> sheetMetal = fan.EvaluatePriceFormula();
    ASSERT_TRUE(sheetMetal.has_value()) << fan.GetPriceError().toStdString();
    ASSERT_GT(*sheetMetal, 0.0) << "a fan section has sheet-metal parts in the catalogue";
    const QStringList texts = QuotationTexts(fan);
    const bool mounts = Item(fan, FanTextIds::kTextMountsItem) != nullptr;
    EXPECT_EQ(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith(QStringLiteral("Ammortizzatori ")); }), mounts);
    ASSERT_GE(texts.size(), 2);
    const QString closing = g_PrintLanguage.GetText(FanDescriptionTextIds::kTextInternalSheetMetal);
    EXPECT_EQ(texts[texts.size() - 2], closing.arg(*sheetMetal, 0, 'f', 2))
        << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.back().isEmpty());
}
