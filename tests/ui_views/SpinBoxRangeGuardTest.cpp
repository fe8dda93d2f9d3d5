// A number typed into a spin box beyond its range is refused with a message that names the field
// and the range, instead of the box stopping at the digits it takes: -300 into a box of -30 to
// 50 °C, 999 into a box of 0 to 100 %. A number inside the range is taken without a word.
#include "support/CatalogueArchive.h"
#include "support/RecordingSink.h"

#include "ui/views/SpinBoxRangeGuard.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SpinBoxRangeGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        qApp->installEventFilter(&m_guard);
        auto* form = new QFormLayout(&m_form);
        m_temperature = new QDoubleSpinBox(&m_form);
        m_temperature->setRange(-30.0, 50.0);
        m_temperature->setDecimals(1);
        m_temperature->setValue(0.0);
        form->addRow(QStringLiteral("Inlet temperature (°C)"), m_temperature);
        m_humidity = new QSpinBox(&m_form);
        m_humidity->setRange(0, 100);
        form->addRow(QStringLiteral("Relative humidity (%)"), m_humidity);
        m_form.show();
    }
    void TearDown() override { qApp->removeEventFilter(&m_guard); }

    void Type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    CatalogueArchive m_archive;
    RecordingSink m_sink;
    SpinBoxRangeGuard m_guard;
    QWidget m_form;
    QDoubleSpinBox* m_temperature = nullptr;
    QSpinBox* m_humidity = nullptr;
};

TEST_F(SpinBoxRangeGuardTest, ANumberBeyondTheRangeIsRefusedWithTheFieldAndItsRange)
{
    Type(m_temperature, QStringLiteral("-300"));
    ASSERT_EQ(m_sink.messages.size(), 1) << m_sink.shown.join('\n').toStdString();
    EXPECT_TRUE(m_sink.messages.front().contains(QStringLiteral("Inlet temperature (°C)")));
    EXPECT_TRUE(m_sink.messages.front().contains(QStringLiteral("-30.0"))) << m_sink.messages.front().toStdString();
    EXPECT_TRUE(m_sink.messages.front().contains(QStringLiteral("50.0")));
    Type(m_humidity, QStringLiteral("999"));
    ASSERT_EQ(m_sink.messages.size(), 2) << m_sink.shown.join('\n').toStdString();
    EXPECT_TRUE(m_sink.messages.back().contains(QStringLiteral("Relative humidity (%)")));
    EXPECT_TRUE(m_sink.messages.back().contains(QStringLiteral("100")));
}

TEST_F(SpinBoxRangeGuardTest, ANumberInsideTheRangeIsTakenWithoutAWord)
{
    Type(m_temperature, QStringLiteral("-12.5"));
    m_temperature->interpretText();
    EXPECT_DOUBLE_EQ(m_temperature->value(), -12.5);
    EXPECT_TRUE(m_sink.shown.isEmpty()) << m_sink.shown.join('\n').toStdString();
}

} // namespace
