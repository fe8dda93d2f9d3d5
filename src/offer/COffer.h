#pragma once
// A unit of an offer: its ordered sections and the state the document and the frame test.
// Owned by the document for the whole run; reloading another unit refills the same object.
// Not thread-safe: used on the UI thread only.
#include "offer/GlossaryLine.h"
#include "sections/core/CBaseSect.h"

#include <memory>
#include <vector>

class COvuDoc;

class COffer
{
public:
    COffer() = default;
    virtual ~COffer() = default;
    COffer(const COffer&) = delete;
    COffer& operator=(const COffer&) = delete;

    void SetDocument(COvuDoc* doc) { m_pDoc = doc; }
    COvuDoc* GetDocument() const { return m_pDoc; }

    int GetSectionCount() const { return static_cast<int>(m_sections.size()); }
    CBaseSect* GetSectionAt(int index) const;   // 0-based; null outside
    // Builds a section of `kind`, loads its catalogue accessories and inserts it before the
    // section at 0-based `position` (-1, or any position outside 0..count, appends); the
    // sections are then numbered 1 to n. The new section stands on the lower deck. Null when
    // the unit refuses it: no unit size chosen yet, or a kind the program builds no section of.
    virtual CBaseSect* AddSection(int kind, int position);

    bool AllSectionsValid() const;              // false for a unit without sections
    bool HasPrice() const { return m_bHasPrice; }

    bool m_bLoading = false;       // a unit is being loaded
    bool m_bProduction = false;    // production data are being edited
    bool m_bSizeChosen = false;    // a unit size has been applied
    bool m_bHasPrice = false;      // the unit carries a calculated price
    std::vector<GlossaryLine> m_aGlossaryLines;

protected:
    // Gives every section its 1-based position in unit order.
    void NumberSections();

    std::vector<std::unique_ptr<CBaseSect>> m_sections;

private:
    COvuDoc* m_pDoc = nullptr;
};
