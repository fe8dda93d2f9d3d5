#include "exchange/views/CDlgImportOfferta.h"

#include "data/CLanguage.h"
#include "offer/storage/OfferNumber.h"
#include "offer/views/CDlgNumeroOfferta.h"
#include "platform/MessageSink.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kTextCaption = 60030;
constexpr int kTextFile = 60050;
constexpr int kTextNumber = 28010;
constexpr int kTextNoTransferFile = 60060;
} // namespace

CDlgImportOfferta::CDlgImportOfferta(CDBCmdBase& offers, const CLanguage& texts, int year, QWidget* parent)
    : QDialog(parent), m_offers(offers), m_texts(texts), m_nYear(year)
{
    setWindowTitle(texts.GetText(kTextCaption));
    QString error;
    const int proposed = OfferNumber::Propose(offers, year, error);
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("file"));
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("browse"));
    connect(browse, &QPushButton::clicked, this, &CDlgImportOfferta::OnBrowse);
    m_number = new QLineEdit(proposed > 0 ? QString::number(proposed) : QString(), this);
    m_number->setObjectName(QStringLiteral("number"));
    m_number->setMaxLength(OfferNumber::kMaxTextLength);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file);
    fileRow->addWidget(browse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgImportOfferta::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgImportOfferta::reject);
    auto* form = new QFormLayout(this);
    form->addRow(texts.GetText(kTextFile), fileRow);
    form->addRow(texts.GetText(kTextNumber), m_number);
    form->addRow(buttons);
}

void CDlgImportOfferta::OnBrowse()
{
    const QString file = QFileDialog::getOpenFileName(this, windowTitle(), m_file->text(),
                                                      QStringLiteral("Offer transfer file (*.txp)"));
    if (!file.isEmpty())
        m_file->setText(file);
}

void CDlgImportOfferta::accept()
{
    const QString file = m_file->text().trimmed();
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        ShowWarning(m_texts.GetText(kTextNoTransferFile) + QStringLiteral(": ") + file);
        m_file->setFocus();
        return;
    }
    const QString number = m_number->text().trimmed();
    if (!CDlgNumeroOfferta::IsFreeNumber(m_offers, m_texts, m_nYear, number)) {
        m_number->setFocus();
        return;
    }
    m_strFile = file;
    m_strNumber = number;
    QDialog::accept();
}
