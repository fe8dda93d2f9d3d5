// The fan page's motor and arrangement controls on the offscreen platform, driven as a person
// would: a housed fan is searched and chosen, its motor type follows its speed and the user picks
// a two-speed type from the combo (the section takes the motor, drops the inverter, and the
// reopened unit has it); the maker combo sets the plug-fan margins; the arrangement offers stand-by
// fans for the third maker's walls only; "turn the fan round" is refused under a roof outlet.
#include "app/COvuDoc.h"
#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "offer/storage/COfferStore.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanMotor.h"
#include "sections/fans/FanTextIds.h"
#include "sections/fans/views/CFanSelectionPage.h"
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kHoused = 147;

class CFanMotorControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        ASSERT_TRUE(CMakerEngines::App().Load(share, share + QStringLiteral("fans"), m_charts.path()).isEmpty());
        auto unit = std::make_unique<COffer>();
        ASSERT_TRUE(DemoUnitSize::Choose(*unit, m_archive.Databases().m_dbMacchine, 12, 8000));
        m_doc = std::make_unique<COvuDoc>(std::move(unit));
        m_fan = static_cast<CVentMandata*>(m_doc->GetOffer()->AddSection(21, -1));
        ASSERT_NE(m_fan, nullptr);
    }

    // Chooses `text` in `combo` with the keyboard, as a user steps through a closed combo.
    static void Pick(QComboBox* combo, const QString& text)
    {
        const int target = combo->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        combo->setFocus();
        while (combo->currentIndex() < target)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > target)
            QTest::keyClick(combo, Qt::Key_Up);
    }

    CatalogueArchive m_archive;
    AppSessions m_appSessions{m_archive};
    RecordingSink m_sink;
    QTemporaryDir m_charts;
    std::unique_ptr<COvuDoc> m_doc;
    CVentMandata* m_fan = nullptr;
};

} // namespace

TEST_F(CFanMotorControlsTest, AHousedFansMotorTypeIsPickedFromTheComboAndKeptOnReopening)
{
    ASSERT_EQ(m_fan->SetAccessoryValue(CVentMandata::kFanTypeAccessory, kHoused), 0);
    m_fan->SetSettings([&] { FanSectionSettings s = m_fan->GetSettings(); s.inverter = true; return s; }());
    CFanSelectionPage page(m_doc.get(), *m_fan);
    page.show();
    auto* type = page.findChild<QComboBox*>("motorType");
    EXPECT_FALSE(type->isEnabled());   // no fan yet
    QTest::mouseClick(page.findChild<QPushButton*>("search"), Qt::LeftButton);
    auto* results = page.findChild<QTableWidget*>("results");
    ASSERT_GT(results->rowCount(), 0) << page.findChild<QLabel*>("status")->text().toStdString();
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {}, results->visualItemRect(results->item(0, 0)).center());
    QTest::mouseClick(page.findChild<QPushButton*>("choose"), Qt::LeftButton);
    ASSERT_TRUE(m_fan->HasFan());
    ASSERT_TRUE(type->isEnabled());
    EXPECT_EQ(type->currentData().toInt(), FanMotor::TypeForSpeed(m_fan->GetChosenFan()->speed));
    EXPECT_TRUE(page.findChild<QLabel*>("motor")->text().startsWith(m_fan->GetMotor()->description));

    Pick(type, g_Language.GetText(14060));   // two speeds, 4/8 poles
    ASSERT_TRUE(m_fan->GetMotor().has_value()) << m_sink.messages.join("; ").toStdString();
    EXPECT_EQ(m_fan->GetMotorType(), 3);
    EXPECT_EQ(m_fan->GetMotor()->polesText, QStringLiteral("4/8"));
    EXPECT_FALSE(m_fan->GetSettings().inverter);
    EXPECT_FALSE(page.findChild<QCheckBox*>("inverter")->isChecked());
    EXPECT_TRUE(page.findChild<QLabel*>("motor")->text().contains(m_fan->GetMotor()->description));
    EXPECT_TRUE(m_doc->IsModified());

    COfferStore store(m_archive.Databases());
    ASSERT_TRUE(store.Save(*m_doc->GetOffer())) << m_sink.errors.join("; ").toStdString();
    COffer reopened;
    ASSERT_TRUE(store.LoadUnit(reopened, m_doc->GetOffer()->m_header.IDOffer, m_doc->GetOffer()->m_row.IDOfferRighe, false));
    auto& back = static_cast<CVentMandata&>(*reopened.GetSectionAt(m_fan->GetPosition() - 1));
    CFanSelectionPage again(nullptr, back);
    EXPECT_EQ(again.findChild<QComboBox*>("motorType")->currentData().toInt(), 3);
}

TEST_F(CFanMotorControlsTest, TheMakerComboSetsTheMarginsAndTheArrangementFollowsTheWall)
{
    CFanSelectionPage page(m_doc.get(), *m_fan);
    page.show();
    auto* maker = page.findChild<QComboBox*>("maker");
    auto* margin = page.findChild<QDoubleSpinBox*>("motorMargin");
    auto* count = page.findChild<QComboBox*>("fanCount");
    auto* arrangement = page.findChild<QComboBox*>("arrangement");
    auto* standby = page.findChild<QComboBox*>("standby");
    Pick(maker, QStringLiteral("Ziehl-Abegg"));
    EXPECT_DOUBLE_EQ(margin->value(), 10.0);
    EXPECT_EQ(m_fan->GetAccessoryValue(CVentMandata::kFanTypeAccessory), FanDutyPoint::kPlugFan);
    Pick(count, QStringLiteral("4"));
    EXPECT_FALSE(arrangement->isEnabled());   // stand-by fans only in the third maker's walls
    Pick(maker, QStringLiteral("ebm-papst"));
    EXPECT_DOUBLE_EQ(margin->value(), 5.0);   // TOLERANCESTDEBM of the demo catalogue
    ASSERT_TRUE(arrangement->isEnabled());
    Pick(arrangement, g_Language.GetText(FanTextIds::kTextWithStandby));
    EXPECT_EQ(m_fan->GetSettings().standby, 1);
    ASSERT_TRUE(standby->isVisible());
    Pick(standby, QStringLiteral("2"));
    EXPECT_EQ(m_fan->GetSettings().standby, 2);
    Pick(count, QStringLiteral("2"));
    EXPECT_EQ(m_fan->GetSettings().standby, 1);   // fewer than three fans: one stand-by fan at most
    Pick(maker, QStringLiteral("Gebhardt"));
    EXPECT_DOUBLE_EQ(margin->value(), 0.0);
}

TEST_F(CFanMotorControlsTest, TheFanIsTurnedRoundUnlessItsOutletLeavesThroughTheRoof)
{
    CFanSelectionPage page(m_doc.get(), *m_fan);
    page.show();
    auto* reversed = page.findChild<QCheckBox*>("reversed");
    QTest::mouseClick(reversed, Qt::LeftButton);
    EXPECT_TRUE(m_fan->IsReversed());
    QTest::mouseClick(reversed, Qt::LeftButton);
    EXPECT_FALSE(m_fan->IsReversed());
    ASSERT_EQ(m_fan->SetAccessoryValue(52, 149), 0);
    page.Reload();
    QTest::mouseClick(reversed, Qt::LeftButton);
    EXPECT_FALSE(reversed->isChecked());
    EXPECT_FALSE(m_fan->IsReversed());
}
