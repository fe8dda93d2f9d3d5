#include "app/views/CProductionCommands.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/COfferCommands.h"
#include "ui/FolderListSource.h"
#include "ui/OvuMessages.h"
#include "ui/views/CFolderListBar.h"

CProductionCommands::CProductionCommands(CMainFrame& frame, COvuDoc& doc, COfferCommands& offerCommands)
    : QObject(&frame), m_frame(frame), m_doc(doc)
{
    frame.Dispatcher().SetHandler(WM_OVU_TREE_REFRESH, [this](qint64, qint64) {
        RefreshPanes();
        return qint64(1);
    });
    connect(frame.FolderBar(), &CFolderListBar::UnitActivated, &offerCommands,
            [&offerCommands](int index) { offerCommands.OnOfferComboSelChange(index); });
    doc.AddView(this);
}

CProductionCommands::~CProductionCommands() { m_doc.RemoveView(this); }

void CProductionCommands::OnUpdate(CDocView*, int hint, CHintObj*)
{
    if (hint == HINT_OFFER_REPLACED && !m_frame.FolderBar()->isHidden())
        RefreshPanes();
}

void CProductionCommands::RefreshPanes()
{
    m_frame.FolderBar()->Refill(FolderListSource::FromUnit(*m_doc.GetOffer()));
}
