// The printed offer's kind-of-drive texts of the Ecodesign block and its counts of electrical
// accessories, on the demo archive in English.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "pricing/OfferReportValues.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"

#include <gtest/gtest.h>

namespace {

// Written out in English and not fetched by id, so the tests also prove that the right text is
// chosen; they hold only with the print language opened in English.
const QString kVariableSpeed = QStringLiteral("Variable speed drive");
const QString kToInstall = QStringLiteral("Variable speed drive to be installed");

class DriveAndAccessoryCodesTest : public ::testing::Test
{
protected:
    // The order counts: the sessions and the language need the archive, and the size is chosen
    // from its machine database. The row edit then leaves the unit without a return part, which
    // the drive test relies on.
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(g_PrintLanguage.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.posRipresa = -1; });
    }
    // A new OfferReportValues for each call, so a value reflects the unit as it is now and not as
    // it was before the last change.
    QString Value(int code) const { return OfferReportValues(m_unit, {}).Value(code, QString()); }
    // EXPECT_NE reports a failed insertion but does not stop the test, so callers that use the
    // pointer have to assert it themselves.
    CBaseSect* Add(int kind)
    {
        CBaseSect* section = m_unit.AddSection(kind, -1);
        EXPECT_NE(section, nullptr) << kind;
        return section;
    }
    // Reads the settings, changes two and writes the whole set back, so the fan's other settings
    // keep their values.
    void SetFan(CVentMandata& fan, FanMaker maker, bool inverter)
    {
        FanSectionSettings settings = fan.GetSettings();
        settings.maker = maker;
        settings.inverter = inverter;
        fan.SetSettings(settings);
    }

    CatalogueArchive m_archive;
    // Built from m_archive and so declared after it: members are constructed in declaration order
    // and destroyed in reverse.
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

// One fan goes through three states. Code 9112 answers for the supply side and 9113 for the return
// side. The maker alone is enough to change the text, with the inverter still off.
TEST_F(DriveAndAccessoryCodesTest, DriveOfTheSupplyFan)
{
    EXPECT_TRUE(Value(9112).isEmpty()) << "no fan";
    auto* fan = static_cast<CVentMandata*>(Add(kFan));
    ASSERT_NE(fan, nullptr);
    SetFan(*fan, FanMaker::Gebhardt, false);
    EXPECT_EQ(Value(9112), kToInstall) << "a fan without inverter or speed-controlled motor";
    SetFan(*fan, FanMaker::Gebhardt, true);
    EXPECT_EQ(Value(9112), kVariableSpeed) << "with an inverter";
    SetFan(*fan, FanMaker::EbmPapst, false);
    EXPECT_EQ(Value(9112), kVariableSpeed) << "an ebm-papst fan controls its own speed";
    EXPECT_TRUE(Value(9113).isEmpty()) << "the unit has no return part";
}

// 5033 counts accessories across sections: lamps (252) and the inspection's 163 make 2. Setting
// both back brings it to 0 although accessory 46 stays at 104, so 46 is not part of that count.
// 5036 is empty, not "0", while nothing is chosen.
TEST_F(DriveAndAccessoryCodesTest, CountsTheElectricalAccessories)
{
    EXPECT_EQ(Value(5033), QStringLiteral("0"));
    EXPECT_EQ(Value(5035), QStringLiteral("0"));
    EXPECT_TRUE(Value(5036).isEmpty());
    // An electrostatic filter has neither lamps nor their panel: the accessories it does not carry
    // must not count as chosen.
    Add(kElectrostaticFilter);
    EXPECT_EQ(Value(5033), QStringLiteral("0"));
    EXPECT_EQ(Value(5035), QStringLiteral("0"));
    CBaseSect* filter = Add(kCellBagFilter);
    ASSERT_NE(filter, nullptr);
    // SetAccessoryValue returns 0 on success; without the assert a rejected value would show up
    // only later as a wrong count.
    ASSERT_EQ(filter->SetAccessoryValue(252, 678), 0) << "UV lamps fitted";
    CBaseSect* inspection = Add(kInspection);
    ASSERT_NE(inspection, nullptr);
    ASSERT_EQ(inspection->SetAccessoryValue(46, 104), 0);
    ASSERT_EQ(inspection->SetAccessoryValue(163, 422), 0);
    EXPECT_EQ(Value(5033), QStringLiteral("2")) << "the filter's lamps and the inspection's setting";
    EXPECT_EQ(Value(5035), QStringLiteral("1"));
    EXPECT_EQ(Value(5036), QStringLiteral("230V AC"));
    ASSERT_EQ(filter->SetAccessoryValue(252, 677), 0);
    ASSERT_EQ(inspection->SetAccessoryValue(163, 421), 0);
    EXPECT_EQ(Value(5033), QStringLiteral("0"));
    EXPECT_TRUE(Value(5036).isEmpty());
}

} // namespace
