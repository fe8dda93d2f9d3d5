#include "support/FanUnitFixture.h"

#include "sections/fans/CVentMandata.h"
#include "support/DemoUnitSize.h"

void FanUnitFixture::SetUp()
{
    ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
    ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 12, 8000));
}

CVentMandata& FanUnitFixture::AddFan(FanMaker maker, int fanType, double usefulStatic)
{
    auto* fan = static_cast<CVentMandata*>(m_unit.AddSection(21, -1));
    EXPECT_NE(fan, nullptr);
    EXPECT_EQ(fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, fanType), 0);
    FanSectionSettings s = fan->GetSettings();
    s.maker = maker;
    s.usefulStatic = usefulStatic;
    fan->SetSettings(s);
    return *fan;
}

std::vector<FanSelectionRow> FanUnitFixture::Select(CVentMandata& fan)
{
    QString message;
    auto rows = fan.SelectFans(m_engines, message);
    EXPECT_FALSE(rows.empty()) << message.toStdString();
    return rows;
}
