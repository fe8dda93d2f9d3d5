#pragma once
// What the section views, the unit drawing and the dialogs below the main frame need of the
// program's document, without knowing the frame or the document class: the unit being edited,
// its modified flag, the registration of views and the update hints, and the folders where
// printed output goes. The document implements it; tests may pass a document of their own.
// UI thread only.
#include "offer/COffer.h"
#include "pricing/PriceDetailReport.h"
#include "ui/CDocView.h"

#include <memory>

class IOvuDocument
{
public:
    virtual ~IOvuDocument() = default;

    // The unit being edited (owned by the document).
    virtual COffer* GetOffer() const = 0;
    // Puts `offer` in place of the current unit (null: a new empty unit), clears the modified
    // flag and tells every view (HINT_OFFER_REPLACED).
    virtual void ReplaceOffer(std::unique_ptr<COffer> offer) = 0;

    virtual bool IsModified() const = 0;
    virtual void SetModifiedFlag(bool modified = true) = 0;

    virtual void AddView(CDocView* view) = 0;
    virtual void RemoveView(CDocView* view) = 0;
    // Calls OnUpdate of every registered view, in registration order.
    virtual void UpdateAllViews(CDocView* sender, int hint, CHintObj* hintObject = nullptr) = 0;

    // The report templates and the PDF, RTF and export folders of this installation.
    virtual PriceDetailReport::Folders OutputFolders() const = 0;

    // Tells the fan views that the air path of the part holding section `position` changed
    // (HINT_FAN_CHANGED with a CVentHint naming that part); kSupplyPart and kReturnPart name
    // the parts themselves.
    void BroadcastVentHint(int position);
};
