#include "ui/views/CFolderListBar.h"

#include "data/CLanguage.h"
#include "ui/CFrameCommands.h"
#include "ui/FolderListTree.h"

#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kTextPanelTab = 195104;

constexpr int kItemDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

struct MenuCommand
{
    int command;
    int textId;           // -1: the default text stands
    const char* text;
};

constexpr MenuCommand kModuleMenu[] = {
    {32887, 910010, "Dimensioni modulo"}, {32906, 911070, "Pannelli del modulo"},
    {40007, -1, "Isola modulo"},          {40009, -1, "Unisci a successivo"},
    {40011, -1, "Seleziona modulo sul disegno"},
};

QString Text(int id, const char* fallback)
{
    const QString text = id < 0 ? QString() : g_Language.GetText(id).trimmed();
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

QTreeWidgetItem* MakeItem(const FolderTreeEntry& entry)
{
    auto* item = new QTreeWidgetItem(QStringList{entry.text});
    item->setData(0, kItemDataRole, entry.itemData);
    item->setData(0, kImageRole, entry.image);
    for (const FolderTreeEntry& child : entry.children)
        item->addChild(MakeItem(child));
    return item;
}

} // namespace

CFolderListBar::CFolderListBar(const QString& caption, CFrameCommands* commands, QWidget* parent)
    : QDockWidget(caption, parent), m_pCommands(commands)
{
    setObjectName(QStringLiteral("FolderListBar"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QToolBar(body);
    QAction* exportAction = toolbar->addAction(Text(21480, "Esporta elenco pannelli"));
    exportAction->setObjectName(QStringLiteral("exportPanelList"));
    connect(exportAction, &QAction::triggered, this, [this] {
        if (m_pCommands)
            m_pCommands->Execute(kCommandExportPanels);
    });
    m_pTabs = new QTabWidget(body);
    m_pTree = new QTreeWidget(m_pTabs);
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pTabs->addTab(m_pTree, g_Language.GetText(kTextPanelTab));
    layout->addWidget(toolbar);
    layout->addWidget(m_pTabs);
    setWidget(body);
    connect(m_pTree, &QTreeWidget::customContextMenuRequested, this, &CFolderListBar::OnContextMenu);
    connect(m_pTree, &QTreeWidget::itemDoubleClicked, this, &CFolderListBar::OnItemDoubleClicked);
}

void CFolderListBar::OnItemDoubleClicked(QTreeWidgetItem* item)
{
    if (!item || !item->parent())
        return;
    const auto unit = FolderListTree::UnitForActivation(item->parent()->data(0, kItemDataRole).toInt(),
                                                        item->data(0, kItemDataRole).toInt());
    if (unit)
        emit UnitActivated(*unit);
}

void CFolderListBar::Refill(const FolderListInput& input)
{
    m_pTree->clear();
    const auto roots = FolderListTree::Build(input, [](int id) { return g_Language.GetText(id); });
    for (const FolderTreeEntry& root : roots)
        m_pTree->addTopLevelItem(MakeItem(root));
    if (QTreeWidgetItem* panels = m_pTree->topLevelItem(0); panels && panels->childCount() > 0)
        panels->setExpanded(true);
    for (int r = 1; r < m_pTree->topLevelItemCount(); ++r)
        m_pTree->topLevelItem(r)->setExpanded(true);
    if (input.currentUnit >= 0 && m_pTree->topLevelItemCount() > 0) {
        QTreeWidgetItem* units = m_pTree->topLevelItem(m_pTree->topLevelItemCount() - 1);
        if (units->data(0, kItemDataRole).toInt() == FolderListTree::kUnitsGroup && input.currentUnit < units->childCount())
            m_pTree->setCurrentItem(units->child(input.currentUnit));
    }
}

QMenu* CFolderListBar::MenuFor(QTreeWidgetItem* item)
{
    m_nSelectedModule = -1;
    if (!item || !item->parent())
        return nullptr;
    const auto module =
        FolderListTree::ModuleForMenu(item->parent()->data(0, kItemDataRole).toInt(), item->data(0, kItemDataRole).toInt());
    if (!module)
        return nullptr;
    m_nSelectedModule = *module;
    emit ModuleSelected(*module);
    auto* menu = new QMenu(this);
    for (const MenuCommand& c : kModuleMenu) {
        QAction* action = menu->addAction(Text(c.textId, c.text));
        action->setData(c.command);
        action->setEnabled(m_pCommands && m_pCommands->IsEnabled(c.command));
        connect(action, &QAction::triggered, this, [this, command = c.command] { m_pCommands->Execute(command); });
    }
    return menu;
}

void CFolderListBar::OnContextMenu(const QPoint& position)
{
    QMenu* menu = MenuFor(m_pTree->itemAt(position));
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_pTree->viewport()->mapToGlobal(position));
}
