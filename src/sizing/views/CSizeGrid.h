#pragma once
// The grid of the size list: one row per listed size with its mark, designation, face velocity
// and inner dimensions. A click in the mark column chooses that size; the grid then tells its
// page the size's catalogue key, and the page marks it through the list model. A grid of the
// program's grid base: standard font, Ctrl+F finds a size, a double-click on a column's header
// sorts the sizes by it (each row keeps its size's key). UI thread.
#include "platform/views/CGenGridWnd.h"

#include <QStandardItem>

class CLanguage;
class CSizeList;

class CSizeGrid : public CGenGridWnd
{
    Q_OBJECT
public:
    enum Column { kMark, kSigla, kVelocity, kHeight, kWidth, kColumns };

    explicit CSizeGrid(const CLanguage& texts, QWidget* parent = nullptr);

    // Shows the sizes of `list`, the chosen one marked and highlighted; a list left empty for a
    // flow no size carries shows why, in one row across the grid.
    void Show(const CSizeList& list);
    int RowCount() const;
    // The cell of `row` and `column`; null outside the grid.
    QStandardItem* Cell(int row, int column) const;
    // The key of the size shown in `row`, -1 outside the list.
    int KeyAt(int row) const;

signals:
    void sizeChosen(int idMacchina);

private:
    void OnCellClicked(const QModelIndex& index);
};
