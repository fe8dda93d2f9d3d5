#pragma once
// Which editing view a section of each kind gets in the section editor pane, and making it.
// Kinds whose own view is not built yet get the generic accessory-grid view. UI thread only.
#include "sections/core/SectionAccessoryGridModel.h"

class CBaseSect;
class COvuDoc;
class IPaneView;
class QWidget;

namespace SectionViewFactory
{
struct Made
{
    IPaneView* view = nullptr;   // the view's pane side (part of `widget`)
    QWidget* widget = nullptr;   // owns the view; null when the kind has none
};

// True for the kinds that have an editing view.
bool HasView(int kind);
// The view of `section`, showing what the section holds; nothing for a kind without a view.
Made Make(COvuDoc& doc, CBaseSect& section);
// What the accessory grids' coupled rules read of the document's unit (its size and execution).
SectionAccessoryGridModel::UnitContext UnitContextOf(const COvuDoc& doc);
}
