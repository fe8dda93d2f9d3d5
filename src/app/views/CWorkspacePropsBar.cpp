#include "app/views/CWorkspacePropsBar.h"

#include "data/CLanguage.h"
#include "ui/CUnitPropertiesModel.h"
#include "ui/FrameLayout.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
constexpr int kTextProperty = 195100;
constexpr int kTextValue = 195101;

// The language text of `id`, or `fallback` when the table has none (or none is open).
QString TextOr(const CLanguage& language, int id, const QString& fallback)
{
    const QString text = language.GetText(id);
    return text.trimmed().isEmpty() ? fallback : text;
}

} // namespace

CWorkspacePropsBar::CWorkspacePropsBar(CUnitPropertiesModel& model, QWidget* parent)
    : QDockWidget(QStringLiteral("TESSORA SpA"), parent), m_model(model)
{
    setObjectName(QStringLiteral("PropertiesPane"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);   // no close button
    m_pList = new QTreeWidget(this);
    m_pList->setColumnCount(2);
    m_pList->setHeaderLabels({g_Language.GetText(kTextProperty), g_Language.GetText(kTextValue)});
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pUnitGroup = new QTreeWidgetItem(m_pList, {QStringLiteral("Macchina")});
    new QTreeWidgetItem(m_pUnitGroup, {QStringLiteral("Cliente"), QString()});
    new QTreeWidgetItem(m_pUnitGroup, {QStringLiteral("Prezzo"), QString()});
    m_pUnitGroup->setExpanded(true);
    setWidget(m_pList);
    connect(&m_model, &CUnitPropertiesModel::Changed, this, &CWorkspacePropsBar::FillUnitProperties);
    connect(m_pList, &QTreeWidget::itemExpanded, this, [this] { m_pList->resizeColumnToContents(0); });
    FillUnitProperties();
}

void CWorkspacePropsBar::ApplyLanguage(const CLanguage& language)
{
    m_pUnitGroup->setText(0, TextOr(language, FrameLayout::kTextUnitGroup, m_pUnitGroup->text(0)));
    QTreeWidgetItem* customer = m_pUnitGroup->child(0);
    QTreeWidgetItem* price = m_pUnitGroup->child(1);
    customer->setText(0, TextOr(language, FrameLayout::kTextUnitCustomer, customer->text(0)));
    price->setText(0, TextOr(language, FrameLayout::kTextUnitPrice, price->text(0)));
    FitTexts();
}

// The names column takes its longest name (indentation included); a value wider than what is
// left of the pane shows whole in its tooltip.
void CWorkspacePropsBar::FitTexts()
{
    for (QTreeWidgetItemIterator it(m_pList); *it; ++it) {
        for (int column = 0; column < m_pList->columnCount(); ++column)
            (*it)->setToolTip(column, (*it)->text(column));
    }
    m_pList->resizeColumnToContents(0);
}

void CWorkspacePropsBar::FillUnitProperties()
{
    // The groups after the unit group are replaced; the first two removed (modules, Ecodesign)
    // hand their expanded state to the groups that take their places.
    bool expanded[2] = {true, true};
    for (int i = m_pList->topLevelItemCount() - 1; i >= 1; --i) {
        QTreeWidgetItem* group = m_pList->takeTopLevelItem(i);
        if (i <= 2)
            expanded[i - 1] = group->isExpanded();
        delete group;
    }
    m_pUnitGroup->child(0)->setText(1, m_model.Customer());
    m_pUnitGroup->child(1)->setText(1, m_model.Price());
    int position = 0;
    for (const CUnitPropertiesModel::Group& g : m_model.Groups()) {
        auto* group = new QTreeWidgetItem(m_pList, {g.name});
        for (const CUnitPropertiesModel::Property& p : g.items) {
            auto* item = new QTreeWidgetItem(group, {p.name, p.value});
            item->setData(0, Qt::UserRole, p.data);
        }
        group->setExpanded(position < 2 ? expanded[position] : true);
        ++position;
    }
    FitTexts();
}
