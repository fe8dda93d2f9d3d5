#pragma once
// The base of the program's grids (the section views' accessory grid, the size list of the size
// pages, the order dialog's unit list): the standard grid font (Arial 8), a find command (Ctrl+F)
// and sorting of the rows by a column when the user double-clicks the column's header. The rows
// live in a QStandardItemModel that the grid owns, unless the grid is given a model of its own:
// such a grid finds in that model's texts but keeps its rows' order (sorting moves the rows of
// a standard item model only). UI thread only.
#include <QTableView>

class QStandardItemModel;

class CGenGridWnd : public QTableView
{
    Q_OBJECT
public:
    explicit CGenGridWnd(QWidget* parent = nullptr);

    // The rows to sort; null when the grid shows a model other than a standard item model.
    QStandardItemModel* Model() const { return m_model; }
    void setModel(QAbstractItemModel* model) override;   // borrowed; must outlive the grid

    // Puts rows m_nFirstSortRow.. in the order of their texts in `column` (GridRowOrder).
    void SortRowsByColumn(int column);

    // Selects the next shown cell after the current one (row by row, wrapping) whose text
    // contains `text`, without regard to case; false when no cell does.
    bool FindNext(const QString& text);

    int m_nFirstSortRow = 0;

private:
    void AskAndFind();

    QStandardItemModel* m_model = nullptr;
    QString m_lastFind;
};
