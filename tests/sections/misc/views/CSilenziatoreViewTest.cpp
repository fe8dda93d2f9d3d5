// The silencer view on the offscreen platform: choosing the baffle length in its grid changes the
// section length, the eight band attenuations and the baffle length shown. Written to
// OVU_SCREENSHOT_DIR as silencer-view.png when it is set.
#include "offer/COffer.h"
#include "sections/core/SectionAccessoryGridModel.h"
#include "sections/core/SectionKind.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CSilenziatore.h"
#include "sections/misc/views/CSilenziatoreView.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class CSilenziatoreViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 8000));
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    }

    QString Field(const QWidget& view, const char* name) const
    {
        const auto* field = view.findChild<QLineEdit*>(QString::fromLatin1(name));
        return field ? field->text() : QStringLiteral("(missing)");
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    COffer m_unit;
};

} // namespace

TEST_F(CSilenziatoreViewTest, ChoosingTheBaffleLengthRefreshesTheBandsAndTheLength)
{
    auto* silencer = dynamic_cast<CSilenziatore*>(m_unit.AddSection(kSilencer, -1));
    ASSERT_NE(silencer, nullptr);
    auto* grid = new CBaseView;
    grid->SetSection(silencer);
    CSilenziatoreView view(nullptr, *silencer, grid);
    view.show();
    EXPECT_EQ(Field(view, "baffleLength"), QStringLiteral("1200"));
    EXPECT_EQ(Field(view, "passage"), QStringLiteral("100"));
    EXPECT_EQ(Field(view, "band1000"), QStringLiteral("36"));
    EXPECT_EQ(Field(view, "length"), QStringLiteral("1540"));

    SectionAccessoryGridModel& model = grid->Grid()->Model();
    const int row = model.RowOfAccessory(CSilenziatore::kLengthAccessory);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(model.ChooseValue(row, CSilenziatore::kLength900));
    ASSERT_TRUE(model.ChooseValue(row, CSilenziatore::kLength1500));
    // the third row of the silencer attenuation table (db/demo/macchine/17_attenuazioni.sql)
    EXPECT_EQ(Field(view, "band63"), QStringLiteral("5"));   // 4.5 shown without decimals
    EXPECT_EQ(Field(view, "band1000"), QStringLiteral("45"));
    EXPECT_EQ(Field(view, "band8000"), QStringLiteral("21"));
    EXPECT_EQ(Field(view, "baffleLength"), QStringLiteral("1500"));
    EXPECT_EQ(Field(view, "length"), QStringLiteral("1840"));
    EXPECT_EQ(silencer->GetAccessoryValue(CSilenziatore::kLengthAccessory), CSilenziatore::kLength1500);
    if (const QString dir = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        view.resize(460, 560);
        const QString file = dir + QStringLiteral("/silencer-view.png");
        EXPECT_TRUE(view.grab().toImage().save(file, "PNG")) << file.toStdString();
    }
}
