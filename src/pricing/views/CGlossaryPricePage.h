#pragma once
// The glossary page of the price sheet: the unit's priced glossary lines (description, quantity,
// price, amount) with their sum. "Add from glossary" opens the glossary picker and appends the
// item taken (quantity 1, its price with the cents, its text); "delete" removes the current line.
// A quantity is a whole number from 0 to 9999; any other text is refused with a message and the
// line keeps its quantity. The page edits its own copy; the sheet's OK gives it to the unit.
// Borrows the glossary session. UI thread only.
#include "offer/przgloss.h"

#include <QWidget>
#include <vector>

class CDBCmdBase;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

class CGlossaryPricePage : public QWidget
{
    Q_OBJECT
public:
    CGlossaryPricePage(std::vector<przgloss> lines, CDBCmdBase& glossary, QWidget* parent = nullptr);

    const std::vector<przgloss>& Lines() const { return m_lines; }
    void AddFromGlossary();
    void DeleteCurrentLine();

private:
    enum Column { Description, Quantity, Price, Amount, ColumnCount };

    void Fill();
    void OnItemChanged(QTableWidgetItem* item);
    void ShowSum();

    std::vector<przgloss> m_lines;
    CDBCmdBase& m_glossary;
    QTableWidget* m_table = nullptr;
    QLabel* m_sum = nullptr;
};
