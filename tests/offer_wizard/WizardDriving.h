#pragma once
// Driving the wizard pages as a person would: find a control by name, type into an edit, press
// a button of the dialog's button box, mark a size in the size grid.
#include "sizing/views/CSizeGrid.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace WizardDriving {

template <class W> W* Child(QWidget& parent, const char* name)
{
    W* w = parent.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void Type(QWidget& parent, const char* name, const QString& text)
{
    QLineEdit* edit = Child<QLineEdit>(parent, name);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

inline void Press(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

inline void Click(QWidget& parent, const char* button)
{
    QTest::mouseClick(Child<QPushButton>(parent, button), Qt::LeftButton);
}

inline void MarkSize(CSizeGrid& grid, const QString& sigla)
{
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.Cell(r, CSizeGrid::kSigla)->text() == sigla) {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                              grid.visualRect(grid.Cell(r, CSizeGrid::kMark)->index()).center());
            return;
        }
    ADD_FAILURE() << "size not listed: " << sigla.toStdString();
}

inline QStringList Column(CSizeGrid& grid, int column)
{
    QStringList cells;
    for (int r = 0; r < grid.RowCount(); ++r)
        cells << grid.Cell(r, column)->text();
    return cells;
}

inline QString MarkedSize(CSizeGrid& grid)
{
    for (int r = 0; r < grid.RowCount(); ++r)
        if (grid.Cell(r, CSizeGrid::kMark)->checkState() == Qt::Checked)
            return grid.Cell(r, CSizeGrid::kSigla)->text();
    return {};
}

} // namespace WizardDriving
