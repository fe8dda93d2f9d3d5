#include "offer/views/COpenOfferDlg.h"

#include "data/CLanguage.h"
#include "offer/views/CSelOfferDlg.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextCaption = 12510;
}

COpenOfferDlg::COpenOfferDlg(CDBCmdBase& offers, CDBCmdBase& templates, const CLanguage& texts,
                             const QString& userName, bool templateMode, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OpenOfferDlg"));
    setWindowTitle(templateMode ? QString() : texts.GetText(kTextCaption).remove(u'&').section(u'\t', 0, 0));
    m_page = new CSelOfferDlg(offers, templates, texts, userName, templateMode, this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &COpenOfferDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COpenOfferDlg::reject);
    connect(m_page, &CSelOfferDlg::offerChosen, this, [this] { QDialog::accept(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addWidget(buttons);
    resize(760, 520);
}

bool COpenOfferDlg::Open() { return m_page->Open(); }

qint64 COpenOfferDlg::IdOffer() const { return m_page->IdOffer(); }

void COpenOfferDlg::accept()
{
    if (m_page->FetchSelectedOffer())
        QDialog::accept();
}
