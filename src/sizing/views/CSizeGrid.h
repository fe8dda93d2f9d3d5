#pragma once
// The grid of the size list: one row per listed size with its mark, designation, face velocity
// and inner dimensions. A click in the mark column chooses that size; the grid then tells its
// page the size's catalogue key, and the page marks it through the list model. UI thread.
#include <QTableWidget>

class CLanguage;
class CSizeList;

class CSizeGrid : public QTableWidget
{
    Q_OBJECT
public:
    enum Column { kMark, kSigla, kVelocity, kHeight, kWidth, kColumns };

    explicit CSizeGrid(const CLanguage& texts, QWidget* parent = nullptr);

    // Shows the sizes of `list`, the chosen one marked and highlighted.
    void Show(const CSizeList& list);
    // The key of the size shown in `row`, -1 outside the list.
    int KeyAt(int row) const;

signals:
    void sizeChosen(int idMacchina);

private:
    void OnCellClicked(int row, int column);
};
