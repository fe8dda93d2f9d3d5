#pragma once
// The editing views of the unit's sections, kept by the main frame: one view per section, in
// the unit's section order, in the frame's view list (index i edits section i). A view is made
// when a section is added or a unit is loaded, and dropped when its section is removed or the
// document's unit is replaced; a dropped view that the section editor pane shows is first
// replaced by the blank view without being told (its section may already be gone). The views
// store into their sections when the document asks (HINT_STORE_VIEWS) and reload when it asks
// (HINT_RELOAD_VIEWS); every other hint goes on to the views. Registered with the document for its lifetime. UI thread only.
#include "ui/CDocView.h"

#include <memory>
#include <vector>

class CBaseSect;
class COvuDoc;
class CSectionViewSlot;
class CWorkspaceBar;
class IPaneView;

class CSectionViews : public CDocView
{
public:
    // Control id of the first view; each view takes the next one, never renumbered.
    static constexpr int kFirstViewId = 32007;

    // `views` is the frame's view list, kept in step with the unit's sections.
    CSectionViews(COvuDoc& doc, CWorkspaceBar& pane, std::vector<IPaneView*>& views);
    ~CSectionViews() override;
    CSectionViews(const CSectionViews&) = delete;
    CSectionViews& operator=(const CSectionViews&) = delete;

    // Makes the view of `section` (of `kind`) and puts it at `index` (-1: last); the unit's
    // price becomes invalid. False, with nothing changed, for a kind that has no view or a
    // section that has one already.
    bool CreateSectionView(int kind, CBaseSect* section, int index);
    // Drops the view at `index` (the pane shows the blank view first when it showed it);
    // false outside the list.
    bool RemoveView(int index);
    // Drops every view; the sections are not touched.
    void RemoveAllViews();
    // Brings the views in line with the unit's sections: views of sections that are gone are
    // dropped, sections without a view get one, and the list follows the section order.
    // `newSections`: the sections without a view were just added, so the price becomes
    // invalid; a unit just loaded keeps its price.
    void Synchronise(bool newSections);

    int Count() const { return static_cast<int>(m_slots.size()); }
    // The control id the view at `index` was given, -1 outside the list.
    int ViewId(int index) const;

    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    struct Entry
    {
        std::unique_ptr<CSectionViewSlot> slot;
        int id = 0;
    };
    bool InsertView(int kind, CBaseSect* section, int index);
    void Publish();
    void DropEntries(std::vector<Entry>& dropped);

    COvuDoc& m_doc;
    CWorkspaceBar& m_pane;
    std::vector<IPaneView*>& m_arViews;
    std::vector<Entry> m_slots;
    int m_nCreated = 0;   // views made so far, for the control ids
};
