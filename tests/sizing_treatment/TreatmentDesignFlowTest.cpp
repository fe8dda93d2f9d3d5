// The air-treatment sheet of a unit with a rated preheating coil, driven as a user would: a new
// climate typed on the winter page and OK re-size the coil from the air that reaches it, the
// target typed for the heating coil reaches it, and a sheet opened later shows the targets of
// the last treatment again.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/core/SectionKind.h"
#include "sizing/views/CDlgTratPage1.h"
#include "sizing/views/CDlgTratSheet.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TreatmentDesignFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        COffer& unit = *m_doc.GetOffer();
        ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        unit.ResetAirTreatment();
        m_coil = dynamic_cast<CBatteriaSect*>(unit.AddSection(kHeatingCoil, -1));
        ASSERT_NE(m_coil, nullptr);
        CoilSectionRow row = m_coil->Row();
        row.TIPOSELEZIONE = 0;
        row.TipoPotenza = 2;
        row.Tgin = -5.0;
        row.Umgin = 80.0;
        row.Tlin = 80.0;
        row.Tlout = 70.0;
        m_coil->SetInputs(row, 12.0);
        ASSERT_TRUE(m_coil->Rate(AppCoilRatingEngine::Instance()).IsAccepted());
    }

    static void Type(QLineEdit* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    static void Ok(CDlgTratSheet& sheet)
    {
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COvuDoc m_doc;
    CBatteriaSect* m_coil = nullptr;
};

} // namespace

TEST_F(TreatmentDesignFlowTest, ANewClimateResizesTheCoil)
{
    const CoilSectionRow before = m_coil->Row();
    CDlgTratSheet sheet(m_doc, nullptr);
    sheet.show();
    Type(sheet.WinterPage()->Edit("TEMPINVESTERNA"), "-15");
    Type(sheet.WinterPage()->Edit("HeatCoilTemp"), "18");
    Ok(sheet);
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(m_coil->Row().Tgin, -15.0);
    EXPECT_DOUBLE_EQ(m_coil->GetRequiredValue(), 18.0);
    ASSERT_TRUE(m_coil->IsRated()) << m_sink.messages.join("; ").toStdString();
    EXPECT_GE(m_coil->Row().Tgout, 18.0 - 0.1);
    // 33 K instead of 17 K of rise: the coil gives more heat than at its first design point.
    EXPECT_GT(m_coil->Row().Potenza, before.Potenza);
    // The unit's outlet and chart now run through the coil's new rating.
    EXPECT_NEAR(m_doc.GetOffer()->GetWinterOutlet().dTemp, m_coil->Row().Tgout, 0.01);
    EXPECT_FALSE(m_doc.GetOffer()->GetTreatmentPoints().empty());

    // A sheet opened later shows the target of the last treatment again.
    CDlgTratSheet again(m_doc, nullptr);
    again.show();
    EXPECT_DOUBLE_EQ(again.WinterPage()->Edit("HeatCoilTemp")->text().toDouble(), 18.0);
}
