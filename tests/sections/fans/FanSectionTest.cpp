// A unit with a plug fan (third maker) and a belt-driven housed fan (second maker) on a fresh
// demo archive: selected at the makers, chosen, priced, saved and reopened with the same fans and
// no maker call; the duty point from the unit's drops; the bad inputs of the selection (a duty
// point outside every fan, an unreadable stored row); the motor, belt, inverter and isolator
// choices from the demo catalogue against hand-checked values; the fan data sheet's outlet sound
// spectrum drawn where its bands are; a plug fan's outlet and length from the plug-fan catalogue.
#include "data/CPrezzi.h"
#include "makers/CMakerEngines.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/ChosenSize.h"
#include "offer/FanRecheckPause.h"
#include "offer/UnitRecalculation.h"
#include "offer/storage/COfferStore.h"
#include "pricing/FanChartSheet.h"
#include "sections/fans/BeltDrive.h"
#include "sections/fans/CVentMandata.h"
#include "platform/report/ReportCellImage.h"
#include "platform/report/ReportDocument.h"
#include "sections/fans/FanChartBuilder.h"
#include "sections/fans/FanMakerCalls.h"
#include "sections/fans/FanMotor.h"
#include "sections/fans/FanMotorTechnology.h"
#include "sections/fans/FanPriceCodes.h"
#include "sections/fans/FanSwitchgear.h"
#include "sections/fans/FanTextIds.h"
#include "sections/core/SectionKind.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int kHoused = 147;

class FanSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        // Size 12 of the demo line (outer 1350 x 890 mm) at 8000 m³/h: room for housed fans too.
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 8000));
    }

    CVentMandata& AddFan(FanMaker maker, int fanType)
    {
        auto* fan = static_cast<CVentMandata*>(m_unit.AddSection(21, -1));
        EXPECT_NE(fan, nullptr);
        EXPECT_EQ(fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, fanType), 0);
        FanSectionSettings s = fan->GetSettings();
        s.maker = maker;
        s.usefulStatic = 300.0;
        s.isolator = true;
        fan->SetSettings(s);
        return *fan;
    }

    // Selects and chooses the first candidate; its designation.
    QString SelectFirst(CVentMandata& fan)
    {
        QString message;
        const auto rows = fan.SelectFans(m_engines, message);
        EXPECT_FALSE(rows.empty()) << message.toStdString();
        if (rows.empty())
            return {};
        QStringList messages;
        EXPECT_TRUE(fan.ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
        return rows.front().fan.Title();
    }

    // Dark pixels in the 7 x 7 square around `p`.
    static int DarkAround(const QImage& image, const QPointF& p)
    {
        int n = 0;
        for (int y = static_cast<int>(p.y()) - 3; y <= static_cast<int>(p.y()) + 3; ++y)
            for (int x = static_cast<int>(p.x()) - 3; x <= static_cast<int>(p.x()) + 3; ++x)
                n += image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return n;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
};

} // namespace

TEST_F(FanSectionTest, PlugAndBeltFansAreChosenPricedSavedAndReopenedWithoutAMakerCall)
{
    CVentMandata& plug = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    CVentMandata& belt = AddFan(FanMaker::Gebhardt, kHoused);
    EXPECT_FALSE(plug.GetChosenFan().has_value());
    const QString plugFan = SelectFirst(plug);
    const QString beltFan = SelectFirst(belt);
    ASSERT_TRUE(plug.IsValid());
    ASSERT_TRUE(belt.IsValid());
    EXPECT_FALSE(plug.GetMotor().has_value());
    ASSERT_TRUE(belt.GetMotor().has_value());
    ASSERT_TRUE(belt.GetDrive().has_value());
    EXPECT_GT(belt.GetMotor()->power, FanMotor::RequiredPower(belt.GetChosenFan()->shaftPower, 10.0));
    EXPECT_TRUE(belt.GetIsolator().has_value());
    EXPECT_GT(plug.GetPowers().inputPower, plug.GetChosenFan()->shaftPower);
    const Currency plugPrice = plug.CalcPrice(), beltPrice = belt.CalcPrice();
    EXPECT_FALSE(plugPrice.IsInvalidPrice()) << plug.GetPriceError().toStdString();
    EXPECT_FALSE(beltPrice.IsInvalidPrice()) << belt.GetPriceError().toStdString();
    EXPECT_GT(plugPrice, Currency());
    EXPECT_GT(beltPrice, Currency());
    const double beltWeight = belt.GetWeight();
    EXPECT_GT(beltWeight, belt.GetChosenFan()->weight);

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    const int callsBefore = FanMakerCalls::Total();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    EXPECT_EQ(FanMakerCalls::Total(), callsBefore);
    ASSERT_EQ(reopened.GetSectionCount(), m_unit.GetSectionCount());
    auto& plugBack = static_cast<CVentMandata&>(*reopened.GetSectionAt(plug.GetPosition() - 1));
    auto& beltBack = static_cast<CVentMandata&>(*reopened.GetSectionAt(belt.GetPosition() - 1));
    ASSERT_TRUE(plugBack.GetChosenFan().has_value());
    ASSERT_TRUE(beltBack.GetChosenFan().has_value());
    EXPECT_EQ(plugBack.GetChosenFan()->Title(), plugFan);
    EXPECT_EQ(beltBack.GetChosenFan()->Title(), beltFan);
    EXPECT_DOUBLE_EQ(beltBack.GetChosenFan()->speed, belt.GetChosenFan()->speed);
    EXPECT_EQ(beltBack.GetMotor()->id, belt.GetMotor()->id);
    EXPECT_EQ(plugBack.CalcPrice(), plugPrice);
    EXPECT_EQ(beltBack.CalcPrice(), beltPrice);
    EXPECT_DOUBLE_EQ(beltBack.GetWeight(), beltWeight);
    EXPECT_TRUE(plugBack.GetLoadMessages().isEmpty()) << plugBack.GetLoadMessages().join("; ").toStdString();
    EXPECT_FALSE(plugBack.IsDutyChanged());
    EXPECT_EQ(FanMakerCalls::Total(), callsBefore);
    // The curves come from the fan data, not from a maker call.
    for (CVentMandata* fan : {&plugBack, &beltBack}) {
        const FanChart chart = FanChartBuilder::Build(FanChartBuilder::FindModel(m_engines, *fan->GetChosenFan()),
                                                      *fan->GetChosenFan(), 1.2);
        const auto count = [&chart](int kind) {
            return std::count_if(chart.curves.begin(), chart.curves.end(), [kind](const FanChartCurve& c) { return c.kind == kind; });
        };
        EXPECT_EQ(count(FanChartCurve::kSpeed), FanChartBuilder::kSpeedCurves) << fan->GetChosenFan()->Title().toStdString();
        EXPECT_GT(count(FanChartCurve::kWholeLabel), 0);   // the lines of constant efficiency
        EXPECT_GT(count(FanChartCurve::kPower), 1);        // the lines of constant power, and the duty point
        ASSERT_EQ(chart.curves.back().points.size(), 1u);
        EXPECT_TRUE(chart.curves.back().showLabel);        // the duty point carries its figures
        // At the top speed an efficiency line starts on the fan's own curve, where the static
        // efficiency Q·psf / P (m³/s · Pa / W) is the line's value.
        const FanCurve& own = FanChartBuilder::FindModel(m_engines, *fan->GetChosenFan())->curve;
        for (const FanChartCurve& line : chart.curves) {
            if (line.kind != FanChartCurve::kWholeLabel)
                continue;
            const QPointF top = line.points.front();
            const double watts = own.ShaftPower(top.x()) * 1000.0 * 1.2 / own.Density();
            EXPECT_NEAR(top.x() / 3600.0 * top.y() / watts * 100.0, line.value, 0.5);
        }
    }
}

TEST_F(FanSectionTest, AnEbmPapstPlugFanTakesItsOutletAndLengthFromThePlugFanCatalogue)
{
    CVentMandata& plug = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    SelectFirst(plug);
    ASSERT_TRUE(plug.GetChosenFan().has_value());
    const FanCandidate fan = *plug.GetChosenFan();
    CPrezzi q;
    ASSERT_TRUE(q.Open(QStringLiteral("SELECT BOCCA FROM [VENTILATORI EBM] WHERE CODE = ?"), CPrezzi::Catalogue, {fan.article}));
    const int mouth = q.Query().GetInt(1);
    EXPECT_GT(mouth, 0);
    EXPECT_EQ(fan.outletWidth, mouth);
    EXPECT_EQ(fan.outletHeight, mouth);
    // An EC plug fan first in the unit: installation length + half its impeller + 110 mm,
    // rounded up to 10 mm; the outlet stands half the impeller off.
    ASSERT_LT(fan.diameter, 630);
    const double length = fan.length + fan.diameter * 0.5 + 110.0;
    EXPECT_DOUBLE_EQ(plug.GetLength(), std::ceil(std::trunc(length) / 10.0) * 10.0);
    EXPECT_EQ(plug.GetOutletOffset(), fan.diameter / 2);

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    const auto& back = static_cast<const CVentMandata&>(*reopened.GetSectionAt(plug.GetPosition() - 1));
    ASSERT_TRUE(back.GetChosenFan().has_value());
    EXPECT_EQ(back.GetChosenFan()->outletHeight, mouth);
}

TEST_F(FanSectionTest, TheDividersReadTheFirstPanelAndThePanelLimitsOfTheUnit)
{
    // Demo size 12: PANNELLO1 1260 mm of its MACCHINE row; the panel type's limits 2400 and 1260.
    m_unit.FinishSizing();   // reads the size's structure values as the sizing wizard leaves them
    EXPECT_EQ(m_unit.GetUnitFormulaValue(QStringLiteral("PANNELLO1"), 1), 1260.0);
    EXPECT_EQ(m_unit.GetUnitFormulaValue(QStringLiteral("LIMITEPANNELLO1"), 1), 2400.0);
    EXPECT_EQ(m_unit.GetUnitFormulaValue(QStringLiteral("LIMITEPANNELLO2"), 1), 1260.0);
}

// A chosen fan stands on the inputs of its duty point (the record every result keeps): each change
// below makes it not valid, named by the input that changed once the unit checks its results, and
// once the change is undone the fan it was chosen with stands again.
TEST_F(FanSectionTest, AChosenFanFollowsEachInputOfItsDutyPointAndStandsAgainWhenTheChangeIsUndone)
{
    using namespace FanTextIds;
    struct Case
    {
        const char* what;
        int input;
        std::function<void(CVentMandata&)> change, undo;
    };
    const auto staticBy = [](double delta) {
        return [delta](CVentMandata& fan) {
            FanSectionSettings s = fan.GetSettings();
            s.usefulStatic += delta;
            fan.SetSettings(s);
        };
    };
    const Case cases[] = {
        {"a filter added on its air path", kTextInternalDropInput, [this](CVentMandata&) { m_unit.AddSection(kCellFilter, -1); },
         [this](CVentMandata&) { m_unit.RemoveSection(1); }},
        {"its useful static pressure", kTextUsefulStaticInput, staticBy(100.0), staticBy(-100.0)},
        {"the unit's altitude", kTextAirPressureInput,
         [this](CVentMandata&) { m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Altitudine = 1500.0; }); },
         [this](CVentMandata&) { m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Altitudine = 0.0; }); }},
        {"the unit's air flow", CBaseSect::kAirFlowInput,
         [this](CVentMandata&) { m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 9000; }); },
         [this](CVentMandata&) { m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Portata = 8000; }); }},
    };
    m_unit.EditRow([](COfferteRigheRowAccessor& row) { row.Altitudine = 0.0; });
    CVentMandata& fan = AddFan(FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan);
    const QString chosen = SelectFirst(fan);
    ASSERT_FALSE(chosen.isEmpty());
    ASSERT_TRUE(fan.IsValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(fan);
        EXPECT_TRUE(fan.IsDutyChanged());
        EXPECT_FALSE(fan.IsValid());
        m_unit.CheckSectionResults();
        ASSERT_TRUE(fan.GetStaleInput().has_value());
        EXPECT_EQ(fan.GetStaleInput()->nameTextId, c.input);
        EXPECT_FALSE(fan.StaleResultText().isEmpty());
        c.undo(fan);
        m_unit.CheckSectionResults();
        EXPECT_FALSE(fan.IsDutyChanged());
        EXPECT_FALSE(fan.GetStaleInput().has_value());
        EXPECT_TRUE(fan.IsValid());
        ASSERT_TRUE(fan.GetChosenFan().has_value());
        EXPECT_EQ(fan.GetChosenFan()->Title(), chosen);
    }
}

// A fan saved after its duty point moved reopens not valid (the store keeps the duty point it was
// chosen for), and stands again once the change is undone.
TEST_F(FanSectionTest, AFanSavedWithAChangedDutyPointReopensNotValid)
{
    CVentMandata& fan = AddFan(FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan);
    ASSERT_FALSE(SelectFirst(fan).isEmpty());
    FanSectionSettings s = fan.GetSettings();
    s.usefulStatic += 100.0;
    fan.SetSettings(s);
    ASSERT_FALSE(fan.IsValid());
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    auto& back = static_cast<CVentMandata&>(*reopened.GetSectionAt(fan.GetPosition() - 1));
    ASSERT_TRUE(back.GetChosenFan().has_value());
    EXPECT_TRUE(back.IsDutyChanged());
    EXPECT_FALSE(back.IsValid());
    ASSERT_TRUE(back.GetStaleInput().has_value());
    EXPECT_EQ(back.GetStaleInput()->nameTextId, FanTextIds::kTextDutyPressureInput);

    s.usefulStatic -= 100.0;
    back.SetSettings(s);
    reopened.CheckSectionResults();
    EXPECT_TRUE(back.IsValid());
}

TEST_F(FanSectionTest, ADutyPointOutsideEveryFanListsNoneAndKeepsTheChosenFan)
{
    CVentMandata& fan = AddFan(FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan);
    const QString chosen = SelectFirst(fan);
    FanSectionSettings s = fan.GetSettings();
    s.usefulStatic = 20000.0;
    fan.SetSettings(s);
    EXPECT_TRUE(fan.IsDutyChanged());
    QString message;
    EXPECT_TRUE(fan.SelectFans(m_engines, message).empty());
    EXPECT_FALSE(message.isEmpty());
    ASSERT_TRUE(fan.GetChosenFan().has_value());
    EXPECT_EQ(fan.GetChosenFan()->Title(), chosen);
}

TEST_F(FanSectionTest, TheInternalDropIsTheSumOfTheOtherSectionsDrops)
{
    CBaseSect* filter = m_unit.AddSection(10, -1);
    ASSERT_NE(filter, nullptr);
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, FanDutyPoint::kPlugFan);
    const double drop = filter->GetPressureDrop();
    ASSERT_GT(drop, 0.0);
    EXPECT_DOUBLE_EQ(fan.GetInternalPressureDrop(), std::round(drop));
    const FanDutyPoint duty = fan.GetDutyPoint();
    EXPECT_DOUBLE_EQ(duty.SelectionPressure(), duty.internalDrop + 300.0);
    EXPECT_DOUBLE_EQ(duty.flow, 8000.0);
}

// A unit without a junction whose return part runs on the upper deck: each fan sums the filter
// of its own deck only.
TEST_F(FanSectionTest, EachFanOfTwoDecksWithoutAJunctionSumsItsOwnDeck)
{
    m_unit.CopySizeToReturn(6000);
    m_unit.UpdateFaceVelocities();
    CBaseSect* lower = m_unit.AddSection(kCellFilter, -1);
    CVentMandata& supply = AddFan(FanMaker::Gebhardt, FanDutyPoint::kPlugFan);
    CBaseSect* upper = m_unit.AddSection(kBagFilter, -1);
    CVentMandata& exhaust = AddFan(FanMaker::Gebhardt, FanDutyPoint::kPlugFan);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    upper->SetOnTop(true);
    exhaust.SetOnTop(true);
    m_unit.ScanSections();
    const double lowerDrop = lower->GetPressureDrop();
    const double upperDrop = upper->GetPressureDrop();
    ASSERT_GT(lowerDrop, 0.0);
    ASSERT_GT(upperDrop, 0.0);
    EXPECT_DOUBLE_EQ(supply.GetInternalPressureDrop(), std::round(lowerDrop));
    EXPECT_DOUBLE_EQ(exhaust.GetInternalPressureDrop(), std::round(upperDrop));
}

// The return fan before a three-damper box meets its 50 Pa, unless the box has no damper of its
// own (accessory 176 = 479); the supply fan after it takes the box's own drop.
TEST_F(FanSectionTest, TheReturnFanCountsTheThreeDamperBoxsFiftyPascals)
{
    m_unit.CopySizeToReturn(6000);
    m_unit.UpdateFaceVelocities();
    CVentMandata& exhaust = AddFan(FanMaker::Gebhardt, FanDutyPoint::kPlugFan);
    CBaseSect* box = m_unit.AddSection(kMixingBox3, -1);
    CVentMandata& supply = AddFan(FanMaker::Gebhardt, FanDutyPoint::kPlugFan);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(m_unit.GetPosRipresa(), 1);
    ASSERT_TRUE(box->CheckSection(false));
    EXPECT_DOUBLE_EQ(exhaust.GetInternalPressureDrop(), 50.0);
    EXPECT_DOUBLE_EQ(supply.GetInternalPressureDrop(), std::round(box->GetPressureDrop()));
    ASSERT_EQ(box->SetAccessoryValue(176, 479), 0);
    EXPECT_DOUBLE_EQ(exhaust.GetInternalPressureDrop(), 0.0);
}

// A section whose drop cannot be computed (an unrated coil) is never skipped: the fan's duty
// point has no pressure, and the message names the section.
TEST_F(FanSectionTest, ASectionWithoutADropLeavesTheDutyPointWithoutPressure)
{
    CBaseSect* coil = m_unit.AddSection(kHeatingCoil, -1);
    ASSERT_NE(coil, nullptr);
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, FanDutyPoint::kPlugFan);
    ASSERT_LT(coil->GetPressureDrop(), 0.0);
    const FanDutyPoint duty = fan.GetDutyPoint();
    EXPECT_FALSE(duty.IsPressureKnown());
    EXPECT_EQ(duty.dropProblem, g_Language.GetText(FanTextIds::kTextDropUnknown).arg(1).arg(coil->GetName()));
    QString message;
    EXPECT_TRUE(fan.SelectFans(m_engines, message).empty());
    EXPECT_EQ(message, duty.dropProblem);
}

TEST_F(FanSectionTest, AStoredFanThePriceListNoLongerHoldsIsKeptAndReported)
{
    CVentMandata& fan = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    const QString chosen = SelectFirst(fan);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit));
    ASSERT_TRUE(m_archive.Databases().m_dbPrezzi.ExecuteSQL("DELETE FROM PREZZI WHERE CODINTERNO = ?",
                                                            {QStringLiteral("EBM-") + fan.GetChosenFan()->designation}));
    QStringList problems;
    ASSERT_TRUE(m_archive.ReloadCatalogue(problems)) << problems.join("; ").toStdString();
    const int calls = FanMakerCalls::Total();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    EXPECT_EQ(FanMakerCalls::Total(), calls);
    auto& back = static_cast<CVentMandata&>(*reopened.GetSectionAt(0));
    ASSERT_TRUE(back.GetChosenFan().has_value());
    EXPECT_EQ(back.GetChosenFan()->Title(), chosen);
    EXPECT_FALSE(back.GetLoadMessages().isEmpty());
    EXPECT_TRUE(back.CalcPrice().IsInvalidPrice());
    EXPECT_TRUE(back.GetPriceError().contains(QStringLiteral("EBM-"))) << back.GetPriceError().toStdString();
}

TEST_F(FanSectionTest, AnUnreadableStoredRowFailsTheLoadNamingTheSection)
{
    AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit));
    ASSERT_TRUE(m_archive.Databases().m_dbOfferte.ExecuteSQL("UPDATE SEZIONE_VENTILATORI SET MARCAVENT = 9"));
    COffer reopened;
    EXPECT_FALSE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false));
    EXPECT_TRUE(m_sink.errors.join(' ').contains(QStringLiteral("maker 9"))) << m_sink.errors.join("; ").toStdString();
}

// The second maker sizes a housed fan's motor with 10 % at least: its selection raises a smaller
// margin in the section, which the page then shows; a plug fan's margin is asked as it is set.
TEST_F(FanSectionTest, TheSecondMakerRaisesAHousedFansMotorMarginToTenPercent)
{
    for (const auto& [fanType, expected] : {std::pair{kHoused, 10.0}, std::pair{650, 5.0}}) {
        CVentMandata& fan = AddFan(FanMaker::Gebhardt, fanType);
        FanSectionSettings s = fan.GetSettings();
        s.motorMargin = 5.0;
        fan.SetSettings(s);
        QString message;
        bool asked = false;
        fan.SelectFans(m_engines, message, &asked);
        EXPECT_TRUE(asked) << fanType << " " << message.toStdString();
        EXPECT_DOUBLE_EQ(fan.GetSettings().motorMargin, expected) << fanType;
    }
}

TEST_F(FanSectionTest, MotorBeltAndSwitchgearFromTheDemoCatalogue)
{
    // 10 kW at the shaft with a 10 % margin needs more than 11 kW: the 11 kW motor is not enough.
    const auto motor = FanMotor::Choose(10.0, 10.0, FanMotor::TypeForSpeed(1450.0));
    ASSERT_TRUE(motor.has_value());
    EXPECT_DOUBLE_EQ(motor->power, 15.0);
    EXPECT_EQ(motor->poles, 4);
    // Belt length of a 100 and a 200 mm pulley: (100 − 200)² / 2800 + 300 × 1.57 + 1400 = 1874.57 mm.
    EXPECT_NEAR(BeltDrive::BeltLength(100.0, 200.0), 1874.5714, 1e-4);
    // A 4 kW two-pole motor (2890 rpm) turning the fan at 1445 rpm: ratio 2, the fan pulley twice the
    // motor pulley at least, the belt the first catalogue length not shorter than the formula's.
    const auto drive = BeltDrive::Choose(4.0, 0, 2890.0, 1445.0);
    ASSERT_TRUE(drive.has_value());
    EXPECT_DOUBLE_EQ(drive->ratio, 2.0);
    EXPECT_GE(drive->fanPulley.diameter, 2.0 * drive->motorPulley.diameter);
    EXPECT_GE(drive->beltLength, BeltDrive::BeltLength(drive->motorPulley.diameter, drive->fanPulley.diameter));
    // The smallest isolator and inverter at or above the motor, not the first stored row.
    EXPECT_DOUBLE_EQ(FanSwitchgear::Isolator(5.0)->rating, 7.5);
    EXPECT_DOUBLE_EQ(FanSwitchgear::Inverter(10.0, 0)->rating, 11.0);
    // The IP51 kind (column 1) has every rating too: 7.5, 22 and 30 kW motors find theirs.
    EXPECT_DOUBLE_EQ(FanSwitchgear::Inverter(7.5, 1)->rating, 7.5);
    EXPECT_DOUBLE_EQ(FanSwitchgear::Inverter(22.0, 1)->rating, 22.0);
    EXPECT_DOUBLE_EQ(FanSwitchgear::Inverter(30.0, 1)->rating, 30.0);
    EXPECT_FALSE(FanSwitchgear::Isolator(60.0).has_value());
}

TEST_F(FanSectionTest, TheLargePulleyIsSizedFromTheSmallOnesReferenceDiameter)
{
    // A 5.5 kW motor of type 0 takes the demo pulley 2205 (SPZ, 2 grooves, 112 mm, reference 118).
    // Motor 1450 rpm, fan 1000 rpm: 1450 x 1.2 = 1740 is above 1000, so the large pulley must reach
    // 118 x 1.45 = 171.1 mm: the first SPZ 2-groove pulley without a reference diameter of at least
    // 171.1 mm is the 180 mm one. Belt: (112 - 180)^2 / 2800 + 292 x 1.57 + 1400 = 1860.09 mm, so the
    // first SPZ belt longer than 1860 mm: 1900 mm.
    const auto slow = BeltDrive::Choose(5.5, 0, 1450.0, 1000.0);
    ASSERT_TRUE(slow.has_value());
    EXPECT_DOUBLE_EQ(slow->motorPulley.diameter, 112.0);
    EXPECT_DOUBLE_EQ(slow->motorPulley.referenceDiameter, 118.0);
    EXPECT_DOUBLE_EQ(slow->fanPulley.diameter, 180.0);
    EXPECT_DOUBLE_EQ(slow->fanPulley.referenceDiameter, 0.0);
    EXPECT_EQ(slow->fanPulley.grooves, 2);
    EXPECT_NEAR(BeltDrive::BeltLength(112.0, 180.0), 1860.0914, 1e-4);
    EXPECT_DOUBLE_EQ(slow->beltLength, 1900.0);

    // Fan 1800 rpm: 1740 is not above 1800, so the small pulley's own 112 mm counts; it sits on the
    // faster fan shaft and the motor's pulley must reach 112 x 1800 / 1450 = 139.03 mm: 140 mm.
    // Belt: (112 - 140)^2 / 2800 + 252 x 1.57 + 1400 = 1795.92 mm, so 1800 mm.
    const auto fast = BeltDrive::Choose(5.5, 0, 1450.0, 1800.0);
    ASSERT_TRUE(fast.has_value());
    EXPECT_DOUBLE_EQ(fast->fanPulley.diameter, 112.0);
    EXPECT_DOUBLE_EQ(fast->motorPulley.diameter, 140.0);
    EXPECT_DOUBLE_EQ(fast->motorPulley.referenceDiameter, 0.0);
    EXPECT_DOUBLE_EQ(fast->beltLength, 1800.0);

    // The reading of the reference diameter alone, with the case 100/106 mm at 1450 and 1000 rpm.
    Pulley small;
    small.diameter = 100.0;
    small.referenceDiameter = 106.0;
    EXPECT_DOUBLE_EQ(BeltDrive::ReferenceDiameter(small, 1450.0, 1000.0), 106.0);
    EXPECT_NEAR(BeltDrive::ReferenceDiameter(small, 1450.0, 1000.0) * 1.45, 153.7, 1e-9);
    EXPECT_DOUBLE_EQ(BeltDrive::ReferenceDiameter(small, 1450.0, 1800.0), 100.0);
    small.referenceDiameter = 0.0;
    EXPECT_DOUBLE_EQ(BeltDrive::ReferenceDiameter(small, 1450.0, 1000.0), 100.0);
}

// A plug fan is serviced through its door on side 1 and none on side 0; a housed fan the other
// way round (door reinforcements, end profiles and neighbour access follow it).
TEST_F(FanSectionTest, APlugFanHasItsDoorOnSideOneAHousedFanOnSideZero)
{
    const CVentMandata& plug = AddFan(FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan);
    EXPECT_TRUE(plug.HasInspectionAccess(1));
    EXPECT_FALSE(plug.HasInspectionAccess(0));
    const CVentMandata& housed = AddFan(FanMaker::ZiehlAbegg, kHoused);
    EXPECT_FALSE(housed.HasInspectionAccess(1));
    EXPECT_TRUE(housed.HasInspectionAccess(0));
}

// A filter added after the fan was chosen raises its duty point: the light recalculation names
// the fan to choose again, unless the re-check is paused (a move or deletion that changes no
// pressure drop, or the full recalculation); the pause puts the flag back.
TEST_F(FanSectionTest, ARecalculationNamesAFanWhoseDutyPointChanged)
{
    CVentMandata& fan = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    ASSERT_FALSE(SelectFirst(fan).isEmpty());
    UnitRecalculation recalc(m_unit);
    recalc.Recalculate();
    EXPECT_TRUE(recalc.FansToRecheck().empty()) << "the fan was chosen for this duty point";

    CBaseSect* filter = m_unit.AddSection(10, -1);
    ASSERT_NE(filter, nullptr);
    ASSERT_GT(filter->GetPressureDrop(), 1.0);
    {
        const FanRecheckPause paused;
        recalc.Recalculate();
        EXPECT_TRUE(recalc.FansToRecheck().empty());
        recalc.RecalculateUnit();
        EXPECT_TRUE(g_bFanRecheck == false) << "a nested pause keeps the outer one";
    }
    EXPECT_TRUE(g_bFanRecheck);
    {
        // A regression worker's full recalculation pauses the check on its own thread only.
        const FanRecheckPause paused;
        bool elsewhere = false;
        std::thread([&elsewhere] { elsewhere = g_bFanRecheck; }).join();
        EXPECT_TRUE(elsewhere) << "another thread's check is not paused by this one's";
    }
    recalc.Recalculate();
    EXPECT_EQ(recalc.FansToRecheck(), std::vector<int>{fan.GetPosition()});
}

// With the makers' engines the light recalculation chooses again a fan whose duty point a new
// filter raised: a housed fan and an ebm-papst plug fan are chosen for the new point (valid,
// the same model while it still reaches it); a plug fan of another maker is left to the user,
// named, and stays invalid until chosen.
TEST_F(FanSectionTest, ARecalculationChoosesAgainTheFansWhoseDutyPointChanged)
{
    struct Case { FanMaker maker; int type; bool reselected; };
    for (const Case& c : {Case{FanMaker::Gebhardt, kHoused, true}, Case{FanMaker::EbmPapst, FanDutyPoint::kPlugFan, true},
                          Case{FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan, false}}) {
        SCOPED_TRACE(static_cast<int>(c.maker));
        m_unit.DeleteAllSections();
        CVentMandata& fan = AddFan(c.maker, c.type);
        ASSERT_FALSE(SelectFirst(fan).isEmpty());
        const double chosenFor = fan.GetDutyPoint().SelectionPressure();
        ASSERT_NE(m_unit.AddSection(10, -1), nullptr);
        ASSERT_TRUE(fan.IsDutyChanged());
        UnitRecalculation recalc(m_unit);
        recalc.SetFanEngines(&m_engines);
        recalc.Recalculate();
        const std::vector<int> position{fan.GetPosition()};
        EXPECT_EQ(recalc.FansReselected(), c.reselected ? position : std::vector<int>{});
        EXPECT_EQ(recalc.FansToRecheck(), c.reselected ? std::vector<int>{} : position);
        EXPECT_EQ(fan.IsValid(), c.reselected);
        EXPECT_GT(fan.GetDutyPoint().SelectionPressure(), chosenFor);
    }
}

TEST_F(FanSectionTest, TheDataSheetDrawsTheOutletSpectrumThroughItsBands)
{
    CVentMandata& fan = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    SelectFirst(fan);
    ASSERT_TRUE(fan.IsValid());
    ReportDocument sheet;
    QString error;
    ASSERT_TRUE(FanChartSheet(m_unit, fan).Build(QStringLiteral(OVU_SOURCE_DIR "/share/rpt/"), sheet, error))
        << error.toStdString();
    // The spectrum is the sheet's last chart, below the fan curves.
    const ReportCell* spectrum = nullptr;
    for (int r = 0; r < sheet.grid.RowCount(); ++r)
        for (int c = 0; c < sheet.grid.ColumnCount(); ++c)
            if (const ReportCell* at = sheet.grid.CellAt(r, c); at->kind == ReportCell::Kind::Chart)
                spectrum = at;
    ASSERT_NE(spectrum, nullptr);
    const ReportCell& cell = *spectrum;
    const QSize size(560, 200);
    const QImage image = ReportCellImage::Render(cell, size);
    ASSERT_FALSE(image.isNull());

    // The plot spans (20, 20) to (width − 10, height − 20); band j sits at x = 20 + j · (width − 30) / 7
    // and a level L at y = 20 + (height − 40) − (L − (min − 5)) · (height − 40) / (max − min + 10).
    const FanSound::Bands levels = fan.GetSoundOutlet();
    const auto [low, high] = std::minmax_element(levels.begin(), levels.end());
    ASSERT_GT(*high, 0.0);
    const double w = size.width() - 30.0, h = size.height() - 40.0;
    std::vector<QPointF> points;
    for (size_t j = 0; j < levels.size(); ++j)
        points.emplace_back(20.0 + static_cast<double>(j) * w / 7.0,
                            20.0 + h - (levels[j] - (*low - 5.0)) * h / (*high - *low + 10.0));
    for (size_t j = 0; j < points.size(); ++j) {
        EXPECT_GT(DarkAround(image, points[j]), 0) << "band " << j;
        if (j > 0) {
            EXPECT_GT(DarkAround(image, (points[j - 1] + points[j]) / 2.0), 0) << "line into band " << j;
        }
    }
    // Nothing is drawn above the level labels of the highest band's point.
    EXPECT_EQ(DarkAround(image, QPointF(points.back().x(), 3.0)), 0);
}

namespace {

// A housed fan of the second maker as its service answers one: impeller 710 mm at 900 rpm.
FanCandidate Housed710()
{
    FanCandidate fan;
    fan.maker = FanMaker::Gebhardt;
    fan.designation = QStringLiteral("RER 13-0710");
    fan.series = QStringLiteral("RER");
    fan.beltDriven = true;
    fan.diameter = 710;
    fan.speed = 900.0;
    fan.maxSpeed = 1600.0;
    fan.flow = 8000.0;
    fan.staticPressure = 600.0;
    fan.totalPressure = 650.0;
    fan.shaftPower = 2.5;
    fan.staticEfficiency = 53.3;
    fan.weight = 90.0;   // the service's own figure; the housing table's 135 kg stands for the housing
    fan.makerPrice = 1500.0;
    return fan;
}

struct HousedLengthCase
{
    const char* name;
    int outlet;              // accessory 52
    bool coolingCoilBefore;
    int housing;             // mm, A or B of the 710 housing (housing table)
    int allowance;           // mm
};

class HousedFanLengthTest : public FanSectionTest, public ::testing::WithParamInterface<HousedLengthCase> {};

} // namespace

// Hand rule: motor rail length + housing dimension along the unit + allowance (A and 220 mm with
// the motor at the end, 148 or 176; B and 180 mm otherwise), 100 mm more behind a cooling coil,
// rounded up to 10 mm. The 710 housing is 1117 mm (A) by 1303 mm (B).
TEST_P(HousedFanLengthTest, TheSectionIsAsLongAsHousingMotorAndAllowance)
{
    const HousedLengthCase& c = GetParam();
    if (c.coolingCoilBefore) {
        ASSERT_NE(m_unit.AddSection(kCoolingCoil, -1), nullptr);
    }
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, kHoused);
    ASSERT_EQ(fan.SetAccessoryValue(52, c.outlet), 0);
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(Housed710(), messages)) << messages.join("; ").toStdString();
    ASSERT_TRUE(fan.GetMotor().has_value());
    const int rail = fan.GetMotor()->railLength;
    const double raw = rail + c.housing + c.allowance + (c.coolingCoilBefore ? 100 : 0);
    EXPECT_DOUBLE_EQ(fan.GetLength(), std::ceil(raw / 10.0) * 10.0) << "rail " << rail;
    EXPECT_GT(fan.GetLength(), 1200.0);   // the kind's catalogue length a housed fan had whatever its size
    // The housing table's weight (135 kg for a 710) in place of the service's figure.
    EXPECT_DOUBLE_EQ(fan.GetChosenFan()->weight, 135.0);
    EXPECT_EQ(fan.GetChosenFan()->shaftDiameter, 50);
}

INSTANTIATE_TEST_SUITE_P(Outlets, HousedFanLengthTest, ::testing::Values(
    HousedLengthCase{"MotorAtTheEnd", 148, false, 1117, 220},
    HousedLengthCase{"MotorAtTheEnd176", 176, false, 1117, 220},
    HousedLengthCase{"MotorAtTheSide", 150, false, 1303, 180},
    HousedLengthCase{"BehindACoolingCoil", 148, true, 1117, 220}),
    [](const auto& info) { return std::string(info.param.name); });

// A fan section counts in the unit only with a fan: without one it is not valid (the unit is not
// priced), and it becomes valid when a fan is chosen.
TEST_F(FanSectionTest, AFanSectionWithoutAChosenFanIsNotValid)
{
    CVentMandata& fan = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    EXPECT_FALSE(fan.HasFan());
    EXPECT_FALSE(fan.IsValid());
    EXPECT_TRUE(fan.IsValidApartFromDuty());   // the automatic sections may still be placed around it
    SelectFirst(fan);
    EXPECT_TRUE(fan.HasFan());
    EXPECT_TRUE(fan.IsValid());
}

// The motor technology the price and the formulas read follows the fan the section holds: a fan
// chosen in place of another, a fan dropped and a fan reopened from the offer answer as a section
// that chose the same fan afresh (a Ziehl-Abegg "GR" type is an EC fan, the same fan without it
// is not).
TEST_F(FanSectionTest, TheMotorTechnologyFollowsTheFanChosenDroppedOrReopened)
{
    CVentMandata& fan = AddFan(FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan);
    QString message;
    const auto rows = fan.SelectFans(m_engines, message);
    ASSERT_FALSE(rows.empty()) << message.toStdString();
    FanCandidate withoutEc = rows.front().fan;
    withoutEc.designation.remove(QLatin1String("GR"));
    FanCandidate ec = withoutEc;
    ec.designation += QLatin1String("-GR");
    ASSERT_TRUE(FanMotorTechnology::Of(ec).ec);
    ASSERT_FALSE(FanMotorTechnology::Of(withoutEc).ec);
    CVentMandata& fresh = AddFan(FanMaker::ZiehlAbegg, FanDutyPoint::kPlugFan);
    const auto ecFlag = [](const CVentMandata& s) { return s.GetFormulaVariable(QStringLiteral("EC")).value_or(-1.0); };
    QStringList messages;
    for (const FanCandidate& chosen : {ec, withoutEc, ec}) {
        ASSERT_TRUE(fan.ChooseFan(chosen, messages)) << messages.join("; ").toStdString();
        ASSERT_TRUE(fresh.ChooseFan(chosen, messages)) << messages.join("; ").toStdString();
        EXPECT_EQ(ecFlag(fan), ecFlag(fresh)) << chosen.designation.toStdString();
        EXPECT_EQ(fan.GetFormulaVariable(QStringLiteral("PFBR")), fresh.GetFormulaVariable(QStringLiteral("PFBR")));
    }
    EXPECT_EQ(ecFlag(fan), 1.0);

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(m_unit)) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_unit.Header().IDOffer, m_unit.Row().IDOfferRighe, false))
        << m_sink.errors.join("; ").toStdString();
    const auto& back = static_cast<const CVentMandata&>(*reopened.GetSectionAt(fan.GetPosition() - 1));
    EXPECT_EQ(ecFlag(back), 1.0);

    fan.ClearFan();
    EXPECT_EQ(ecFlag(fan), 0.0);
    EXPECT_FALSE(fan.GetMotorTechnology().ec);
}

// A plug fan stands on its own frame: the base-frame option gives it none (and no message).
TEST_F(FanSectionTest, APlugFanTakesNoBaseFrame)
{
    CVentMandata& fan = AddFan(FanMaker::EbmPapst, FanDutyPoint::kPlugFan);
    ASSERT_TRUE(fan.GetSettings().baseFrame);
    QString message;
    const auto rows = fan.SelectFans(m_engines, message);
    ASSERT_FALSE(rows.empty()) << message.toStdString();
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(rows.front().fan, messages));
    EXPECT_FALSE(fan.GetBaseFrame().has_value());
    EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
}

// A housed fan's drive is priced part by part: the motor under the code of its efficiency class
// (a four-pole motor of 0.75 to 7.4 kW "-EFF1", 7.4 kW or more "-EFF3"), each pulley with the taper
// bush for its shaft (the motor's, and the fan's 50 mm for a 710 housing), all from the price list.
TEST_F(FanSectionTest, AHousedFansDriveIsPricedWithItsMotorClassAndBushes)
{
    CVentMandata& fan = AddFan(FanMaker::Gebhardt, kHoused);
    QStringList messages;
    ASSERT_TRUE(fan.ChooseFan(Housed710(), messages)) << messages.join("; ").toStdString();
    ASSERT_TRUE(fan.GetMotor().has_value());
    ASSERT_TRUE(fan.GetDrive().has_value());
    const FanMotor& motor = *fan.GetMotor();
    fan.BuildPriceItems();
    QStringList codes;
    for (const priceInfo& item : fan.PriceItems().Items()) {
        codes << item.Testo2;
        EXPECT_FALSE(item.Prezzo.IsInvalidPrice()) << item.Testo2.toStdString();
    }
    const QString suffix = motor.power >= 7.4 ? QStringLiteral("-EFF3") : QStringLiteral("-EFF1");
    ASSERT_GE(motor.power, 0.75);
    EXPECT_TRUE(codes.contains(motor.priceCode + suffix)) << codes.join(", ").toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("BUS_%1-%2").arg(fan.GetDrive()->motorPulley.bush).arg(motor.shaft)))
        << codes.join(", ").toStdString();
    EXPECT_TRUE(codes.contains(QStringLiteral("BUS_%1-50").arg(fan.GetDrive()->fanPulley.bush))) << codes.join(", ").toStdString();
}

struct SuffixCase
{
    const char* name;
    int type;       // motor type: 0 two, 1 four, 2 six, 6 eight poles
    double power;   // kW
    int suffixClass;
};

class MotorSuffixTest : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(MotorSuffixTest, TheClassFollowsPolesAndPower)
{
    FanMotor motor;
    motor.type = GetParam().type;
    motor.power = GetParam().power;
    motor.priceCode = QStringLiteral("MOT");
    EXPECT_EQ(FanPriceCodes::EfficiencySuffixClass(motor), GetParam().suffixClass);
    const char* codes[] = {"MOT", "MOT-EFF1", "MOT-EFF3"};
    EXPECT_EQ(FanPriceCodes::MotorCode(motor), QLatin1String(codes[GetParam().suffixClass]));
}

INSTANTIATE_TEST_SUITE_P(Motors, MotorSuffixTest, ::testing::Values(
    SuffixCase{"SmallTwoPole", 0, 0.55, 0}, SuffixCase{"FirstClassFrom075", 1, 0.75, 1},
    SuffixCase{"JustBelow74", 2, 7.3, 1}, SuffixCase{"SecondClassFrom74", 1, 7.5, 2},
    SuffixCase{"EightPolesHaveNoClassCode", 6, 11.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
