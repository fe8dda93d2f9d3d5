#pragma once
// The base of the program's grids: the standard grid font (Arial 8), a find command (Ctrl+F)
// and sorting of the rows by a column when the user double-clicks the column's header. The rows live in a
// QStandardItemModel that the grid owns unless the owner gives its own. UI thread only.
#include <QTableView>

class QStandardItemModel;

class CGenGridWnd : public QTableView
{
    Q_OBJECT
public:
    explicit CGenGridWnd(QWidget* parent = nullptr);

    QStandardItemModel* Model() const { return m_model; }
    void SetModel(QStandardItemModel* model);   // borrowed; must outlive the grid

    // Puts rows m_nFirstSortRow.. in the order of their texts in `column` (GridRowOrder).
    void SortRowsByColumn(int column);

    // Selects the next cell after the current one (row by row, wrapping) whose text contains
    // `text`, without regard to case; false when no cell does.
    bool FindNext(const QString& text);

    int m_nFirstSortRow = 0;

private:
    void AskAndFind();

    QStandardItemModel* m_model = nullptr;
    QString m_lastFind;
};
