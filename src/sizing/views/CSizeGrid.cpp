#include "sizing/views/CSizeGrid.h"

#include "data/CLanguage.h"
#include "sizing/CSizeList.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace {
const QColor kAboveLimitColour(255, 0, 0);       // faster than the unit's maximum velocity
} // namespace

CSizeGrid::CSizeGrid(const CLanguage& texts, QWidget* parent) : CGenGridWnd(parent)
{
    setObjectName(QStringLiteral("sizeGrid"));
    Model()->setColumnCount(kColumns);
    Model()->setHorizontalHeaderLabels({QStringLiteral("X"), texts.GetText(26180), texts.GetText(26170),
                                        QStringLiteral("H"), QStringLiteral("W")});
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    // Every column fits its header and its values; the size name takes the width left over.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(kSigla, QHeaderView::Stretch);
    connect(this, &QAbstractItemView::clicked, this, &CSizeGrid::OnCellClicked);
}

void CSizeGrid::Show(const CSizeList& list)
{
    const auto& entries = list.Entries();
    clearSpans();
    if (entries.empty() && !list.EmptyReason().isEmpty()) {
        // The grid says why it lists nothing, across its columns.
        Model()->setRowCount(1);
        auto* reason = new QStandardItem(list.EmptyReason());
        reason->setFlags(Qt::ItemIsEnabled);
        reason->setForeground(kAboveLimitColour);
        Model()->setItem(0, kMark, reason);
        for (int c = kMark + 1; c < kColumns; ++c)
            Model()->setItem(0, c, new QStandardItem);
        setSpan(0, kMark, 1, kColumns);
        return;
    }
    Model()->setRowCount(static_cast<int>(entries.size()));
    for (int r = 0; r < RowCount(); ++r) {
        const SizeListEntry& e = entries[static_cast<size_t>(r)];
        const bool chosen = e.size.idMacchina == list.SelectedKey();
        auto* mark = new QStandardItem;
        mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        mark->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
        mark->setData(e.size.idMacchina, Qt::UserRole);
        Model()->setItem(r, kMark, mark);
        const QStringList cells{e.size.sigla, QString::asprintf("%.2f", e.velocity), QString::number(e.size.h1),
                                QString::number(e.size.b1)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* cell = new QStandardItem(cells[c]);
            if (c > 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (chosen) {
                cell->setBackground(palette().highlight());
                cell->setForeground(palette().highlightedText());
            }
            if (c + 1 == kVelocity && list.AboveVelocityLimit(e))
                cell->setForeground(kAboveLimitColour);
            Model()->setItem(r, c + 1, cell);
        }
    }
}

int CSizeGrid::RowCount() const
{
    return Model()->rowCount();
}

QStandardItem* CSizeGrid::Cell(int row, int column) const
{
    return Model()->item(row, column);
}

int CSizeGrid::KeyAt(int row) const
{
    const QStandardItem* mark = Cell(row, kMark);
    return mark ? mark->data(Qt::UserRole).toInt() : -1;
}

void CSizeGrid::OnCellClicked(const QModelIndex& index)
{
    if (index.column() == kMark && KeyAt(index.row()) > 0)
        emit sizeChosen(KeyAt(index.row()));
}
