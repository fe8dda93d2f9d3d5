#pragma once
// The accessory grid of a section as a table model: one row per accessory of the section's
// kind in catalogue order, one column with the chosen value (a list of value texts, or a check
// box). Choosing a value stores it into the section, tells the section, and applies the value's
// enable and disable lists to the other rows: a disabled row is greyed, read-only and keeps the
// section's value until a value that enables it is chosen. The coupled-accessory rules the
// catalogue cannot express (by section kind and unit size) run after a change and on reload.
// Marks live only in the model. UI thread only.
#include "sections/core/AccessoryGridRow.h"

#include <QAbstractTableModel>
#include <vector>

class CBaseSect;

class SectionAccessoryGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // What the coupled rules read of the unit: the machine number of its size and its
    // execution type (0: standard).
    struct UnitContext
    {
        int sizeNumber = 0;
        int executionType = 0;
    };

    explicit SectionAccessoryGridModel(QObject* parent = nullptr);

    // Lists the accessories of the section's kind and resets the section's choices to the
    // catalogue defaults (null: an empty grid).
    void Fill(CBaseSect* section);
    CBaseSect* Section() const { return m_pSection; }
    void SetUnitContext(const UnitContext& context) { m_unit = context; }

    // Stores every row into the section without notifying it.
    void StoreAll();
    // Shows the section's chosen values (rows whose section value is below 0 keep theirs).
    void Reload();
    // Stores `value` into the row of `accessory` without notifying; nothing for an unknown one.
    void SetAccessoryCell(int accessory, int value);
    // Greys the row of `accessory` (mark `by`) and shows the section's value (-2: none).
    void MarkAccessory(int accessory, int by);
    // Frees the row of `accessory` when it is marked by `by`, when `by` is -1 or when the
    // catalogue marked it; the old mark (-1 for an unknown accessory).
    int ClearMark(int accessory, int by);

    // A person chose `value` in `row`: stores it, notifying the section. False for a row that
    // is marked or outside the grid.
    bool ChooseValue(int row, int value);
    // The rules run after a change of `row`: the price becomes invalid, then the kind's rules.
    void ApplyCoupledRules(int row);
    // The size and execution rules run when the views reload.
    void ApplyReloadRules();

    const AccessoryGridRow* RowAt(int row) const;
    int RowOfAccessory(int accessory) const;   // -1 when none

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static constexpr int kValueIdRole = Qt::UserRole + 1;   // the value id shown
    static constexpr int kChoicesRole = Qt::UserRole + 2;   // QVariantList of {"id", "text"} maps

signals:
    // A person chose a value in `row` and it is stored: the owning view runs its rules.
    void AccessoryChosen(int row);

private:
    void StoreRow(int row, bool notify);
    void KeepPlenumArrangementPossible();
    void ApplyEnableLists(int row, int value);
    void RowChanged(int row);
    QString ValueText(const AccessoryGridRow& row) const;

    CBaseSect* m_pSection = nullptr;
    UnitContext m_unit;
    std::vector<AccessoryGridRow> m_rows;
};
