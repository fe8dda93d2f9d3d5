#include "app/views/CSectionViews.h"

#include "app/COvuDoc.h"
#include "ui/OvuMessages.h"
#include "app/views/CSectionViewSlot.h"
#include "app/views/CWorkspaceBar.h"
#include "app/views/SectionViewFactory.h"

#include <QWidget>
#include <algorithm>

CSectionViews::CSectionViews(COvuDoc& doc, CWorkspaceBar& pane, std::vector<IPaneView*>& views)
    : m_doc(doc), m_pane(pane), m_arViews(views)
{
    m_doc.AddView(this);
    Synchronise(false);
}

CSectionViews::~CSectionViews()
{
    m_doc.RemoveView(this);
    RemoveAllViews();
}

bool CSectionViews::CreateSectionView(int kind, CBaseSect* section, int index)
{
    if (!InsertView(kind, section, index))
        return false;
    if (ISectionUnit* unit = section->GetUnit())
        unit->InvalidatePrice();
    return true;
}

bool CSectionViews::InsertView(int kind, CBaseSect* section, int index)
{
    if (!section || section->GetKind() != kind || !SectionViewFactory::HasView(kind))
        return false;
    const bool hasView = std::any_of(m_slots.begin(), m_slots.end(), [section](const Entry& e) {
        return e.slot->Section() == section;
    });
    if (hasView)
        return false;
    const SectionViewFactory::Made made = SectionViewFactory::Make(m_doc, *section);
    if (!made.widget)
        return false;
    made.widget->hide();
    made.widget->setObjectName(QStringLiteral("SectionView%1").arg(kFirstViewId + m_nCreated));
    Entry entry{std::make_unique<CSectionViewSlot>(m_doc, section, made.view, made.widget), kFirstViewId + m_nCreated};
    ++m_nCreated;
    const auto at = index < 0 || index >= Count() ? m_slots.end() : m_slots.begin() + index;
    m_slots.insert(at, std::move(entry));
    Publish();
    return true;
}

bool CSectionViews::RemoveView(int index)
{
    if (index < 0 || index >= Count())
        return false;
    std::vector<Entry> dropped;
    dropped.push_back(std::move(m_slots[static_cast<size_t>(index)]));
    m_slots.erase(m_slots.begin() + index);
    DropEntries(dropped);
    return true;
}

void CSectionViews::RemoveAllViews()
{
    std::vector<Entry> dropped = std::move(m_slots);
    m_slots.clear();
    DropEntries(dropped);
}

void CSectionViews::Synchronise(bool newSections)
{
    const COffer& unit = *m_doc.GetOffer();
    std::vector<Entry> kept;
    std::vector<std::pair<int, CBaseSect*>> missing;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect* section = unit.GetSectionAt(i);
        const auto found = std::find_if(m_slots.begin(), m_slots.end(), [section](const Entry& e) {
            return e.slot && e.slot->Section() == section && e.slot->Kind() == section->GetKind();
        });
        if (found != m_slots.end()) {
            kept.push_back(std::move(*found));
        } else {
            kept.push_back({});
            missing.emplace_back(i, section);
        }
    }
    std::vector<Entry> dropped;
    for (Entry& e : m_slots) {
        if (e.slot)
            dropped.push_back(std::move(e));
    }
    m_slots.clear();
    for (Entry& e : kept) {
        if (e.slot)
            m_slots.push_back(std::move(e));
    }
    DropEntries(dropped);
    // Missing views go in at their section's index, in rising order, so each lands in place.
    for (const auto& [index, section] : missing) {
        if (newSections)
            CreateSectionView(section->GetKind(), section, index);
        else
            InsertView(section->GetKind(), section, index);
    }
    Publish();
}

int CSectionViews::ViewId(int index) const
{
    return index >= 0 && index < Count() ? m_slots[static_cast<size_t>(index)].id : -1;
}

void CSectionViews::OnUpdate(CDocView* sender, int hint, CHintObj* hintObject)
{
    switch (hint) {
    case HINT_OFFER_REPLACED:
        RemoveAllViews();
        Synchronise(false);
        return;
    case HINT_SECTION_ADDED:
        // The views also hear of it: a section may fit itself to the one added after it.
        Synchronise(true);
        break;
    case HINT_SECTION_REMOVED:
        Synchronise(true);
        return;
    default:
        break;
    }
    const qint64 shown = std::find(m_arViews.begin(), m_arViews.end(), m_pane.CurrentView()) - m_arViews.begin();
    for (const Entry& e : m_slots)
        e.slot->Update(sender, hint, hintObject, shown);
}

void CSectionViews::Publish()
{
    m_arViews.clear();
    for (const Entry& e : m_slots)
        m_arViews.push_back(e.slot.get());
}

void CSectionViews::DropEntries(std::vector<Entry>& dropped)
{
    for (Entry& e : dropped) {
        e.slot->Orphan();
        if (m_pane.CurrentView() == e.slot.get())
            m_pane.SwitchView(nullptr, VIEW_INDEX_KEEP_OLD);
    }
    dropped.clear();
    Publish();
}
