#include "sections/misc/views/CCameraMiscelaView.h"

#include "ui/IOvuDocument.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/SectionKind.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/views/CBaseGridRT.h"
#include "ui/OvuMessages.h"

#include <QDockWidget>

CCameraMiscelaView::CCameraMiscelaView(IOvuDocument* doc, CBaseSect& section,
                                       const SectionAccessoryGridModel::UnitContext& unit, QWidget* parent)
    : CTabFormView(parent), m_section(section)
{
    auto& box = static_cast<CCamereMiscela&>(section);
    const std::vector<int> labels = PageLabels(box, doc && doc->GetOffer() ? doc->GetOffer()->Row().posRipresa : -1);
    std::vector<CCamereMiscela*> objects{&box};
    for (CBaseSect* part : box.GetNestedParts())
        objects.push_back(static_cast<CCamereMiscela*>(part));
    for (size_t i = 0; i < objects.size(); ++i) {
        const QString label = g_Language.GetText(labels[i]);
        AddTabView(new CBaseGridRT(doc, *objects[i], unit), label, objects[i]->GetName());
    }
}

std::vector<int> CCameraMiscelaView::PageLabels(const CCamereMiscela& box, int posRipresa)
{
    switch (box.GetKind()) {
    case kMixingBox2:
        return {kDamperText, kReturnDamperText};
    case kMixingBox3:
        return {kThreeBoxOutdoorText, kRecirculationText, kDamperText};
    default:
        return {posRipresa == -1 || box.GetPosition() < posRipresa ? kSupplyBoxText : kReturnBoxText};
    }
}

CBaseGridRT* CCameraMiscelaView::Page(int index) const
{
    return qobject_cast<CBaseGridRT*>(GetTabView(index));
}

qint64 CCameraMiscelaView::OnPaneMessage(int message, qint64 wParam, qint64)
{
    CBaseGridRT* page = Page(-1);
    switch (message) {
    case WM_OVU_VIEW_DEACTIVATE:
        return page && page->Store() ? 1 : 0;
    case WM_OVU_VIEW_ACTIVATE:
        return page && page->Load() ? 1 : 0;
    case WM_OVU_SET_PANE_CAPTION:
        if (auto* pane = reinterpret_cast<QDockWidget*>(static_cast<quintptr>(wParam)))
            pane->setWindowTitle(m_section.GetName());
        return 1;
    default:
        return 0;
    }
}

void CCameraMiscelaView::OnUpdate(CDocView*, int hint, CHintObj*)
{
    if (CBaseGridRT* page = Page(-1))
        page->OnUpdate(hint);
}
