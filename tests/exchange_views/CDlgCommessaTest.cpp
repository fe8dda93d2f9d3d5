/*
 * Tests the dialog that picks the units of an offer for an order, by finding its widgets by object
 * name and clicking and typing in them. The dialog works on the caller's vector of units: opening
 * it clears their Flag, and OK sets Flag and stores the code for the ticked ones. A test therefore
 * changes m_units before Open, edits the grid after it, presses OK and then reads m_units again.
 */
#include "exchange/views/CDlgCommessa.h"
#include "pricing/OrderCode.h"
#include "support/RecordingSink.h"
#include "platform/views/CGenGridWnd.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Places 1, 2 and 28 become the letters A, B and AB: after the 26 single letters come AA for 27
// and AB for 28. The third unit thus covers the two-letter case and sorts before the second.
std::vector<RigheOffertaS> ThreeUnits()
{
    std::vector<RigheOffertaS> units(3);
    const int places[] = {1, 2, 28};
    for (int i = 0; i < 3; ++i) {
        units[i].Riferimento = QStringLiteral("UTA %1").arg(i + 1);
        units[i].IDOFFERRIGHE = 100 + i;
        units[i].POSMACCHINA = places[i];
        units[i].Sigla = "T10";
        units[i].Flag = true;   // cleared by the dialog
    }
    return units;
}

constexpr int kOffer = 41;
// The codes have gaps, so a mix-up between a destination's code and its index in the combo box
// would show.
const std::vector<std::pair<int, QString>> kDestinations = {{1, "Nord"}, {3, "Interna"}, {5, "Da definire"}};

class CDlgCommessaTest : public ::testing::Test
{
protected:
    // Gives null when no child has this name and type, and the callers use the result unchecked,
    // so renaming a widget in the dialog crashes these tests.
    template <class T> T* Child(const char* name) { return m_dialog->findChild<T*>(QString::fromLatin1(name)); }
    void Open(int offerDestination)
    {
        // The offer's number and year make the unit numbers ("57" and 2024 give "57-24/A"), while
        // 2025 and 12 fill the year and number fields of the order.
        m_dialog = std::make_unique<CDlgCommessa>(m_units, kOffer, "57", 2024, 2025, 12, kDestinations, offerDestination);
        m_dialog->show();
    }
    QStandardItemModel& Grid() { return *Child<CGenGridWnd>("units")->Model(); }

    RecordingSink m_sink;
    std::vector<RigheOffertaS> m_units = ThreeUnits();
    // Declared after m_units so that it is destroyed first; the units are still there while the
    // dialog goes.
    std::unique_ptr<CDlgCommessa> m_dialog;
};

TEST_F(CDlgCommessaTest, ShowsOneUntickedRowPerUnitWithItsNumber)
{
    Open(5);
    ASSERT_EQ(Grid().rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Grid().item(row, CDlgCommessa::kTick)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Grid().item(0, CDlgCommessa::kNumber)->text(), "57-24/A");
    EXPECT_EQ(Grid().item(2, CDlgCommessa::kNumber)->text(), "57-24/AB");   // place 28
    EXPECT_EQ(Child<QComboBox>("destination")->currentData().toInt(), 3);  // destination 5 keeps 3
    EXPECT_EQ(Child<QLineEdit>("year")->text(), "2025");
    EXPECT_EQ(Child<QLineEdit>("number")->text(), "12");
    for (const RigheOffertaS& unit : m_units)
        EXPECT_FALSE(unit.Flag);
}

TEST_F(CDlgCommessaTest, KeepsTheCodeOfATickedUnitOnly)
{
    Open(1);
    EXPECT_EQ(Child<QComboBox>("destination")->currentData().toInt(), 1);
    Grid().item(1, CDlgCommessa::kTick)->setCheckState(Qt::Checked);
    Grid().item(1, CDlgCommessa::kOrderCode)->setText("C-22");
    Grid().item(2, CDlgCommessa::kOrderCode)->setText("C-33");   // the unit is not ticked
    QLineEdit* number = Child<QLineEdit>("number");
    // The field opens with 12 in it, and the typed digits are meant to replace that, not join it.
    number->clear();
    QTest::keyClicks(number, "40");
    QTest::mouseClick(Child<QPushButton>("ok"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog->Number(), 40);
    EXPECT_EQ(m_dialog->Destination(), 1);
    EXPECT_FALSE(m_units[0].Flag);
    EXPECT_TRUE(m_units[1].Flag);
    EXPECT_EQ(m_units[1].NComm, "C-22");
    EXPECT_FALSE(m_units[2].Flag);
    // The code typed for the unticked unit is dropped, not stored for later.
    EXPECT_EQ(m_units[2].NComm, "");
}

TEST_F(CDlgCommessaTest, AUnitWithoutACodeIsOfferedThePrefixAndOneWithACodeKeepsIt)
{
    m_units[0].NComm = "C-7";
    Open(3);
    EXPECT_EQ(Grid().item(0, CDlgCommessa::kOrderCode)->text(), "C-7");
    EXPECT_EQ(Grid().item(1, CDlgCommessa::kOrderCode)->text(), OrderCode::Make(kOffer, m_units[1].IDOFFERRIGHE));
    EXPECT_EQ(Grid().item(2, CDlgCommessa::kOrderCode)->text(), "NN");
    QTest::mouseClick(Child<QPushButton>("selectAll"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("ok"), Qt::LeftButton);
    ASSERT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_units[0].NComm, "C-7");
    EXPECT_EQ(m_units[1].NComm, "NN");   // the prefix left as it was goes into the order
    EXPECT_EQ(m_units[2].NComm, "NN");
}

TEST_F(CDlgCommessaTest, SelectAllAndDeselectAllTickEveryRow)
{
    Open(3);
    QTest::mouseClick(Child<QPushButton>("selectAll"), Qt::LeftButton);
    // A tick also opens the code cell of its row for editing.
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(Grid().item(row, CDlgCommessa::kOrderCode)->flags() & Qt::ItemIsEditable);
    QTest::mouseClick(Child<QPushButton>("deselectAll"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>("ok"), Qt::LeftButton);
    for (const RigheOffertaS& unit : m_units)
        EXPECT_FALSE(unit.Flag);   // OK with nothing ticked: the transfer writes nothing
}

} // namespace

TEST_F(CDlgCommessaTest, ATickAndACodeStayWithTheirUnitWhenTheRowsAreSorted)
{
    Open(1);
    Child<CGenGridWnd>("units")->SortRowsByColumn(CDlgCommessa::kReference);
    Child<CGenGridWnd>("units")->SortRowsByColumn(CDlgCommessa::kNumber);   // A, AB, B: the third unit moves up
    // After sorting, a row index no longer matches the index in m_units, so the row is looked up
    // by its number.
    const QList<QStandardItem*> found = Grid().findItems("57-24/AB", Qt::MatchExactly, CDlgCommessa::kNumber);
    ASSERT_EQ(found.size(), 1);
    const int row = found.front()->row();
    // If the row had stayed at index 2, the test would pass even for a dialog that mixes up rows
    // and units.
    ASSERT_NE(row, 2) << "the sort did not move the unit of place 28";
    Grid().item(row, CDlgCommessa::kTick)->setCheckState(Qt::Checked);
    Grid().item(row, CDlgCommessa::kOrderCode)->setText("C-28");
    QTest::mouseClick(Child<QPushButton>("ok"), Qt::LeftButton);
    ASSERT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(m_units[0].Flag);
    EXPECT_FALSE(m_units[1].Flag);
    EXPECT_TRUE(m_units[2].Flag);
    EXPECT_EQ(m_units[2].NComm, "C-28");
}
