#include "offer/views/CSelOfferDlg.h"

#include "data/CLanguage.h"
#include "offer/storage/COfferListModel.h"
#include "offer/storage/COfferUnitListModel.h"
#include "offer/storage/OfferListQuery.h"
#include "platform/CDBCmdBase.h"
#include "platform/MessageSink.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QTableView* MakeGrid(QAbstractItemModel* model, const char* name, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

} // namespace

CSelOfferDlg::CSelOfferDlg(CDBCmdBase& offers, CDBCmdBase& templates, const CLanguage& texts,
                           const QString& userName, bool templateMode, QWidget* parent)
    : QWidget(parent), m_offers(offers), m_templates(templates), m_texts(texts)
{
    m_filter.m_strUser = userName;
    m_filter.m_nYear = QDate::currentDate().year();
    m_filter.m_bTemplateMode = templateMode;
    m_offerModel = new COfferListModel(texts, templateMode, this);
    m_unitModel = new COfferUnitListModel(texts, this);
    BuildControls();
    SetTexts();
}

void CSelOfferDlg::BuildControls()
{
    m_numberLabel = new QLabel(this);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("number"));
    m_number->setMaxLength(25);
    m_yearLabel = new QLabel(QStringLiteral("/"), this);
    m_year = new QLineEdit(QString::number(m_filter.m_nYear), this);
    m_year->setObjectName(QStringLiteral("year"));
    m_year->setValidator(new QIntValidator(0, 9999, m_year));
    m_customerLabel = new QLabel(this);
    m_customer = new QLineEdit(this);
    m_customer->setObjectName(QStringLiteral("customer"));
    m_customer->setMaxLength(255);

    auto* fields = new QHBoxLayout;
    fields->addWidget(m_numberLabel);
    fields->addWidget(m_number);
    fields->addWidget(m_yearLabel);
    fields->addWidget(m_year);
    fields->addWidget(m_customerLabel);
    fields->addWidget(m_customer, 1);

    m_gridOffers = MakeGrid(m_offerModel, "offers", this);
    m_gridUnits = MakeGrid(m_unitModel, "units", this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_gridOffers, 3);
    layout->addWidget(m_gridUnits, 2);

    const bool templates = m_filter.m_bTemplateMode;
    for (QWidget* w : {static_cast<QWidget*>(m_numberLabel), static_cast<QWidget*>(m_number),
                       static_cast<QWidget*>(m_yearLabel), static_cast<QWidget*>(m_year),
                       static_cast<QWidget*>(m_customerLabel), static_cast<QWidget*>(m_customer),
                       static_cast<QWidget*>(m_gridUnits)})
        w->setVisible(!templates);

    for (QLineEdit* edit : {m_number, m_year, m_customer})
        connect(edit, &QLineEdit::textChanged, this, &CSelOfferDlg::OnFilterChanged);
    connect(m_gridOffers, &QTableView::clicked, this, [this] { RefreshUnitList(true); });
    connect(m_gridUnits, &QTableView::clicked, this, [this] { RefreshUnitList(true); });
    connect(m_gridOffers, &QTableView::doubleClicked, this, &CSelOfferDlg::OnOK);
    connect(m_gridUnits, &QTableView::doubleClicked, this, &CSelOfferDlg::OnOK);
}

void CSelOfferDlg::SetTexts()
{
    m_numberLabel->setText(m_texts.GetText(28010).left(49));
    m_customerLabel->setText(m_texts.GetText(27010));
    setWindowTitle(m_texts.GetText(28000));
}

// Columns fit their content; the customer and the reference share the width that is left, so
// neither is cut while the dialog has room.
void CSelOfferDlg::SetColumnWidths()
{
    QHeaderView* header = m_gridOffers->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (m_filter.m_bTemplateMode) {
        header->setSectionResizeMode(1, QHeaderView::Stretch);
        return;
    }
    header->setSectionResizeMode(COfferListModel::Cliente, QHeaderView::Stretch);
    header->setSectionResizeMode(COfferListModel::Riferimento, QHeaderView::Stretch);
    QHeaderView* units = m_gridUnits->horizontalHeader();
    units->setSectionResizeMode(QHeaderView::ResizeToContents);
    units->setSectionResizeMode(COfferUnitListModel::Riferimento, QHeaderView::Stretch);
}

bool CSelOfferDlg::Open()
{
    if (!Requery())
        return false;
    SetColumnWidths();
    return true;
}

CDBCmdBase& CSelOfferDlg::ListSession() const
{
    return m_filter.m_bTemplateMode ? m_templates : m_offers;
}

bool CSelOfferDlg::Requery()
{
    QString error;
    const bool ok = m_offerModel->Load(ListSession(), OfferListQuery(m_filter), error);
    if (!ok)
        ShowError(m_texts.GetText(520040).replace(QLatin1String("(V1)"), error));
    if (m_offerModel->rowCount() > 0)
        m_gridOffers->selectRow(0);
    RefreshUnitList(false);
    return ok;
}

void CSelOfferDlg::OnFilterChanged()
{
    m_filter.m_strNumber = m_number->text().trimmed();
    m_filter.m_nYear = m_year->text().toInt();
    m_filter.m_strCustomer = m_customer->text();
    Requery();
}

int CSelOfferDlg::CurrentRow() const
{
    const QModelIndex current = m_gridOffers->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : 0;
}

bool CSelOfferDlg::FetchSelectedOffer()
{
    const OfferListRow* row = m_offerModel->Row(CurrentRow());
    if (!row)
        return false;
    if (row->IsRefused()) {
        ShowWarning(m_texts.GetText(190190));
        return false;
    }
    m_nIdOffer = row->m_nIdOffer;
    return true;
}

void CSelOfferDlg::RefreshUnitList(bool tellRefusal)
{
    if (m_filter.m_bTemplateMode) {
        if (tellRefusal)
            FetchSelectedOffer();
        return;
    }
    const OfferListRow* row = m_offerModel->Row(CurrentRow());
    if (!row) {
        m_unitModel->Clear();
        return;
    }
    if (row->IsRefused()) {
        if (tellRefusal)
            ShowWarning(m_texts.GetText(190190));
        else
            m_unitModel->Clear();
        return;
    }
    m_nIdOffer = row->m_nIdOffer;
    if (m_unitModel->IdOffer() == m_nIdOffer)
        return;
    QString error;
    if (!m_unitModel->Load(m_offers, m_nIdOffer, error))
        ShowError(m_texts.GetText(520040).replace(QLatin1String("(V1)"), error));
}

bool CSelOfferDlg::OnOK()
{
    if (!FetchSelectedOffer())
        return false;
    emit offerChosen(m_nIdOffer);
    return true;
}
