// The value codes read from the installation and from the unit's dampers, on the demo archive:
// the currencies' short names in key order, the manufacturer's name in capitals, and the damper
// material line only for a unit whose mixing box has a damper.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/Profile.h"
#include "pricing/OfferReportValues.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"

#include <gtest/gtest.h>

namespace {

class SettingReportCodesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = -1; });
    }
    QString Value(int code) const { return OfferReportValues(m_unit, {}).Value(code, QString()); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

// The demo currencies in key order: USD (2), GBP (3), CHF (4), EUR (11); none after them.
TEST_F(SettingReportCodesTest, CurrencyShortNamesInKeyOrder)
{
    EXPECT_EQ(Value(301), QStringLiteral("USD"));
    EXPECT_EQ(Value(303), QStringLiteral("CHF"));
    EXPECT_EQ(Value(304), QStringLiteral("EUR"));
    EXPECT_TRUE(Value(305).isEmpty());
    EXPECT_TRUE(Value(317).isEmpty());
}

TEST_F(SettingReportCodesTest, ManufacturerNameInCapitals)
{
    const QString section = QStringLiteral("Options");
    const QString key = QStringLiteral("ManufacturerName");
    const QString before = Profile::App().GetProfileString(section, key, QStringLiteral("Tessora Demo"));
    Profile::App().WriteProfileString(section, key, QStringLiteral("Clima Nord s.r.l."));
    EXPECT_EQ(Value(9101), QStringLiteral("CLIMA NORD S.R.L."));
    Profile::App().WriteProfileString(section, key, before);
}

TEST_F(SettingReportCodesTest, DamperMaterialOnlyWithADamper)
{
    ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.PrintScaledPrn = 4; });
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.EXTRAMATSERRANDE = 1; });
    // Without dampers the code's placeholder ("//") prints nothing.
    EXPECT_TRUE(Value(400).isEmpty()) << "no section has dampers";
    auto* box = static_cast<CCamereMiscela*>(m_unit.AddSection(kMixingBox1, -1));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->SetAccessoryValue(CCamereMiscela::kDamperTypeAccessory, 475), 0);
    EXPECT_EQ(Value(400), QStringLiteral("Galvanised steel dampers with gear wheels, variant 1"));
    ASSERT_EQ(box->SetAccessoryValue(CCamereMiscela::kDamperTypeAccessory, CCamereMiscela::kNoDamperValue), 0);
    EXPECT_TRUE(Value(400).isEmpty());
}

} // namespace
