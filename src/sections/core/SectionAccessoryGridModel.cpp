#include "sections/core/SectionAccessoryGridModel.h"

#include "data/CCatalogue.h"
#include "data/CLanguage.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/CSectionAccessoryRecord.h"
#include "sections/core/PlenumSplitRule.h"

#include <QColor>
#include <QFont>

namespace {

constexpr int kBagFilter = 11;
constexpr int kCellBagFilter = 12;
constexpr int kElectrostaticFilter = 31;
constexpr int kPlenum = 16;
constexpr int kFanPlenum = 24;
constexpr int kPlenumOutletAccessory = 227;
constexpr int kFanPlenumMark = 1;   // the mark that greys a fan's plenum's outlet
constexpr int kLargestSmallSize = 14;   // bag filters of larger sizes get the long frame
constexpr int kSmallestPowerSize = 7;   // electrostatic filters from this size get the power unit choice

const QColor kChangedColour(0, 64, 128);
const QColor kMarkedColour(192, 192, 192);

// The ids of a ";" list; empty unless the list begins with an id above 0.
QList<int> IdList(const QString& list)
{
    QList<int> ids;
    const QStringList parts = list.split(u';', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.first().trimmed().toInt() <= 0)
        return ids;
    for (const QString& part : parts)
        ids << part.trimmed().toInt();
    return ids;
}

// The chosen-value record of the section takes `value` with its price data, as a stored row
// would give it; the section is told of the change.
void StoreChoice(CBaseSect& section, int accessory, int value)
{
    CSectionAccessoryRecord record;
    record.IDAccessorio = accessory;
    record.IDValAccessorio = value;
    size_t cursor = 0;
    section.LoadFromOffer({record}, cursor, record.IDSezOfferta);
}

} // namespace

SectionAccessoryGridModel::SectionAccessoryGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void SectionAccessoryGridModel::Fill(CBaseSect* section)
{
    beginResetModel();
    m_pSection = section;
    m_rows.clear();
    if (section) {
        // The grid shows the section's choices as they are: filling it changes nothing.
        for (const AccessoryRow& row : CCatalogue::Instance().Accessori().Rows()) {
            if (row.IDSezione != section->GetAccessoryKind())
                continue;
            if (m_rows.empty() || m_rows.back().accessoryId != row.IDAccessorio) {
                AccessoryGridRow grid;
                grid.accessoryId = row.IDAccessorio;
                grid.type = row.tipo;
                grid.mark = row.select;
                grid.valueId = section->GetAccessoryValue(row.IDAccessorio);
                m_rows.push_back(grid);
            }
            AccessoryGridRow& grid = m_rows.back();
            grid.choices.push_back({row.IDValAccessorio, g_Language.GetText(row.IDDescr)});
            if (row.CHECK)
                (*row.CHECK != 0 ? grid.onValue : grid.offValue) = row.IDValAccessorio;
        }
    }
    endResetModel();
    // The outlet of a fan's plenum follows its fan: the row is greyed.
    if (section && section->GetKind() == kFanPlenum)
        MarkAccessory(kPlenumOutletAccessory, kFanPlenumMark);
}

const AccessoryGridRow* SectionAccessoryGridModel::RowAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? &m_rows[row] : nullptr;
}

int SectionAccessoryGridModel::RowOfAccessory(int accessory) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].accessoryId == accessory)
            return static_cast<int>(i);
    return -1;
}

void SectionAccessoryGridModel::StoreAll()
{
    for (int row = 0; row < rowCount(); ++row)
        StoreRow(row, false);
}

void SectionAccessoryGridModel::Reload()
{
    if (!m_pSection)
        return;
    for (int row = 0; row < rowCount(); ++row) {
        const int value = m_pSection->GetAccessoryValue(m_rows[row].accessoryId);
        if (value >= 0 && value != m_rows[row].valueId) {
            m_rows[row].valueId = value;
            RowChanged(row);
        }
    }
}

void SectionAccessoryGridModel::SetAccessoryCell(int accessory, int value)
{
    const int row = RowOfAccessory(accessory);
    if (row < 0)
        return;
    m_rows[row].valueId = value;
    StoreRow(row, false);
}

void SectionAccessoryGridModel::MarkAccessory(int accessory, int by)
{
    const int row = RowOfAccessory(accessory);
    if (row < 0 || !m_pSection)
        return;
    const int chosen = m_pSection->GetAccessoryValue(accessory);
    const int shown = chosen < 0 ? CAccessorioInfo::kNoDefault : chosen;
    if (m_rows[row].mark == by && m_rows[row].valueId == shown)
        return;   // already so: stops catalogue lists that disable each other in a circle
    m_rows[row].mark = by;
    m_rows[row].valueId = shown;
    StoreRow(row, false);
}

int SectionAccessoryGridModel::ClearMark(int accessory, int by)
{
    const int row = RowOfAccessory(accessory);
    if (row < 0)
        return -1;
    const int old = m_rows[row].mark;
    if (old == by || by == -1 || old == 1) {
        m_rows[row].mark = 0;
        RowChanged(row);
    }
    return old;
}

bool SectionAccessoryGridModel::ChooseValue(int row, int value)
{
    if (!RowAt(row) || m_rows[row].IsMarked() || !m_pSection)
        return false;
    m_rows[row].valueId = value;
    StoreRow(row, true);
    emit AccessoryChosen(row);
    return true;
}

void SectionAccessoryGridModel::StoreRow(int row, bool notify)
{
    if (!m_pSection)
        return;
    const AccessoryGridRow& grid = m_rows[row];
    const int accessory = grid.accessoryId;
    const int value = grid.valueId;
    if (notify || m_pSection->GetAccessoryValue(accessory) != value || !m_pSection->Accessories().contains(accessory))
        StoreChoice(*m_pSection, accessory, value);
    ApplyEnableLists(row, value);
    RowChanged(row);
}

void SectionAccessoryGridModel::ApplyEnableLists(int row, int value)
{
    const auto it = m_pSection->AccessoryValues().constFind(value);
    if (it == m_pSection->AccessoryValues().constEnd())
        return;
    const CValAccessorioInfo info = *it;   // the rules below may change the section's maps
    const int accessory = m_rows[row].accessoryId;
    if (!m_rows[row].IsMarked())
        for (int id : IdList(info.Abilita))
            ClearMark(id, accessory);
    for (int id : IdList(info.Disabilita))
        MarkAccessory(id, accessory);
}

void SectionAccessoryGridModel::ApplyCoupledRules(int row)
{
    if (!m_pSection || !RowAt(row))
        return;
    if (ISectionUnit* unit = m_pSection->GetUnit())
        unit->InvalidatePrice();
    const int value = m_rows[row].valueId;
    const int kind = m_pSection->GetKind();
    if (kind == kBagFilter && m_unit.sizeNumber > kLargestSmallSize)
        SetAccessoryCell(291, 793);
    else if (kind == kCellBagFilter && m_unit.sizeNumber > kLargestSmallSize)
        SetAccessoryCell(292, 795);
    else if (kind == kElectrostaticFilter && value == 802)
        SetAccessoryCell(265, 705);
    else if (kind == kElectrostaticFilter && value == 801)
        SetAccessoryCell(265, 704);
    for (const auto& [accessory, coupled] : m_pSection->CoupledAccessories(m_rows[row].accessoryId, value))
        SetAccessoryCell(accessory, coupled);
    KeepPlenumArrangementPossible();
}

// A plenum's arrangement that its place does not allow falls back to the ordinary one.
void SectionAccessoryGridModel::KeepPlenumArrangementPossible()
{
    const int kind = m_pSection->GetKind();
    if (kind != kPlenum && kind != kFanPlenum)
        return;
    const int allowed = PlenumSplitRule::AllowedArrangement(*m_pSection);
    if (allowed != m_pSection->GetAccessoryValue(PlenumSplitRule::kArrangementAccessory))
        SetAccessoryCell(PlenumSplitRule::kArrangementAccessory, allowed);
}

void SectionAccessoryGridModel::ApplyReloadRules()
{
    if (!m_pSection)
        return;
    const int kind = m_pSection->GetKind();
    KeepPlenumArrangementPossible();
    if (kind == kBagFilter && m_unit.sizeNumber > kLargestSmallSize)
        SetAccessoryCell(291, 793);
    if (kind == kCellBagFilter && m_unit.sizeNumber > kLargestSmallSize)
        SetAccessoryCell(292, 795);
    if (kind != kElectrostaticFilter)
        return;
    if (m_unit.executionType != 0) {
        ClearMark(294, -1);
    } else {
        SetAccessoryCell(294, 799);
        MarkAccessory(294, 1);
    }
    if (m_unit.sizeNumber < kSmallestPowerSize) {
        ClearMark(295, -1);
    } else {
        SetAccessoryCell(295, 801);
        MarkAccessory(295, 1);
    }
}

void SectionAccessoryGridModel::RowChanged(int row)
{
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell);
}

QString SectionAccessoryGridModel::ValueText(const AccessoryGridRow& row) const
{
    for (const AccessoryGridRow::Choice& choice : row.choices)
        if (choice.valueId == row.valueId)
            return choice.text;
    return QString();
}

int SectionAccessoryGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SectionAccessoryGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1; }

QVariant SectionAccessoryGridModel::data(const QModelIndex& index, int role) const
{
    const AccessoryGridRow* row = RowAt(index.row());
    if (!row || index.column() != 0)
        return QVariant();
    const bool changed = m_pSection && !m_pSection->IsDefaultAccessoryValue(row->accessoryId);
    switch (role) {
    case Qt::DisplayRole:
        // A check box is labelled with its accessory's text, beside the box.
        if (row->IsCheckBox())
            return row->choices.empty() ? QVariant() : QVariant(row->choices.front().text);
        return ValueText(*row);
    case Qt::EditRole:
    case kValueIdRole:
        return row->valueId;
    case Qt::CheckStateRole:
        if (!row->IsCheckBox())
            return QVariant();
        return row->valueId == row->onValue ? Qt::Checked : Qt::Unchecked;
    case kChoicesRole: {
        QVariantList list;
        for (const AccessoryGridRow::Choice& choice : row->choices)
            list << QVariantMap{{"id", choice.valueId}, {"text", choice.text}};
        return list;
    }
    case Qt::FontRole: {
        QFont font(QStringLiteral("Verdana"));
        font.setBold(changed);
        font.setItalic(row->IsMarked());
        return font;
    }
    case Qt::ForegroundRole:
        if (row->IsMarked())
            return kMarkedColour;
        return changed ? kChangedColour : QColor(Qt::black);
    case Qt::ToolTipRole:
        return row->IsCheckBox() && !row->choices.empty() ? row->choices.front().text : ValueText(*row);
    default:
        return QVariant();
    }
}

bool SectionAccessoryGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const AccessoryGridRow* row = RowAt(index.row());
    if (!row)
        return false;
    if (role == Qt::CheckStateRole && row->IsCheckBox()) {
        const bool ticked = value.toInt() == Qt::Checked;
        return ChooseValue(index.row(), ticked ? row->onValue : row->offValue);
    }
    if (role == Qt::EditRole || role == kValueIdRole)
        return ChooseValue(index.row(), value.toInt());
    return false;
}

Qt::ItemFlags SectionAccessoryGridModel::flags(const QModelIndex& index) const
{
    const AccessoryGridRow* row = RowAt(index.row());
    if (!row)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (row->IsMarked())
        return f;
    return f | (row->IsCheckBox() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant SectionAccessoryGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section != 0 || role != Qt::DisplayRole || !m_pSection)
        return QVariant();
    return m_pSection->GetName();
}
