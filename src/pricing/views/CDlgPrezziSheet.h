#pragma once
// The price sheet of a unit: one page listing each section's label and price, the priced
// structure items, the total and the weight of the unit's last costing, amounts in the
// offer's currency format; OK and Cancel. Shows the costing only; the price stays as it was
// computed whatever the user answers. Modal, UI thread only.
#include <QDialog>

class QTreeWidget;
struct UnitPrice;

class CDlgPrezziSheet : public QDialog
{
    Q_OBJECT
public:
    CDlgPrezziSheet(const UnitPrice& price, QWidget* parent = nullptr);

    // The list of the page (tests read it): one row per line, then the total and the weight.
    QTreeWidget* PriceList() const { return m_list; }

private:
    void Fill(const UnitPrice& price);

    QTreeWidget* m_list = nullptr;
};
