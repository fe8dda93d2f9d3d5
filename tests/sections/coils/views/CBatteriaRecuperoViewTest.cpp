// The run-around recovery coil view as a user works it on the offscreen platform: the second
// recovery coil of a demo unit put on the exhaust side, the inlet air and loop typed, the pair
// rated with the program's coil rater from that view; both sections hold the pair's results and
// the view shows both. Inlets too close are refused with both coils left unrated. With
// OVU_SCREENSHOT_DIR set, the rated view is saved there.
#include "support/AppSessions.h"
#include "support/CatalogueArchive.h"
#include "support/CoilEngine.h"
#include "support/DemoUnitSize.h"
#include "support/RecordingSink.h"

#include "app/COvuDoc.h"
#include "offer/COffer.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/views/CBatteriaRecuperoView.h"
#include "sections/core/SectionKind.h"
#include "ui/views/CSelEdit.h"

#include "data/CLanguage.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilListItem.h"
#include "sections/coils/RecoveryComponentLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RecoveryViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_sessions.IsOpen()) << m_sessions.Error().toStdString();
        ASSERT_TRUE(CoilEngine::Load());
        // DEMO 10 at 5000 m³/h
        ASSERT_TRUE(DemoUnitSize::Choose(m_unit, m_archive.Databases().m_dbMacchine, 10, 5000));
        m_supply = dynamic_cast<CBatteriaRecuperoSect*>(m_unit.AddSection(kRecoveryCoil, -1));
        m_exhaust = dynamic_cast<CBatteriaRecuperoSect*>(m_unit.AddSection(kRecoveryCoil, -1));
        ASSERT_TRUE(m_supply && m_exhaust);
        CoilSectionRow row = m_supply->Row();
        row.Tgin = -5.0;
        row.Umgin = 80.0;
        row.PercGlicole = 30.0;
        m_supply->SetPairInputs(row, m_supply->Pair());
        m_view = std::make_unique<CBatteriaRecuperoView>(*m_exhaust);
        m_view->resize(820, 760);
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
    CBatteriaRecuperoSect* m_supply = nullptr;
    CBatteriaRecuperoSect* m_exhaust = nullptr;
    std::unique_ptr<CBatteriaRecuperoView> m_view;
};

} // namespace

TEST_F(RecoveryViewTest, TheExhaustCoilsViewRatesThePairAndFillsBothCoils)
{
    QComboBox* side = Child<QComboBox>("recoverySide");
    side->setCurrentIndex(side->findData(CBatteriaRecuperoSect::kExhaustSide));
    Type("recoveryInletTemp", 22);
    Type("recoveryInletRh", 45);
    QTest::mouseClick(Child<QPushButton>("recoveryRate"), Qt::LeftButton);
    ASSERT_TRUE(m_supply->IsPairRated()) << m_sink.messages.join("; ").toStdString();
    ASSERT_TRUE(m_exhaust->IsPairRated());
    EXPECT_EQ(m_exhaust->Pair().side, CBatteriaRecuperoSect::kExhaustSide);
    EXPECT_DOUBLE_EQ(m_exhaust->Row().Tgin, 22.0);
    EXPECT_GT(m_supply->Row().Tgout, -5.0);
    EXPECT_LT(m_exhaust->Row().Tgout, 22.0);
    EXPECT_FALSE(Child<QLabel>("recoveryOwnResult")->text().isEmpty());
    EXPECT_FALSE(Child<QLabel>("recoveryPartnerResult")->text().isEmpty());
    // Both coils show their air and loop sides: this (exhaust) coil's and its supply partner's.
    const QString own = Child<QLabel>("recoveryOwnResult")->text();
    EXPECT_TRUE(own.contains(QStringLiteral("%1 l/h").arg(m_exhaust->Row().PortataLiq, 0, 'f', 0))) << own.toStdString();
    EXPECT_TRUE(own.contains(QStringLiteral("%1 Pa").arg(m_exhaust->Row().DpAir, 0, 'f', 0))) << own.toStdString();
    const QString partner = Child<QLabel>("recoveryPartnerResult")->text();
    EXPECT_TRUE(partner.contains(QStringLiteral("%1 kPa").arg(m_supply->Row().DpLiq, 0, 'f', 1))) << partner.toStdString();
    if (const QByteArray dir = qgetenv("OVU_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        QApplication::processEvents();   // lay the results out before the picture
        ASSERT_TRUE(m_view->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("run-around-coil.png"))));
    }
    Type("recoveryLoopFlow", 1500);
    EXPECT_FALSE(m_exhaust->IsPairRated());
    EXPECT_FALSE(m_supply->IsPairRated());
}

TEST_F(RecoveryViewTest, InletsWithinFiveKelvinAreRefusedAndNeitherCoilIsRated)
{
    QComboBox* side = Child<QComboBox>("recoverySide");
    side->setCurrentIndex(side->findData(CBatteriaRecuperoSect::kExhaustSide));
    Type("recoveryInletTemp", -2);
    QTest::mouseClick(Child<QPushButton>("recoveryRate"), Qt::LeftButton);
    EXPECT_FALSE(m_supply->IsPairRated());
    EXPECT_FALSE(m_exhaust->IsPairRated());
    EXPECT_FALSE(m_sink.messages.isEmpty());
    EXPECT_FALSE(Child<QLabel>("recoveryMessage")->text().isEmpty());
}

TEST_F(RecoveryViewTest, WithAPartnerTheOtherColumnShowsItAndIsNotEdited)
{
    EXPECT_FALSE(Child<QDoubleSpinBox>("recoveryOtherInletTemp")->isEnabled());
    EXPECT_DOUBLE_EQ(Child<QDoubleSpinBox>("recoveryOtherInletTemp")->value(), -5.0);
}

TEST_F(RecoveryViewTest, AloneTheCoilDescribesTheOtherCoilAndIsRatedAgainstIt)
{
    m_view.reset();
    ASSERT_TRUE(m_unit.RemoveSection(0));   // the supply coil goes: the exhaust coil is alone
    m_supply = nullptr;
    m_view = std::make_unique<CBatteriaRecuperoView>(*m_exhaust);
    m_view->show();
    QComboBox* side = Child<QComboBox>("recoverySide");
    side->setCurrentIndex(side->findData(CBatteriaRecuperoSect::kExhaustSide));
    Type("recoveryInletTemp", 22);
    Type("recoveryInletRh", 45);
    Type("recoveryGlycol", 30);
    ASSERT_TRUE(Child<QDoubleSpinBox>("recoveryOtherInletTemp")->isEnabled());
    Type("recoveryOtherInletTemp", -5);
    Type("recoveryOtherInletRh", 80);
    Type("recoveryOtherAirFlow", 5000);
    Type("recoveryOtherBase", 1020);
    Type("recoveryOtherHeight", 630);
    EXPECT_DOUBLE_EQ(m_exhaust->PartnerCoil().inletTemp, -5.0);
    EXPECT_DOUBLE_EQ(m_exhaust->PartnerCoil().airFlow, 5000.0);
    // the tube list of the other coil's geometry; choosing one is kept as its packed choice
    QComboBox* tube = Child<QComboBox>("recoveryOtherTube");
    ASSERT_GT(tube->count(), 1);
    tube->setCurrentIndex(1);
    EXPECT_EQ(m_exhaust->PartnerCoil().tubeChoice, tube->itemData(1).toInt());
    // the face typed is the demo size 10 one, whose model the list shows
    QComboBox* model = Child<QComboBox>("recoveryOtherModel");
    ASSERT_TRUE(model->isEnabled());
    EXPECT_EQ(model->currentText(), QStringLiteral("DEMO 10"));
    QTest::mouseClick(Child<QPushButton>("recoveryRate"), Qt::LeftButton);
    ASSERT_TRUE(m_exhaust->IsPairRated()) << m_sink.messages.join("; ").toStdString();
    EXPECT_LT(m_exhaust->Row().Tgout, 22.0);
    EXPECT_GT(m_exhaust->PartnerCoil().outletTemp, -5.0);
    EXPECT_FALSE(Child<QLabel>("recoveryPartnerResult")->text().isEmpty());
}

TEST_F(RecoveryViewTest, ChoosingAUnitModelGivesTheOtherCoilItsFace)
{
    m_view.reset();
    ASSERT_TRUE(m_unit.RemoveSection(0));
    m_view = std::make_unique<CBatteriaRecuperoView>(*m_exhaust);
    m_view->show();
    QComboBox* model = Child<QComboBox>("recoveryOtherModel");
    ASSERT_GT(model->count(), 1);
    model->setFocus();
    const int before = model->currentIndex();
    QTest::keyClick(model, before + 1 < model->count() ? Qt::Key_Down : Qt::Key_Up);
    const int chosen = model->currentIndex();
    ASSERT_NE(chosen, before);
    EXPECT_EQ(m_exhaust->Pair().selAhu, chosen + 1);
    EXPECT_DOUBLE_EQ(m_exhaust->PartnerCoil().base, Child<QDoubleSpinBox>("recoveryOtherBase")->value());
    EXPECT_GT(m_exhaust->PartnerCoil().base, 0.0);
    EXPECT_GT(m_exhaust->PartnerCoil().height, 0.0);
}

TEST_F(RecoveryViewTest, TheMaker3SIsNotRatedAndSaysSoWhileZodRates)
{
    QComboBox* side = Child<QComboBox>("recoverySide");
    side->setCurrentIndex(side->findData(CBatteriaRecuperoSect::kExhaustSide));
    Type("recoveryInletTemp", 22);
    QComboBox* maker = Child<QComboBox>("recoveryMaker");
    maker->setCurrentIndex(maker->findData(CoilGeometryLists::kMaker2));
    EXPECT_EQ(m_exhaust->Row().MARCA, CoilGeometryLists::kMaker2);
    // the second maker's geometries: P60, P30, P40
    EXPECT_GE(Child<QComboBox>("recoveryGeometry")->findData(CoilGeometryLists::kP30), 0);
    QTest::mouseClick(Child<QPushButton>("recoveryRate"), Qt::LeftButton);
    EXPECT_FALSE(m_exhaust->IsPairRated());
    EXPECT_FALSE(m_supply->IsPairRated());
    EXPECT_EQ(Child<QLabel>("recoveryMessage")->text(), g_Language.GetText(CBatteriaRecuperoSect::kTextMakerNotRated));
    maker->setCurrentIndex(maker->findData(CoilGeometryLists::kMakerZod));
    QTest::mouseClick(Child<QPushButton>("recoveryRate"), Qt::LeftButton);
    EXPECT_TRUE(m_exhaust->IsPairRated()) << m_sink.messages.join("; ").toStdString();
}

TEST_F(RecoveryViewTest, ProvisionOnlyAndTheThermostatAreStoredAndKeepTheRating)
{
    QComboBox* side = Child<QComboBox>("recoverySide");
    side->setCurrentIndex(side->findData(CBatteriaRecuperoSect::kExhaustSide));
    Type("recoveryInletTemp", 22);
    QTest::mouseClick(Child<QPushButton>("recoveryRate"), Qt::LeftButton);
    ASSERT_TRUE(m_exhaust->IsPairRated()) << m_sink.messages.join("; ").toStdString();
    Child<QCheckBox>("recoveryProvisionOnly")->click();
    Child<QCheckBox>("recoveryThermostat")->click();
    EXPECT_EQ(m_exhaust->Row().PREDISP, 1);
    EXPECT_EQ(m_exhaust->Row().TERMOSTATO, 1);
    EXPECT_TRUE(m_exhaust->IsPairRated());
    m_view->StoreControls();   // leaving the view keeps them
    EXPECT_EQ(m_exhaust->Row().PREDISP, 1);
    EXPECT_TRUE(m_exhaust->IsPairRated());
    Child<QCheckBox>("recoveryThermostat")->click();
    EXPECT_EQ(m_exhaust->Row().TERMOSTATO, 0);
}

TEST_F(RecoveryViewTest, ATubeOfCodeTwoTakesFrameOneWhenRated)
{
    QComboBox* side = Child<QComboBox>("recoverySide");
    side->setCurrentIndex(side->findData(CBatteriaRecuperoSect::kExhaustSide));
    Type("recoveryInletTemp", 22);
    QComboBox* geometry = Child<QComboBox>("recoveryGeometry");
    geometry->setCurrentIndex(geometry->findData(CoilGeometryLists::kP60));
    QComboBox* tube = Child<QComboBox>("recoveryTube");
    int steel = -1;
    for (int i = 0; i < tube->count() && steel < 0; ++i)
        if (CoilListItem{0, tube->itemData(i).toInt()}.Material() == 2)
            steel = i;
    ASSERT_GE(steel, 0);
    tube->setCurrentIndex(steel);
    Child<QComboBox>("recoveryFrame")->setCurrentIndex(0);
    QTest::mouseClick(Child<QPushButton>("recoveryRate"), Qt::LeftButton);
    EXPECT_EQ(m_exhaust->Row().MATTELAIO, 1);
    EXPECT_EQ(Child<QComboBox>("recoveryFrame")->currentIndex(), 1);
}

TEST_F(RecoveryViewTest, OnlySeries88ShowsTheHeaderSizesOfBothCoils)
{
    EXPECT_TRUE(Child<QComboBox>("recoveryHeaderSize")->isHidden());
    m_view.reset();
    ASSERT_TRUE(m_unit.RemoveSection(0));   // alone, so the other coil's header size is edited here
    CoilSectionRow row = m_exhaust->Row();
    row.MARCA = RecoveryComponentLists::kSeries88;
    m_exhaust->SetPairInputs(row, m_exhaust->Pair());
    m_view = std::make_unique<CBatteriaRecuperoView>(*m_exhaust);
    m_view->show();
    ASSERT_FALSE(Child<QComboBox>("recoveryHeaderSize")->isHidden());
    ASSERT_FALSE(Child<QComboBox>("recoveryOtherHeaderSize")->isHidden());
    EXPECT_EQ(Child<QComboBox>("recoveryMaker")->currentIndex(), -1);   // no maker for series 88
    Child<QComboBox>("recoveryHeaderSize")->setCurrentIndex(2);
    Child<QComboBox>("recoveryOtherHeaderSize")->setCurrentIndex(4);
    m_view->StoreControls();
    EXPECT_EQ(m_exhaust->Pair().headerSizeSupply, 2);
    EXPECT_EQ(m_exhaust->Pair().headerSizeExhaust, 4);
    EXPECT_EQ(m_exhaust->Row().MARCA, RecoveryComponentLists::kSeries88);   // the series stays
}

TEST_F(RecoveryViewTest, TheEcodesignWarningShowsOnlyForAnEcodesignUnitBelowSixtySevenPercent)
{
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 0; });
    m_view->ShowSection();
    EXPECT_TRUE(Child<QLabel>("recoveryEcodesignWarning")->isHidden());
    m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ECO = 1; });
    m_view->ShowSection();
    QLabel* warning = Child<QLabel>("recoveryEcodesignWarning");
    EXPECT_FALSE(warning->isHidden());   // not rated: no efficiency yet
    EXPECT_TRUE(warning->text().contains(QStringLiteral("67"))) << warning->text().toStdString();
}

TEST(RecoveryPairViews, AnEditInOneCoilsViewShowsInThePartnersViewAndMarksTheDocument)
{
    CatalogueArchive archive;
    AppSessions sessions{archive};
    ASSERT_TRUE(sessions.IsOpen()) << sessions.Error().toStdString();
    RecordingSink sink;
    COvuDoc doc(std::make_unique<COffer>());
    ASSERT_TRUE(DemoUnitSize::Choose(*doc.GetOffer(), archive.Databases().m_dbMacchine, 10, 5000));
    auto* supply = dynamic_cast<CBatteriaRecuperoSect*>(doc.GetOffer()->AddSection(kRecoveryCoil, -1));
    auto* exhaust = dynamic_cast<CBatteriaRecuperoSect*>(doc.GetOffer()->AddSection(kRecoveryCoil, -1));
    ASSERT_TRUE(supply && exhaust);
    CBatteriaRecuperoView supplyView(*supply, nullptr, &doc);
    CBatteriaRecuperoView exhaustView(*exhaust, nullptr, &doc);
    doc.AddView(&supplyView);
    doc.AddView(&exhaustView);
    doc.SetModifiedFlag(false);
    auto* inlet = exhaustView.findChild<QDoubleSpinBox*>(QStringLiteral("recoveryInletTemp"));
    ASSERT_NE(inlet, nullptr);
    inlet->setValue(23.5);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_DOUBLE_EQ(supplyView.findChild<QDoubleSpinBox*>(QStringLiteral("recoveryOtherInletTemp"))->value(), 23.5);
    doc.RemoveView(&exhaustView);
    doc.RemoveView(&supplyView);
}

TEST_F(RecoveryViewTest, TheGlycolKindIsAFixedChoiceListSharedByThePairsLoop)
{
    auto* kind = m_view->findChild<CSelEdit*>(QStringLiteral("recoveryGlycolKind"));
    ASSERT_NE(kind, nullptr);
    // ethylene and propylene glycol by mass
    ASSERT_EQ(kind->count(), 2);
    EXPECT_EQ(kind->itemData(0).toInt(), 0);
    EXPECT_EQ(kind->itemData(1).toInt(), 2);
    kind->setCurrentIndex(1);
    EXPECT_EQ(m_exhaust->Row().TipoGlic, 2);
    EXPECT_EQ(m_supply->Row().TipoGlic, 2);
}

TEST_F(RecoveryViewTest, ASeries88CoilChoosesItsGlycolByVolume)
{
    m_view.reset();
    CoilSectionRow row = m_exhaust->Row();
    row.MARCA = RecoveryComponentLists::kSeries88;
    row.TipoGlic = 3;
    m_exhaust->SetPairInputs(row, m_exhaust->Pair());
    m_view = std::make_unique<CBatteriaRecuperoView>(*m_exhaust);
    auto* kind = m_view->findChild<CSelEdit*>(QStringLiteral("recoveryGlycolKind"));
    ASSERT_NE(kind, nullptr);
    // ethylene and propylene glycol by volume; the stored propylene is shown
    ASSERT_EQ(kind->count(), 2);
    EXPECT_EQ(kind->itemData(0).toInt(), 1);
    EXPECT_EQ(kind->itemData(1).toInt(), 3);
    EXPECT_EQ(kind->currentIndex(), 1);
    kind->setCurrentIndex(0);
    EXPECT_EQ(m_exhaust->Row().TipoGlic, 1);
}

TEST_F(RecoveryViewTest, TheOtherCoilsAirFlowIsShownAndKeptInWholeCubicMetresAnHour)
{
    m_view.reset();
    ASSERT_TRUE(m_unit.RemoveSection(0));   // the exhaust coil is alone and describes the other
    m_supply = nullptr;
    RecoveryPartnerCoil other = m_exhaust->PartnerCoil();
    other.airFlow = 4999.6;
    m_exhaust->SetPartnerCoil(other);
    m_view = std::make_unique<CBatteriaRecuperoView>(*m_exhaust);
    m_view->show();
    QDoubleSpinBox* flow = Child<QDoubleSpinBox>("recoveryOtherAirFlow");
    EXPECT_DOUBLE_EQ(flow->value(), 5000.0);
    EXPECT_EQ(flow->suffix(), QString::fromUtf8(" m³/h"));
    Type("recoveryOtherInletTemp", -5);
    EXPECT_DOUBLE_EQ(m_exhaust->PartnerCoil().airFlow, 5000.0);
    // without a flow there is no unit beside it
    other = m_exhaust->PartnerCoil();
    other.airFlow = 0.0;
    m_exhaust->SetPartnerCoil(other);
    m_view->ShowSection();
    EXPECT_DOUBLE_EQ(flow->value(), 0.0);
    EXPECT_TRUE(flow->suffix().isEmpty());
}
