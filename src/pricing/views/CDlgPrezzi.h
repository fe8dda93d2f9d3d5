#pragma once
// The price page of the price sheet: the three discounts, the offer's currency with its exchange
// rate, the unit's extra price lines, and the price they give (in the offer's currency, net and
// list price in the price list's currency, the transport, the labour hours, the extras sum and
// the Eurovent class and the Ecodesign result with SFPint).
// "Compute" prices the unit with the page's terms without keeping them; Commit (the sheet's OK)
// writes them into the unit and prices it. Terms that cannot be used (a discount outside 0 to
// below 100, a rate not above 0, an amount that is not a number) are refused with a message and
// nothing is applied. With "write the cost detail" ticked, each price also writes its cost-detail
// dump file. The session and currency list are borrowed. UI thread only.
#include "offer/UnitPrice.h"
#include "pricing/CurrencyList.h"
#include "pricing/PriceTerms.h"
#include "pricing/TransportRegions.h"

#include <QWidget>
#include <vector>

class PriceSession;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class CDlgPrezzi : public QWidget
{
    Q_OBJECT
public:
    // `regions`: the transport regions the region list offers.
    ~CDlgPrezzi() override;
    CDlgPrezzi(PriceSession& session, std::vector<CurrencyList::Item> currencies,
               const std::vector<TransportRegions::Item>& regions = {}, QWidget* parent = nullptr);

    // The page's terms; false and `error` when one of them cannot be used.
    bool ReadTerms(PriceTerms& terms, QString& error) const;
    // Prices the unit with the page's terms and shows the result; false (after saying why) when
    // the terms are refused.
    bool Compute();
    // Writes the page's terms into the unit and prices it; false (after saying why, nothing
    // written) when the terms are refused.
    bool Commit();
    // Without transport (`offered` false) the delivery term is ex works and neither it nor the
    // region can be chosen; the price is computed again when the term changed.
    void OfferTransport(bool offered);

signals:
    void PriceComputed(const UnitPrice& price);
    // The progress line names the section being priced.
    void ProgressShown(const QString& section);

private:
    void BuildTermsForm(QWidget* box);
    QWidget* BuildTransport(const std::vector<TransportRegions::Item>& regions);
    // The region list takes part only for a unit that is delivered.
    void OnDeliveryTermChanged();
    QWidget* BuildExtraPrices();
    QWidget* BuildResults();
    void Load(const PriceTerms& terms);
    void ShowPrice(const UnitPrice& price, const PriceTerms& terms);
    void OnCurrencyChanged(int index);
    void AddExtraLine(const przextra& line);
    QString CurrencyName() const;
    // With "write the cost detail" ticked, the dump file of `price` (the user is told where).
    void WriteDetailIfAsked(const UnitPrice& price);
    // The Ecodesign result with SFPint and its 2018 limit; empty for a unit that does not ask.
    static QString EcodesignText(const UnitPrice& price);

    PriceSession& m_session;
    std::vector<CurrencyList::Item> m_currencies;
    QLineEdit* m_discounts[3] = {};
    QComboBox* m_currency = nullptr;
    QLineEdit* m_rate = nullptr;
    QTableWidget* m_extras = nullptr;
    QComboBox* m_delivery = nullptr;
    QComboBox* m_region = nullptr;
    QCheckBox* m_packing = nullptr;
    QLabel* m_price = nullptr;
    QLabel* m_netPrice = nullptr;
    QLabel* m_listPrice = nullptr;
    QLabel* m_transport = nullptr;
    QLabel* m_labour = nullptr;
    QLabel* m_extrasSum = nullptr;
    QLabel* m_ecodesign = nullptr;
    QLabel* m_eurovent = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_progress = nullptr;   // the section being priced, empty afterwards
    QCheckBox* m_writeDetail = nullptr;
};
