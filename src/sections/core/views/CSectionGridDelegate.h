#pragma once
// Edits an accessory value in the section grid: a drop-down list of the value texts that stores
// the chosen value id as soon as a value is picked. Check-box rows need no editor (the model
// makes them checkable).
#include <QStyledItemDelegate>

class CSectionGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
