#include "data/CLanguage.h"
#include "production/views/CDlgLavorazioni.h"
#include "production/views/CDlgSetDimOvu.h"
#include "support/RecordingSink.h"
#include "support/SizedUnit.h"
#include "support/TestArchive.h"
#include "DialogInput.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

class UnitSizeDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = 1; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 1000.5; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = 900.25; });
        m_unit.EditRow([&](COfferteRigheRowAccessor& row) { row.AltezzaMacchina = 1100.0; });
        m_section = m_unit.Add(14);
        m_unit.ScanSections();
    }

    void OpenTexts()
    {
        ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
        ASSERT_TRUE(g_Language.Open(QStringLiteral("English"), m_archive.Databases().m_dbLanguage));
    }

    TestArchive m_archive;
    RecordingSink m_sink;
    SizedUnit m_unit;
    SizedSection* m_section = nullptr;
};

TEST_F(UnitSizeDialogTest, ASizeThatDoesNotFitIsRefusedAndTheUnitKeepsItsSize)
{
    OpenTexts();
    m_section->widthExcess = 10.0;
    CDlgSetDimOvu dialog(m_unit);
    Type(Child<QLineEdit>(dialog, "supplyBase"), QStringLiteral("2500"));
    m_sink.answers = {false};
    Child<QPushButton>(dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);   // still open
    ASSERT_EQ(m_sink.questions.size(), 1);
    EXPECT_TRUE(m_sink.questions[0].contains(QStringLiteral("Keep the size anyway?")));
    EXPECT_EQ(m_unit.Row().BASE, 1000.5);
    EXPECT_EQ(m_unit.Row().ALTEZZA, 900.25);
}

TEST_F(UnitSizeDialogTest, AQuestionLetsTheUserKeepASizeThatDoesNotFit)
{
    OpenTexts();
    m_section->heightExcess = 10.0;
    CDlgSetDimOvu dialog(m_unit);
    Type(Child<QLineEdit>(dialog, "supplyHeight"), QStringLiteral("1300"));
    m_sink.answers = {false, true};
    Child<QPushButton>(dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    Child<QPushButton>(dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_sink.questions.size(), 2);
    EXPECT_EQ(m_unit.Row().ALTEZZA, 900.25);   // the dialog only checks
    dialog.Check().Apply(dialog.Entry());
    EXPECT_DOUBLE_EQ(m_unit.Row().ALTEZZA, 1300.0 - 70.0);   // code 1: twice 35 mm
}

TEST_F(UnitSizeDialogTest, EmptyingTheSupplyBasePutsTheLastValueBack)
{
    CDlgSetDimOvu dialog(m_unit);
    QLineEdit* base = Child<QLineEdit>(dialog, "supplyBase");
    Type(base, QStringLiteral("1800"));
    base->selectAll();
    QTest::keyClick(base, Qt::Key_Backspace);
    EXPECT_EQ(base->text(), QStringLiteral("1800"));
}

class CutOutDialogTest : public ::testing::Test
{
protected:
    CutOutDialogTest()
    {
        m_section.SetLength(1000.0);
        m_panel.lucex = 800.0;
        m_panel.lucey = 1000.0;
        m_panel.posx = 100.0;
    }

    void AddCutOut(CDlgLavorazioni& dialog, const char* shape, const QString& sx, const QString& x, const QString& y)
    {
        Child<QRadioButton>(dialog, shape)->click();
        Type(Child<QLineEdit>(dialog, "sizeX"), sx);
        Type(Child<QLineEdit>(dialog, "sizeY"), sx);
        Type(Child<QLineEdit>(dialog, "posX"), x);
        Type(Child<QLineEdit>(dialog, "posY"), y);
        Child<QPushButton>(dialog, "add")->click();
    }

    RecordingSink m_sink;
    SizedSection m_section{nullptr, 14};
    svilPann m_panel;
};

TEST_F(CutOutDialogTest, ACircleCrossingThePanelEdgeIsRefusedAndOneInsideIsListed)
{
    CDlgLavorazioni dialog(m_panel, 1, {&m_section}, 40.0);
    auto* grid = Child<QTableWidget>(dialog, "cutOuts");
    AddCutOut(dialog, "circular", QStringLiteral("100"), QStringLiteral("40"), QStringLiteral("200"));
    EXPECT_EQ(grid->rowCount(), 0);
    AddCutOut(dialog, "circular", QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("200"));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->checkState(), Qt::Checked);
    Child<QPushButton>(dialog, "ok")->click();
    ASSERT_EQ(m_panel.machining.size(), 1u);
    EXPECT_EQ(m_panel.machining[0].sx, 100);
}

TEST_F(CutOutDialogTest, AGridEditOutsideThePanelIsUndoneWithAMessage)
{
    CDlgLavorazioni dialog(m_panel, 1, {&m_section}, 40.0);
    AddCutOut(dialog, "rectangular", QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
    auto* grid = Child<QTableWidget>(dialog, "cutOuts");
    grid->item(0, 1)->setText(QStringLiteral("750"));   // 750 + 100 > 800
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(m_sink.messages.size(), 1);
    grid->item(0, 1)->setText(QStringLiteral("700"));
    EXPECT_EQ(dialog.Form().CutOuts()[0].x, 700.0);
}

TEST_F(CutOutDialogTest, CancelLeavesThePanelAndItsSectionAsTheyWere)
{
    const svilPann before = m_panel;
    CDlgLavorazioni dialog(m_panel, 1, {&m_section}, 40.0);
    AddCutOut(dialog, "rectangular", QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0"));
    Child<QRadioButton>(dialog, "door")->click();
    Child<QPushButton>(dialog, "cancel")->click();
    EXPECT_EQ(m_panel, before);
    EXPECT_EQ(m_section.Door(), SectionDoor{});
}

TEST_F(CutOutDialogTest, TheHingeBoxIsOfferedOnlyForAHingedDoor)
{
    CDlgLavorazioni dialog(m_panel, 3, {&m_section}, 40.0);
    auto* hinge = Child<QWidget>(dialog, "hingeRight");
    EXPECT_FALSE(hinge->isEnabled());
    Child<QRadioButton>(dialog, "door")->click();
    EXPECT_TRUE(hinge->isEnabled());
    Child<QRadioButton>(dialog, "removableDoor")->click();
    EXPECT_FALSE(hinge->isEnabled());
    Child<QPushButton>(dialog, "ok")->click();
    EXPECT_EQ(m_panel.bDoor, 2);
    EXPECT_TRUE(m_section.Door().removable);
    EXPECT_EQ(m_section.Door().latoPortina, 0);   // wall 4, the left side
}

} // namespace
