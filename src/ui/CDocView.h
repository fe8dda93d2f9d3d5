#pragma once
// A view of the document: anything the document tells about changes of the unit through update
// hints (the unit drawing, the section views, the panes). Views register with the document and
// are called in registration order.
#include "offer/OvuHints.h"

class CDocView
{
public:
    virtual ~CDocView() = default;
    // `sender` is the view that caused the change (null when none), `hint` an OvuHint code.
    virtual void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) = 0;
};
