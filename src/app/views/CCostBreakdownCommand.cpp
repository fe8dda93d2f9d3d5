#include "app/views/CCostBreakdownCommand.h"

#include "app/COvuDoc.h"
#include "app/ReportOutputFolders.h"
#include "app/WorkingFolders.h"
#include "app/views/CMainFrame.h"
#include "data/CDatabases.h"
#include "platform/Profile.h"
#include "pricing/BillOfMaterialsTable.h"
#include "pricing/views/CReportDemoView.h"
#include "ui/OvuMessages.h"

CCostBreakdownCommand::CCostBreakdownCommand(CMainFrame& frame, COvuDoc& doc, CDatabases& databases)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_databases(databases)
{
    const PriceDetailReport::Folders folders = ReportOutputFolders::Resolve(Profile::App(), WorkingFolders::ForApplication());
    m_view = new CReportDemoView([this] { return m_doc.GetOffer(); }, m_databases.m_dbMacchineReadOnly,
                                 {folders.templates, folders.pdf},
                                 [this] { m_frame.Commands().Execute(ID_SEND_ORDER); }, &m_frame);
    m_view->hide();
    m_frame.SetBillOfMaterialsView(m_view);
    m_frame.Commands().SetHandler(ID_BILL_OF_MATERIALS, [this] { Show(); });
}

void CCostBreakdownCommand::Show()
{
    const COffer& unit = *m_doc.GetOffer();
    BillOfMaterialsTable(m_databases.m_dbMacchine).Save(unit.Row().IDOffer, unit.Row().IDOfferRighe, unit.GetBillOfMaterials());   // a failure is reported by the table
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, VIEW_INDEX_BILL_OF_MATERIALS, 0);
}
