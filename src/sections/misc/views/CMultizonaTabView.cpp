#include "sections/misc/views/CMultizonaTabView.h"

#include "data/CLanguage.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/views/CBatteriaBaseView.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/views/CBaseView.h"
#include "sections/misc/CMultizonaSect.h"
#include "ui/OvuMessages.h"

#include <QDockWidget>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kOutletsText = 15090;       // "Numero partenze"
constexpr int kMaxOutletsText = 15091;    // "(max 5)"
constexpr int kMostOutlets = 9;

} // namespace

CMultizonaTabView::CMultizonaTabView(CMultizonaSect& section, CBaseView* grid, const ICoilRatingEngine& engine,
                                     int idValuta, QWidget* parent)
    : CTabFormView(parent), m_section(section), m_pGrid(grid)
{
    setObjectName(QStringLiteral("CMultizonaTabView"));
    auto* first = new QWidget;
    auto* layout = new QVBoxLayout(first);
    layout->addWidget(grid);
    auto* form = new QFormLayout;
    m_pOutlets = new QSpinBox(first);
    m_pOutlets->setObjectName(QStringLiteral("outlets"));
    m_pOutlets->setRange(1, kMostOutlets);
    m_pOutlets->setValue(section.GetOutletCount());
    form->addRow(g_Language.GetText(kOutletsText), m_pOutlets);
    form->addRow(new QLabel(g_Language.GetText(kMaxOutletsText), first));
    layout->addLayout(form);
    layout->addStretch();
    connect(m_pOutlets, &QSpinBox::valueChanged, this, [this] { StoreOutlets(); });
    AddTabView(first, section.GetName(), section.GetName());
    m_pHot = new CBatteriaBaseView(section.HotCoil(), engine, idValuta);
    AddTabView(m_pHot, section.HotCoil().GetName(), section.HotCoil().GetName());
    m_pCold = new CBatteriaBaseView(section.ColdCoil(), engine, idValuta);
    AddTabView(m_pCold, section.ColdCoil().GetName(), section.ColdCoil().GetName());
    setCurrentIndex(0);
}

void CMultizonaTabView::StoreOutlets()
{
    if (m_pOutlets->value() == m_section.GetOutletCount())
        return;
    m_section.SetOutletCount(m_pOutlets->value());
    if (ISectionUnit* unit = m_section.GetUnit())
        unit->InvalidatePrice();
}

qint64 CMultizonaTabView::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    switch (message) {
    case WM_OVU_VIEW_ACTIVATE:
        m_pOutlets->setValue(m_section.GetOutletCount());
        m_pGrid->OnPaneMessage(message, wParam, lParam);
        m_pHot->OnPaneMessage(message, wParam, lParam);
        m_pCold->OnPaneMessage(message, wParam, lParam);
        return -1;
    case WM_OVU_VIEW_DEACTIVATE:
        StoreOutlets();
        m_pGrid->OnPaneMessage(message, wParam, lParam);
        m_pHot->OnPaneMessage(message, wParam, lParam);
        m_pCold->OnPaneMessage(message, wParam, lParam);
        return 1;
    case WM_OVU_SET_PANE_CAPTION:
        if (auto* pane = reinterpret_cast<QDockWidget*>(static_cast<quintptr>(wParam)))
            pane->setWindowTitle(m_section.GetName());
        return 1;
    default:
        return 0;
    }
}

void CMultizonaTabView::OnUpdate(CDocView* sender, int hint, CHintObj* hintObject)
{
    m_pHot->OnUpdate(sender, hint, hintObject);
    m_pCold->OnUpdate(sender, hint, hintObject);
}
