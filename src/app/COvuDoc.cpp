#include "app/COvuDoc.h"

#include "app/ReportOutputFolders.h"
#include "app/WorkingFolders.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kPlateHeatRecovery = 22;
}

COvuDoc::COvuDoc(std::unique_ptr<COffer> offer, QObject* parent)
    : QObject(parent), m_pOffer(offer ? std::move(offer) : std::make_unique<COffer>())
{
    m_pOffer->SetDocument(this);
    ListenToUnit();
    m_nCleanRevision = m_pOffer->GetRevision();
}

COvuDoc::~COvuDoc() { m_pOffer->SetChangeListener({}); }

void COvuDoc::ReplaceOffer(std::unique_ptr<COffer> offer)
{
    // The views still show the sections of the unit being replaced until they are told: it
    // stays alive until then.
    const std::unique_ptr<COffer> previous = std::exchange(m_pOffer, offer ? std::move(offer) : std::make_unique<COffer>());
    m_pOffer->SetDocument(this);
    ListenToUnit();
    SetModifiedFlag(false);
    UpdateAllViews(nullptr, HINT_OFFER_REPLACED);
}

void COvuDoc::SetModifiedFlag(bool modified)
{
    m_bModified = modified;
    if (!modified)
        m_nCleanRevision = m_pOffer->GetRevision();
    if (IsModified() != m_bWasModified) {
        m_bWasModified = IsModified();
        emit ModifiedChanged(m_bWasModified);
    }
}

void COvuDoc::ListenToUnit()
{
    m_pOffer->SetChangeListener([this] { TellUnitChanged(); });
}

void COvuDoc::TellUnitChanged()
{
    if (m_bChangeQueued)
        return;
    m_bChangeQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bChangeQueued = false;
            if (IsModified() != m_bWasModified) {
                m_bWasModified = IsModified();
                emit ModifiedChanged(m_bWasModified);
            }
            emit UnitChanged();
        },
        Qt::QueuedConnection);
}

void COvuDoc::AddView(CDocView* view)
{
    if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end())
        m_views.push_back(view);
}

void COvuDoc::RemoveView(CDocView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void COvuDoc::UpdateAllViews(CDocView* sender, int hint, CHintObj* hintObject)
{
    const std::vector<CDocView*> views = m_views;   // a view may unregister while being told
    for (CDocView* view : views)
        view->OnUpdate(sender, hint, hintObject);
}

PriceDetailReport::Folders COvuDoc::OutputFolders() const
{
    return ReportOutputFolders::Resolve(Profile::App(), WorkingFolders::ForApplication());
}

CBaseSect* COvuDoc::AddSection(int kind, int position)
{
    UpdateAllViews(nullptr, HINT_BEFORE_ADD_SECTION);
    CBaseSect* section = m_pOffer->AddSection(kind, position);
    if (!section) {
        ShowError(QStringLiteral("Impossibile aggiungere nuova sezione"));
        return nullptr;
    }
    // A plate heat recovery added by hand puts every other section back on the lower deck;
    // done only once the unit has accepted it, so a refused section leaves the decks alone.
    if (kind == kPlateHeatRecovery && !m_pOffer->m_bLoading) {
        for (int i = 0; i < m_pOffer->GetSectionCount(); ++i) {
            if (CBaseSect* s = m_pOffer->GetSectionAt(i); s != section)
                s->SetOnTop(false);
        }
    }
    SetModifiedFlag();
    UpdateAllViews(nullptr, HINT_SECTION_ADDED);
    return section;
}

bool COvuDoc::CanPrint() const
{
    const COffer& o = *m_pOffer;
    return (!o.m_bProduction && o.HasPrice()) || (o.GetSectionCount() == 0 && !o.m_aGlossaryRows.empty());
}

bool COvuDoc::CanCalcPrice() const
{
    const COffer& o = *m_pOffer;
    return o.AllSectionsValid() && !o.m_bProduction && o.m_bSizeChosen;
}
