// The water coil view as a user works it on the offscreen platform: a cooling coil of a demo
// unit, rows and fin pitch chosen, rated with the program's coil rater, results read back; an
// edit after the rating drops it. With OVU_SCREENSHOT_DIR set, the rated view is saved there.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/HintDocument.h"
#include "support/RecordingSink.h"

#include "offer/COffer.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/views/CBatteriaBaseView.h"
#include "data/CLanguage.h"
#include "sections/core/SectionKind.h"
#include "ui/views/CSelEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kDollar = 2;   // VALUTE row of the demo archive

class CoilViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        // DEMO 10 at 5000 m³/h: face 1020 x 630 mm, about 2.2 m/s
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_coil = dynamic_cast<CBatteriaSect*>(m_unit.AddSection(kCoolingCoil, -1));
        ASSERT_NE(m_coil, nullptr);
        m_view = std::make_unique<CBatteriaBaseView>(*m_coil, AppCoilRatingEngine::Instance(), kDollar);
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
    void Choose(const char* list, const QString& text) const
    {
        QComboBox* box = Child<QComboBox>(list);
        const int index = box->findText(text, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << list << " has no " << text.toStdString();
        box->setCurrentIndex(index);
    }
    void Type(const char* edit, double value) const
    {
        QDoubleSpinBox* box = Child<QDoubleSpinBox>(edit);
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QString Text(const char* label) const { return Child<QLabel>(label)->text(); }

    CatalogueArchive m_archive;
    AppSessions m_sessions{m_archive};
    RecordingSink m_sink;
    COffer m_unit;
    CBatteriaSect* m_coil = nullptr;
    std::unique_ptr<CBatteriaBaseView> m_view;
};

} // namespace

TEST_F(CoilViewTest, RowsAndPitchChosenByHandAreRatedAndShown)
{
    Choose("coilSelectionMode", m_view->findChild<QComboBox*>("coilSelectionMode")->itemText(0));
    Choose("coilGeometry", QStringLiteral("P60"));
    Choose("coilFinPitch", QStringLiteral("3.0 mm"));
    Choose("coilTarget", m_view->findChild<QComboBox*>("coilTarget")->itemText(2));   // number of rows
    Type("coilTargetValue", 6);
    QTest::mouseClick(Child<QPushButton>("coilRate"), Qt::LeftButton);

    ASSERT_TRUE(m_coil->IsRated()) << m_sink.shown.join("; ").toStdString();
    EXPECT_EQ(m_coil->Row().Ranghi, 6);
    EXPECT_DOUBLE_EQ(m_coil->Row().PassoAlette, 3.0);
    EXPECT_EQ(m_coil->Row().TipoBatt, 1);
    EXPECT_TRUE(m_coil->IsValid());
    EXPECT_EQ(Text("coilRows"), QStringLiteral("NR 6 (0.0%)"));
    EXPECT_EQ(Text("coilDesignation"), m_coil->Row().Sigla);
    EXPECT_FALSE(m_coil->Row().Sigla.isEmpty());
    EXPECT_EQ(Text("coilCapacity"), QStringLiteral("%1 kW").arg(m_coil->Row().Potenza / 860.0, 0, 'f', 2));
    EXPECT_TRUE(Text("coilPrice").startsWith(QStringLiteral("$ "))) << Text("coilPrice").toStdString();
    EXPECT_LT(m_coil->Row().Tgout, m_coil->Row().Tgin);

    if (const QByteArray dir = qgetenv("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        ASSERT_TRUE(m_view->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("cooling-coil.png"))));
    }

    Type("coilInletTemp", 30);
    EXPECT_FALSE(m_coil->IsRated());
    EXPECT_TRUE(Text("coilRows").isEmpty());
}

TEST_F(CoilViewTest, ARefusedInputIsShownAndLeavesTheCoilUnrated)
{
    Type("coilLiquidIn", 33);   // above the inlet air: no cooling
    QTest::mouseClick(Child<QPushButton>("coilRate"), Qt::LeftButton);
    EXPECT_FALSE(m_coil->IsRated());
    ASSERT_EQ(m_sink.shown.size(), 1);
}

TEST_F(CoilViewTest, AGermicidalLampTheUnitSizeDoesNotOfferRefusesTheRating)
{
    // DEMO 13 and above offer no lamps (SEZIONI_GERMICIDE holds sizes 1 to 12)
    COffer big;
    ASSERT_TRUE(DemoUnitSize::Choose(big, m_archive.Databases().m_dbMacchine, 13, 9000));
    auto* coil = dynamic_cast<CBatteriaSect*>(big.AddSection(kHeatingCoil, -1));
    ASSERT_NE(coil, nullptr);
    CBatteriaBaseView view(*coil, AppCoilRatingEngine::Instance(), kDollar);
    view.findChild<QCheckBox*>("coilGermicidal")->click();
    EXPECT_EQ(view.findChild<QLabel*>("coilMessage")->text().isEmpty(), false);
    view.findChild<QPushButton*>("coilRate")->click();
    EXPECT_FALSE(coil->IsRated());
    ASSERT_FALSE(m_sink.shown.isEmpty());
}

// The humidity form (relative humidity, moisture content, wet bulb) and the calculation target
// (capacity, outlet temperature, rows) are kept as their position plus one.
TEST_F(CoilViewTest, TheHumidityFormAndTargetAreFixedChoiceListsKeptAsTheirPositionPlusOne)
{
    const std::pair<const char*, short CoilSectionRow::*> lists[] = {
        {"coilHumidityForm", &CoilSectionRow::TipoUmgin},
        {"coilTarget", &CoilSectionRow::TipoPotenza},
    };
    for (const auto& [name, member] : lists) {
        auto* list = m_view->findChild<CSelEdit*>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        ASSERT_EQ(list->count(), 3) << name;
        for (int position = 0; position < list->count(); ++position) {
            EXPECT_EQ(list->itemData(position).toInt(), position + 1) << name;
            list->setCurrentIndex(position);
            m_view->StoreControls();
            EXPECT_EQ(m_coil->Row().*member, position + 1) << name;
        }
    }
}

// "?" takes the air the unit hands the coil in summer as its design inlet and rates a rated coil
// again; while the unit's air treatment is not defined it says so and changes nothing. The fans
// of the coil's part hear of every rating, of a dropped rating and of a new drop eliminator.
TEST_F(CoilViewTest, TheDesignPointButtonTakesTheUnitsAirAndTheFansHearOfTheDrop)
{
    HintDocument doc(m_unit);
    m_view->SetDocument(&doc);
    m_unit.SetTreatmentActive(false);
    const CoilSectionRow before = m_coil->Row();
    QTest::mouseClick(Child<QPushButton>("coilDesignPoints"), Qt::LeftButton);
    ASSERT_FALSE(m_sink.shown.isEmpty());
    EXPECT_TRUE(m_sink.shown.last().contains(g_Language.GetText(CBatteriaBaseView::kTextNoTreatment)))
        << m_sink.shown.last().toStdString();
    EXPECT_EQ(m_coil->Row(), before);

    m_unit.SetTreatmentActive(true);
    QTest::mouseClick(Child<QPushButton>("coilRate"), Qt::LeftButton);
    ASSERT_TRUE(m_coil->IsRated()) << m_sink.shown.join("; ").toStdString();
    EXPECT_EQ(doc.returnParts, std::vector<bool>{false});
    m_unit.SetSummerOutdoor({30.0, 45.0, 5000.0});
    QTest::mouseClick(Child<QPushButton>("coilDesignPoints"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(m_coil->Row().Tgin, 30.0);
    EXPECT_DOUBLE_EQ(m_coil->Row().Umgin, 45.0);
    EXPECT_TRUE(m_coil->IsRated()) << m_sink.shown.join("; ").toStdString();   // rated again at 30 °C
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>("coilInletTemp")->value(), 30.0);
    const size_t hints = doc.returnParts.size();
    EXPECT_GE(hints, 2u);
    Choose("coilEliminator", m_view->findChild<QComboBox*>("coilEliminator")->itemText(0));   // none
    EXPECT_FALSE(m_coil->IsRated());
    EXPECT_EQ(m_coil->Row().Separatore, 0);
    EXPECT_EQ(doc.returnParts.size(), hints + 1);
}

// The make and liquid lists: the one make the program rates ("ZOD") and water.
TEST_F(CoilViewTest, TheMakeAndLiquidListsHoldTheirOneEntry)
{
    QComboBox* make = Child<QComboBox>("coilMake");
    ASSERT_EQ(make->count(), 1);
    EXPECT_EQ(make->itemText(0), QStringLiteral("ZOD"));
    EXPECT_EQ(make->currentData().toInt(), m_coil->Row().MARCA);
    QComboBox* liquid = Child<QComboBox>("coilLiquidType");
    ASSERT_EQ(liquid->count(), 1);
    EXPECT_EQ(liquid->currentData().toInt(), m_coil->Row().TipoLiq);
}
