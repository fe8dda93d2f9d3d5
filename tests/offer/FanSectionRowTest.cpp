// The fan section's row of SEZIONE_VENTILATORI on SQLite and, when the test command started one,
// PostgreSQL: settings and the chosen fan read back exactly as written, a section without a fan
// keeps its settings, a text longer than its column is refused (not cut), and a row naming an
// unknown maker fails to load with the reason.
#include "support/SqlDialectPrinter.h"
#include "OfferDatabase.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "sections/fans/FanSectionRow.h"
#include "support/RecordingSink.h"

#include <gtest/gtest.h>

namespace {

// Writes a FanSectionRow through a live database session and reads it into a second object, so the
// values compared have come back out of the stored columns. SampleFan supplies a filled candidate
// and ExpectSameFan compares two candidates member by member. The fixture creates the database for
// the dialect under test and adds one offer, one unit and one section, whose keys go to Write;
// Read needs the section key alone. Both calls return false on failure and leave the reason in the
// error text. Two tests also use direct SQL, to look at the columns themselves or to change a row
// behind the class.
FanCandidate SampleFan()
{
    FanCandidate f;
    f.maker = FanMaker::Gebhardt;
    // Eleven characters, well inside the column's limit of 20, so this fan is accepted as it
    // stands.
    f.designation = QStringLiteral("RDH E2-0710");
    f.series = QStringLiteral("RDH 00");
    f.beltDriven = true;
    f.diameter = 710;
    f.speed = 864.0;
    f.maxSpeed = 1470.0;
    f.flow = 8000.0;
    f.staticPressure = 500.0;
    f.dynamicPressure = 7.25;
    // Static plus dynamic pressure, 500 + 7.25 = 507.25, so the comparison holds whether the total
    // is stored or summed again on reading.
    f.totalPressure = 507.25;
    f.shaftPower = 1.465;
    f.makerInputPower = 1.934;
    f.staticEfficiency = 75.9;
    f.tipSpeed = 32.1;
    f.lwaInlet = 75.6;
    f.lwaOutlet = 78.6;
    f.octavesInlet = {77.8, 77.3, 75.8, 73.3, 70.3, 66.8, 61.8, 55.8};
    // Each outlet band lies 3 above its inlet band (80.8 against 77.8, 58.8 against 55.8), so
    // inlet and outlet columns exchanged by mistake would show in the comparison.
    f.octavesOutlet = {80.8, 80.3, 78.8, 76.3, 73.3, 69.8, 64.8, 58.8};
    f.width = 1230;
    f.height = 1370;
    f.length = 905;
    f.weight = 97.3;
    f.makerPrice = 2478.0;
    return f;
}

// Uses EXPECT rather than ASSERT, so one run reports all the members that differ. A member added
// to FanCandidate is compared only once it is added here too.
void ExpectSameFan(const FanCandidate& a, const FanCandidate& b)
{
    EXPECT_EQ(a.maker, b.maker);
    EXPECT_EQ(a.article, b.article);
    EXPECT_EQ(a.designation, b.designation);
    EXPECT_EQ(a.series, b.series);
    EXPECT_EQ(a.beltDriven, b.beltDriven);
    EXPECT_EQ(a.diameter, b.diameter);
    // The list holds pointers to members of type double, compared with the small rounding
    // tolerance of EXPECT_DOUBLE_EQ. A failure prints a.*member and the two values, so the field
    // has to be recognised by its value.
    for (auto member : {&FanCandidate::speed, &FanCandidate::maxSpeed, &FanCandidate::flow, &FanCandidate::staticPressure,
                        &FanCandidate::dynamicPressure, &FanCandidate::totalPressure, &FanCandidate::shaftPower,
                        &FanCandidate::makerInputPower, &FanCandidate::staticEfficiency, &FanCandidate::tipSpeed,
                        &FanCandidate::lwaInlet, &FanCandidate::lwaOutlet, &FanCandidate::motorPower,
                        &FanCandidate::motorEfficiency, &FanCandidate::weight, &FanCandidate::makerPrice})
        EXPECT_DOUBLE_EQ(a.*member, b.*member);
    EXPECT_EQ(a.octavesInlet, b.octavesInlet);
    EXPECT_EQ(a.octavesOutlet, b.octavesOutlet);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.length, b.length);
}

class FanSectionRowTest : public ::testing::TestWithParam<SqlDialect>
{
protected:
    void SetUp() override
    {
        // Has to be looked at before the error text: a skipped dialect also brings a text, its
        // reason, and would otherwise count as a failure.
        bool skip = false;
        const QString error = m_db.Create(GetParam(), skip);
        if (skip)
            GTEST_SKIP() << error.toStdString();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        m_idRow = static_cast<int>(m_db.AddUnit(m_db.AddOffer(2026, 17), 1));
        m_idSez = static_cast<int>(m_db.AddSection(m_idRow, 21, 0));
        ASSERT_GT(m_idSez, 0);
    }

    // Members are built in this order and destroyed in reverse, so the sink is there before the
    // database and outlives it.
    RecordingSink m_sink;
    OfferDatabase m_db;
    int m_idRow = 0;
    int m_idSez = 0;
};

} // namespace

TEST_P(FanSectionRowTest, ChosenFanAndSettingsReadBackExactly)
{
    FanSectionRow row;
    row.settings.usefulStatic = 350.0;
    row.settings.extraPressure = 25.5;
    row.settings.motorMargin = 15.0;
    // Zero is a real temperature here, so it must not come back as a value that was never given.
    row.settings.temperature = 0.0;
    row.settings.maker = FanMaker::Gebhardt;
    row.settings.fanCount = 4;
    row.settings.standby = 1;
    row.settings.inverter = true;
    row.settings.isolator = true;
    row.settings.baseFrame = false;
    row.motorType = 1;
    row.reversed = true;
    row.fan = SampleFan();
    row.motorPower = 2.2;
    row.motorPoles = 4;
    // Four fans of 8000 each give 32000. The duty values differ from the fan's own flow and
    // pressure, so reading one in place of the other would fail.
    row.dutyFlow = 32000.0;
    row.dutyPressure = 812.0;
    QString error;
    ASSERT_TRUE(row.Write(m_db.Session(), m_idRow, m_idSez, error)) << error.toStdString();
    FanSectionRow back;
    ASSERT_TRUE(back.Read(m_db.Session(), m_idSez, error)) << error.toStdString();
    EXPECT_EQ(back.settings, row.settings);   // 0 °C stays 0 °C
    EXPECT_EQ(back.motorType, 1);
    EXPECT_TRUE(back.reversed);
    EXPECT_DOUBLE_EQ(back.motorPower, 2.2);
    EXPECT_EQ(back.motorPoles, 4);
    EXPECT_DOUBLE_EQ(back.dutyFlow, 32000.0);
    EXPECT_DOUBLE_EQ(back.dutyPressure, 812.0);
    // Stops the test when no fan came back, since dereferencing an empty optional is undefined.
    ASSERT_TRUE(back.fan.has_value());
    ExpectSameFan(*back.fan, *row.fan);
}

// The settings columns hold what their names say: a single fan with its stand-by twin is
// TIPOVENT 1 with one stand-by fan; without stand-by fans TIPOVENT 0 and NUMSTANDBY 1.
TEST_P(FanSectionRowTest, TheSettingsColumnsHoldTheirOwnMeaning)
{
    FanSectionRow row;
    row.settings.standby = 1;
    row.motorType = 2;
    row.reversed = true;
    QString error;
    ASSERT_TRUE(row.Write(m_db.Session(), m_idRow, m_idSez, error)) << error.toStdString();
    DbQuery q;
    ASSERT_TRUE(m_db.Session().OpenQuery(q, QStringLiteral("SELECT tipo, orientamento, NWALL, TIPOVENT, NUMSTANDBY FROM "
                                                           "SEZIONE_VENTILATORI WHERE IDSezOfferta = ?"),
                                         {m_idSez}));
    ASSERT_FALSE(q.IsEOF());
    // GetInt counts columns from 1 in the order of the SELECT: tipo gives back motorType 2 and
    // orientamento gives reversed as 1.
    EXPECT_EQ(q.GetInt(1), 2);
    EXPECT_EQ(q.GetInt(2), 1);
    EXPECT_EQ(q.GetInt(3), 1);
    EXPECT_EQ(q.GetInt(4), 1);
    EXPECT_EQ(q.GetInt(5), 1);
    FanSectionRow back;
    ASSERT_TRUE(back.Read(m_db.Session(), m_idSez, error)) << error.toStdString();
    EXPECT_EQ(back.settings.standby, 1);
    EXPECT_EQ(back.settings.fanCount, 1);

    // Without stand-by fans the row counts one, as the column's default; it reads back as none.
    ASSERT_TRUE(m_db.Session().ExecuteSQL(QStringLiteral("DELETE FROM SEZIONE_VENTILATORI")));
    row.settings.standby = 0;
    ASSERT_TRUE(row.Write(m_db.Session(), m_idRow, m_idSez, error)) << error.toStdString();
    // The same object is read again on purpose: it still holds standby 1 from the first read, so
    // Read has to overwrite it with 0.
    ASSERT_TRUE(back.Read(m_db.Session(), m_idSez, error)) << error.toStdString();
    EXPECT_EQ(back.settings.standby, 0);
}

TEST_P(FanSectionRowTest, ASectionWithoutFanKeepsItsSettings)
{
    FanSectionRow row;
    row.settings.usefulStatic = 220.0;
    row.settings.maker = FanMaker::EbmPapst;
    QString error;
    ASSERT_TRUE(row.Write(m_db.Session(), m_idRow, m_idSez, error)) << error.toStdString();
    FanSectionRow back;
    ASSERT_TRUE(back.Read(m_db.Session(), m_idSez, error)) << error.toStdString();
    // No fan comes back as an empty optional, not as a candidate with blank fields; the maker
    // chosen in the settings is kept all the same.
    EXPECT_FALSE(back.fan.has_value());
    EXPECT_EQ(back.settings, row.settings);
}

TEST_P(FanSectionRowTest, TooLongTextsAreRefusedAndUnknownMakersFailTheLoad)
{
    FanSectionRow row;
    row.fan = SampleFan();
    // 23 characters, three more than the column takes.
    row.fan->designation = QStringLiteral("RDH E2-0710-A-LONG-NAME");
    QString error;
    EXPECT_FALSE(row.Write(m_db.Session(), m_idRow, m_idSez, error));
    EXPECT_TRUE(error.contains(QStringLiteral("longer than 20"))) << error.toStdString();
    row.fan = SampleFan();
    // The same keys are written again after the refusal, so a refused Write must not stand in the
    // way of the next one.
    ASSERT_TRUE(row.Write(m_db.Session(), m_idRow, m_idSez, error)) << error.toStdString();
    ASSERT_TRUE(m_db.Session().ExecuteSQL("UPDATE SEZIONE_VENTILATORI SET MARCAVENT = 9"));
    FanSectionRow back;
    // A maker number without a match makes Read return false instead of falling back on some
    // default maker, and the message carries the number found.
    EXPECT_FALSE(back.Read(m_db.Session(), m_idSez, error));
    EXPECT_TRUE(error.contains(QStringLiteral("maker 9"))) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialects, FanSectionRowTest, ::testing::Values(SqlDialect::SQLite, SqlDialect::PostgreSQL),
                         [](const auto& info) { return std::string(info.param == SqlDialect::SQLite ? "SQLite" : "PostgreSQL"); });
