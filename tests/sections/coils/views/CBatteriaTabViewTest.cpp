// The tab view of a cooling coil as a user works it on the offscreen platform: the coil view and
// the check page; entering the check tab starts from the design liquid flow and checks the coil
// at its winter point, whose outlet becomes the unit's winter outlet; hiding the view while the
// check tab is active goes back to the coil tab. With OVU_SCREENSHOT_DIR set, the checked page
// is saved there.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/views/CBatteriaTabView.h"
#include "sections/coils/views/CBatteriaVerificaPage.h"
#include "sections/core/SectionKind.h"
#include "ui/OvuMessages.h"
#include "ui/views/CSelEdit.h"

#include <QDir>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kEuro = 1;

class CoilTabViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kCoolingCoil, -1));
        ASSERT_NE(m_coil, nullptr);
        m_coil->Rate(AppCoilRatingEngine::Instance());
        ASSERT_TRUE(m_coil->IsValid()) << m_sink.shown.join("; ").toStdString();
        m_view = std::make_unique<CBatteriaTabView>(*m_coil, AppCoilRatingEngine::Instance(), kEuro);
        m_view->resize(760, 720);
        m_view->show();
    }

    template <class T>
    T* Child(const char* name) const
    {
        T* widget = m_view->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Type(const char* edit, double value) const
    {
        QDoubleSpinBox* box = Child<QDoubleSpinBox>(edit);
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Tab);
    }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    CBatteriaSect* m_coil = nullptr;
    std::unique_ptr<CBatteriaTabView> m_view;
};

} // namespace

TEST_F(CoilTabViewTest, ShowsTheCoilAndItsCheckOnTwoTabs)
{
    ASSERT_EQ(m_view->count(), 2);
    EXPECT_EQ(m_view->currentIndex(), 0);
    EXPECT_EQ(m_view->tabText(1), g_Language.GetText(CBatteriaTabView::kTextCheckTab));
    m_view->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
    EXPECT_EQ(m_view->tabText(1), g_Language.GetText(CBatteriaTabView::kTextWinterCheckTab));
}

TEST_F(CoilTabViewTest, EnteringTheCheckRatesTheWinterPointFromTheDesignFlow)
{
    CoilSectionRow check = m_coil->Row();
    check.TGINVER = -5.0;
    check.UMGINVER = 80.0;
    check.TLINVER = 45.0;
    check.PORTATALIQVER = 0.0;
    m_coil->SetCheckInputs(check, CoilCheckRating::LiquidForm::Flow);
    m_view->setCurrentIndex(1);

    EXPECT_DOUBLE_EQ(m_coil->Row().PORTATALIQVER, std::round(m_coil->Row().PortataLiq));
    ASSERT_EQ(m_coil->Row().VERIFICA, 1) << m_sink.shown.join("; ").toStdString();
    EXPECT_DOUBLE_EQ(m_coil->Row().TGINVER, -5.0);   // the inputs given, not the page's earlier ones
    EXPECT_DOUBLE_EQ(m_coil->Row().UMGINVER, 80.0);
    EXPECT_GT(m_coil->Row().UMGOUTVER, 0.0);
    EXPECT_GT(m_coil->Row().TGOUTVER, -5.0);   // hot water heats the winter air
    EXPECT_LT(m_coil->Row().TLOUTVER, 45.0);
    EXPECT_GT(m_coil->GetCheckLiquidFlow(), 0.0);
    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutlet().dTemp, m_coil->Row().TGOUTVER);
    EXPECT_DOUBLE_EQ(m_unit.Row().tlinFreddaVer, 45.0);
    EXPECT_FALSE(Child<QLabel>("checkOutletTemp")->text().isEmpty());

    if (const QByteArray dir = qgetenv("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        ASSERT_TRUE(m_view->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("cooling-coil-check.png"))));
    }
}

TEST_F(CoilTabViewTest, AirAsWarmAsTheWaterIsNotCheckedAndWarnsOfTheVelocity)
{
    m_view->setCurrentIndex(1);
    Type("checkInletTemp", 20);
    Type("checkLiquidIn", 20);
    const double before = m_coil->Row().TGOUTVER;
    QTest::mouseClick(Child<QPushButton>("checkRate"), Qt::LeftButton);
    EXPECT_EQ(m_coil->Row().VERIFICA, 0);
    EXPECT_DOUBLE_EQ(m_coil->Row().TGOUTVER, before);
    EXPECT_DOUBLE_EQ(m_coil->GetCheckLiquidVelocity(), 0.0);
    EXPECT_DOUBLE_EQ(m_unit.Row().tlinFreddaVer, 20.0);
    EXPECT_FALSE(Child<QLabel>("checkVelocityWarning")->text().isEmpty());
}

TEST_F(CoilTabViewTest, HidingTheViewOnTheCheckTabStoresItAndGoesBackToTheCoil)
{
    m_view->setCurrentIndex(1);
    Type("checkInletTemp", -8);
    m_view->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
    EXPECT_EQ(m_view->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(m_coil->Row().TGINVER, -8.0);
}

// The check's required value and its kind are kept by hidden controls: a stored kind (kW) and
// value come back unchanged when the page stores its controls, and the list stays hidden.
TEST_F(CoilTabViewTest, TheChecksRequiredValueIsKeptByTheHiddenControls)
{
    CoilSectionRow check = m_coil->Row();
    check.TIPOPOTENZAVER = 1;
    check.TEMPUSCITAFREDDAVER = 42.5;
    m_coil->SetCheckInputs(check, CoilCheckRating::LiquidForm::Flow);
    m_view->setCurrentIndex(1);
    Type("checkInletTemp", -7);
    m_view->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
    EXPECT_EQ(m_coil->Row().TIPOPOTENZAVER, 1);
    EXPECT_DOUBLE_EQ(m_coil->Row().TEMPUSCITAFREDDAVER, 42.5);
    EXPECT_DOUBLE_EQ(m_coil->Row().TGINVER, -7.0);
    EXPECT_FALSE(Child<QComboBox>("checkTargetKind")->isVisible());
    EXPECT_EQ(Child<QComboBox>("checkTargetKind")->count(), 3);
}

TEST_F(CoilTabViewTest, APrintedCheckIsRatedAgainWhenTheCoilIsRatedWithoutEnteringItsTab)
{
    CoilSectionRow check = m_coil->Row();
    check.TGINVER = -5.0;
    check.UMGINVER = 80.0;
    check.TLINVER = 45.0;
    check.PORTATALIQVER = 0.0;
    check.STAMPAVERIFICA = 1;
    m_coil->SetCheckInputs(check, CoilCheckRating::LiquidForm::Flow);
    ASSERT_EQ(m_coil->Row().VERIFICA, 0);
    QTest::mouseClick(Child<QPushButton>("coilRate"), Qt::LeftButton);
    EXPECT_EQ(m_view->currentIndex(), 0);
    ASSERT_EQ(m_coil->Row().VERIFICA, 1) << m_sink.shown.join("; ").toStdString();
    EXPECT_DOUBLE_EQ(m_coil->Row().PORTATALIQVER, std::round(m_coil->Row().PortataLiq));
    EXPECT_DOUBLE_EQ(m_unit.GetWinterOutlet().dTemp, m_coil->Row().TGOUTVER);
}

TEST_F(CoilTabViewTest, TheChecksLiquidFormAndTargetKindAreFixedChoiceListsWithTheirItemData)
{
    m_view->setCurrentIndex(1);
    auto* liquid = m_view->findChild<CSelEdit*>(QStringLiteral("checkLiquidForm"));
    auto* target = m_view->findChild<CSelEdit*>(QStringLiteral("checkTargetKind"));
    ASSERT_NE(liquid, nullptr);
    ASSERT_NE(target, nullptr);
    // liquid outlet temperature 0, liquid flow 1; capacity in kcal/h 0, in kW 1, air outlet 2
    ASSERT_EQ(liquid->count(), 2);
    ASSERT_EQ(target->count(), 3);
    for (int position = 0; position < target->count(); ++position)
        EXPECT_EQ(target->itemData(position).toInt(), position);
    EXPECT_EQ(liquid->itemData(1).toInt(), 1);
    liquid->setCurrentIndex(0);
    target->setCurrentIndex(2);
    Type("checkInletTemp", -7);
    m_view->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
    EXPECT_EQ(m_coil->Row().TIPOPOTENZAVER, 2);
    EXPECT_EQ(m_coil->GetCheckLiquidForm(), CoilCheckRating::LiquidForm::OutletTemp);
}
