#include "sections/misc/views/CCameraMiscelaView.h"

#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/views/CBaseGridRT.h"
#include "ui/OvuMessages.h"

#include <QDockWidget>

CCameraMiscelaView::CCameraMiscelaView(COvuDoc* doc, CBaseSect& section,
                                       const SectionAccessoryGridModel::UnitContext& unit, QWidget* parent)
    : CTabFormView(parent), m_section(section)
{
    auto& box = static_cast<CCamereMiscela&>(section);
    AddTabView(new CBaseGridRT(doc, box, unit), section.GetName(), section.GetName());
    for (CCamereMiscela* part : {box.m_air.link1, box.m_air.link2}) {
        if (part)
            AddTabView(new CBaseGridRT(doc, *part, unit), part->GetName(), part->GetName());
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
