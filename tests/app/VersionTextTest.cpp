// Version texts compared as numbers, the cut to three parts, the release rule, the chains of
// offers-database migrations and the update notice's choice of text.
#include "BuildInfo.h"
#include "app/OffersMigrations.h"
#include "app/UpdateNotice.h"
#include "app/VersionText.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

struct CompareCase { const char* a; const char* b; std::optional<int> expected; };

std::ostream& operator<<(std::ostream& os, const CompareCase& c) { return os << c.a << " vs " << c.b; }

class VersionCompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(VersionCompareTest, ComparesPartByPartAsNumbers)
{
    const auto& c = GetParam();
    EXPECT_EQ(VersionText::Compare(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.expected)
        << c.a << " vs " << c.b;
}

INSTANTIATE_TEST_SUITE_P(Table, VersionCompareTest, ::testing::Values(
    CompareCase{"2.0.10.0", "2.0.9.0", 1},       // a text comparison would put 10 below 9
    CompareCase{"2.0.9.0", "2.0.10.0", -1},
    CompareCase{"10.0.0.0", "9.9.9.9", 1},
    CompareCase{"2.0.1.0", "2.0.1.0", 0},
    CompareCase{"2.0.01.0", "2.0.1.0", 0},
    CompareCase{" 2.0.1.0 ", "2.0.1.0", 0},
    CompareCase{"2.0", "2.0.0.0", 0},            // fewer dots: missing parts are zero
    CompareCase{"2", "2.0.0.1", -1},
    CompareCase{"2.1", "2.0.9.9", 1},
    CompareCase{"1.2.3.4.5", "1.2.3.4", 1},
    CompareCase{"N.A.", "2.0.1.0", std::nullopt},
    CompareCase{"", "2.0.1.0", std::nullopt},
    CompareCase{"2.0.1.0", "-21", std::nullopt},
    CompareCase{"2..1", "2.0.1", std::nullopt},
    CompareCase{"2.0.1.", "2.0.1", std::nullopt},
    CompareCase{"2.0.1a", "2.0.1", std::nullopt},
    CompareCase{"2.0.+1", "2.0.1", std::nullopt},
    CompareCase{"2.0 .1", "2.0.1", std::nullopt},
    CompareCase{"2.0.99999999999", "2.0.1", std::nullopt}));

struct CutCase { const char* text; const char* expected; };

std::ostream& operator<<(std::ostream& os, const CutCase& c) { return os << '"' << c.text << '"'; }

class CutBeforeThirdDotTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutBeforeThirdDotTest, KeepsTheFirstThreeParts)
{
    EXPECT_EQ(VersionText::CutBeforeThirdDot(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, CutBeforeThirdDotTest, ::testing::Values(
    CutCase{"2.0.1.0", "2.0.1"}, CutCase{"1.2.3.4.5", "1.2.3"}, CutCase{"2.0.1", "2.0.1"},
    CutCase{"2.0", "2.0"}, CutCase{"-21", "-21"}, CutCase{"", ""}));

struct ReleaseCase { const char* a; const char* b; bool same; };

std::ostream& operator<<(std::ostream& os, const ReleaseCase& c) { return os << c.a << " vs " << c.b; }

class SameReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(SameReleaseTest, NeedsThreeEqualParts)
{
    const auto& c = GetParam();
    EXPECT_EQ(VersionText::SameRelease(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same) << c.a << " vs " << c.b;
}

INSTANTIATE_TEST_SUITE_P(Table, SameReleaseTest, ::testing::Values(
    ReleaseCase{"2.0.1", "2.0.1", true}, ReleaseCase{"2.0.1.7", "2.0.1", true}, ReleaseCase{"2.0.01", "2.0.1", true},
    ReleaseCase{"2.0.2", "2.0.1", false}, ReleaseCase{"2.0.10", "2.0.1", false},
    ReleaseCase{"2.0", "2.0.0", false},          // two parts name no release
    ReleaseCase{"-21", "2.0.1", false}, ReleaseCase{"", "", false}));

// Chains of steps: 1.0 -> 1.5 -> 2.0.1.0, plus a step that would lead nowhere useful.
std::vector<OffersMigrationStep> Steps()
{
    return {{"1.5.0.0", "2.0.1.0", {"B"}}, {"1.0.0.0", "1.5.0.0", {"A"}}, {"3.0.0.0", "2.0.0.0", {"down"}}};
}

struct PathCase { const char* from; std::optional<QStringList> statements; };

std::ostream& operator<<(std::ostream& os, const PathCase& c) { return os << c.from; }

class MigrationPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(MigrationPathTest, ChainsStepsToTheTarget)
{
    const auto path = OffersMigrations::FindPath(Steps(), QString::fromUtf8(GetParam().from), "2.0.1.0");
    ASSERT_EQ(path.has_value(), GetParam().statements.has_value());
    if (!path)
        return;
    QStringList statements;
    for (const auto& step : *path)
        statements += step.statements;
    EXPECT_EQ(statements, *GetParam().statements);
}

INSTANTIATE_TEST_SUITE_P(Table, MigrationPathTest, ::testing::Values(
    PathCase{"1.0.0.0", QStringList{"A", "B"}},
    PathCase{"1.0", QStringList{"A", "B"}},          // the same version written with fewer dots
    PathCase{"1.5.0.0", QStringList{"B"}},
    PathCase{"2.0.1.0", QStringList{}},              // already there: nothing to run
    PathCase{"1.2.0.0", std::nullopt},               // no step starts there
    PathCase{"3.0.0.0", std::nullopt},               // newer than the program: a step down is refused
    PathCase{"-21", std::nullopt}));

TEST(MigrationPath, StepsThatLoopNeverHang)
{
    const std::vector<OffersMigrationStep> loop{{"1.0.0.0", "1.5.0.0", {}}, {"1.5.0.0", "1.0.0.0", {}}};
    EXPECT_FALSE(OffersMigrations::FindPath(loop, "1.0.0.0", "2.0.1.0").has_value());
}

TEST(MigrationPath, BuiltInStepsReachTheProgramsDatabaseVersion)
{
    for (const auto& step : OffersMigrations::BuiltIn())
        EXPECT_TRUE(OffersMigrations::FindPath(OffersMigrations::BuiltIn(), step.fromVersion, OVU_DB_VERSION_TEXT))
            << step.fromVersion.toStdString();
}

struct NoticeCase { const char* program; const char* version; const char* setup; const char* url; const char* text; };

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << (c.program ? c.program : "null") << " " << (c.version ? c.version : "null") << " " << (c.setup ? c.setup : "null") << " " << (c.url ? c.url : "null"); }

class UpdateNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(UpdateNoticeTest, ChoosesTheText)
{
    const auto& c = GetParam();
    EXPECT_EQ(UpdateNotice::Text(c.program, c.version, c.setup, c.url), QString::fromUtf8(c.text));
}

const char* const kManual = "Warning, a new version of the software is available.\n\nPlease, download manually the new setup.";
const char* const kTrueUpdate = "Warning, a new version of the software is available.\n\nPlease download it with TrueUpdate";

INSTANTIATE_TEST_SUITE_P(Table, UpdateNoticeTest, ::testing::Values(
    NoticeCase{"2.0.1.0", "2.0.2.0", "2.0.2.0", "N.A.", kManual},
    NoticeCase{"2.0.1.0", "2.0.2.0", "2.0.2.0", "https://example.org/ovu-setup.exe",
               "Warning, a new version of the software is available.\n\n"
               "Please, download the new setup from https://example.org/ovu-setup.exe."},
    NoticeCase{"2.0.1.0", "2.0.2.0", "N.A.", "https://example.org/x", kTrueUpdate},
    NoticeCase{"2.0.1.0", "2.0.2.0", "", "", kTrueUpdate},
    NoticeCase{"2.0.1.0", "2.0.2.0", "2.0.1.0", "https://example.org/x", kTrueUpdate},   // setup not newer
    NoticeCase{"2.0.9.0", "2.0.10.0", "2.0.10.0", "n.a.", kManual},   // 10 above 9 as numbers
    NoticeCase{"2.0.10.0", "2.0.9.0", "2.0.9.0", "N.A.", ""},          // the program is newer
    NoticeCase{"2.0.1.0", "2.0.1.0", "2.0.2.0", "N.A.", ""},
    NoticeCase{"2.0.1.0", "N.A.", "2.0.2.0", "N.A.", ""}));             // no version in the cloud

} // namespace
