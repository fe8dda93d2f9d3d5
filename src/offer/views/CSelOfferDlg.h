#pragma once
// The open-offer page: the user's offers of a year in one grid, the units of the offer under
// the cursor in a second one, and three fields that narrow the offers by number, year and
// customer. Every list comes from the one list query (OfferListQuery), so the operator and
// agency conditions hold whatever is typed, and an offer handed over to a shared project
// (EXPORT 2) is refused whenever it is taken. In template mode the page lists the templates
// (year and customer) and has neither fields nor unit list.
// A page widget of the start sheet; borrows the sessions and texts. UI thread only.
#include "offer/storage/OfferListFilter.h"

#include <QWidget>

class CDBCmdBase;
class CLanguage;
class COfferListModel;
class COfferUnitListModel;
class QLabel;
class QLineEdit;
class QTableView;

class CSelOfferDlg : public QWidget
{
    Q_OBJECT
public:
    // `offers` is the offers session, `templates` the templates session (read in template mode).
    CSelOfferDlg(CDBCmdBase& offers, CDBCmdBase& templates, const CLanguage& texts,
                 const QString& userName, bool templateMode, QWidget* parent = nullptr);

    // Builds both lists; false (shown) when the offers cannot be read: the sheet then cancels.
    bool Open();
    // True and IdOffer() set when the current offer may be opened; an offer of a shared
    // project is refused with a message.
    bool FetchSelectedOffer();
    // Takes the current offer: true, and offerChosen sent, when it may be opened.
    bool OnOK();

    qint64 IdOffer() const { return m_nIdOffer; }
    int IdAgency() const { return m_filter.m_nIdAgency; }

signals:
    void offerChosen(qint64 idOffer);

private:
    void BuildControls();
    void SetTexts();
    void SetColumnWidths();
    bool Requery();
    void OnFilterChanged();
    void RefreshUnitList(bool tellRefusal);
    int CurrentRow() const;
    CDBCmdBase& ListSession() const;

    CDBCmdBase& m_offers;
    CDBCmdBase& m_templates;
    const CLanguage& m_texts;
    OfferListFilter m_filter;
    qint64 m_nIdOffer = -1;

    COfferListModel* m_offerModel = nullptr;
    COfferUnitListModel* m_unitModel = nullptr;
    QLabel* m_numberLabel = nullptr;
    QLabel* m_yearLabel = nullptr;
    QLabel* m_customerLabel = nullptr;
    QLineEdit* m_number = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_customer = nullptr;
    QTableView* m_gridOffers = nullptr;
    QTableView* m_gridUnits = nullptr;
};
