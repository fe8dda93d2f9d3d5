// The fan section's data-sheet values: the section's description values, and the sheet's own SFP
// and air density, empty before a fan is chosen; then in the units the labels give (m³/h, Pa,
// W/(m³/s), kg/m³).
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "pricing/FanSheetValues.h"
#include "sections/fans/CVentMandata.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FanSheetValuesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        // Size 12 of the demo line at 8000 m³/h, at sea level.
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 8000));
        m_fan = static_cast<CVentMandata*>(m_unit.AddSection(21, -1));
        ASSERT_NE(m_fan, nullptr);
        FanSectionSettings settings = m_fan->GetSettings();
        settings.usefulStatic = 300.0;
        m_fan->SetSettings(settings);
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
    CVentMandata* m_fan = nullptr;
};

TEST_F(FanSheetValuesTest, EmptyBeforeAFanIsChosen)
{
    const FanSheetValues values(*m_fan);
    for (int code : {4, 12, 88, 9998, FanSheetValues::kSfpCode, FanSheetValues::kDensityCode})
        EXPECT_TRUE(values.Value(code, QString()).isEmpty()) << code;
    // The duty point is known before a fan is chosen.
    EXPECT_EQ(values.Value(1, QString()), QStringLiteral("8000"));
}

TEST_F(FanSheetValuesTest, ShowsTheDutyPointAndTheChosenFan)
{
    QString message;
    const auto rows = m_fan->SelectFans(m_engines, message);
    ASSERT_FALSE(rows.empty()) << message.toStdString();
    QStringList messages;
    ASSERT_TRUE(m_fan->ChooseFan(rows.front().fan, messages)) << messages.join("; ").toStdString();
    const FanSheetValues values(*m_fan);
    EXPECT_EQ(values.Value(1, QString()), QStringLiteral("8000"));
    EXPECT_EQ(values.Value(2, QString()), QStringLiteral("300"));
    // Hand calculation: SFP = P / q, the input power in W over the flow in m³/s.
    const double input = m_fan->GetPowers().totalInputPower;
    ASSERT_GT(input, 0.0);
    EXPECT_NEAR(values.Value(FanSheetValues::kSfpCode, QString()).toDouble(), input * 1000.0 / (8000.0 / 3600.0), 1.0);
    // Hand calculation: 101325 Pa / (287 J/(kg K) x 293.15 K) = 1.204 kg/m³ at 20 °C.
    EXPECT_EQ(values.Value(FanSheetValues::kDensityCode, QString()), QStringLiteral("1.204"));
}

} // namespace
