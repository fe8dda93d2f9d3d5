#include "sections/core/views/CSectionGridDelegate.h"

#include "sections/core/SectionAccessoryGridModel.h"

#include <QComboBox>

QWidget* CSectionGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("accessoryValues"));
    for (const QVariant& item : index.data(SectionAccessoryGridModel::kChoicesRole).toList()) {
        const QVariantMap choice = item.toMap();
        combo->addItem(choice.value("text").toString(), choice.value("id"));
    }
    // A value picked in the list is stored at once, as the person expects from a drop-down cell.
    connect(combo, &QComboBox::activated, this, [this, combo] {
        auto* self = const_cast<CSectionGridDelegate*>(this);
        emit self->commitData(combo);
        emit self->closeEditor(combo);
    });
    return combo;
}

void CSectionGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    combo->setCurrentIndex(combo->findData(index.data(SectionAccessoryGridModel::kValueIdRole)));
}

void CSectionGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    // Closing the list without a new value is no choice: the section is not told.
    if (!combo || combo->currentIndex() < 0 || combo->currentData() == index.data(SectionAccessoryGridModel::kValueIdRole))
        return;
    model->setData(index, combo->currentData(), SectionAccessoryGridModel::kValueIdRole);
}
