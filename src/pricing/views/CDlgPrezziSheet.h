#pragma once
// The price sheet of a unit: one page listing each section's label and price, the priced
// structure items, the total and the weight of the unit's last costing, amounts in the
// offer's currency format; the print preview of the price detail and its export to PDF, RTF,
// .xlsx and text; OK and Cancel. Shows the costing only; the price stays as it was computed
// whatever the user answers. Modal, UI thread only.
#include "offer/UnitPrice.h"
#include "pricing/PriceDetailReport.h"

#include <QDialog>

class QTreeWidget;

class CDlgPrezziSheet : public QDialog
{
    Q_OBJECT
public:
    CDlgPrezziSheet(const UnitPrice& price, const PriceDetailReport::Offer& offer,
                    const PriceDetailReport::Folders& folders, QWidget* parent = nullptr);

    // The list of the page (tests read it): one row per line, then the total and the weight.
    QTreeWidget* PriceList() const { return m_list; }
    // Writes the price detail as `format` into its output folder, asking before replacing a
    // file; false (after telling the user why) when nothing was written.
    bool Export(PriceDetailReport::Format format);

private:
    void Fill(const UnitPrice& price);
    QWidget* MakeOutputButtons();
    void Preview();

    UnitPrice m_price;
    PriceDetailReport m_report;
    QTreeWidget* m_list = nullptr;
};
