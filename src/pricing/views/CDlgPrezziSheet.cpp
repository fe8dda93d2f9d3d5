#include "pricing/views/CDlgPrezziSheet.h"

#include "data/CLanguage.h"
#include "offer/UnitPrice.h"
#include "platform/NumberUtil.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kTextCaption = 168001;
constexpr int kTextSections = 168002;
constexpr int kTextStructure = 168003;
constexpr int kTextTotal = 168005;
constexpr int kTextWeight = 168006;
constexpr int kTextNotPriced = 168007;

QString Amount(const Currency& price)
{
    return price.IsInvalidPrice() ? g_Language.GetText(kTextNotPriced) : FormatCurrency(price);
}
} // namespace

CDlgPrezziSheet::CDlgPrezziSheet(const UnitPrice& price, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(g_Language.GetText(kTextCaption));
    auto* tabs = new QTabWidget(this);
    m_list = new QTreeWidget;
    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tabs->addTab(m_list, g_Language.GetText(kTextCaption));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    Fill(price);
    resize(480, 400);
}

void CDlgPrezziSheet::Fill(const UnitPrice& price)
{
    auto addGroup = [this](int textId, const std::vector<UnitPrice::Line>& lines) {
        auto* group = new QTreeWidgetItem(m_list, {g_Language.GetText(textId)});
        for (const UnitPrice::Line& line : lines)
            new QTreeWidgetItem(group, {line.label, Amount(line.price)});
        group->setExpanded(true);
    };
    addGroup(kTextSections, price.sections);
    addGroup(kTextStructure, price.structure);
    new QTreeWidgetItem(m_list, {g_Language.GetText(kTextTotal), Amount(price.total)});
    new QTreeWidgetItem(m_list, {g_Language.GetText(kTextWeight), QStringLiteral("%1 kg").arg(price.weight, 0, 'f', 1)});
    m_list->resizeColumnToContents(1);
}
