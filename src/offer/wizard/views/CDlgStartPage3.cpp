/*
 * Copies an offer header into edits and builds a new one from them on request. Show fills the
 * widgets and Form reads them back; the page keeps no header in between and checks no content. The
 * transport region is the exception to the round trip: Show selects the default one whatever the
 * given form holds.
 */
#include "offer/wizard/views/CDlgStartPage3.h"

#include "data/CLanguage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

CDlgStartPage3::CDlgStartPage3(const CLanguage& texts, QWidget* parent) : QWidget(parent), m_texts(texts)
{
    // Must exist before the first AddEdit, which adds its row to it.
    m_layout = new QFormLayout(this);
    m_date = AddEdit("date", 27160, 10);
    // The mask's digits are optional, so a date left blank reads back as "//", not as an empty
    // text.
    m_date->setInputMask(QStringLiteral("00/00/0000"));
    m_cliente = AddEdit("cliente", 27010, 255);
    m_localita = AddEdit("localita", 27270, 255);
    m_riferimento = AddEdit("riferimento", 27020, 255);
    m_attenzione = AddEdit("attenzione", 27030, 255);
    m_validita = AddEdit("validita", 27070, 80);
    m_garanzia = AddEdit("garanzia", 27080, 80);
    m_consegna = AddEdit("consegna", 27100, 80);
    m_pagamento = AddEdit("pagamento", 27110, 80);
    m_trasporto = AddEdit("trasporto", 27090, 80);
    m_transLabel = new QLabel(m_texts.GetText(167870), this);
    m_trans = new QComboBox(this);
    m_trans->setObjectName(QStringLiteral("trans"));
    m_layout->addRow(m_transLabel, m_trans);
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setMaximumHeight(80);
    m_layout->addRow(m_texts.GetText(27060), m_note);
    // An explicitly hidden widget stays hidden when the sheet opens; the label is a member so that
    // it can be hidden with its list.
    const bool italian = m_texts.LanguageName() == QLatin1String("Italiano");
    m_transLabel->setVisible(italian);
    m_trans->setVisible(italian);
}

// The limit also cuts text set by Show: 90 characters put into an 80-character field come back as
// 80.
QLineEdit* CDlgStartPage3::AddEdit(const char* name, int textId, int maxLength)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    m_layout->addRow(m_texts.GetText(textId), edit);
    return edit;
}

void CDlgStartPage3::Show(const OfferHeaderForm& form, const std::vector<TransportRegions::Item>& regions)
{
    m_date->setText(form.date);
    m_cliente->setText(form.cliente);
    m_localita->setText(form.localita);
    m_riferimento->setText(form.riferimento);
    m_attenzione->setText(form.attenzione);
    m_validita->setText(form.validita);
    m_garanzia->setText(form.garanzia);
    m_consegna->setText(form.consegna);
    m_pagamento->setText(form.pagamento);
    m_trasporto->setText(form.trasporto);
    m_note->setPlainText(form.note);
    // Without this, a second Show would list the regions twice.
    m_trans->clear();
    for (const auto& region : regions)
        m_trans->addItem(region.second, region.first);
    // If the default is not among the regions, findData gives -1, nothing is selected and Form
    // returns an empty region.
    m_trans->setCurrentIndex(m_trans->findData(TransportRegions::kDefaultRegion));
}

OfferHeaderForm CDlgStartPage3::Form() const
{
    OfferHeaderForm form;
    form.date = m_date->text();
    form.cliente = m_cliente->text();
    form.localita = m_localita->text();
    form.riferimento = m_riferimento->text();
    form.attenzione = m_attenzione->text();
    form.validita = m_validita->text();
    form.garanzia = m_garanzia->text();
    form.consegna = m_consegna->text();
    form.pagamento = m_pagamento->text();
    form.trasporto = m_trasporto->text();
    // Hands back the region's displayed text, not the key stored as the item's data.
    form.trans = m_trans->currentIndex() >= 0 ? m_trans->currentText() : QString();
    form.note = m_note->toPlainText();
    return form;
}
