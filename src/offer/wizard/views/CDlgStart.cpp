#include "offer/wizard/views/CDlgStart.h"

#include "ui/IOvuDocument.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "offer/wizard/StartSheetCommit.h"
#include "pricing/TransportRegions.h"
#include "offer/wizard/views/CDlgStartPage2.h"
#include "offer/wizard/views/CDlgStartPage3.h"
#include "platform/MessageSink.h"
#include "sizing/MachineSizeReader.h"
#include "offer/OvuHints.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

CDlgStart::CDlgStart(IOvuDocument& doc, CDatabases& databases, const CLanguage& texts, int mode, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_databases(databases), m_texts(texts), m_nMode(mode)
{
    setObjectName(QStringLiteral("startSheet"));
    setWindowTitle(m_texts.GetText(mode == kNewOffer ? 28040 : 28050));
    m_nav = new QListWidget(this);
    m_nav->setFixedWidth(160);
    m_nav->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pages = new QStackedWidget(this);
    if (mode == kNewOffer) {
        const COffer fresh;
        m_header = OfferHeaderForm::From(fresh.Header(), fresh.Row(), QDate::currentDate());
        m_size.Init(fresh.Row(), false);
        m_pageHeader = new CDlgStartPage3(m_texts, this);
        AddPage(m_pageHeader, 27000);
    } else {
        m_size.Init(m_doc.GetOffer()->Row(), true);
    }
    m_pageSize = new CDlgStartPage2(m_texts, m_size, this);
    AddPage(m_pageSize, mode == kNewOffer ? 27005 : 27000);
    connect(m_nav, &QListWidget::currentRowChanged, m_pages, &QStackedWidget::setCurrentIndex);
    m_nav->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(m_texts.GetText(26005));
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgStart::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* body = new QHBoxLayout;
    body->addWidget(m_nav);
    body->addWidget(m_pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(640, 520);
}

int CDlgStart::Run(IOvuDocument& doc, int mode, QWidget* parent) { return Run(doc, CDatabases::App(), mode, parent); }

int CDlgStart::Run(IOvuDocument& doc, CDatabases& databases, int mode, QWidget* parent)
{
    CDlgStart sheet(doc, databases, g_Language, mode, parent);
    if (!sheet.Open())
        return kCancelled;
    sheet.exec();
    return sheet.Result();
}

void CDlgStart::AddPage(QWidget* page, int textId)
{
    m_nav->addItem(m_texts.GetText(textId));
    m_pages->addWidget(page);
}

bool CDlgStart::Open()
{
    std::vector<MachineSizeRow> sizes;
    QString error;
    if (!MachineSizeReader::Read(m_databases.m_dbMacchine, sizes, error)) {
        ShowError(error);
        return false;
    }
    m_size.SetSizes(std::move(sizes));
    if (m_pageHeader) {
        std::vector<TransportRegions::Item> regions;
        if (!TransportRegions::Read(m_databases.m_dbPrezzi, regions, error))
            ShowError(error);
        m_pageHeader->Show(m_header, regions);
    }
    m_pageSize->Refresh();
    m_pageSize->FillTemplates(m_databases.m_dbTemplate);
    return true;
}

bool CDlgStart::IsOnSizePage() const { return m_pages->currentWidget() == m_pageSize; }

bool CDlgStart::AcceptHeader()
{
    if (!m_pageHeader)
        return true;
    m_header = m_pageHeader->Form();
    if (const auto problem = m_header.Check()) {
        m_nav->setCurrentRow(0);
        ShowError(m_texts.GetText(problem->textId));
        return false;
    }
    return true;
}

void CDlgStart::OnOK()
{
    if (!IsOnSizePage()) {
        if (AcceptHeader())
            m_nav->setCurrentRow(m_pages->indexOf(m_pageSize));
        return;
    }
    if (!m_pageSize->ReadControls() || !AcceptHeader())
        return;
    if (const auto problem = m_size.Check()) {
        ShowError(m_texts.GetText(problem->textId));
        return;
    }
    if (Commit())
        accept();
}

// A new offer takes the place of the unit only once its template sections (if any) are built;
// a further unit is emptied first, so a template that cannot be read leaves it sized without
// sections (the user is told).
bool CDlgStart::Commit()
{
    const CTemplateTree::Choice choice = m_pageSize->TemplateChoice();
    const bool fromTemplate = choice.kind == CTemplateTree::Kind::Unit;
    COfferStore store(m_databases);
    if (m_nMode == kNewOffer) {
        std::unique_ptr<COffer> unit = StartSheetCommit::NewOffer(m_header, m_size);
        if (fromTemplate && !store.LoadTemplateSections(*unit, static_cast<int>(choice.idOfferRighe)))
            return false;
        m_doc.ReplaceOffer(std::move(unit));
        m_nResult = kOfferStarted;
    } else {
        StartSheetCommit::FurtherUnit(*m_doc.GetOffer(), m_size);
        if (fromTemplate)   // a failure is told; the unit stays sized, without sections
            store.LoadTemplateSections(*m_doc.GetOffer(), static_cast<int>(choice.idOfferRighe));
        m_doc.UpdateAllViews(nullptr, HINT_OFFER_REPLACED);
        m_nResult = kUnitSized;
    }
    COffer& unit = *m_doc.GetOffer();
    unit.SetMachine(unit.Row().IDMacchina);   // a section that cannot follow is marked invalid
    unit.UpdateAirStates();
    m_doc.SetModifiedFlag(true);
    return true;
}
