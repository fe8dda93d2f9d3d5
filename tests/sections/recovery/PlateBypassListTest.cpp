// A plate with a by-pass lists no pack below 300 mm of side (nor one without a price); when its
// selection left such solutions out it says so, naming the 300 mm. Without a by-pass, or with
// every solution listed, it says nothing.
#include "data/CLanguage.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"

#include <gtest/gtest.h>

namespace {

struct NoticeCase
{
    const char* name;
    std::vector<bool> listed;
    bool bypass;
    bool told;
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class PlateLeftOutNoticeTest : public ::testing::TestWithParam<NoticeCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString(); }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
};

} // namespace

TEST_P(PlateLeftOutNoticeTest, NamesTheSmallestPackOfTheBypass)
{
    const NoticeCase& c = GetParam();
    RecoverySelection selection;
    for (const bool listed : c.listed) {
        RecoveryChoice row;
        row.listed = listed;
        selection.rows.push_back(row);
    }
    const QString notice = CRecupStaticoSect::LeftOutNotice(selection, c.bypass);
    if (!c.told) {
        EXPECT_TRUE(notice.isEmpty()) << notice.toStdString();
        return;
    }
    QString expected = g_Language.GetText(RecoveryTextIds::kTextSmallPacksHidden);
    expected.replace(QStringLiteral("(V1)"), QStringLiteral("300"));
    EXPECT_EQ(notice, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlateLeftOutNoticeTest,
                         ::testing::Values(NoticeCase{"BypassOneLeftOut", {true, false, true}, true, true},
                                           NoticeCase{"BypassAllLeftOut", {false, false}, true, true},
                                           NoticeCase{"BypassAllListed", {true, true}, true, false},
                                           NoticeCase{"NoBypassOneLeftOut", {true, false}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });
