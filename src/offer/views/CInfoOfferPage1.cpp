#include "offer/views/CInfoOfferPage1.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "ui/views/CDAOCombo.h"
#include "ui/views/CDateEdit.h"
#include "ui/views/CEditH.h"
#include "ui/views/CEditHNum.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kTextDate = 27160;
constexpr int kTextDateTemplate = 27161;
constexpr int kTextCount = 102710;
constexpr int kTextCustomer = 27010;
constexpr int kTextCustomerTemplate = 27011;
constexpr int kTextPlace = 27270;
constexpr int kTextCustomerRef = 27020;
constexpr int kTextAttention = 27030;
constexpr int kTextUnitRef = 27050;
constexpr int kTextUnitRefTemplate = 27051;
constexpr int kTextCommNumber = 167910;
constexpr int kTextCommYear = 167920;
constexpr int kTextSubcontractor = 167930;
constexpr int kTextSaveChoice = 27120;
constexpr int kTextNewOffer = 27130;
constexpr int kTextNewOfferTemplate = 27131;
constexpr int kTextModifyUnit = 27140;
constexpr int kTextModifyUnitTemplate = 27141;
constexpr int kTextNewUnit = 27150;
constexpr int kTextNewUnitTemplate = 27151;

constexpr int kHeaderWidth = 255;   // OFFERTE text columns
constexpr int kUnitRefWidth = 80;   // OFFERTE_RIGHE Riferimento
constexpr int kCommNumberWidth = 50;

} // namespace

CInfoOfferPage1::CInfoOfferPage1(const COffer& unit, int mode, CDBCmdBase& catalogue, const CLanguage& texts,
                                 QWidget* parent)
    : QWidget(parent), m_nMode(mode), m_nPlace(unit.Row().POSMACCHINA), m_texts(texts)
{
    const bool templ = mode == 4;
    m_form = new QFormLayout;
    m_date = new CDateEdit(this);
    m_date->setObjectName(QStringLiteral("date"));
    m_form->addRow(texts.GetText(templ ? kTextDateTemplate : kTextDate), m_date);
    m_count = new CEditHNum(this);
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setMaxLength(5);
    m_form->addRow(texts.GetText(kTextCount), m_count);
    m_customer = AddText(m_form, "customer", templ ? kTextCustomerTemplate : kTextCustomer, kHeaderWidth);
    m_place = AddText(m_form, "place", kTextPlace, kHeaderWidth);
    m_customerRef = AddText(m_form, "customerReference", kTextCustomerRef, kHeaderWidth);
    m_attention = AddText(m_form, "attention", kTextAttention, kHeaderWidth);
    m_unitRef = AddText(m_form, "unitReference", templ ? kTextUnitRefTemplate : kTextUnitRef, kUnitRefWidth);
    m_commNumber = AddText(m_form, "commissionNumber", kTextCommNumber, kCommNumberWidth);
    m_commYear = new CEditHNum(this);
    m_commYear->setObjectName(QStringLiteral("commissionYear"));
    m_commYear->setMaxLength(4);
    m_form->addRow(texts.GetText(kTextCommYear), m_commYear);
    m_subcontractor = new CDAOCombo(this);
    m_subcontractor->setObjectName(QStringLiteral("subcontractor"));
    m_form->addRow(texts.GetText(kTextSubcontractor), m_subcontractor);
    BuildSaveChoice(m_form);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addStretch(1);

    if (m_subcontractor->AttachDataSource(catalogue) &&
        m_subcontractor->OpenQuery(QStringLiteral("SELECT * FROM [TERZISTA]")))
        m_subcontractor->FillFromRowset();
    Load(unit);
    if (templ) {
        for (QWidget* w : {static_cast<QWidget*>(m_customerRef), static_cast<QWidget*>(m_place),
                           static_cast<QWidget*>(m_attention), static_cast<QWidget*>(m_count),
                           static_cast<QWidget*>(m_commNumber), static_cast<QWidget*>(m_commYear),
                           static_cast<QWidget*>(m_subcontractor)})
            HideRow(w);
    }
    OnSaveModeChanged();
}

CEditH* CInfoOfferPage1::AddText(QFormLayout* form, const char* name, int textId, int maxLength)
{
    auto* edit = new CEditH(this);
    edit->setObjectName(QLatin1String(name));
    edit->SetMaxLength(maxLength);
    form->addRow(m_texts.GetText(textId), edit);
    return edit;
}

void CInfoOfferPage1::BuildSaveChoice(QFormLayout* form)
{
    const bool templ = m_nMode == 4;
    m_newOffer = new QRadioButton(m_texts.GetText(templ ? kTextNewOfferTemplate : kTextNewOffer), this);
    m_newOffer->setObjectName(QStringLiteral("newOffer"));
    m_modifyUnit = new QRadioButton(m_texts.GetText(templ ? kTextModifyUnitTemplate : kTextModifyUnit), this);
    m_modifyUnit->setObjectName(QStringLiteral("modifyUnit"));
    m_newUnit = new QRadioButton(m_texts.GetText(templ ? kTextNewUnitTemplate : kTextNewUnit), this);
    m_newUnit->setObjectName(QStringLiteral("newUnit"));
    auto* choices = new QVBoxLayout;
    for (QRadioButton* r : {m_newOffer, m_modifyUnit, m_newUnit}) {
        choices->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                OnSaveModeChanged();
        });
    }
    form->addRow(m_texts.GetText(kTextSaveChoice), choices);
    if (!IsPrintMode())
        return;
    // A print saves nothing: the save choice is not offered.
    for (QRadioButton* r : {m_newOffer, m_modifyUnit, m_newUnit})
        r->hide();
    if (QWidget* label = form->labelForField(choices))
        label->hide();
}

void CInfoOfferPage1::HideRow(QWidget* field)
{
    field->hide();
    if (QWidget* label = m_form->labelForField(field))
        label->hide();
}

void CInfoOfferPage1::Load(const COffer& unit)
{
    const COfferteRowAccessor& h = unit.Header();
    const COfferteRigheRowAccessor& r = unit.Row();
    m_date->SetDate(QDate::currentDate());   // a save dates the offer today
    m_count->setText(QString::number(r.NMACCHINE));
    m_customer->setText(h.Cliente);
    m_place->setText(h.LOCALITA);
    m_customerRef->setText(h.Riferimento);
    m_attention->setText(h.Attenzione);
    m_unitRef->setText(r.Riferimento);
    m_commNumber->setText(r.NComm.value_or(QString()));
    m_commYear->setText(QString::number(h.AComm));
    m_subcontractor->SelectItemData(h.CComm);
    if (unit.m_bNewOffer) {
        m_newOffer->setChecked(true);
        m_modifyUnit->setEnabled(false);
        m_newUnit->setEnabled(false);
    } else if (r.IDOfferRighe == -1) {
        m_modifyUnit->setEnabled(false);
        m_newUnit->setChecked(true);
    } else {
        m_modifyUnit->setChecked(true);
    }
}

void CInfoOfferPage1::OnSaveModeChanged()
{
    if (m_newOffer->isChecked()) {
        for (QWidget* w : {m_customer, m_customerRef, m_attention})
            w->setEnabled(true);
        return;
    }
    if (m_nPlace > 1) {
        for (QWidget* w : {static_cast<QWidget*>(m_customer), static_cast<QWidget*>(m_customerRef),
                           static_cast<QWidget*>(m_attention), static_cast<QWidget*>(m_commYear),
                           static_cast<QWidget*>(m_subcontractor)})
            w->setEnabled(false);
    }
}

bool CInfoOfferPage1::Store(COffer& unit) const
{
    const QDate date = m_date->GetDate();
    if (!date.isValid())
        return false;
    COfferteRowAccessor h = unit.Header();
    COfferteRigheRowAccessor r = unit.Row();
    h.DataOfferta = QDateTime(date, QTime(0, 0));
    r.NMACCHINE = static_cast<short>(m_count->text().toInt());
    h.Cliente = m_customer->text();
    h.LOCALITA = m_place->text();
    h.Riferimento = m_customerRef->text();
    h.Attenzione = m_attention->text();
    r.Riferimento = m_unitRef->text();
    if (!m_commNumber->text().isEmpty() || r.NComm)
        r.NComm = m_commNumber->text();
    h.AComm = m_commYear->text().toInt();
    if (const qint64 key = m_subcontractor->GetSelectedItemData(); key != -1)
        h.CComm = static_cast<short>(key);
    unit.ApplyHeaderEdit(h);
    unit.ApplyRowEdit(r);
    if (!IsPrintMode()) {
        unit.m_bNewOffer = m_newOffer->isChecked();
        unit.m_bNewUnit = !m_modifyUnit->isChecked();
    }
    return true;
}
