#pragma once
// A document over a test's unit that keeps the fan hints (HINT_FAN_CHANGED) the views ask it to
// send, with the part each names; the other document services do nothing.
#include "offer/OvuHints.h"
#include "ui/IOvuDocument.h"

#include <vector>

class HintDocument : public IOvuDocument
{
public:
    explicit HintDocument(COffer& unit) : m_unit(unit) {}
    COffer* GetOffer() const override { return &m_unit; }
    void ReplaceOffer(std::unique_ptr<COffer>) override {}
    bool IsModified() const override { return false; }
    void SetModifiedFlag(bool) override {}
    void AddView(CDocView*) override {}
    void RemoveView(CDocView*) override {}
    void UpdateAllViews(CDocView*, int hint, CHintObj* object) override
    {
        if (hint == HINT_FAN_CHANGED)
            returnParts.push_back(static_cast<CVentHint*>(object)->m_bReturnPart);
    }
    PriceDetailReport::Folders OutputFolders() const override { return {}; }

    std::vector<bool> returnParts;   // one per fan hint: true for the return part

private:
    COffer& m_unit;
};
