#pragma once
// The price sheet of a unit: with a price session, first the price page (discounts, currency,
// extra prices; CDlgPrezzi), then the cost page listing each section's label and price, the
// priced structure items, the labour, cost, list, net and total price, the transport and the
// weight of the costing, amounts in the offer's currency format; with a glossary, the unit's
// priced glossary lines (CGlossaryPricePage); the print preview of the price
// detail and its export to PDF, RTF, .xlsx and text; OK and Cancel. OK writes the price page's
// terms into the unit (refused terms keep the sheet open); Cancel leaves the unit as it was.
// Modal, UI thread only.
#include "offer/UnitPrice.h"
#include "offer/przgloss.h"
#include "pricing/CurrencyList.h"
#include "pricing/EuroventBlock.h"
#include "pricing/TransportRegions.h"
#include "pricing/PriceDetailReport.h"

#include <QDialog>

class CDBCmdBase;
class CDlgPrezzi;
class CGlossaryPricePage;
class PriceSession;
class QTabWidget;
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
    // Puts the price page over `session` first and shows it (borrowed for the sheet's run);
    // without `transportOffered` the page prices ex works only.
    void AddPricePage(PriceSession& session, std::vector<CurrencyList::Item> currencies,
                      const std::vector<TransportRegions::Item>& regions = {}, bool transportOffered = true);
    CDlgPrezzi* PricePage() const { return m_page; }
    // Adds the glossary page over a copy of the unit's glossary lines; the caller gives its
    // Lines() to the unit after OK.
    void AddGlossaryPage(std::vector<przgloss> lines, CDBCmdBase& glossary);
    CGlossaryPricePage* GlossaryPage() const { return m_glossaryPage; }
    void accept() override;

private:
    void Fill(const UnitPrice& price);
    // One item per Eurovent evaluation, its headings as groups of the rows that follow them.
    void AddEuroventBlock(const std::vector<EuroventBlock::Row>& rows);
    QWidget* MakeOutputButtons();
    void Preview();
    // Previews the cost detail of the costing shown from its layout file in the dump folder:
    // with the price page, the whole detail of the session's unit; else the costing's own rows.
    void PreviewCostDetail();

    void ShowCosting(const UnitPrice& price);

    UnitPrice m_price;
    PriceDetailReport m_report;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_list = nullptr;
    CDlgPrezzi* m_page = nullptr;
    PriceSession* m_session = nullptr;   // borrowed with the price page
    CGlossaryPricePage* m_glossaryPage = nullptr;
};
