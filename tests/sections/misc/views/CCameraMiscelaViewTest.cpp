// The mixing-box view of a one-damper box on the offscreen platform: one page with the box's
// accessory grid and its air fields; the damper rows of the grid come from the catalogue.
// Written to OVU_SCREENSHOT_DIR as mixing-box-view.png when it is set.
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/views/CBaseGridRT.h"
#include "sections/misc/views/CCameraMiscelaView.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "ui/views/CEditH.h"

#include <QFormLayout>
#include <QLabel>
#include <gtest/gtest.h>

TEST(CCameraMiscelaViewTest, ShowsTheBoxsPageWithItsDamperAccessories)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 8000));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
    auto* box = dynamic_cast<CCamereMiscela*>(unit.AddSection(kMixingBox1, -1));
    ASSERT_NE(box, nullptr);
    box->SetAir(MixingBoxAir{8000.0, 8000.0, 32.0, 50.0, -5.0, 80.0});
    CCameraMiscelaView view(nullptr, *box, {});
    view.resize(460, 520);
    view.show();
    CBaseGridRT* page = view.Page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_GT(page->Grid()->Model().rowCount(), 0);
    page->ShowControls();
    ASSERT_NE(page->AirFlowEdit(), nullptr);
    EXPECT_EQ(page->AirFlowEdit()->text().toDouble(), 8000.0);
    EXPECT_EQ(box->GetAccessoryValue(CCamereMiscela::kDamperTypeAccessory), 51);   // demo default: a damper
    if (const QString dir = qEnvironmentVariable("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        const QString file = dir + QStringLiteral("/mixing-box-view.png");
        EXPECT_TRUE(view.grab().toImage().save(file, "PNG")) << file.toStdString();
    }
}

// A three-damper box has a page for itself and for each of its parts, in the order box,
// recirculation part, exhaust part; each page labels its fields by what they hold.
TEST(CCameraMiscelaViewTest, AThreeDamperBoxShowsAPagePerDamperWithLabelledFields)
{
    CatalogueArchive archive;
    ASSERT_TRUE(archive.IsReady()) << archive.Error().toStdString();
    AppSessions sessions(archive);
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    COffer unit;
    ASSERT_TRUE(DemoUnitSize::Choose(unit, archive.Databases().m_dbMacchine, 10, 8000));
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.portatarip = 6000; });
    auto* box = dynamic_cast<CCamereMiscela*>(unit.AddSection(kMixingBox3, -1));
    ASSERT_NE(box, nullptr);
    CCameraMiscelaView view(nullptr, *box, {});
    ASSERT_EQ(view.count(), 3);
    EXPECT_EQ(view.tabText(0), QStringLiteral("Outdoor-air damper"));
    EXPECT_EQ(view.tabText(1), QStringLiteral("Recirculation damper"));
    EXPECT_EQ(view.tabText(2), QStringLiteral("Damper"));
    for (int i = 0; i < view.count(); ++i) {
        CBaseGridRT* page = view.Page(i);
        ASSERT_NE(page, nullptr);
        auto* form = page->findChild<QFormLayout*>();
        ASSERT_NE(form, nullptr);
        auto labelOf = [form](const char* field) {
            auto* label = qobject_cast<QLabel*>(form->labelForField(form->parentWidget()->findChild<QWidget*>(field)));
            return label ? label->text() : QString();
        };
        EXPECT_EQ(labelOf("length"), QStringLiteral("Length (mm)"));
        EXPECT_EQ(labelOf("airFlow"), QStringLiteral("Air flow (m³/h)"));
        EXPECT_EQ(labelOf("sizingFlow"), QStringLiteral("Damper flow (m³/h)"));
    }
}
