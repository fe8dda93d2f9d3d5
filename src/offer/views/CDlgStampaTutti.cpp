#include "offer/views/CDlgStampaTutti.h"

#include "data/CLanguage.h"
#include "offer/views/CPrintOptionsBox.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextCaption = 169373;
} // namespace

CDlgStampaTutti::CDlgStampaTutti(const PrintChoices& initial, const QStringList& languages, bool pdf, bool rtf,
                                 const CLanguage& texts, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintAllDialog"));
    setWindowTitle(texts.GetText(kTextCaption));
    m_box = new CPrintOptionsBox(initial, languages, CPrintOptionsBox::Offered{true, pdf, rtf}, texts, this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_box);
    layout->addWidget(buttons);
}

PrintChoices CDlgStampaTutti::Choices() const { return m_box->Choices(); }
