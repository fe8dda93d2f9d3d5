#include "sizing/views/CDlgTratSheet.h"

#include "ui/IOvuDocument.h"
#include "sizing/views/CDlgTratGraph.h"
#include "sizing/views/CDlgTratPage1.h"
#include "sizing/views/CDlgTratPage2.h"
#include "ui/IFrameMessages.h"
#include "offer/OvuHints.h"
#include "platform/MessageSink.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sizing/UnitTreatmentDesign.h"
#include "sizing/views/TreatmentAppliedHints.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

CDlgTratSheet::CDlgTratSheet(IOvuDocument& doc, QWidget* parent)
    : QDialog(parent),
      m_doc(doc),
      m_model(AirTreatmentSheetModel::FromUnit(*doc.GetOffer(), AppCoilRatingEngine::Instance()))
{
    setModal(false);
    setWindowTitle(CTreatmentPage::Text(21430, "Trattamento aria"));
    m_pTabs = new QTabWidget(this);
    m_pWinter = new CDlgTratPage1(m_model);
    m_pSummer = new CDlgTratPage2(m_model);
    m_pGraph = new CDlgTratGraph(m_model);
    m_pTabs->addTab(m_pWinter, CTreatmentPage::Text(21330, "Trattamento invernale"));
    m_pTabs->addTab(m_pSummer, CTreatmentPage::Text(21290, "Trattamento estivo"));
    m_pTabs->addTab(m_pGraph, CTreatmentPage::Text(21460, "Diagramma di Mollier"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgTratSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgTratSheet::reject);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &CDlgTratSheet::OnTabChanged);
    for (CTreatmentPage* page : {static_cast<CTreatmentPage*>(m_pWinter), static_cast<CTreatmentPage*>(m_pSummer)})
        connect(page, &CTreatmentPage::Changed, this, &CDlgTratSheet::RefreshPages);
    m_doc.AddView(this);
}

CDlgTratSheet::~CDlgTratSheet() { m_doc.RemoveView(this); }

CTreatmentPage* CDlgTratSheet::PageAt(int index) const
{
    return qobject_cast<CTreatmentPage*>(m_pTabs->widget(index));
}

void CDlgTratSheet::OnTabChanged(int index)
{
    // The page left keeps what was typed there only when it reads as numbers.
    if (CTreatmentPage* left = PageAt(m_nCurrentTab); left && !left->Store()) {
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(m_nCurrentTab);
        return;
    }
    m_nCurrentTab = index;
    m_model.Calculate();
    // The page shown takes what the page left stored: both show the post-heating target.
    if (CTreatmentPage* shown = PageAt(index))
        shown->Reload();
    RefreshPages();
}

void CDlgTratSheet::RefreshPages()
{
    for (CTreatmentPage* page : {static_cast<CTreatmentPage*>(m_pWinter), static_cast<CTreatmentPage*>(m_pSummer)})
        if (page != PageAt(m_pTabs->currentIndex()))
            page->Reload();
    m_pGraph->Refresh();
}

void CDlgTratSheet::accept()
{
    if (CTreatmentPage* page = PageAt(m_pTabs->currentIndex()); page && !page->Store())
        return;
    if (const auto problem = m_model.Check()) {
        CTreatmentPage* owner = m_pWinter->Edit(problem->field) ? static_cast<CTreatmentPage*>(m_pWinter) : m_pSummer;
        m_pTabs->setCurrentWidget(owner);
        owner->ShowProblem(*problem);
        return;
    }
    if (!ConfirmChanges())
        return;
    NotifyViews();
    QDialog::accept();
}

bool CDlgTratSheet::ConfirmChanges()
{
    m_model.Calculate();
    const COffer& unit = *m_doc.GetOffer();
    const QStringList changes = m_model.Design().Describe(unit.Row().IDValuta, unit.IsSizeChosen());
    if (changes.isEmpty())
        return true;
    const QString text = CTreatmentPage::Text(kTextCoilsChange, "Il trattamento calcola di nuovo queste batterie:") +
                         QLatin1Char('\n') + changes.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                         CTreatmentPage::Text(kTextApplyTreatment, "Applicare il trattamento?");
    return MessageSink::Current().Ask(windowTitle(), text, true);
}

void CDlgTratSheet::NotifyViews()
{
    // Views store their controls first, then reload the new states and compute each season.
    m_doc.UpdateAllViews(this, HINT_TREATMENT_START);
    COffer& unit = *m_doc.GetOffer();
    m_model.Apply(unit);
    // The coils take their design points from the new treatment; the lines then run through them.
    const QStringList unrated = UnitTreatmentDesign::Run(unit, AppCoilRatingEngine::Instance());
    if (!unrated.isEmpty())
        ShowWarning(CTreatmentPage::Text(kTextCoilsNotRated, "Batterie non calcolate:") + QLatin1Char('\n') +
                    unrated.join(QLatin1Char('\n')));
    TreatmentAppliedHints::Send(m_doc, this, m_model.HasReturnPart());
    m_doc.SetModifiedFlag(true);
    SendFrameMessage(WM_OVU_REDRAW_UNIT);
}

void CDlgTratSheet::OnUpdate(CDocView* sender, int hint, CHintObj*)
{
    // The working copy belongs to the unit it was read from: another unit must not receive it.
    if (sender != this && hint == HINT_OFFER_REPLACED)
        reject();
}
