// The Ecodesign level of a supply-only unit (DEMO 12, 7000 m³/h, an ebm-papst EC plug fan chosen
// at the maker), against Regulation (EU) No 1253/2014, Annex III (non-residential units):
// every unidirectional unit must reach the minimum fan efficiency ηvu, 6.2 ln(P) + 35.0 % up to
// 30 kW (56.1 % above) from 1 January 2016 and 6.2 ln(P) + 42.0 % (63.1 %) from 1 January 2018,
// P the fan's electrical input in kW; only a unit intended to be used with a filter must also keep
// SFPint within 250 (2016) and 230 W/(m³/s) (2018). ηvu is the fan's static efficiency with its
// motor and drive at the duty point: the part-load compensation factor that Regulation (EU)
// No 327/2011, Annex II 3(d), grants a fan with a speed control does not raise it.
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "offer/EcodesignCheck.h"
#include "pricing/UnitEcodesign.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class SupplyOnlyEcodesignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 7000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 1; });
        m_fan = static_cast<CVentMandata*>(m_unit.AddSection(kFan, -1));
        ASSERT_NE(m_fan, nullptr);
        ASSERT_EQ(m_fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, FanDutyPoint::kPlugFan), 0);
        FanSectionSettings s = m_fan->GetSettings();
        s.maker = FanMaker::EbmPapst;
        s.usefulStatic = 300.0;
        m_fan->SetSettings(s);
        SelectFan();
    }

    void SelectFan()
    {
        QString message;
        const auto rows = m_fan->SelectFans(m_engines, message);
        ASSERT_FALSE(rows.empty()) << message.toStdString();
        QStringList messages;
        ASSERT_TRUE(m_fan->ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    }

    // The level ηvu alone gives, by hand: the fan's static air power over its electrical input.
    int FanLevelByHand() const
    {
        const FanCandidate& fan = *m_fan->GetChosenFan();
        const double input = m_fan->GetPowers().inputPower;   // kW
        const double efficiency = fan.flow / 3600.0 * fan.staticPressure / 1000.0 / input * 100.0;
        EXPECT_NEAR(m_fan->GetPowers().ownEfficiency, efficiency, 1e-9);
        if (efficiency >= 6.2 * std::log(input) + 42.0)
            return 2;
        return efficiency >= 6.2 * std::log(input) + 35.0 ? 1 : 0;
    }

    int Level()
    {
        const UnitEcodesign source(m_unit);
        return m_unit.GetEcodesign().GetEcodesignLevel(m_unit.GetGeometry(), true, source);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
    CVentMandata* m_fan = nullptr;
};

} // namespace

TEST_F(SupplyOnlyEcodesignTest, WithoutAFilterTheFansOwnEfficiencyAloneDecides)
{
    ASSERT_EQ(m_fan->GetErpYear(), 2015);
    const FanPowers& powers = m_fan->GetPowers();
    // The EC motor's speed control raises the fan's figure for its own ErP tier, not ηvu.
    EXPECT_GT(powers.overallEfficiency, powers.ownEfficiency);
    const UnitEcodesign source(m_unit);
    EXPECT_DOUBLE_EQ(source.CalcSfpInt(0.0, 0.0), -1.0);   // no SFPint to meet
    const int expected = FanLevelByHand();
    EXPECT_GT(expected, 0);
    EXPECT_EQ(Level(), expected);
}

TEST_F(SupplyOnlyEcodesignTest, WithAFilterTheSfpIntMustKeepItsLimitToo)
{
    ASSERT_NE(m_unit.AddSection(kBagFilter, 0), nullptr);
    SelectFan();   // for the filter's drop
    const UnitEcodesign source(m_unit);
    const double fine = source.GetFineFilterDp();
    ASSERT_GT(fine, 0.0);
    // SFPint = Δp of the reference fine filter over the fan's system efficiency q p / P.
    const FanDutyPoint duty = m_fan->GetDutyPoint();
    const double efficiency = 7000.0 / 3600.0 * duty.SelectionPressure() / (m_fan->GetPowers().totalInputPower * 1000.0);
    const double sfp = source.CalcSfpInt(0.0, 0.0);
    EXPECT_NEAR(sfp, fine / efficiency, 0.01 * sfp);
    const int fan = FanLevelByHand();
    int expected = 0;
    if (fan == 2 && sfp <= 230.0)
        expected = 2;
    else if (fan > 0 && sfp < 250.0)
        expected = 1;
    EXPECT_EQ(Level(), expected) << "SFPint " << sfp << ", fan level " << fan;
}
