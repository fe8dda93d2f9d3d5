// The plug-fan catalogue's figures of a chosen plug fan on a fresh demo archive: the second
// maker's plug fans take their installation length, outlet and nozzle factor from it (the length
// of the section follows, hand-worked below from the demo rows), a fan it lacks is reported with
// the key looked for; the keys of the two makers; the first maker's six article lengths.
#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/PlugFanCatalogue.h"
#include "sections/fans/PlugFanCompletion.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PlugFanCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(m_engines.Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
    }

    // A second-maker plug fan in demo size `size` at `flow` m³/h, the first candidate whose
    // designation begins with `designation` chosen; null when the maker offers none.
    CVentMandata* ChooseGebhardtPlugFan(int size, int flow, const QString& designation)
    {
        if (!DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, size, flow))
            return nullptr;
        auto* fan = static_cast<CVentMandata*>(m_unit.AddSection(21, -1));
        fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, FanDutyPoint::kPlugFan);
        QString message;
        for (const FanSelectionRow& row : fan->SelectFans(m_engines, message)) {
            if (!row.fan.designation.startsWith(designation))
                continue;
            QStringList messages;
            EXPECT_TRUE(fan->ChooseFan(row.fan, messages)) << messages.join("; ").toStdString();
            EXPECT_TRUE(messages.isEmpty()) << messages.join("; ").toStdString();
            return fan;
        }
        ADD_FAILURE() << "no " << designation.toStdString() << " among the candidates: " << message.toStdString();
        return nullptr;
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    QTemporaryDir m_charts;
    CMakerEngines m_engines;
    COffer m_unit;
};

struct LengthCase
{
    const char* name;
    int size, flow;
    const char* designation;
    int installLength;      // LUNGHEZZA of the demo row, mm
    double sectionLength;   // mm, worked by hand below
};

class GebhardtPlugFanLengthTest : public PlugFanCatalogueTest, public ::testing::WithParamInterface<LengthCase>
{
};

TEST_P(GebhardtPlugFanLengthTest, TheSectionIsAsLongAsTheCatalogueRowMakesIt)
{
    const LengthCase& c = GetParam();
    CVentMandata* fan = ChooseGebhardtPlugFan(c.size, c.flow, QLatin1String(c.designation));
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->GetChosenFan()->length, c.installLength);
    EXPECT_DOUBLE_EQ(fan->GetLength(), c.sectionLength);
}

INSTANTIATE_TEST_SUITE_P(
    DemoRows, GebhardtPlugFanLengthTest,
    ::testing::Values(
        // Permanent-magnet "RDP" fan: installation length + D/2 + 110 + 50, and the outlet's
        // offset D/2 once more: 400 + 200 + 110 + 50 + 200 = 960 mm.
        LengthCase{"RdpE2_0400", 12, 5000, "RDP E2-0400", 400, 960.0},
        // Mains-motor fan first in its unit: 530 + 285 + 110 + 50 = 975, up to 980 mm.
        LengthCase{"RlmE0_0570", 12, 8000, "RLM E0-0570", 530, 980.0},
        // EC fan with nothing beside it: 400 + 200 + 110 = 710 mm.
        LengthCase{"PfpEc_0400", 12, 5000, "PFP DEMO-0400", 400, 710.0},
        // Size 8: 410 + 181.5 + 110 + 50 = 751.5, up to 760 mm.
        LengthCase{"RlmE0_0363", 8, 3000, "RLM E0-0363", 410, 760.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlugFanCatalogueTest, TheSecondMakersPlugFanTakesItsNozzleFactorAndOutlet)
{
    CVentMandata* fan = ChooseGebhardtPlugFan(12, 6000, QStringLiteral("RLM E0-0406"));
    ASSERT_NE(fan, nullptr);
    const FanCandidate& chosen = *fan->GetChosenFan();
    // Demo row "0406-JS-04": K 264.3, outlet 490 mm; nozzle pressure (q / K)² at 6000 m³/h:
    // (6000 / 264.3)² = 515.36 Pa.
    EXPECT_DOUBLE_EQ(chosen.kFactor, 264.3);
    EXPECT_NEAR(chosen.nozzlePressure, 515.36, 0.01);
    EXPECT_EQ(chosen.outletWidth, 490);
    EXPECT_EQ(chosen.outletHeight, 490);
    EXPECT_EQ(chosen.height, 650);
}

TEST_F(PlugFanCatalogueTest, APlugFanTheCatalogueLacksIsReportedWithItsKey)
{
    FanCandidate fan;
    fan.maker = FanMaker::Gebhardt;
    fan.designation = QStringLiteral("RLM E0-0999-JS-099");
    fan.diameter = 999;   // nor in the housing table
    QStringList messages;
    PlugFanCompletion::Complete(fan, false, messages);
    EXPECT_EQ(fan.length, 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), QStringLiteral("Fan info not found 0999-JS-09"));
}

struct KeyCase
{
    const char* designation;
    const char* code;
};

class GebhardtCodeTest : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(GebhardtCodeTest, TheCodeRunsFromTheEighthCharacterToFourBeforeItsHyphen)
{
    EXPECT_EQ(PlugFanCatalogue::GebhardtCode(QLatin1String(GetParam().designation)), QLatin1String(GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(Designations, GebhardtCodeTest,
                         ::testing::Values(KeyCase{"RLM E0-0570-JS-075", "0570-JS-07"},
                                           KeyCase{"RLM E0-0406-BI-040", "0406-BI-04"},
                                           // "2G" in the article: "-2G" appended
                                           KeyCase{"RLM E0-0510-2G-075", "0510-2G-07-2G"},
                                           // no hyphen after the type name: no code
                                           KeyCase{"RLM E0-0510", ""}));

TEST(EbmDesignationOfType, TheTypeIsCutSixFourTwoAndJoinedWithHyphens)
{
    EXPECT_EQ(PlugFanCatalogue::EbmDesignationOfType(QStringLiteral("K3G250PA2801")), QStringLiteral("K3G250-PA28-01"));
}

struct ArticleLengthCase
{
    const char* article;
    int length;
};

class ZiehlAbeggLengthTest : public ::testing::TestWithParam<ArticleLengthCase>
{
};

TEST_P(ZiehlAbeggLengthTest, SixArticlesTakeTheirOwnInstallationLength)
{
    EXPECT_EQ(PlugFanCompletion::ZiehlAbeggLength(QLatin1String(GetParam().article)), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Articles, ZiehlAbeggLengthTest,
                         ::testing::Values(ArticleLengthCase{"163660/2P61", 880}, ArticleLengthCase{"163661/A01", 885},
                                           ArticleLengthCase{"163662/H01", 925}, ArticleLengthCase{"163663", 980},
                                           ArticleLengthCase{"163664", 885}, ArticleLengthCase{"163665", 885},
                                           ArticleLengthCase{"110001/2F01", 0}));

} // namespace
