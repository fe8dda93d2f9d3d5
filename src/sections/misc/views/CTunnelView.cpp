#include "sections/misc/views/CTunnelView.h"

#include "data/CLanguage.h"
#include "sections/core/SectionAccessoryGridModel.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CTunnelSect.h"
#include "ui/OvuMessages.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kSectionLengthText = 96030;

} // namespace

CTunnelView::CTunnelView(CTunnelSect& section, CBaseView* grid, QWidget* parent)
    : QWidget(parent), m_section(section), m_pGrid(grid)
{
    auto* layout = new QVBoxLayout(this);
    grid->setParent(this);
    layout->addWidget(grid);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_pLength = new QLineEdit(this);
    m_pLength->setObjectName(QStringLiteral("length"));
    m_pLength->setReadOnly(true);
    form->addRow(g_Language.GetText(kSectionLengthText) + QStringLiteral(" (mm)"), m_pLength);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setWordWrap(true);
    layout->addWidget(m_pMessage);
    layout->addStretch();
    connect(&grid->Grid()->Model(), &SectionAccessoryGridModel::AccessoryChosen, this, [this](int) { ShowSection(); });
    ShowSection();
}

void CTunnelView::ShowSection()
{
    const double length = m_section.GetLength();
    m_pLength->setText(length > 0.0 ? QString::number(length, 'f', 0) : QString());
    const int messageId = m_section.GetMessageTextId();
    m_pMessage->setText(messageId != 0 ? g_Language.GetText(messageId) : m_section.GetTunnelError());
}

qint64 CTunnelView::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    const qint64 answer = m_pGrid->OnPaneMessage(message, wParam, lParam);
    if (message == WM_OVU_VIEW_ACTIVATE || message == WM_OVU_SECTION_CHANGED)
        ShowSection();
    return answer;
}
