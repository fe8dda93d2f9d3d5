// A fan's look-ups in the demo catalogue (motor, belt drive, switchgear, base frame) are kept on
// the thread that read them while the catalogue stays as it was: each case reads its look-up,
// has another connection (the catalogue editor writes on the archive's own session) commit a
// change to the row it read, and reads the look-up again, which must give the row as it now is.
#include "sections/fans/BeltDrive.h"
#include "sections/fans/FanMotor.h"
#include "sections/fans/FanSwitchgear.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/RecordingSink.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct KeptCase
{
    const char* name;
    std::function<QString()> lookUp;   // the text of the row the look-up finds, empty for none
    const char* change;                // an UPDATE of that row's text on the catalogue
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class FanCatalogueKeptTest : public ::testing::TestWithParam<KeptCase>
{
protected:
    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
};

TEST_P(FanCatalogueKeptTest, ARowChangedSinceTheLastLookUpIsFoundAsItNowIs)
{
    ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    const KeptCase& c = GetParam();
    const QString before = c.lookUp();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(c.lookUp(), before);
    ASSERT_TRUE(m_archive.Databases().m_dbMacchine.ExecuteSQL(QString::fromLatin1(c.change)));
    EXPECT_EQ(c.lookUp(), QStringLiteral("CHANGED-") + before);
}

// A 4 kW two-pole motor (2890 rpm) turning the fan at 1445 rpm, as a housed fan's drive is chosen.
std::optional<BeltDrive> Drive() { return BeltDrive::Choose(4.0, 0, 2890.0, 1445.0); }

INSTANTIATE_TEST_SUITE_P(
    LookUps, FanCatalogueKeptTest,
    ::testing::Values(
        KeptCase{"MotorById", [] { return FanMotor::ById(1) ? FanMotor::ById(1)->description : QString(); },
                 "UPDATE MOTORI SET DESCR = 'CHANGED-' || DESCR WHERE IDMOTORE = 1"},
        KeptCase{"ChosenMotor",
                 [] {
                     const auto motor = FanMotor::Choose(10.0, 10.0, FanMotor::TypeForSpeed(1450.0));
                     return motor ? motor->priceCode : QString();
                 },
                 "UPDATE MOTORI SET CODICEPREZZO = 'CHANGED-' || CODICEPREZZO"},
        KeptCase{"Belt", [] { return Drive() ? Drive()->beltCode : QString(); },
                 "UPDATE CINGHIE SET CODICE = 'CHANGED-' || CODICE"},
        KeptCase{"MotorPulley", [] { return Drive() ? Drive()->motorPulley.priceCode : QString(); },
                 "UPDATE PULEGGE SET CODICE = 'CHANGED-' || CODICE"},
        KeptCase{"Inverter",
                 [] { return FanSwitchgear::Inverter(10.0, 0) ? FanSwitchgear::Inverter(10.0, 0)->priceCode : QString(); },
                 "UPDATE INVERTER SET CODICEPREZZO = 'CHANGED-' || CODICEPREZZO"},
        KeptCase{"BaseFrame",
                 [] {
                     return FanSwitchgear::BaseFrame(160, 550.0) ? FanSwitchgear::BaseFrame(160, 550.0)->priceCode
                                                                 : QString();
                 },
                 "UPDATE [BASAMENTO VENTILATORE] SET CODICEPREZZO = 'CHANGED-' || CODICEPREZZO"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
