#pragma once
// Drives a grid's find command as a person does: Ctrl+F on the grid, the text typed into the
// find dialog, OK. Also a double-click on a column's header. For widget tests.
#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace GridFinding
{

// False when no find dialog opened.
inline bool FindWithCtrlF(QTableView& grid, const QString& text)
{
    bool asked = false;
    QTimer::singleShot(0, [&asked, text] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->setTextValue(text);
            dialog->accept();
        }
    });
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_F, Qt::ControlModifier);
    return asked;
}

inline void DoubleClickHeader(QTableView& grid, int column)
{
    QHeaderView* header = grid.horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace GridFinding
