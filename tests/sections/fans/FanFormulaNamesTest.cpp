// The catalogue formula names and article texts a fan section answers, on a housed fan of the
// demo line whose designation, design variant and size are set per case (the cases of the
// rules: a "TLZ710" of variant "T" is priced as 711, a "TR" one as 710; the joint of a 280 fan is
// the 315 joint "GIUNTO31Z", of a 1120 fan "GIUNTO11Z"; coatings and stainless parts by the
// arrangement), and on the sections' maker and options.
#include "data/StartupTables.h"
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "sections/fans/CVentMandata.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

class FanFormulaNamesTest : public ::testing::Test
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
        QString message;
        const auto rows = m_fan->SelectFans(m_engines, message);
        ASSERT_FALSE(rows.empty()) << message.toStdString();
        m_base = rows.front().fan;
    }

    // The demo fan renamed: what the rules read of it is its name, variant and size.
    void Choose(const char* designation, const char* variant, int diameter)
    {
        FanCandidate fan = m_base;
        fan.designation = QString::fromLatin1(designation);
        fan.variant = QString::fromLatin1(variant);
        fan.diameter = diameter;
        QStringList messages;
        ASSERT_TRUE(m_fan->ChooseFan(fan, messages)) << messages.join("; ").toStdString();
    }

    QString Text(const char* text) const { return m_fan->GetTextVariable(QLatin1String(text)).value_or(QString()); }
    double Number(const char* name) const { return m_fan->GetFormulaVariable(QLatin1String(name)).value_or(-999.0); }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
    CVentMandata* m_fan = nullptr;
    FanCandidate m_base;
};

struct ArticleCase
{
    const char* designation;
    const char* variant;
    int diameter;
    const char* text;
    const char* expected;
};

TEST_F(FanFormulaNamesTest, ArticlesByTheFansSizeAndArrangement)
{
    for (const ArticleCase& c : {
             ArticleCase{"RDH E2-0280", "E2", 280, "=@GIUNTOZ@", "GIUNTO31Z"},
             ArticleCase{"RDH E2-0250", "E2", 250, "=@GIUNTOZ@", "GIUNTO25Z"},
             ArticleCase{"RDH E2-1120", "E2", 1120, "=@GIUNTOZ@", "GIUNTO11Z"},
             ArticleCase{"RDH E2-0450", "E2", 450, "=@EPOXYVERN60@", "EPOXYVERN60-450-1"},
             ArticleCase{"RDH R-0450", "R", 450, "=@EPOXYVERN120@", "EPOXYVERN120-450-1"},
             ArticleCase{"RDH E6-0450", "E6", 450, "=@EPOXYVERN60@", "EPOXYVERN60-450-2"},
             ArticleCase{"RDH E2-0450", "E2", 450, "=@EPOXYVERN80@", "VERNZ450"},
             ArticleCase{"ADH E7-0450", "E7", 450, "=@MINUTERIAINOX@", "MINUTERIAINOX-450-4"},
             ArticleCase{"RDH E6-0450", "E6", 450, "=@MINUTERIAINOX@", "MINUTERIAINOX-450-3"},
             ArticleCase{"RDH E4-0450", "E4", 450, "=@MINUTERIAINOX@", "MINUTERIAINOX-450-2"},
             ArticleCase{"RDH E2-0450", "E2", 450, "=@MINUTERIAINOX@", "MINUTERIAINOX-450-1"},
             // No inverter: the first wiring.
             ArticleCase{"RDH E2-0450", "E2", 450, "=@WRING@", "WRING1"},
             ArticleCase{"RDH E2-0450", "E2", 450, "=@SOMETHINGELSE@", "-1"}}) {
        Choose(c.designation, c.variant, c.diameter);
        EXPECT_EQ(Text(c.text), QLatin1String(c.expected)) << c.designation << " " << c.text;
    }
}

TEST_F(FanFormulaNamesTest, TheTeeVariantOfThe710IsPricedAs711)
{
    Choose("TLZ710", "T", 710);
    EXPECT_EQ(Number("DIAM"), 711.0);
    Choose("TLZ710", "TR", 710);
    EXPECT_EQ(Number("DIAM"), 710.0);
    Choose("THLZ710", "T", 710);
    EXPECT_EQ(Number("diam"), 711.0);
}

TEST_F(FanFormulaNamesTest, FiguresOfTheMakerAndTheOptions)
{
    Choose("RDH E2-0450", "E2", 450);
    EXPECT_EQ(Number("PFBR"), 0.0);
    EXPECT_EQ(Number("COSTRUTTORE"), 0.0);
    EXPECT_EQ(Number("SCHEDAMOD"), 0.0);
    EXPECT_EQ(Number("COND1"), 0.0);
    EXPECT_DOUBLE_EQ(Number("SCONTO1"), 1.0 - g_adSconti[3]);
    EXPECT_EQ(Number("LALTO"), m_fan->GetChosenFan()->housingB);
    // The door of a section kept at 1000 mm or more is 500 mm long.
    m_fan->SetLength(1200.0);
    EXPECT_EQ(Number("LPORTA"), 500.0);
    m_fan->SetLength(800.0);
    EXPECT_EQ(Number("LPORTA"), 800.0);
    FanSectionSettings s = m_fan->GetSettings();
    s.maker = FanMaker::EbmPapst;
    m_fan->SetSettings(s);
    EXPECT_EQ(Number("PFBR"), 2.0);
    EXPECT_EQ(Number("COSTRUTTORE"), 3.0);
}

// The fan's height on its stand: the base profile, the unit's panel profile (40, 50, 40 or 60 mm
// by series), the mounts and the motor support of the size's information, and the housing
// upright: its B side for an outlet through the roof or the floor, its A side for an end outlet.
TEST_F(FanFormulaNamesTest, TheStandHeightTakesTheHousingUprightByTheOutlet)
{
    constexpr int kOutlet = 52;
    Choose("RDH E2-0450", "E2", 450);
    const FanSizeInfo& info = m_fan->GetSizeInfo();
    ASSERT_GT(info.profileHeight, 0);
    const int serie = m_unit.GetGeometry().GetSerie();
    ASSERT_GE(serie, 1);
    ASSERT_LE(serie, 4);
    const int panelProfile = std::array{40, 50, 40, 60}[static_cast<size_t>(serie - 1)];
    const double stand = info.profileHeight + panelProfile + std::max(0, info.mountHeight) + std::max(0, info.supportHeight);
    const FanCandidate& fan = *m_fan->GetChosenFan();
    ASSERT_GT(fan.housingA, 0);
    ASSERT_NE(fan.housingA, fan.housingB);
    for (const auto& [outlet, housing] : {std::pair{148, fan.housingA}, std::pair{149, fan.housingB},
                                          std::pair{150, fan.housingB}, std::pair{619, fan.housingB}}) {
        ASSERT_EQ(m_fan->SetAccessoryValue(kOutlet, outlet), 0);
        EXPECT_DOUBLE_EQ(Number("ALTBAS"), stand + housing) << outlet;
    }
}

} // namespace
