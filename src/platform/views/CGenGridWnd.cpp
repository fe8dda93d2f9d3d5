#include "platform/views/CGenGridWnd.h"

#include "platform/GridRowOrder.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QStandardItemModel>

CGenGridWnd::CGenGridWnd(QWidget* parent) : QTableView(parent)
{
    QFont standard(QStringLiteral("Arial"));
    standard.setPointSize(8);
    setFont(standard);
    setModel(new QStandardItemModel(this));
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &CGenGridWnd::SortRowsByColumn);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    find->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(find, &QAction::triggered, this, &CGenGridWnd::AskAndFind);
    addAction(find);
}

void CGenGridWnd::AskAndFind()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Find"), QStringLiteral("Find what:"),
                                               QLineEdit::Normal, m_lastFind, &ok);
    if (!ok || text.isEmpty())
        return;
    m_lastFind = text;
    if (!FindNext(text))
        QApplication::beep();
}

bool CGenGridWnd::FindNext(const QString& text)
{
    const QAbstractItemModel* shown = model();
    const int rows = shown ? shown->rowCount() : 0;
    const int columns = shown ? shown->columnCount() : 0;
    const int cells = rows * columns;
    if (cells == 0 || text.isEmpty())
        return false;
    const QModelIndex current = currentIndex();
    const int start = current.isValid() ? current.row() * columns + current.column() + 1 : 0;
    for (int k = 0; k < cells; ++k) {
        const int cell = (start + k) % cells;
        const QModelIndex index = shown->index(cell / columns, cell % columns);
        if (isRowHidden(index.row()) || isColumnHidden(index.column()))
            continue;
        if (index.data().toString().contains(text, Qt::CaseInsensitive)) {
            setCurrentIndex(index);
            scrollTo(index);
            return true;
        }
    }
    return false;
}

void CGenGridWnd::setModel(QAbstractItemModel* model)
{
    m_model = qobject_cast<QStandardItemModel*>(model);
    QTableView::setModel(model);
}

void CGenGridWnd::SortRowsByColumn(int column)
{
    if (!m_model)
        return;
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
