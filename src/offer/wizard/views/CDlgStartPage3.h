#pragma once
// The offer-header page of the start sheet: offer date, customer, place, the customer's
// reference, the person to the attention of, the supply conditions, the transport region and
// the notes. It shows an OfferHeaderForm and hands back what was typed; the sheet decides when
// it reaches the unit. The transport region is offered only in the Italian interface (its
// choice is still handed back). A page widget; borrows the texts. UI thread only.
#include "offer/wizard/OfferHeaderForm.h"
#include "pricing/TransportRegions.h"

#include <QWidget>
#include <vector>

class CLanguage;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class CDlgStartPage3 : public QWidget
{
    Q_OBJECT
public:
    CDlgStartPage3(const CLanguage& texts, QWidget* parent = nullptr);

    // Shows `form` with `regions` in the transport list, the default region chosen.
    void Show(const OfferHeaderForm& form, const std::vector<TransportRegions::Item>& regions);
    OfferHeaderForm Form() const;

private:
    QLineEdit* AddEdit(const char* name, int textId, int maxLength);

    const CLanguage& m_texts;
    QFormLayout* m_layout = nullptr;
    QLineEdit* m_date = nullptr;
    QLineEdit* m_cliente = nullptr;
    QLineEdit* m_localita = nullptr;
    QLineEdit* m_riferimento = nullptr;
    QLineEdit* m_attenzione = nullptr;
    QLineEdit* m_validita = nullptr;
    QLineEdit* m_garanzia = nullptr;
    QLineEdit* m_consegna = nullptr;
    QLineEdit* m_pagamento = nullptr;
    QLineEdit* m_trasporto = nullptr;
    QLabel* m_transLabel = nullptr;
    QComboBox* m_trans = nullptr;
    QPlainTextEdit* m_note = nullptr;
};
