#include "sections/recovery/RecoverySolutionGridModel.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/recovery/RecoveryTextIds.h"

#include <QColor>
#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, RecoverySolutionGridModel::kColumns> kCaptions{
    RecoveryTextIds::kTextColumnModel,      RecoveryTextIds::kTextColumnPrice,      RecoveryTextIds::kTextColumnSize,
    RecoveryTextIds::kTextColumnLength,     RecoveryTextIds::kTextColumnEfficiency, RecoveryTextIds::kTextColumnEcodesign,
    RecoveryTextIds::kTextColumnSupplyDrop, RecoveryTextIds::kTextColumnExhaustDrop, RecoveryTextIds::kTextColumnSupplyOutlet,
    RecoveryTextIds::kTextColumnWeight,     RecoveryTextIds::kTextColumnPower};

QString Number(double v, int decimals) { return QString::number(v, 'f', decimals); }

} // namespace

RecoverySolutionGridModel::RecoverySolutionGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecoverySolutionGridModel::SetSelection(const RecoverySelection& selection, double priceMultiplier)
{
    beginResetModel();
    m_selection = selection;
    m_dPriceMultiplier = priceMultiplier;
    m_listed = selection.ListedRows();
    endResetModel();
}

int RecoverySolutionGridModel::SelectionRow(int row) const
{
    return row >= 0 && row < static_cast<int>(m_listed.size()) ? m_listed[row] : -1;
}

int RecoverySolutionGridModel::GridRow(int selectionRow) const
{
    const auto it = std::find(m_listed.begin(), m_listed.end(), selectionRow);
    return it == m_listed.end() ? -1 : static_cast<int>(it - m_listed.begin());
}

int RecoverySolutionGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_listed.size());
}

int RecoverySolutionGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant RecoverySolutionGridModel::data(const QModelIndex& index, int role) const
{
    const int row = SelectionRow(index.row());
    if (row < 0)
        return {};
    const RecoveryChoice& c = m_selection.rows[row];
    if (role == Qt::BackgroundRole && index.column() == kEcodesign && RecoverySelection::IsBelowEcodesign(c.ecodesign))
        return QColor(Qt::yellow);
    if (role == Qt::TextAlignmentRole && index.column() != kModel)
        return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case kModel:
        return c.model;
    case kPrice:
        return Number(RoundTo(0, c.price * m_dPriceMultiplier), 0);
    case kSize:
        return Number(c.size, 0);
    case kLength:
        return Number(c.length, 0);
    case kEfficiency:
        return Number(c.efficiency, 1);
    case kEcodesign:
        return Number(c.ecodesign, 1);
    case kSupplyDrop:
        return Number(c.supplyDrop, 0);
    case kExhaustDrop:
        return Number(c.exhaustDrop, 0);
    case kSupplyOutlet:
        return Number(c.supplyOutlet, 1);
    case kWeight:
        return Number(c.weight, 0);
    case kPower:
        return Number(c.power, 2);
    default:
        return {};
    }
}

QVariant RecoverySolutionGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return g_Language.GetText(kCaptions[section]);
}
