#include "pricing/views/CGlossaryPricePage.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"
#include "pricing/views/CDlgSelGlossario.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kTextAdd = 168061;
constexpr int kTextDelete = 17005;
constexpr int kTextHeaders[] = {168062, 168063, 168064, 168068};
constexpr int kTextSum = 168066;
constexpr int kTextBadQuantity = 168067;
constexpr int kMaxQuantity = 9999;   // NUMERO is a 16-bit column

QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}
} // namespace

CGlossaryPricePage::CGlossaryPricePage(std::vector<przgloss> lines, CDBCmdBase& glossary, QWidget* parent)
    : QWidget(parent), m_lines(std::move(lines)), m_glossary(glossary)
{
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("glossaryLines"));
    QStringList headers;
    for (int textId : kTextHeaders)
        headers << g_Language.GetText(textId);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->horizontalHeader()->setSectionResizeMode(Description, QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    connect(m_table, &QTableWidget::itemChanged, this, &CGlossaryPricePage::OnItemChanged);

    auto* add = new QPushButton(g_Language.GetText(kTextAdd), this);
    add->setObjectName(QStringLiteral("addGlossary"));
    connect(add, &QPushButton::clicked, this, &CGlossaryPricePage::AddFromGlossary);
    auto* remove = new QPushButton(g_Language.GetText(kTextDelete), this);
    remove->setObjectName(QStringLiteral("deleteGlossary"));
    connect(remove, &QPushButton::clicked, this, &CGlossaryPricePage::DeleteCurrentLine);
    m_sum = new QLabel(this);
    m_sum->setObjectName(QStringLiteral("glossarySum"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    buttons->addWidget(m_sum);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    Fill();
}

void CGlossaryPricePage::Fill()
{
    const QSignalBlocker blocker(m_table);
    m_table->setRowCount(static_cast<int>(m_lines.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const przgloss& line = m_lines[static_cast<size_t>(row)];
        m_table->setItem(row, Description, ReadOnlyItem(line.Descr));
        m_table->setItem(row, Quantity, new QTableWidgetItem(QString::number(line.Numero)));
        m_table->setItem(row, Price, ReadOnlyItem(FormatCurrency(line.Prezzo)));
        m_table->setItem(row, Amount, ReadOnlyItem(FormatCurrency(line.Amount())));
    }
    m_table->resizeColumnToContents(Price);
    m_table->resizeColumnToContents(Amount);
    ShowSum();
}

void CGlossaryPricePage::ShowSum()
{
    Currency sum(0, 0);
    for (const przgloss& line : m_lines)
        sum = sum + line.Amount();
    m_sum->setText(g_Language.GetText(kTextSum).arg(FormatCurrency(sum)));
}

void CGlossaryPricePage::AddFromGlossary()
{
    CDlgSelGlossario picker(m_glossary, g_Language, false, this);
    if (!picker.IsReady() || picker.exec() != QDialog::Accepted)
        return;
    m_lines.push_back(przgloss{picker.Descr(), picker.Price(), 0, 1, picker.Text()});
    Fill();
    m_table->selectRow(m_table->rowCount() - 1);
}

void CGlossaryPricePage::DeleteCurrentLine()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= static_cast<int>(m_lines.size()))
        return;
    m_lines.erase(m_lines.begin() + row);
    Fill();
}

void CGlossaryPricePage::OnItemChanged(QTableWidgetItem* item)
{
    const int row = item->row();
    if (item->column() != Quantity || row >= static_cast<int>(m_lines.size()))
        return;
    przgloss& line = m_lines[static_cast<size_t>(row)];
    bool ok = false;
    const int quantity = item->text().trimmed().toInt(&ok);
    if (ok && quantity >= 0 && quantity <= kMaxQuantity)
        line.Numero = static_cast<short>(quantity);
    else
        ShowWarning(g_Language.GetText(kTextBadQuantity).arg(kMaxQuantity));
    // The cells are rewritten in place: the edited item stays alive until its change returns.
    const QSignalBlocker blocker(m_table);
    item->setText(QString::number(line.Numero));
    m_table->item(row, Amount)->setText(FormatCurrency(line.Amount()));
    ShowSum();
}
