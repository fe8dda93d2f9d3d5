#include "sections/recovery/views/CRecuperatoreView.h"

#include "data/CLanguage.h"
#include "sections/core/views/CBaseView.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "sections/core/ISectionUnit.h"
#include "offer/OvuHints.h"
#include "ui/IOvuDocument.h"
#include "sections/core/SectionKind.h"
#include "sections/recovery/views/CRecoverySelectionPage.h"
#include "sections/recovery/views/CRecupSerrandeTab.h"
#include "ui/OvuMessages.h"

#include <QDockWidget>

namespace {

constexpr int kTextPlateTab = 10410;
constexpr int kTextWheelTab = 10415;
constexpr int kTextDampersTab = 15050;
constexpr int kTextAccessoriesTab = 195126;

} // namespace

CRecuperatoreView::CRecuperatoreView(IOvuDocument* doc, CRecuperatoreSect& section, CBaseView* grid, QWidget* parent)
    : CTabFormView(parent), m_pDoc(doc), m_section(section), m_pGrid(grid), m_pSelection(new CRecoverySelectionPage(doc, section)),
      m_pDampers(new CRecupSerrandeTab(doc, section))
{
    setObjectName(QStringLiteral("recoveryView"));
    const QString selection =
        g_Language.GetText(section.GetKind() == kPlateRecovery ? kTextPlateTab : kTextWheelTab);
    AddTabView(m_pSelection, selection, g_Language.GetText(RecoveryTextIds::kTextSelectionTab));
    // The accessories have a tab title of their own: the selection tab already names the kind.
    AddTabView(m_pGrid, g_Language.GetText(kTextAccessoriesTab), section.GetName());
    const QString dampers = g_Language.GetText(kTextDampersTab);
    AddTabView(m_pDampers, dampers, dampers);
    // A recirculation damper taken out or put over the pack: a chosen plate is chosen again for
    // the height it now has (its record names the damper's arrangement), the page lists anew.
    connect(m_pDampers, &CRecupSerrandeTab::PlateReselectionRequested, m_pSelection, [this] {
        m_section.CheckResultInputs();
        m_pSelection->Reload();
        m_pSelection->OnCalculate();
    });
    connect(m_pGrid, &CBaseView::AccessoryChoiceMade, m_pSelection, &CRecoverySelectionPage::OnAccessoryChosen);
    connect(m_pSelection, &CRecoverySelectionPage::DampersChanged, m_pDampers, &CRecupSerrandeTab::Reload);
}

qint64 CRecuperatoreView::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    switch (message) {
    case WM_OVU_VIEW_ACTIVATE:
        m_pSelection->Reload();
        m_pDampers->Reload();
        return m_pGrid->OnPaneMessage(message, wParam, lParam);
    case WM_OVU_SET_PANE_CAPTION:
        if (auto* pane = reinterpret_cast<QDockWidget*>(static_cast<quintptr>(wParam)))
            pane->setWindowTitle(m_section.GetName());
        return 1;
    default:
        return m_pGrid->OnPaneMessage(message, wParam, lParam);
    }
}

void CRecuperatoreView::LinkDamperBoxes()
{
    // A plate whose dampers stand in single-damper boxes before it (damper set 653): the two
    // sections before it go on the upper deck with the box that carries them.
    ISectionUnit* unit = m_section.GetUnit();
    if (!unit || m_section.GetKind() != kPlateRecovery ||
        m_section.GetAccessoryValue(RecoveryDamperCodes::kDamperSetAccessory) != RecoveryDamperCodes::kFrontalDampers)
        return;
    unit->LinkRecuperatorDampers(m_section.GetPosition() - 2);
    if (m_pDoc)
        m_pDoc->UpdateAllViews(this, HINT_RELOAD_ACCESSORY_VALUES);
}

void CRecuperatoreView::OnUpdate(CDocView* sender, int hint, CHintObj* hintObject)
{
    m_pDampers->OnUpdate(sender, hint, hintObject);
    if (hint == HINT_STORE_VIEWS)
        m_pGrid->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
    if (hint == HINT_RELOAD_VIEWS) {
        // A new unit size: the chosen exchanger is rated again in the new casing (or cleared).
        m_section.CheckResultInputs();
        m_pGrid->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
        m_pSelection->Reload();
        LinkDamperBoxes();
    }
}
