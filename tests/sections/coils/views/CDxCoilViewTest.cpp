// The direct-expansion coil view as a user works it on the offscreen platform: the coil view
// with its saturation side (refrigerant, condensing temperature, superheat, subcooling) in place
// of the water controls; the evaporating temperature typed, rated with the program's coil
// rater, results read back; a refused input is shown and leaves the coil unrated. With
// OVU_SCREENSHOT_DIR set, the rated view is saved there.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "offer/COffer.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaEvapSect.h"
#include "sections/coils/CoilListItem.h"
#include "sections/coils/views/CBatteriaBaseView.h"
#include "sections/core/SectionKind.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kEuro = 1;   // VALUTE row of the demo archive

class DxCoilViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        // DEMO 10 at 5000 m³/h
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_coil = dynamic_cast<CBatteriaEvapSect*>(m_unit.AddSection(kEvaporatingCoil, -1));
        ASSERT_NE(m_coil, nullptr);
        m_view = std::make_unique<CBatteriaBaseView>(*m_coil, AppCoilRatingEngine::Instance(), kEuro);
        m_view->resize(760, 820);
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
    void Choose(const char* list, const QString& text) const
    {
        QComboBox* box = Child<QComboBox>(list);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << list << " has no " << text.toStdString();
        box->setCurrentIndex(index);
    }
    QString Text(const char* label) const { return Child<QLabel>(label)->text(); }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    CBatteriaEvapSect* m_coil = nullptr;
    std::unique_ptr<CBatteriaBaseView> m_view;
};

} // namespace

TEST_F(DxCoilViewTest, AnR410aCoilIsRatedForTheTypedTemperatures)
{
    EXPECT_FALSE(Child<QComboBox>("coilGlycolType")->isVisible());
    EXPECT_FALSE(Child<QDoubleSpinBox>("coilCircuitValue")->isVisible());
    Choose("coilFluid", QStringLiteral("R410a"));
    Type("coilInletTemp", 28);
    Type("coilInletHumidity", 50);
    Type("coilTargetValue", 14);
    Type("coilLiquidIn", 5);
    Type("coilSaturationValue", 45);
    QTest::mouseClick(Child<QPushButton>("coilRate"), Qt::LeftButton);
    ASSERT_TRUE(m_coil->IsRated()) << m_sink.messages.join("; ").toStdString();
    EXPECT_EQ(m_coil->Row().TipoLiq, 16);
    EXPECT_DOUBLE_EQ(m_coil->Row().Tlin, 5.0);
    EXPECT_DOUBLE_EQ(m_coil->TwoPhase().TempCond, 45.0);
    EXPECT_LE(m_coil->Row().Tgout, 14.1);
    EXPECT_FALSE(Text("coilRows").isEmpty());
    EXPECT_TRUE(Text("coilSaturationResult").contains(QStringLiteral("bar")));
    // The refrigerant's mass flow, and neither an outlet temperature nor a velocity of a liquid.
    EXPECT_EQ(Text("coilLiquidFlow"), QStringLiteral("%1 kg/h").arg(m_coil->Row().PortataLiq, 0, 'f', 0));
    EXPECT_FALSE(Child<QLabel>("coilLiquidOut")->isVisible());
    EXPECT_FALSE(Child<QLabel>("coilLiquidVelocity")->isVisible());
    if (const QByteArray dir = qgetenv("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        ASSERT_TRUE(m_view->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("dx-coil.png"))));
    }
    Type("coilSaturationValue", 48);
    EXPECT_FALSE(m_coil->IsRated());
}

TEST_F(DxCoilViewTest, AnEvaporatingTemperatureAtTheCondensingOneIsRefused)
{
    Type("coilInletTemp", 28);
    Type("coilInletHumidity", 50);
    Type("coilTargetValue", 14);
    Type("coilLiquidIn", 12);
    Type("coilSaturationValue", 12);
    QTest::mouseClick(Child<QPushButton>("coilRate"), Qt::LeftButton);
    EXPECT_FALSE(m_coil->IsRated());
    ASSERT_FALSE(m_sink.messages.isEmpty());
}

// Choosing R410a moves a thin tube to one that holds it, on the geometry chosen by hand and
// again after the geometry changes.
TEST_F(DxCoilViewTest, R410aTakesATubeThatHoldsIt)
{
    Choose("coilSelectionMode", Child<QComboBox>("coilSelectionMode")->itemText(
                                    Child<QComboBox>("coilSelectionMode")->findData(0)));
    Choose("coilGeometry", QStringLiteral("P60"));
    QComboBox* tube = Child<QComboBox>("coilTube");
    tube->setCurrentIndex(tube->findData(CoilListItem::Pack(0, 400)));
    Choose("coilFluid", QStringLiteral("R410a"));
    EXPECT_EQ(tube->currentData().toInt(), CoilListItem::Pack(0, 750));
    Choose("coilGeometry", QStringLiteral("P3012"));
    EXPECT_EQ(tube->currentData().toInt(), CoilListItem::Pack(0, 600));
    tube->setCurrentIndex(tube->findData(CoilListItem::Pack(1, 350)));
    EXPECT_EQ(tube->currentData().toInt(), CoilListItem::Pack(1, 600));
    EXPECT_EQ(m_coil->Row().TipoTubo, tube->currentIndex() + 1);
}
