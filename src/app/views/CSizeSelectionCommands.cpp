#include "app/views/CSizeSelectionCommands.h"

#include "app/COvuDoc.h"
#include "app/views/CMainFrame.h"
#include "app/views/CWorkspaceBar.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "sections/core/PartValueCodes.h"
#include "offer/OvuHints.h"
#include "sizing/views/CSelAHUDlgSheet.h"
#include "ui/OvuMessages.h"

namespace {
constexpr int kTextTreatmentCaption = 167660;
constexpr int kReloadAfterSizing = 2;   // the value of the reload hint after a new size
} // namespace

CSizeSelectionCommands::CSizeSelectionCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases)
    : QObject(&frame), m_frame(frame), m_doc(doc), m_databases(databases)
{
    m_frame.Commands().SetHandler(ID_SELECT_SIZE, [this] { OnSelectSize(); });
    m_frame.Commands().SetHandler(ID_SELECT_SIZE_TREATMENT, [this] { OnSelectSizeTreatment(); });
    m_frame.Dispatcher().SetHandler(WM_OVU_SELECT_SIZE, [this](qint64, qint64) {
        if (m_frame.SectionViews().empty())
            return qint64{0};
        OnSelectSize();
        return qint64{1};
    });
}

bool CSizeSelectionCommands::RunSheet(int mode, int& chosenMachine)
{
    // The section views store what they show before the sheet reads the unit.
    m_doc.UpdateAllViews(nullptr, HINT_SIZE_TREATMENT);
    CSelAHUDlgSheet sheet(m_doc, m_databases, g_Language, mode, &m_frame);
    if (mode == CSelAHUDlgSheet::kTreatment)
        sheet.setWindowTitle(g_Language.GetText(kTextTreatmentCaption));
    if (!sheet.Open() || sheet.exec() != QDialog::Accepted)
        return false;
    chosenMachine = sheet.ChosenMachine();
    return true;
}

bool CSizeSelectionCommands::OnSelectSize()
{
    if (m_doc.GetOffer()->m_bTemplateMode)
        return false;
    int chosen = -1;
    if (!RunSheet(CSelAHUDlgSheet::kSizing, chosen) || chosen == -1)
        return false;
    FollowNewSize();
    return true;
}

// The sheet has given the unit its size: the views and fans follow, then the full recalculation.
void CSizeSelectionCommands::FollowNewSize()
{
    COffer& unit = *m_doc.GetOffer();
    m_frame.Workspace()->UpdateCaption();
    CHintObj reload;
    reload.m_nValue = kReloadAfterSizing;
    m_doc.UpdateAllViews(nullptr, HINT_RELOAD_VIEWS, &reload);
    m_doc.BroadcastVentHint(PartValue::kSupplyPart);
    if (unit.HasReturnPart())
        m_doc.BroadcastVentHint(PartValue::kReturnPart);
    unit.RemeasureUnit();
    m_frame.UpdateInfoTexts();
    if (m_frame.Dispatcher().HasHandler(WM_OVU_RECALC_ALL))
        m_frame.SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    // With the automatic sections in place, the fans whose duty point the new size moved are
    // chosen again (the light recalculation).
    if (m_frame.Dispatcher().HasHandler(WM_OVU_RECALC))
        m_frame.SendMessage(WM_OVU_RECALC, 0, 0);
    unit.UpdateAirStates();
    m_frame.UpdateInfoTexts();
}

bool CSizeSelectionCommands::OnSelectSizeTreatment()
{
    if (m_doc.GetOffer()->m_bTemplateMode)
        return false;
    int unused = -1;
    if (!RunSheet(CSelAHUDlgSheet::kTreatment, unused))
        return false;
    m_frame.UpdateInfoTexts();
    return true;
}
