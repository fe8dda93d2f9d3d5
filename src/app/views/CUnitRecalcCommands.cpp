#include "app/views/CUnitRecalcCommands.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "offer/COffer.h"
#include "app/ReportOutputFolders.h"
#include "app/WorkingFolders.h"
#include "platform/Profile.h"
#include "data/CLanguage.h"
#include "data/CDatabases.h"
#include "makers/CMakerEngines.h"
#include "pricing/CurrencyList.h"
#include "pricing/PriceSession.h"
#include "pricing/PriceTerms.h"
#include "pricing/TransportRegions.h"
#include "pricing/UnitCosting.h"
#include "pricing/views/CDlgPrezziSheet.h"
#include "pricing/views/CGlossaryPricePage.h"
#include "platform/MessageSink.h"
#include "offer/OvuHints.h"
#include "platform/WorkFeedback.h"
#include "ui/OvuMessages.h"
#include "ui/views/CWaitDialog.h"
#include "app/views/CMainFrame.h"
#include "app/views/CWorkspaceBar.h"

#include <QStatusBar>
#include <QStringList>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kTextPriceInvalid = 168010;
constexpr int kTextInspectionsAdded = 71010;
constexpr int kTextFanRecheck = 71030;
constexpr int kTextFansReselected = 71031;
constexpr int kTextInspectionsRemoved = 71011;
constexpr int kTextJunctionsAdded = 71012;
constexpr int kTextJunctionsRemoved = 71013;
constexpr int kTextLengthChanged = 195125;   // the unit's length went from %1 to %2 mm
constexpr int kAutomaticSectionsMessageMs = 10000;
constexpr int kTextPricingCaption = 71020;
constexpr int kTextPricingMessage = 71021;
constexpr int kRecalculatedPercent = 50;   // the upper bar once the unit is recalculated
} // namespace

CUnitRecalcCommands::CUnitRecalcCommands(CMainFrame& frame, COvuDoc& doc)
    : QObject(&frame), m_frame(frame), m_doc(doc)
{
    Register();
}

void CUnitRecalcCommands::Register()
{
    m_frame.Commands().SetHandler(ID_TOGGLE_AUTO_RECALC, [this] { OnToggleAutoRecalc(); });
    m_frame.Commands().SetHandler(ID_CALC_PRICE, [this] { OnCalcPrice(); });
    m_frame.Dispatcher().SetHandler(WM_OVU_RECALC, [this](qint64, qint64) {
        Recalculate();
        return qint64{1};
    });
    m_frame.Dispatcher().SetHandler(WM_OVU_RECALC_REQUEST, [this](qint64, qint64 lParam) {
        OnChangeRequest(lParam != kRecalcRequestAfterAdd);
        return qint64{1};
    });
    m_frame.Dispatcher().SetHandler(WM_OVU_RECALC_ALL, [this](qint64, qint64) {
        RecalculateUnit();
        return qint64{-1};
    });
}

UnitRecalculation CUnitRecalcCommands::Make() const
{
    UnitRecalculation recalc(*m_doc.GetOffer(), [this](int hint) {
        CHintObj reload;   // the views reload with the value 1
        m_doc.UpdateAllViews(nullptr, hint, hint == HINT_RELOAD_VIEWS ? &reload : nullptr);
    });
    recalc.SetAutoRecalc(m_bAutoRecalc);
    recalc.SetFanEngines(&CMakerEngines::App());
    return recalc;
}

void CUnitRecalcCommands::Recalculate()
{
    UnitRecalculation recalc = Make();
    recalc.Recalculate();
    TellFansToRecheck(recalc);
    m_frame.UpdateInfoTexts();
}

// The status bar names the fans chosen again for their new duty point, and those whose duty
// point moved away from the one they were chosen for and that the user is to choose again.
void CUnitRecalcCommands::TellFansToRecheck(const UnitRecalculation& recalc)
{
    const auto listed = [](const std::vector<int>& positions) {
        QStringList texts;
        for (int position : positions)
            texts << QString::number(position);
        return texts.join(QStringLiteral(", "));
    };
    QStringList said;
    if (!recalc.FansReselected().empty())
        said << g_Language.GetText(kTextFansReselected).arg(listed(recalc.FansReselected()));
    if (!recalc.FansToRecheck().empty())
        said << g_Language.GetText(kTextFanRecheck).arg(listed(recalc.FansToRecheck()));
    if (!said.isEmpty())
        m_frame.statusBar()->showMessage(said.join(QStringLiteral("; ")), kAutomaticSectionsMessageMs);
}

UnitRecalculation::Outcome CUnitRecalcCommands::RecalculateUnit()
{
    UnitRecalculation recalc = Make();
    const UnitRecalculation::Outcome outcome = recalc.RecalculateUnit();
    if (recalc.ChangedSections())
        m_doc.SetModifiedFlag();
    TellAutomaticSections(recalc);
    TellFansToRecheck(recalc);
    if (outcome == UnitRecalculation::Outcome::Done)
        m_frame.UpdateInfoTexts();
    m_frame.update();
    return outcome;
}

// The rules added or removed sections the user did not ask for: a message says which and why,
// and the status bar keeps it for a while.
void CUnitRecalcCommands::TellAutomaticSections(const UnitRecalculation& recalc)
{
    QStringList said;
    const auto add = [&said](int change, int addedText, int removedText) {
        if (change != 0)
            said << g_Language.GetText(change > 0 ? addedText : removedText).arg(std::abs(change));
    };
    add(recalc.InspectionChange(), kTextInspectionsAdded, kTextInspectionsRemoved);
    add(recalc.JunctionChange(), kTextJunctionsAdded, kTextJunctionsRemoved);
    if (said.isEmpty())
        return;
    m_frame.statusBar()->showMessage(said.join(QStringLiteral("; ")), kAutomaticSectionsMessageMs);
    ShowInfo(said.join(QLatin1Char('\n')));
}

void CUnitRecalcCommands::OnToggleAutoRecalc()
{
    UnitRecalculation recalc = Make();
    m_bAutoRecalc = recalc.ToggleAutoRecalc();
    if (m_bAutoRecalc)
        m_frame.UpdateInfoTexts();
}

void CUnitRecalcCommands::OnChangeRequest(bool choice)
{
    const double lengthBefore = m_doc.GetOffer()->m_dLength;
    Make().OnChangeRequest();
    m_doc.SetModifiedFlag();
    if (m_bAutoRecalc)
        m_frame.UpdateInfoTexts();
    if (choice)
        TellLengthChange(lengthBefore);
}

// A choice made in a section's view that lengthened or shortened the unit is told in a message
// (and on the status bar): the user did not ask for another length.
void CUnitRecalcCommands::TellLengthChange(double lengthBefore)
{
    const double length = m_doc.GetOffer()->m_dLength;
    if (std::lround(length) == std::lround(lengthBefore))
        return;
    const QString said = g_Language.GetText(kTextLengthChanged).arg(std::lround(lengthBefore)).arg(std::lround(length));
    m_frame.statusBar()->showMessage(said, kAutomaticSectionsMessageMs);
    ShowInfo(said);
}

// One line per section that keeps the unit from being recalculated and priced.
QString CUnitRecalcCommands::InvalidSections() const
{
    return m_doc.GetOffer()->DescribeInvalidSections().join(QLatin1Char('\n'));
}

// The full recalculation and the price under the wait dialog; the costing has no step at
// which it could stop, so Cancel only closes the dialog. Whether the unit was priced; nothing
// when the recalculation did not end.
std::optional<bool> CUnitRecalcCommands::RecalculateAndPrice()
{
    WorkFeedback feedback;
    CWaitDialog wait(feedback, g_Language.GetText(kTextPricingCaption), g_Language.GetText(kTextPricingMessage),
                     &m_frame);
    CWaitDialog::Pump();
    if (RecalculateUnit() != UnitRecalculation::Outcome::Done)
        return std::nullopt;
    wait.SetPercentComplete(kRecalculatedPercent, 0);
    CWaitDialog::Pump();
    return UnitCosting::PriceUnit(*m_doc.GetOffer());
}

// The open view stores what it holds first (the hidden ones did when they were hidden), so that
// the price counts what the user typed there; once priced, it shows its section again (the price
// may have changed it).
void CUnitRecalcCommands::OnCalcPrice()
{
    m_frame.Workspace()->StoreCurrentView();
    const std::optional<bool> outcome = RecalculateAndPrice();
    if (!outcome) {
        ShowError(g_Language.GetText(kTextPriceInvalid) + QLatin1Char('\n') + InvalidSections());
        return;
    }
    const bool priced = *outcome;
    COffer& unit = *m_doc.GetOffer();
    m_doc.UpdateAllViews(nullptr, HINT_PRICE_CALCULATED);
    m_frame.Workspace()->ReloadCurrentView();
    m_frame.SendMessage(WM_OVU_UNIT_CHANGED, 0, 0);
    if (!priced) {
        ShowError(g_Language.GetText(kTextPriceInvalid) + QLatin1Char('\n') + unit.GetUnitPrice().error);
        return;
    }
    const PriceDetailReport::Offer offer = PriceDetailReport::OfferOf(unit, g_strUserName);
    PriceSession session(unit);   // outlives the sheet, whose page borrows it
    CDlgPrezziSheet sheet(unit.GetUnitPrice(), offer,
                          ReportOutputFolders::Resolve(Profile::App(), WorkingFolders::ForApplication()), &m_frame);
    std::vector<CurrencyList::Item> currencies;
    QString error;
    if (!CurrencyList::Read(CDatabases::App().m_dbLanguage, currencies, error))
        ShowError(error);
    std::vector<TransportRegions::Item> regions;
    if (!TransportRegions::Read(CDatabases::App().m_dbPrezzi, regions, error))
        ShowError(error);
    sheet.AddPricePage(session, std::move(currencies), regions, PriceTerms::OffersTransport(Profile::App()));
    sheet.AddGlossaryPage(unit.m_aGlossaryRows, CDatabases::App().m_dbGlossario);
    if (sheet.exec() == QDialog::Accepted) {
        unit.SetGlossaryRows(sheet.GlossaryPage()->Lines());   // a change marks the unit modified
        m_doc.UpdateAllViews(nullptr, HINT_PRICE_CALCULATED);
        m_frame.SendMessage(WM_OVU_UNIT_CHANGED, 0, 0);
    }
}
