#include "sections/fans/views/CVentilatoreView.h"

#include "data/CLanguage.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryMarks.h"
#include "sections/fans/FanTextIds.h"
#include "sections/fans/views/CFanSelectionPage.h"
#include "ui/OvuMessages.h"

#include <QDockWidget>

CVentilatoreView::CVentilatoreView(IOvuDocument* doc, CVentMandata& fan, CBaseView* grid, QWidget* parent)
    : CTabFormView(parent), m_fan(fan), m_pGrid(grid), m_pSelection(new CFanSelectionPage(doc, fan))
{
    setObjectName(QStringLiteral("fanView"));
    AddTabView(m_pGrid, fan.GetName(), fan.GetName());
    const QString selection = g_Language.GetText(FanTextIds::kTextSelectionTab);
    AddTabView(m_pSelection, selection, selection);
    connect(m_pGrid, &CBaseView::AccessoryChoiceMade, m_pSelection, &CFanSelectionPage::OnAccessoryChosen);
    // A new fan type can change what the fan takes.
    connect(m_pGrid, &CBaseView::AccessoryChoiceMade, this, [this] { ShowOfferedOptions(); });
    ShowOfferedOptions();
}

qint64 CVentilatoreView::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    switch (message) {
    case WM_OVU_VIEW_ACTIVATE: {
        m_pSelection->Reload();
        const qint64 shown = m_pGrid->OnPaneMessage(message, wParam, lParam);
        ShowOfferedOptions();
        return shown;
    }
    case WM_OVU_SET_PANE_CAPTION:
        if (auto* pane = reinterpret_cast<QDockWidget*>(static_cast<quintptr>(wParam)))
            pane->setWindowTitle(m_fan.GetName());
        return 1;
    default:
        return m_pGrid->OnPaneMessage(message, wParam, lParam);
    }
}

void CVentilatoreView::OnUpdate(CDocView*, int hint, CHintObj*)
{
    if (hint == HINT_STORE_VIEWS)
        m_pGrid->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
    // HINT_TEST_SIZE_SET: the fan was given its test duty and chosen again for a new unit size.
    if (hint == HINT_RELOAD_VIEWS || hint == HINT_TEST_SIZE_SET)
        m_pGrid->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
    // The unit's decks or the fans may have changed: the picture's mirrored flag follows.
    if (hint == HINT_FAN_CHANGED || hint == HINT_RELOAD_VIEWS)
        m_fan.UpdateMirrorFlag();
    if (hint == HINT_FAN_CHANGED || hint == HINT_RELOAD_VIEWS || hint == HINT_PRICE_CALCULATED || hint == HINT_TEST_SIZE_SET)
        m_pSelection->Reload();
    if (hint == HINT_FAN_CHANGED || hint == HINT_RELOAD_VIEWS || hint == HINT_BEFORE_ADD_SECTION)
        ShowOfferedOptions();
}

void CVentilatoreView::ShowOfferedOptions()
{
    constexpr int kFanViewMark = 1;
    SectionAccessoryGridModel& grid = m_pGrid->Grid()->Model();
    const auto& chosen = m_fan.GetChosenFan();
    const bool plug = m_fan.GetFanType() == FanDutyPoint::kPlugFan;
    for (const FanAccessoryMarks::Mark& mark : FanAccessoryMarks::Of(m_fan.GetSettings().maker, plug, chosen ? &*chosen : nullptr)) {
        if (mark.greyed)
            grid.MarkAccessory(mark.accessory, kFanViewMark);
        else
            grid.ClearMark(mark.accessory, -1);
    }
    // The maker may have changed the thermal protection.
    grid.Reload();
}
