// The electric heater view as a user works it on the offscreen platform: a heater chosen from
// the list of the unit size, the inlet air typed and computed, the results read back; a refused
// inlet temperature leaves the heater as it was. With OVU_SCREENSHOT_DIR set, the computed view
// is saved there.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "offer/COffer.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "sections/coils/views/CBatteriaElettricaView.h"
#include "sections/core/SectionKind.h"
#include "offer/OvuHints.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sizing/UnitTreatmentDesign.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ElectricHeaterViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        // DEMO 10 at 5000 m³/h
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_heater = dynamic_cast<CBatteriaElettricaSect*>(m_unit.AddSection(kElectricCoil, -1));
        ASSERT_NE(m_heater, nullptr);
        m_view = std::make_unique<CBatteriaElettricaView>(*m_heater);
        m_view->resize(520, 360);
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
    void ChooseHeater(const QString& text) const
    {
        QComboBox* list = Child<QComboBox>("heaterList");
        const int index = list->findText(text, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    QString Text(const char* label) const { return Child<QLabel>(label)->text(); }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    CBatteriaElettricaSect* m_heater = nullptr;
    std::unique_ptr<CBatteriaElettricaView> m_view;
};

} // namespace

TEST_F(ElectricHeaterViewTest, AChosenHeaterIsComputedForTheTypedInletAir)
{
    Type("heaterInletTemp", 5);
    Type("heaterInletHumidity", 80);
    QTest::mouseClick(Child<QPushButton>("heaterCompute"), Qt::LeftButton);
    ChooseHeater(QStringLiteral("18.0 kW; 2"));
    EXPECT_TRUE(m_sink.messages.isEmpty()) << m_sink.messages.join("; ").toStdString();
    EXPECT_TRUE(m_heater->IsValid());
    EXPECT_DOUBLE_EQ(m_heater->Heater().potenza, 18.0);
    EXPECT_EQ(m_heater->Heater().nstadi, 2);
    EXPECT_EQ(Text("heaterDeltaT"), QStringLiteral("10.75 K"));
    EXPECT_EQ(Text("heaterOutletTemp"), QStringLiteral("15.75 \u00B0C"));
    EXPECT_EQ(Text("heaterOutletHumidity"), QStringLiteral("38.78 %"));
    if (const QByteArray dir = qgetenv("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        ASSERT_TRUE(m_view->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("electric-heater.png"))));
    }
}

TEST_F(ElectricHeaterViewTest, ARefusedInletTemperatureIsShownAndChangesNothing)
{
    ChooseHeater(QStringLiteral("18.0 kW; 3"));
    ASSERT_TRUE(m_heater->IsValid());
    const CoilSectionRow before = m_heater->Row();
    Type("heaterInletTemp", 72);
    QTest::mouseClick(Child<QPushButton>("heaterCompute"), Qt::LeftButton);
    ASSERT_FALSE(m_sink.messages.isEmpty());
    EXPECT_EQ(m_heater->Row(), before);
    EXPECT_TRUE(m_heater->IsValid());
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>("heaterInletTemp")->value(), before.Tgin);
}

// "?" takes the air the unit hands the heater in its design season (none while the unit's air
// treatment is not defined: a message, the heater unchanged); the committed air treatment gives
// the heater its air, and the treatment's hints show it. Hand calculation: 18 kW on 5000 m³/h
// heats by 18·860/(5000·1.2·0.24) = 10.75 K.
TEST_F(ElectricHeaterViewTest, TheInletAirComesFromTheAirTreatment)
{
    ChooseHeater(QStringLiteral("18.0 kW; 2"));
    const CoilSectionRow before = m_heater->Row();
    m_unit.SetTreatmentActive(false);
    QTest::mouseClick(Child<QPushButton>("heaterFromTreatment"), Qt::LeftButton);
    ASSERT_EQ(m_sink.messages.size(), 1);
    EXPECT_EQ(m_heater->Row(), before);

    m_unit.SetTreatmentActive(true);
    m_unit.SetWinterOutdoor({-5.0, 80.0, 5000.0});
    QTest::mouseClick(Child<QPushButton>("heaterFromTreatment"), Qt::LeftButton);
    EXPECT_EQ(m_sink.messages.size(), 1) << m_sink.messages.join("; ").toStdString();
    EXPECT_DOUBLE_EQ(m_heater->Row().Tgin, -5.0);
    EXPECT_EQ(Text("heaterOutletTemp"), QStringLiteral("5.75 \u00B0C"));

    m_unit.SetWinterOutdoor({0.0, 80.0, 5000.0});
    m_view->OnUpdate(nullptr, HINT_TREATMENT_WINTER, nullptr);
    EXPECT_DOUBLE_EQ(m_heater->Row().Tgin, -5.0);   // the hint alone changes nothing
    UnitTreatmentDesign::Run(m_unit, AppCoilRatingEngine::Instance());
    m_view->OnUpdate(nullptr, HINT_TREATMENT_WINTER, nullptr);
    EXPECT_DOUBLE_EQ(m_heater->Row().Tgin, 0.0);
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>("heaterInletTemp")->value(), 0.0);
    EXPECT_EQ(Text("heaterOutletTemp"), QStringLiteral("10.75 \u00B0C"));
}
