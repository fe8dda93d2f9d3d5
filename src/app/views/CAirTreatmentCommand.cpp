#include "app/views/CAirTreatmentCommand.h"

#include "app/COvuDoc.h"
#include "sizing/views/CDlgTratSheet.h"
#include "ui/OvuMessages.h"
#include "app/views/CMainFrame.h"

CAirTreatmentCommand::CAirTreatmentCommand(CMainFrame& frame, COvuDoc& doc)
    : QObject(&frame), m_frame(frame), m_doc(doc)
{
    frame.Commands().SetHandler(ID_AIR_TREATMENT, [this] { Open(); });
}

void CAirTreatmentCommand::Open()
{
    if (m_pSheet) {
        m_pSheet->raise();
        m_pSheet->activateWindow();
        return;
    }
    m_pSheet = new CDlgTratSheet(m_doc, &m_frame);
    m_pSheet->setAttribute(Qt::WA_DeleteOnClose);
    m_pSheet->show();
}

CDlgTratSheet* CAirTreatmentCommand::Sheet() const { return m_pSheet.data(); }
