// Every coil kind reaches the target the air-treatment sheet gives it after the sheet's OK, in
// three climates: a unit of water coils (preheating 80/70 °C, cooling 7/12 °C, post-heating
// 80/70 °C) and a unit of a steam preheater, a direct-expansion cooling coil and an electric
// post-heater (DEMO 10 at 5000 m³/h, outdoor air only). The climate and the targets are typed
// into the sheet as a user types them; OK re-rates the coils at the air that reaches each one.
// The electric heater's rise is checked against the hand calculation of its power warming the
// air at an unchanged humidity ratio.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "offer/COffer.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sizing/views/CDlgTratPage1.h"
#include "sizing/views/CDlgTratPage2.h"
#include "sizing/views/CDlgTratSheet.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

namespace {

constexpr double kAirFlow = 5000.0;          // m³/h
constexpr double kStandardDensity = 1.20433; // kg/m³ at which the program takes its air flows
constexpr double kHeaterKw = 18.0;
constexpr double kTolerance = 0.1;           // K a rated coil may miss its target by

// Moist air at 1013 hPa (ASHRAE Fundamentals, psychrometrics): Magnus saturation pressure (kPa),
// humidity ratio x = 0.622 pv / (p - pv), moist specific heat 1.006 + 1.86 x kJ/(kg K).
double HumidityRatio(double t, double rh)
{
    const double pv = std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0 * rh / 100.0;
    return 0.622 * pv / (101.3 - pv);
}
// K that `kw` kW raise `flow` m³/h of air of (t, rh) at an unchanged humidity ratio.
double RiseOf(double kw, double flow, double t, double rh)
{
    const double x = HumidityRatio(t, rh);
    const double dryAir = flow * kStandardDensity / 3600.0 / (1.0 + x);
    return kw / (dryAir * (1.006 + 1.86 * x));
}

struct Climate
{
    const char* name;
    double winterTemp, winterRh, summerTemp, summerRh;
};

void PrintTo(const Climate& c, std::ostream* os) { *os << (c.name ? c.name : "null"); }

const Climate kClimates[] = {{"Temperate", -5.0, 80.0, 32.0, 50.0},
                             {"Cold", -18.0, 90.0, 27.0, 55.0},
                             {"Hot", 2.0, 70.0, 35.0, 40.0}};

class TreatmentClimatesTest : public ::testing::TestWithParam<Climate>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        auto unit = std::make_unique<COffer>();
        ASSERT_TRUE(DemoUnitSize::Choose(*unit, m_archive.Databases().m_dbMacchine, 10, static_cast<int>(kAirFlow)));
        unit->ResetAirTreatment();
        m_doc = std::make_unique<COvuDoc>(std::move(unit));
    }

    COffer& Unit() { return *m_doc->GetOffer(); }

    // A coil rated at a first design point; a two-phase coil takes its saturation temperature alone.
    CBatteriaSect* AddCoil(int kind, double tin, double rh, double target, double liquidIn,
                           std::optional<double> liquidOut = std::nullopt)
    {
        auto* coil = dynamic_cast<CBatteriaSect*>(Unit().AddSection(kind, -1));
        EXPECT_NE(coil, nullptr);
        if (!coil)
            return nullptr;
        CoilSectionRow row = coil->Row();
        row.TIPOSELEZIONE = 0;
        row.TipoPotenza = 2;
        row.Tgin = tin;
        row.Umgin = rh;
        row.Tlin = liquidIn;
        if (liquidOut)
            row.Tlout = *liquidOut;
        coil->SetInputs(row, target, false);   // a target of an earlier treatment
        EXPECT_TRUE(coil->Rate(AppCoilRatingEngine::Instance()).IsAccepted());
        return coil;
    }

    CBatteriaElettricaSect* AddHeater()
    {
        auto* heater = dynamic_cast<CBatteriaElettricaSect*>(Unit().AddSection(kElectricCoil, -1));
        EXPECT_NE(heater, nullptr);
        if (!heater)
            return nullptr;
        const std::vector<ElectricHeaterType>& types = heater->AvailableHeaters();
        for (size_t i = 0; i < types.size(); ++i)
            if (types[i].kw == kHeaterKw && heater->Heater().potenza != kHeaterKw) {
                EXPECT_EQ(heater->SelectHeater(static_cast<int>(i)), 0);
            }
        EXPECT_DOUBLE_EQ(heater->Heater().potenza, kHeaterKw);
        return heater;
    }

    static void Type(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // The climate of the test and the coil targets typed into the sheet, then OK.
    void TypeAndOk(double heatTarget, double coolTarget, std::optional<double> postTarget)
    {
        const Climate& c = GetParam();
        CDlgTratSheet sheet(*m_doc, nullptr);
        sheet.show();
        Type(sheet.WinterPage()->Edit("TEMPINVESTERNA"), QString::number(c.winterTemp));
        Type(sheet.WinterPage()->Edit("UMINVESTERNA"), QString::number(c.winterRh));
        Type(sheet.WinterPage()->Edit("HeatCoilTemp"), QString::number(heatTarget));
        if (postTarget)
            Type(sheet.WinterPage()->Edit("TEMPPOST"), QString::number(*postTarget));
        sheet.Tabs()->setCurrentIndex(1);
        Type(sheet.SummerPage()->Edit("TEMPESTESTERNA"), QString::number(c.summerTemp));
        Type(sheet.SummerPage()->Edit("UMESTESTERNA"), QString::number(c.summerRh));
        Type(sheet.SummerPage()->Edit("CoolCoilTemp"), QString::number(coolTarget));
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        ASSERT_EQ(sheet.result(), QDialog::Accepted) << m_sink.shown.join("; ").toStdString();
        EXPECT_EQ(m_sink.questions.size(), 1) << "what OK changes is told first";
        EXPECT_TRUE(m_sink.errors.isEmpty()) << m_sink.errors.join("; ").toStdString();
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    std::unique_ptr<COvuDoc> m_doc;
};

TEST_P(TreatmentClimatesTest, WaterCoilsReachTheirTargets)
{
    const Climate& c = GetParam();
    CBatteriaSect* pre = AddCoil(kHeatingCoil, -5.0, 80.0, 12.0, 80.0, 70.0);
    CBatteriaSect* cool = AddCoil(kCoolingCoil, 28.0, 50.0, 14.0, 7.0, 12.0);
    CBatteriaSect* post = AddCoil(kHeatingCoil, 14.0, 90.0, 20.0, 80.0, 70.0);
    ASSERT_TRUE(pre && cool && post);
    ASSERT_NO_FATAL_FAILURE(TypeAndOk(14.0, 13.0, 25.0));

    ASSERT_TRUE(pre->IsRated() && cool->IsRated() && post->IsRated()) << m_sink.shown.join("; ").toStdString();
    EXPECT_DOUBLE_EQ(pre->Row().Tgin, c.winterTemp);
    EXPECT_GE(pre->Row().Tgout, 14.0 - kTolerance);
    EXPECT_DOUBLE_EQ(cool->Row().Tgin, c.summerTemp);
    EXPECT_LE(cool->Row().Tgout, 13.0 + kTolerance);
    EXPECT_NEAR(post->Row().Tgin, pre->Row().Tgout, 0.01);   // sized in winter, behind the preheater
    EXPECT_DOUBLE_EQ(post->GetRequiredValue(), 25.0);   // typed on the winter page, OK pressed on the summer page
    EXPECT_GE(post->Row().Tgout, 25.0 - kTolerance);
    EXPECT_NEAR(Unit().GetWinterOutlet().dTemp, post->Row().Tgout, 0.01);
    EXPECT_NEAR(Unit().GetSummerOutlet().dTemp, cool->Row().Tgout, 0.01);
}

TEST_P(TreatmentClimatesTest, SteamDirectExpansionAndElectricCoilsReachTheirTargets)
{
    const Climate& c = GetParam();
    CBatteriaSect* steam = AddCoil(kCondensingCoil, -5.0, 80.0, 14.0, 110.0);
    CBatteriaSect* dx = AddCoil(kEvaporatingCoil, 28.0, 50.0, 14.0, 4.0);
    CBatteriaElettricaSect* heater = AddHeater();
    ASSERT_TRUE(steam && dx && heater);
    ASSERT_NO_FATAL_FAILURE(TypeAndOk(16.0, 14.0, std::nullopt));

    ASSERT_TRUE(steam->IsRated() && dx->IsRated()) << m_sink.shown.join("; ").toStdString();
    EXPECT_DOUBLE_EQ(steam->Row().Tgin, c.winterTemp);
    EXPECT_GE(steam->Row().Tgout, 16.0 - kTolerance);
    EXPECT_DOUBLE_EQ(dx->Row().Tgin, c.summerTemp);
    EXPECT_LE(dx->Row().Tgout, 14.0 + kTolerance);
    // The electric post-heater, sized in winter, heats the air the steam coil hands it by its power.
    ASSERT_TRUE(heater->IsComputed());
    EXPECT_NEAR(heater->Row().Tgin, steam->Row().Tgout, 0.01);
    const double rise = RiseOf(kHeaterKw, kAirFlow, heater->Row().Tgin, heater->Row().Umgin);
    EXPECT_NEAR(heater->GetDeltaT(), rise, 0.2);
    EXPECT_NEAR(Unit().GetWinterOutlet().dTemp, heater->Row().Tgin + heater->GetDeltaT(), 0.05);
    EXPECT_NEAR(Unit().GetSummerOutlet().dTemp, dx->Row().Tgout, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Climates, TreatmentClimatesTest, ::testing::ValuesIn(kClimates),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
