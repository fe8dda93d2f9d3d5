// The fan page's motor and arrangement controls on the offscreen platform, driven as a person
// would: a housed fan is searched and chosen, its motor type follows its speed and the user picks
// a two-speed type from the combo (the section takes the motor, drops the inverter, and the
// reopened unit has it); the maker combo sets the plug-fan margins; the arrangement offers stand-by
// fans for the third maker's walls only; "turn the fan round" is refused under a roof outlet; the
// grid of the fan's view greys the options its maker and fan do not take.
#include "app/COvuDoc.h"
#include "app/views/SectionViewFactory.h"
#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "offer/storage/COfferStore.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryMarks.h"
#include "sections/fans/FanDriveAccessories.h"
#include "sections/fans/FanMotor.h"
#include "sections/fans/FanMotorTechnology.h"
#include "sections/fans/FanTextIds.h"
#include "sections/fans/views/CFanSelectionPage.h"
#include "sections/fans/views/CVentilatoreView.h"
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
    ASSERT_TRUE(store.LoadUnit(reopened, m_doc->GetOffer()->Header().IDOffer, m_doc->GetOffer()->Row().IDOfferRighe, false));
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

namespace {

using namespace FanAccessoryMarks;

// The fan's whole view, as the frame's factory makes it and the document updates it.
class CFanViewOptionsTest : public CFanMotorControlsTest
{
protected:
    void SetUp() override
    {
        CFanMotorControlsTest::SetUp();
        m_made = SectionViewFactory::Make(*m_doc, *m_fan);
        m_view = qobject_cast<CVentilatoreView*>(m_made.widget);
        ASSERT_NE(m_view, nullptr);
        m_doc->AddView(m_view);
        m_made.widget->show();
    }

    void TearDown() override
    {
        if (m_view)
            m_doc->RemoveView(m_view);
        delete m_made.widget;
    }

    SectionAccessoryGridModel& Grid() { return m_view->GridView()->Grid()->Model(); }
    bool Greyed(int accessory) { return Grid().RowAt(Grid().RowOfAccessory(accessory))->IsMarked(); }
    int Shown(int accessory) { return Grid().RowAt(Grid().RowOfAccessory(accessory))->valueId; }
    // Picks the maker from the open list, as with the mouse: no maker in between is passed.
    void PickMaker(const char* name)
    {
        auto* maker = m_view->Selection()->findChild<QComboBox*>("maker");
        maker->setCurrentIndex(maker->findText(QLatin1String(name)));
    }

    SectionViewFactory::Made m_made;
    CVentilatoreView* m_view = nullptr;
};

} // namespace

// The fan view's accessory grid offers the motor and execution options the section's maker and
// fan take: picking a maker greys the others (the motor efficiency, the painting and the thermal
// protection are not the third maker's; the Modbus link is its alone) and moves the thermal
// protection to one the maker's fans have; a chosen fan without a motor of its own speed control
// takes no speed-control board.
TEST_F(CFanViewOptionsTest, TheMakerGreysTheOptionsItsFansDoNotTake)
{
    for (int accessory : {kMotorEfficiencyAccessory, kModbusAccessory, kPaintingAccessory, kThermalProtectionAccessory,
                          kControlBoardAccessory, kPotentiometerAccessory})
        ASSERT_GE(Grid().RowOfAccessory(accessory), 0) << accessory;
    // The second maker's new plug fan has a premium motor of its own; as a housed fan in the
    // grid its motor's efficiency can be chosen. Thermal contacts chosen in the grid.
    EXPECT_TRUE(Greyed(kMotorEfficiencyAccessory));
    ASSERT_TRUE(Grid().ChooseValue(Grid().RowOfAccessory(CVentMandata::kFanTypeAccessory), FanDutyPoint::kHousedFan));
    EXPECT_FALSE(Greyed(kMotorEfficiencyAccessory));
    EXPECT_TRUE(Greyed(kModbusAccessory));
    ASSERT_TRUE(Grid().ChooseValue(Grid().RowOfAccessory(kThermalProtectionAccessory), kThermalContacts));

    PickMaker("ebm-papst");
    EXPECT_TRUE(Greyed(kMotorEfficiencyAccessory));
    EXPECT_FALSE(Greyed(kModbusAccessory));
    EXPECT_TRUE(Greyed(kPaintingAccessory));
    EXPECT_TRUE(Greyed(kThermalProtectionAccessory));
    EXPECT_EQ(Shown(kThermalProtectionAccessory), kThermalContacts);

    // The first maker has no thermal contacts: its own protection instead, and back at the
    // second maker, which has no own protection, the thermal contacts again.
    PickMaker("Ziehl-Abegg");
    EXPECT_FALSE(Greyed(kThermalProtectionAccessory));
    EXPECT_TRUE(Greyed(kModbusAccessory));
    EXPECT_EQ(m_fan->GetAccessoryValue(kThermalProtectionAccessory), kMakersProtection);
    EXPECT_EQ(Shown(kThermalProtectionAccessory), kMakersProtection);
    PickMaker("Gebhardt");
    EXPECT_EQ(m_fan->GetAccessoryValue(kThermalProtectionAccessory), kThermalContacts);
    EXPECT_EQ(Shown(kThermalProtectionAccessory), kThermalContacts);
    EXPECT_FALSE(Greyed(kThermalProtectionAccessory));
    EXPECT_TRUE(Greyed(kModbusAccessory));
}

TEST_F(CFanViewOptionsTest, AFanWithoutItsOwnSpeedControlTakesNoControlBoard)
{
    PickMaker("Ziehl-Abegg");
    CFanSelectionPage& page = *m_view->Selection();
    page.Search();
    bool ac = false, own = false;
    for (int row = 0; row < static_cast<int>(page.Candidates().size()) && !(ac && own); ++row) {
        const FanMotorTechnology motor = FanMotorTechnology::Of(page.Candidates()[static_cast<size_t>(row)].fan);
        const bool controls = motor.ec || motor.permanentMagnet || motor.amBlue;
        if ((controls ? own : ac) || !page.Choose(row))
            continue;
        EXPECT_EQ(Greyed(kControlBoardAccessory), !controls) << row;
        EXPECT_EQ(Greyed(kPotentiometerAccessory), !controls) << row;
        (controls ? own : ac) = true;
    }
    EXPECT_TRUE(ac && own) << "the demo first maker lists AC and EC plug fans at this duty";
}

// A chosen fan with its own electronics (EC, permanent-magnet or AMblue motor) greys the inverter
// kind: the grid shows the kind the section holds and the user cannot change it there. The kind
// picked for a mains-motor fan before stays with the section, and its inverter is still sized
// and priced for the new fan.
TEST_F(CFanViewOptionsTest, AFanWithItsOwnElectronicsGreysTheInverterKind)
{
    using FanDriveAccessories::kInverterIp20, FanDriveAccessories::kNoInverter;
    ASSERT_GE(Grid().RowOfAccessory(kInverterAccessory), 0);
    PickMaker("Ziehl-Abegg");
    EXPECT_FALSE(Greyed(kInverterAccessory));   // no fan chosen yet
    CFanSelectionPage& page = *m_view->Selection();
    page.Search();
    const auto rowWith = [&page](bool electronics) {
        for (int row = 0; row < static_cast<int>(page.Candidates().size()); ++row) {
            const FanMotorTechnology m = FanMotorTechnology::Of(page.Candidates()[static_cast<size_t>(row)].fan);
            if ((m.ec || m.permanentMagnet || m.amBlue) == electronics)
                return row;
        }
        return -1;
    };
    const int mains = rowWith(false), own = rowWith(true);
    ASSERT_TRUE(mains >= 0 && own >= 0) << "the demo first maker lists mains-motor and EC plug fans at this duty";

    ASSERT_TRUE(page.Choose(mains));
    EXPECT_FALSE(Greyed(kInverterAccessory));
    ASSERT_TRUE(Grid().ChooseValue(Grid().RowOfAccessory(kInverterAccessory), kInverterIp20));
    ASSERT_TRUE(m_fan->GetInverter().has_value());

    ASSERT_TRUE(page.Choose(own));
    EXPECT_TRUE(Greyed(kInverterAccessory));
    EXPECT_EQ(Shown(kInverterAccessory), kInverterIp20);
    EXPECT_FALSE(Grid().ChooseValue(Grid().RowOfAccessory(kInverterAccessory), kNoInverter));
    EXPECT_EQ(m_fan->GetAccessoryValue(kInverterAccessory), kInverterIp20);
    EXPECT_TRUE(m_fan->GetInverter().has_value());

    ASSERT_TRUE(page.Choose(mains));
    EXPECT_FALSE(Greyed(kInverterAccessory));
    EXPECT_TRUE(Grid().ChooseValue(Grid().RowOfAccessory(kInverterAccessory), kNoInverter));
    EXPECT_FALSE(m_fan->GetInverter().has_value());
}
