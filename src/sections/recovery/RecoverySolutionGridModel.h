#pragma once
// The solution grid of a recovery section's view as a table model: the listed rows of a
// selection (RecoverySelection), one per exchanger, with model, price (the engine's price times
// the price list's multiplier, whole), size, length,
// efficiencies, pressure drops, supply outlet and weight; an Ecodesign figure below 73 % (rounded
// to one decimal) is shown on a yellow ground. Headless (QtCore/QtGui); UI thread only.
#include "sections/recovery/RecoverySelection.h"

#include <QAbstractTableModel>

class RecoverySolutionGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { kModel, kPrice, kSize, kLength, kEfficiency, kEcodesign, kSupplyDrop, kExhaustDrop, kSupplyOutlet, kWeight, kPower, kColumns };

    explicit RecoverySolutionGridModel(QObject* parent = nullptr);

    // Shows `selection`, its prices times `priceMultiplier` (the price list's factor).
    void SetSelection(const RecoverySelection& selection, double priceMultiplier = 1.0);
    const RecoverySelection& Selection() const { return m_selection; }
    // The selection row (index into its rows) shown at grid row `row`; -1 outside.
    int SelectionRow(int row) const;
    // The grid row showing selection row `selectionRow`; -1 when it is not listed.
    int GridRow(int selectionRow) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    RecoverySelection m_selection;
    std::vector<int> m_listed;
    double m_dPriceMultiplier = 1.0;
};
