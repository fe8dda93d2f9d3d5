#pragma once
// The one document of the program: owns the unit being edited (COffer) for the whole run and
// tells its views of every change through update hints. Adding a section always goes through
// here, so that every view hears of it; the document also decides when print, preview and the
// price calculation are available. It never reads or writes a file: offers live in the database.
// UI thread only.
#include "offer/COffer.h"
#include "ui/CDocView.h"
#include "ui/IOvuDocument.h"

#include <QObject>
#include <memory>
#include <vector>

class COvuDoc : public QObject, public IOvuDocument
{
    Q_OBJECT
public:
    // `offer` replaces the default unit (tests pass their own); the document owns it.
    explicit COvuDoc(std::unique_ptr<COffer> offer = nullptr, QObject* parent = nullptr);
    ~COvuDoc() override;

    COffer* GetOffer() const override { return m_pOffer.get(); }
    // Puts `offer` in place of the current unit (null: a new empty unit), clears the modified
    // flag and tells every view (HINT_OFFER_REPLACED). The old unit is destroyed.
    void ReplaceOffer(std::unique_ptr<COffer> offer) override;

    // True while the unit holds changes that were not saved; whoever would drop the unit (New,
    // Open, switching unit, closing) asks first when it is set.
    // A change of the unit through its methods (its revision) counts as well as a change a
    // command marked itself; clearing the flag takes the unit as it now is as unchanged.
    bool IsModified() const override { return m_bModified || m_pOffer->GetRevision() != m_nCleanRevision; }
    void SetModifiedFlag(bool modified = true) override;

    void AddView(CDocView* view) override;
    void RemoveView(CDocView* view) override;
    // Calls OnUpdate of every registered view, in registration order.
    void UpdateAllViews(CDocView* sender, int hint, CHintObj* hintObject = nullptr) override;

    // As the profile and the user's data folder name them.
    PriceDetailReport::Folders OutputFolders() const override;

    // Adds a section of `kind` at `position` (-1 appends); null, with the message
    // "Impossibile aggiungere nuova sezione", when the unit refuses it.
    CBaseSect* AddSection(int kind, int position);

    bool CanPrint() const;      // print and print preview
    bool CanCalcPrice() const;

signals:
    void ModifiedChanged(bool modified);
    // The unit changed (its revision or its price), once per turn of the event loop however
    // many changes it held: what the windows show of it follows.
    void UnitChanged();

private:
    // The unit tells the document of each change; the windows hear of them once, queued.
    void ListenToUnit();
    void TellUnitChanged();

    std::unique_ptr<COffer> m_pOffer;
    std::vector<CDocView*> m_views;
    bool m_bModified = false;
    quint64 m_nCleanRevision = 0;
    bool m_bChangeQueued = false;
    bool m_bWasModified = false;
};
