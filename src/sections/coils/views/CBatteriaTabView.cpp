#include "sections/coils/views/CBatteriaTabView.h"

#include "data/CLanguage.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/views/CBatteriaBaseView.h"
#include "sections/coils/views/CBatteriaVerificaPage.h"
#include "ui/OvuMessages.h"

#include <QDockWidget>

CBatteriaTabView::CBatteriaTabView(CBatteriaSect& section, const ICoilRatingEngine& engine, int idValuta,
                                   QWidget* parent)
    : CTabFormView(parent), m_section(section)
{
    setObjectName(QStringLiteral("CBatteriaTabView"));
    m_section.ClassifyByUpstreamSections(false);
    m_pCoil = new CBatteriaBaseView(section, engine, idValuta);
    AddTabView(m_pCoil, section.GetName(), section.GetName());
    m_pCheck = new CBatteriaVerificaPage(section, engine);
    AddTabView(m_pCheck, g_Language.GetText(kTextCheckTab), g_Language.GetText(kTextCheckTab));
    connect(m_pCoil, &CBatteriaBaseView::Rated, m_pCheck, &CBatteriaVerificaPage::OnCoilRated);
    setCurrentIndex(0);
}

void CBatteriaTabView::LabelCheckTab()
{
    const bool sizedInWinter = m_section.CheckSeason() == TreatmentAir::Season::Summer;
    setTabText(indexOf(m_pCheck), g_Language.GetText(sizedInWinter ? kTextCheckTab : kTextWinterCheckTab));
}

qint64 CBatteriaTabView::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    switch (message) {
    case WM_OVU_VIEW_ACTIVATE:
        m_section.ClassifyByUpstreamSections(false);
        LabelCheckTab();
        if (currentWidget() == m_pCheck)
            m_pCheck->ShowSection();
        else
            m_pCoil->OnPaneMessage(message, wParam, lParam);
        return 1;
    case WM_OVU_VIEW_DEACTIVATE:
        if (currentWidget() == m_pCheck)
            m_pCheck->StoreControls();
        setCurrentIndex(0);
        return m_pCoil->OnPaneMessage(message, wParam, lParam);
    case WM_OVU_SET_PANE_CAPTION:
        if (auto* pane = reinterpret_cast<QDockWidget*>(static_cast<quintptr>(wParam)))
            pane->setWindowTitle(m_section.GetName());
        return 1;
    default:
        return 0;
    }
}

void CBatteriaTabView::OnUpdate(CDocView* sender, int hint, CHintObj* hintObject)
{
    m_pCoil->OnUpdate(sender, hint, hintObject);
    if (hint == HINT_RELOAD_VIEWS)
        m_pCheck->OnViewsReloaded();
}
