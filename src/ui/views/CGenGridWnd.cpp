#include "ui/views/CGenGridWnd.h"

#include "ui/GridRowOrder.h"

#include <QHeaderView>
#include <QStandardItemModel>

CGenGridWnd::CGenGridWnd(QWidget* parent) : QTableView(parent)
{
    QFont standard(QStringLiteral("Arial"));
    standard.setPointSize(8);
    setFont(standard);
    SetModel(new QStandardItemModel(this));
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &CGenGridWnd::SortRowsByColumn);
}

void CGenGridWnd::SetModel(QStandardItemModel* model)
{
    m_model = model;
    setModel(model);
}

void CGenGridWnd::SortRowsByColumn(int column)
{
    const int first = std::max(0, m_nFirstSortRow);
    const int rows = m_model->rowCount();
    if (column < 0 || column >= m_model->columnCount() || rows - first < 2)
        return;
    QStringList keys;
    for (int r = first; r < rows; ++r)
        keys << m_model->index(r, column).data().toString();
    std::vector<QList<QStandardItem*>> taken;
    for (int r = first; r < rows; ++r)
        taken.push_back(m_model->takeRow(first));
    int target = first;
    for (int position : GridRowOrder::SortedPositions(keys))
        m_model->insertRow(target++, taken[position]);
}
