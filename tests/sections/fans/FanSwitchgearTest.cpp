// A fan section's inverter and isolator switch: the inverter sized on the power column of its
// kind (accessory 214) and priced from [PREZZI INVERTER], the isolator from [PREZZI SEZIONATORE]
// (demo rows; expected figures are read off those rows by hand: an IP51 inverter costs 1.25 times
// the IP20 one, one with an isolator 1.4 times, IP66 1.6 times); then, on a chosen housed fan,
// the kinds chosen in the accessory grid, the fallback to "no inverter" when no inverter of the
// kind is large enough, and the choice kept through a save and a reopen, also for rows stored
// before the inverter was an accessory.
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "makers/CMakerEngines.h"
#include "sections/core/SectionAccessoryGridModel.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryCoupling.h"
#include "sections/fans/FanDriveAccessories.h"
#include "sections/fans/FanSwitchgearPrice.h"
#include "sections/fans/FanTextIds.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace FanDriveAccessories;

class FanSwitchgearFixture : public ::testing::Test
{
protected:
    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
};

struct InverterCase
{
    const char* name;
    int kind;
    double motorPower;    // kW
    int id;               // 0: none large enough
    double rating;        // kW on the kind's column
    double price;         // EUR
    const char* text;
    const char* model;
};

class FanInverterTest : public FanSwitchgearFixture, public ::testing::WithParamInterface<InverterCase> {};

TEST_P(FanInverterTest, TakesTheSmallestOnTheKindsColumnAndItsPrice)
{
    ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    const InverterCase& c = GetParam();
    const std::optional<int> column = PowerColumn(c.kind);
    ASSERT_TRUE(column.has_value());
    const std::optional<FanPart> inverter = FanSwitchgear::Inverter(c.motorPower, *column);
    if (c.id == 0) {
        EXPECT_FALSE(inverter.has_value());
        return;
    }
    ASSERT_TRUE(inverter.has_value());
    EXPECT_EQ(inverter->id, c.id);
    EXPECT_DOUBLE_EQ(inverter->rating, c.rating);
    const priceInfo item = FanSwitchgearPrice::Inverter(*inverter, c.kind, 2.0);
    EXPECT_EQ(item.Prezzo, Currency::FromDouble(c.price));
    EXPECT_EQ(item.Testo2, QString::fromLatin1(c.text));
    EXPECT_EQ(item.Testo3, QString::fromLatin1(c.model));
    EXPECT_EQ(item.CodArt, QStringLiteral("MO003"));
    EXPECT_DOUBLE_EQ(item.Qta, 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FanInverterTest,
    ::testing::Values(
        InverterCase{"Ip20", kInverterIp20, 3.0, 4, 4.0, 488.00, "Inverter IP20 potenza 4.00 kw", "DEMO-VF20-4.0"},
        // From 22 kW the IP20 inverter is sold as IP21.
        InverterCase{"Ip20From22kW", kInverterIp20, 22.0, 9, 22.0, 1604.00, "Inverter IP21 potenza 22.00 kw",
                     "DEMO-VF20-22"},
        // POTENZA1 ordered: 0.75, 1.50, 2.20 ... the first at least 1.1 kW is the 1.50 kW one; 333 x 1.25.
        InverterCase{"Ip51", kInverterIp51, 1.1, 2, 1.5, 416.25, "Inverter IP51 potenza 1.50 kw", "DEMO-VF51-1.5"},
        // Every demo inverter comes in IP51 too: a 3 kW motor takes the 4.00 kW one (610.00).
        InverterCase{"Ip51Above2kW", kInverterIp51, 3.0, 4, 4.0, 610.00, "Inverter IP51 potenza 4.00 kw", "DEMO-VF51-4.0"},
        InverterCase{"NoneLargeEnough", kInverterIp20, 90.0, 0, 0.0, 0.0, "", ""},
        // A 7.5 kW motor takes the 7.50 kW inverter itself (at least the motor's power); 705 x 1.4.
        InverterCase{"WithIsolator", kInverterWithIsolator, 7.5, 6, 7.5, 987.00, "Inverter Sezionato potenza 7.50 kw",
                     "DEMO-VFS-7.5"},
        InverterCase{"Ip66", kInverterIp66, 11.0, 7, 11.0, 1475.20, "Inverter IP66 potenza 11.00 kw", "DEMO-VF66-11"}),
    [](const ::testing::TestParamInfo<InverterCase>& info) { return std::string(info.param.name); });

TEST(FanDriveAccessoriesTest, OnlyTheFourInverterKindsHaveAPowerColumn)
{
    EXPECT_EQ(PowerColumn(kInverterIp20), 0);
    EXPECT_EQ(PowerColumn(kInverterIp51), 1);
    EXPECT_EQ(PowerColumn(kInverterWithIsolator), 2);
    EXPECT_EQ(PowerColumn(kInverterIp66), 3);
    EXPECT_FALSE(PowerColumn(kNoInverter).has_value());
    EXPECT_FALSE(PowerColumn(-1).has_value());
}

TEST_F(FanSwitchgearFixture, TheIsolatorIsPricedByTheMotorsSpeedsWithItsTwoParts)
{
    ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    const std::optional<FanPart> isolator = FanSwitchgear::Isolator(5.5);
    ASSERT_TRUE(isolator.has_value());
    EXPECT_EQ(isolator->id, 2);   // 4.0, 7.5, ...: the first at least 5.5 kW
    const std::vector<priceInfo> single = FanSwitchgearPrice::Isolator(*isolator, false, 1.0);
    ASSERT_EQ(single.size(), 3u);
    EXPECT_EQ(single[0].Prezzo, Currency::FromDouble(56.75));
    EXPECT_EQ(single[0].Testo2, QStringLiteral("Sezionatore potenza 7.50 kw"));
    EXPECT_EQ(single[0].Testo3, QStringLiteral("DEMO-IS3-7.5"));
    EXPECT_EQ(single[1].Prezzo, Currency::FromDouble(0.0));
    EXPECT_EQ(single[2].Testo2, QStringLiteral("DEMO 3-pole switch"));
    EXPECT_EQ(single[2].CodArt, QStringLiteral("MO004"));
    const std::vector<priceInfo> twoSpeed = FanSwitchgearPrice::Isolator(*isolator, true, 1.0);
    EXPECT_EQ(twoSpeed[0].Prezzo, Currency::FromDouble(85.12));
    EXPECT_EQ(twoSpeed[2].Testo2, QStringLiteral("DEMO 6-pole switch"));
    // A switch the price list lacks is no price.
    FanPart unknown = *isolator;
    unknown.id = 99;
    const std::vector<priceInfo> missing = FanSwitchgearPrice::Isolator(unknown, false, 1.0);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_TRUE(missing[0].Prezzo.IsInvalidPrice());
}

class FanSwitchgearSectionTest : public FanSwitchgearFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 8000));
        m_fan = static_cast<CVentMandata*>(m_unit.AddSection(21, -1));
        ASSERT_NE(m_fan, nullptr);
        ASSERT_EQ(m_fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, FanDutyPoint::kHousedFan), 0);
        FanSectionSettings s = m_fan->GetSettings();
        s.usefulStatic = 450.0;
        m_fan->SetSettings(s);
        QString message;
        const auto rows = m_fan->SelectFans(m_engines, message);
        ASSERT_FALSE(rows.empty()) << message.toStdString();
        QStringList messages;
        ASSERT_TRUE(m_fan->ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
        m_grid.Fill(m_fan);
    }

    void Choose(int accessory, int value)
    {
        const int row = m_grid.RowOfAccessory(accessory);
        ASSERT_GE(row, 0) << accessory;
        ASSERT_TRUE(m_grid.ChooseValue(row, value));
        m_grid.ApplyCoupledRules(row);   // as the section's grid view does on every choice
    }

    int Shown(int accessory) const { return m_grid.RowAt(m_grid.RowOfAccessory(accessory))->valueId; }

    const priceInfo* ItemOf(int label)
    {
        m_fan->CalcPrice();
        for (const priceInfo& item : m_fan->PriceItems().Items())
            if (item.CodiceRiepilogo == label)
                return &item;
        return nullptr;
    }

    CVentMandata& Reopened(COffer& reopened)
    {
        COfferStore store(m_archive.Databases());
        EXPECT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
        return Reload(reopened);
    }

    CVentMandata& Reload(COffer& reopened)
    {
        COfferStore store(m_archive.Databases());
        EXPECT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
            << m_sink.errors.join("; ").toStdString();
        return static_cast<CVentMandata&>(*reopened.GetSectionAt(m_fan->GetPosition() - 1));
    }

    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
    CVentMandata* m_fan = nullptr;
    SectionAccessoryGridModel m_grid;
};

TEST_F(FanSwitchgearSectionTest, TheGridsInverterKindSizesAndPricesTheInverter)
{
    EXPECT_EQ(m_fan->GetAccessoryValue(kInverterAccessory), kNoInverter);
    EXPECT_FALSE(m_fan->GetInverter().has_value());
    const double motor = m_fan->GetMotor()->power;
    Choose(kInverterAccessory, kInverterIp66);
    EXPECT_TRUE(m_fan->GetSettings().inverter);
    ASSERT_TRUE(m_fan->GetInverter().has_value());
    const std::optional<FanPart> expected = FanSwitchgear::Inverter(motor, 3);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(m_fan->GetInverter()->id, expected->id);
    const priceInfo* item = ItemOf(FanTextIds::kTextInverterItem);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Testo2.startsWith(QStringLiteral("Inverter IP66 potenza "))) << item->Testo2.toStdString();
    EXPECT_FALSE(item->Prezzo.IsInvalidPrice());

    COffer reopened;
    CVentMandata& back = Reopened(reopened);
    EXPECT_EQ(back.GetAccessoryValue(kInverterAccessory), kInverterIp66);
    ASSERT_TRUE(back.GetInverter().has_value());
    EXPECT_EQ(back.GetInverter()->id, expected->id);
    EXPECT_EQ(back.CalcPrice(), m_fan->CalcPrice());
}

TEST_F(FanSwitchgearSectionTest, AKindWithoutALargeEnoughInverterFallsBackToNone)
{
    // An archive whose IP51 inverters end at 1.1 kW (the demo's cover every rating).
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(QStringLiteral("UPDATE INVERTER SET POTENZA1 = 1.1 WHERE POTENZA > 1.1")));
    ASSERT_GT(m_fan->GetMotor()->power, 1.1);
    Choose(kInverterAccessory, kInverterIp51);
    EXPECT_FALSE(m_fan->GetInverter().has_value());
    EXPECT_EQ(m_fan->GetAccessoryValue(kInverterAccessory), kNoInverter);
    EXPECT_EQ(Shown(kInverterAccessory), kNoInverter);
    EXPECT_FALSE(m_fan->GetSettings().inverter);
    EXPECT_EQ(ItemOf(FanTextIds::kTextInverterItem), nullptr);
    // A kind that fits stays in the grid as chosen.
    Choose(kInverterAccessory, kInverterIp20);
    EXPECT_EQ(Shown(kInverterAccessory), kInverterIp20);
}

// The outlet through the floor needs the end of the level: with a section after the fan the grid
// takes it back to the end outlet; at the level's end it stays.
TEST_F(FanSwitchgearSectionTest, AFloorOutletInsideTheLevelFallsBackToTheEndOutlet)
{
    constexpr int kOutlet = 52, kEndOutlet = 148, kFloorOutlet = 150;
    ASSERT_TRUE(m_fan->IsLevelEnd());
    Choose(kOutlet, kFloorOutlet);
    EXPECT_EQ(m_fan->GetAccessoryValue(kOutlet), kFloorOutlet);
    // A fan still ends its level before its last neighbour (its plenum's place): two sections follow.
    ASSERT_NE(m_unit.AddSection(10, -1), nullptr);
    ASSERT_NE(m_unit.AddSection(10, -1), nullptr);
    ASSERT_FALSE(m_fan->IsLevelEnd());
    Choose(kOutlet, kEndOutlet);
    Choose(kOutlet, kFloorOutlet);
    EXPECT_EQ(m_fan->GetAccessoryValue(kOutlet), kEndOutlet);
    EXPECT_EQ(Shown(kOutlet), kEndOutlet);
}

TEST(FanAccessoryCouplingTest, TheTerminalBoxOptionsSetTheirPartners)
{
    CatalogueArchive archive;
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 12, 8000));
    auto* fan = static_cast<CVentMandata*>(unit.AddSection(21, -1));
    ASSERT_NE(fan, nullptr);
    using Pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(FanAccessoryCoupling::Of(*fan, 999, 759), (Pairs{{285, 777}}));
    EXPECT_EQ(FanAccessoryCoupling::Of(*fan, 999, 776), (Pairs{{277, 758}}));
    EXPECT_EQ(FanAccessoryCoupling::Of(*fan, 999, 1), Pairs{});
}

// The motor kind (270) and the option 279 follow the section's maker.
struct MakerRuleCase
{
    const char* name;
    FanMaker maker;
    int accessory;
    int value;
    std::vector<std::pair<int, int>> set;
};

class FanMakerRuleTest : public ::testing::TestWithParam<MakerRuleCase> {};

TEST_P(FanMakerRuleTest, TheGridSetsWhatTheMakerTakes)
{
    const MakerRuleCase& c = GetParam();
    CatalogueArchive archive;
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 12, 8000));
    auto* fan = static_cast<CVentMandata*>(unit.AddSection(21, -1));
    ASSERT_NE(fan, nullptr);
    FanSectionSettings s = fan->GetSettings();
    s.maker = c.maker;
    fan->SetSettings(s);
    EXPECT_EQ(FanAccessoryCoupling::Of(*fan, c.accessory, c.value), c.set);
}

INSTANTIATE_TEST_SUITE_P(
    Makers, FanMakerRuleTest,
    ::testing::Values(
        MakerRuleCase{"PlugHighEfficiencyOutsideTheFirstMaker", FanMaker::Gebhardt, 270, 728, {{270, 726}}},
        MakerRuleCase{"FirstMakerKeepsItsPlugHighEfficiency", FanMaker::ZiehlAbegg, 270, 728, {}},
        MakerRuleCase{"FirstMakerTakesThePlugHighEfficiency", FanMaker::ZiehlAbegg, 270, 726, {{270, 728}}},
        MakerRuleCase{"ThirdMakerTakesThePlainKind", FanMaker::EbmPapst, 270, 726, {{270, 727}}},
        MakerRuleCase{"ThirdMakerFromThePlugKind", FanMaker::EbmPapst, 270, 728, {{270, 726}, {270, 727}}},
        MakerRuleCase{"SecondMakerKeepsThePlainKind", FanMaker::Gebhardt, 270, 727, {}},
        MakerRuleCase{"FirstMakerTakesItsOption", FanMaker::ZiehlAbegg, 279, 762, {{279, 773}}},
        MakerRuleCase{"FirstMakerKeepsItsOtherOption", FanMaker::ZiehlAbegg, 279, 761, {}},
        MakerRuleCase{"SecondMakerLeavesTheFirstMakersOption", FanMaker::Gebhardt, 279, 773, {{279, 762}}},
        MakerRuleCase{"ThirdMakerLeavesTheOptionAlone", FanMaker::EbmPapst, 279, 773, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A new inverter kind chooses the motor again by the fan's speed: a two-speed motor picked before
// gives way to the motor a new fan of that speed gets.
TEST_F(FanSwitchgearSectionTest, ANewInverterKindChoosesTheMotorAgainByTheFansSpeed)
{
    const int speedType = m_fan->GetMotorType();
    const double speedMotor = m_fan->GetMotor()->power;
    bool twoSpeed = false;
    for (int type : FanMotor::kOfferedTypes) {
        QStringList messages;
        if (FanMotor::IsTwoSpeedType(type) && m_fan->SetMotorType(type, messages)) {
            twoSpeed = true;
            break;
        }
    }
    ASSERT_TRUE(twoSpeed) << "the demo catalogue has a two-speed motor for the fan";
    ASSERT_NE(m_fan->GetMotorType(), speedType);
    Choose(kInverterAccessory, kInverterIp20);
    EXPECT_EQ(m_fan->GetMotorType(), speedType);
    ASSERT_TRUE(m_fan->GetMotor().has_value());
    EXPECT_DOUBLE_EQ(m_fan->GetMotor()->power, speedMotor);
    EXPECT_TRUE(m_fan->GetDrive().has_value());
    EXPECT_TRUE(m_fan->GetInverter().has_value());
}

TEST_F(FanSwitchgearSectionTest, TheIsolatorCheckBoxAndTheOptionAgree)
{
    EXPECT_FALSE(m_fan->GetIsolator().has_value());
    Choose(kIsolatorAccessory, kWithIsolator);
    EXPECT_TRUE(m_fan->GetSettings().isolator);
    ASSERT_TRUE(m_fan->GetIsolator().has_value());
    const priceInfo* item = ItemOf(FanTextIds::kTextIsolatorItem);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Testo2.startsWith(QStringLiteral("Sezionatore potenza "))) << item->Testo2.toStdString();
    // The selection page's option sets the accessory the other way.
    FanSectionSettings s = m_fan->GetSettings();
    s.isolator = false;
    s.inverter = true;
    m_fan->SetSettings(s);
    EXPECT_EQ(m_fan->GetAccessoryValue(kIsolatorAccessory), kWithoutIsolator);
    EXPECT_EQ(m_fan->GetAccessoryValue(kInverterAccessory), kInverterIp20);
    EXPECT_FALSE(m_fan->GetIsolator().has_value());
    ASSERT_TRUE(m_fan->GetInverter().has_value());
}

// A row stored before the inverter and the isolator were accessories holds only the option bits:
// it reopens with an IP20 inverter and the isolator.
TEST_F(FanSwitchgearSectionTest, AnOlderRowsOptionsBecomeTheAccessories)
{
    FanSectionSettings s = m_fan->GetSettings();
    s.inverter = s.isolator = true;
    m_fan->SetSettings(s);
    const std::optional<FanPart> inverter = m_fan->GetInverter();
    ASSERT_TRUE(inverter.has_value());
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    ASSERT_TRUE(m_archive.Databases().m_dbOfferte.ExecuteSQL(
        "DELETE FROM SEZIONE_ACCESSORI WHERE IDAccessorio IN (214, 269)"));
    COffer reopened;
    CVentMandata& back = Reload(reopened);
    EXPECT_EQ(back.GetAccessoryValue(kInverterAccessory), kInverterIp20);
    EXPECT_EQ(back.GetAccessoryValue(kIsolatorAccessory), kWithIsolator);
    ASSERT_TRUE(back.GetInverter().has_value());
    EXPECT_EQ(back.GetInverter()->id, inverter->id);
    EXPECT_TRUE(back.GetIsolator().has_value());
}

} // namespace
