#include "offer/views/CDlgNumeroOfferta.h"

#include "data/CLanguage.h"
#include "offer/storage/OfferNumber.h"
#include "platform/MessageSink.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgNumeroOfferta::CDlgNumeroOfferta(CDBCmdBase& offers, const CLanguage& texts, int year,
                                     const QString& number, QWidget* parent)
    : QDialog(parent), m_offers(offers), m_texts(texts), m_nYear(year)
{
    setWindowTitle(texts.GetText(12520).remove(u'&'));
    QString error;
    m_nProposed = OfferNumber::Propose(offers, year, error);
    if (m_nProposed < 1) {
        ShowError(texts.GetText(520040).replace(QLatin1String("(V1)"), error));
        m_nProposed = 1;
    }
    m_edit = new QLineEdit(number.isEmpty() ? QString::number(m_nProposed) : number, this);
    m_edit->setObjectName(QStringLiteral("number"));
    m_edit->setMaxLength(OfferNumber::kMaxTextLength);
    m_edit->selectAll();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgNumeroOfferta::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgNumeroOfferta::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts.GetText(28010), this));
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
}

void CDlgNumeroOfferta::accept()
{
    const QString number = m_edit->text().trimmed();
    if (IsFreeNumber(m_offers, m_texts, m_nYear, number)) {
        m_strNumber = number;
        m_nProgr = OfferNumber::ProgrFor(number, m_nProposed);
        QDialog::accept();
        return;
    }
    m_edit->setFocus();
}

bool CDlgNumeroOfferta::IsFreeNumber(CDBCmdBase& offers, const CLanguage& texts, int year, const QString& number)
{
    QString error;
    switch (OfferNumber::Check(offers, year, number, error)) {
    case OfferNumber::Verdict::Free:
        return true;
    case OfferNumber::Verdict::Empty:
        ShowWarning(texts.GetText(520020));
        break;
    case OfferNumber::Verdict::TooLong:
        ShowWarning(texts.GetText(520030));
        break;
    case OfferNumber::Verdict::Used:
        ShowWarning(texts.GetText(520010).replace(QLatin1String("(V1)"), number)
                        .replace(QLatin1String("(V2)"), QString::number(year)));
        break;
    case OfferNumber::Verdict::Error:
        ShowError(texts.GetText(520040).replace(QLatin1String("(V1)"), error));
        break;
    }
    return false;
}
