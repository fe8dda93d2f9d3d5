// The germicidal tunnel view on the offscreen platform: it shows the tunnel's length on a size
// that offers lamps, and the reason instead of a length on a size above 12. Written to
// OVU_SCREENSHOT_DIR as tunnel-view.png when it is set.
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/core/views/CBaseView.h"
#include "sections/misc/CTunnelSect.h"
#include "sections/misc/views/CTunnelView.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class CTunnelViewTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, GetParam(), 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_P(CTunnelViewTest, ShowsTheLengthOrWhyTheSizeHasNoTunnel)
{
    auto* tunnel = dynamic_cast<CTunnelSect*>(m_unit.AddSection(kUvTunnel, -1));
    ASSERT_NE(tunnel, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(tunnel);
    CTunnelView view(*tunnel, grid);
    view.show();
    const auto* length = view.findChild<QLineEdit*>(QStringLiteral("length"));
    const auto* message = view.findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(length, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(length->isReadOnly());
    if (GetParam() <= 12) {
        EXPECT_EQ(length->text(), QStringLiteral("1260"));   // 1200 mm and two Serie 1 corners of 30 mm
        EXPECT_TRUE(message->text().isEmpty());
    } else {
        EXPECT_TRUE(length->text().isEmpty());
        EXPECT_EQ(message->text(), g_Language.GetText(CTunnelSect::kNotOfferedTextId));
    }
    if (const QString dir = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !dir.isEmpty() && GetParam() <= 12) {
        view.resize(460, 420);
        const QString file = dir + QStringLiteral("/tunnel-view.png");
        EXPECT_TRUE(view.grab().toImage().save(file, "PNG")) << file.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DemoSizes, CTunnelViewTest, ::testing::Values(10, 13));
