#include "offer/views/CInfoOfferSheet.h"

#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/DefaultTerms.h"
#include "offer/views/CInfoOfferPage1.h"
#include "offer/views/CInfoOfferPage2.h"
#include "offer/views/CPrintOptionsBox.h"
#include "platform/MessageSink.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTextCaption = 27000;
constexpr int kTextCaptionTemplate = 27001;
constexpr int kTextHeaderTab = 27170;
constexpr int kTextHeaderTabTemplate = 27171;
constexpr int kTextTermsTab = 27180;
constexpr int kTextCancel = 40000;
constexpr int kTextBadDate = 660012;
constexpr int kTextPrintTab = 169360;

} // namespace

CInfoOfferSheet::CInfoOfferSheet(COffer& unit, int mode, CDatabases& databases, const CLanguage& texts,
                                 const QString& interfaceLanguage, QWidget* parent)
    : QDialog(parent), m_unit(unit), m_databases(databases), m_nMode(mode), m_texts(texts)
{
    const bool templ = mode == SaveTemplateMode;
    setObjectName(QStringLiteral("InfoOfferSheet"));
    setWindowTitle(texts.GetText(templ ? kTextCaptionTemplate : kTextCaption));
    m_tabs = new QTabWidget(this);
    m_page1 = new CInfoOfferPage1(unit, mode, databases.m_dbMacchine, texts, m_tabs);
    m_tabs->addTab(m_page1, texts.GetText(templ ? kTextHeaderTabTemplate : kTextHeaderTab));
    if (!templ) {
        m_page2 = new CInfoOfferPage2(unit, databases.m_dbPrezzi, texts, interfaceLanguage, m_tabs);
        m_tabs->addTab(m_page2, texts.GetText(kTextTermsTab));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancel"));
    if (const QString text = texts.GetText(kTextCancel); !text.trimmed().isEmpty())
        cancel->setText(text);
    connect(buttons, &QDialogButtonBox::accepted, this, &CInfoOfferSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CInfoOfferSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
}

void CInfoOfferSheet::AddPrintPage(const PrintChoices& initial, const QStringList& languages, bool pdf, bool rtf)
{
    m_initialChoices = initial;
    const bool preview = m_nMode == PreviewMode;
    CPrintOptionsBox::Offered offered{false, pdf && !preview, rtf && !preview};
    offered.geometry = true;
    offered.geometryFixed = m_unit.Row().EUROVENT.value_or(0) != 0;
    PrintChoices shown = initial;
    shown.showGeometry = m_unit.IsGeometryShown();
    m_initialChoices.showGeometry = shown.showGeometry;
    m_print = new CPrintOptionsBox(shown, languages, offered, m_texts, m_tabs);
    m_tabs->addTab(m_print, m_texts.GetText(kTextPrintTab));
    connect(m_print, &CPrintOptionsBox::languageChanged, this, &CInfoOfferSheet::OnPrintLanguageChanged);
}

void CInfoOfferSheet::AddPage(QWidget* page, const QString& title, std::function<void(COffer&)> store)
{
    m_tabs->addTab(page, title);
    m_extraStores.push_back(std::move(store));
}

// A unit not saved yet whose terms are still the defaults of the language chosen before takes
// the defaults of the new print language; terms the user changed, and a saved unit's, stay.
// The new terms reach the unit with the sheet's OK, like every other edit of the terms page.
void CInfoOfferSheet::OnPrintLanguageChanged(const QString& language, const QString& previous)
{
    if (!m_page2 || m_unit.Row().IDOfferRighe != -1)
        return;
    CLanguage before;
    CLanguage after;
    if (!before.Open(previous, m_databases.m_dbLanguage) || !after.Open(language, m_databases.m_dbLanguage))
        return;
    if (m_page2->Terms() == DefaultTerms::Of(before))
        m_page2->ShowTerms(DefaultTerms::Of(after));
}

PrintChoices CInfoOfferSheet::Choices() const { return m_print ? m_print->Choices() : m_initialChoices; }

void CInfoOfferSheet::accept()
{
    if (!m_page1->Store(m_unit)) {
        ShowWarning(m_texts.GetText(kTextBadDate));
        m_tabs->setCurrentWidget(m_page1);
        return;
    }
    if (m_page2)
        m_page2->Store(m_unit);
    for (const auto& store : m_extraStores)
        store(m_unit);
    QDialog::accept();
}

void CInfoOfferSheet::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QLineEdit*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}
