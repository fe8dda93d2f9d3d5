/*
 * Runs one section's editing pane: it binds the grid and title to a borrowed section, answers the
 * pane's messages and passes on a person's choice. SetSection comes first; until then the title
 * stays blank. A choice starts in the grid's model, goes through the coupled rules, then to
 * listeners, the title and the frame. The title's colour is state shared by the choice path and
 * the section-changed message.
 */
#include "sections/core/views/CBaseView.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/views/CSectionGrid.h"
#include "ui/IFrameMessages.h"
#include "ui/views/CLabel.h"

#include <QVBoxLayout>

CBaseView::CBaseView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_pTitle = new CLabel(this);
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pGrid = new CSectionGrid(this);
    m_pGrid->setObjectName(QStringLiteral("accessoryGrid"));
    layout->addWidget(m_pTitle);
    layout->addWidget(m_pGrid);
    layout->addStretch();
    SetTitleHighlight(true);
    connect(&m_pGrid->Model(), &SectionAccessoryGridModel::AccessoryChosen, this, &CBaseView::OnAccessoryChosen);
}

void CBaseView::SetSection(CBaseSect* section)
{
    m_pSection = section;
    m_pGrid->Setup(section, kGridWidth);
    RefreshTitle();
}

// A message can only switch the highlight on. An empty message leaves the colour as it was, and a
// later WM_OVU_SECTION_CHANGED with lParam 0 brings back the normal look.
void CBaseView::RefreshTitle()
{
    if (!m_pSection) {
        m_pTitle->setText(QString());
        return;
    }
    const QString& message = m_pSection->GetMessageText();
    m_pTitle->setText(message.isEmpty() ? m_pSection->GetName()
                                        : QStringLiteral("%1 - %2").arg(m_pSection->GetName(), message));
    if (!message.isEmpty())
        SetTitleHighlight(true);
}

void CBaseView::SetTitleHighlight(bool highlighted)
{
    m_pTitle->SetTextColor(highlighted ? QColor(128, 0, 0) : QColor(0, 0, 128));
    m_pTitle->SetFontBold(highlighted);
    m_bHighlighted = highlighted;
}

qint64 CBaseView::OnPaneMessage(int message, qint64, qint64 lParam)
{
    switch (message) {
    case WM_OVU_VIEW_DEACTIVATE:
        m_pGrid->Model().StoreAll();
        return 1;
    case WM_OVU_VIEW_ACTIVATE:
        m_pGrid->Model().Reload();
        return 1;
    case WM_OVU_SECTION_CHANGED:
        SetTitleHighlight(lParam != 0);
        return 0;
    default:
        return 0;
    }
}

void CBaseView::OnAccessoryChosen(int row)
{
    // The ids are copied before the coupled rules run, since those work on the same model and the
    // row pointer need not survive them. A row that is not found is reported as accessory 0 with
    // value -1.
    const AccessoryGridRow* chosen = m_pGrid->Model().RowAt(row);
    const int accessory = chosen ? chosen->accessoryId : 0;
    const int value = chosen ? chosen->valueId : -1;
    m_pGrid->Model().ApplyCoupledRules(row);
    emit AccessoryChoiceMade(accessory, value);
    RefreshTitle();
    SendFrameMessage(WM_OVU_RECALC_REQUEST, row, 0);
}
