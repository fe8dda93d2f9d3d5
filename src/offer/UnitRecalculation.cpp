#include "offer/UnitRecalculation.h"

#include "offer/AutomaticSections.h"
#include "offer/COffer.h"
#include "offer/FanRecheckPause.h"
#include "offer/OvuHints.h"
#include "sections/core/MeasureCache.h"
#include "sections/core/PanelDivisionMemo.h"
#include "sections/core/SectionKind.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanReselection.h"

#include <algorithm>

#include <utility>
#include <vector>

namespace {

// The kind and deck of every section, in order.
std::vector<std::pair<int, bool>> Layout(const COffer& unit)
{
    std::vector<std::pair<int, bool>> layout;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        layout.emplace_back(unit.GetSectionAt(i)->GetKind(), unit.GetSectionAt(i)->IsOnTop());
    return layout;
}

// Every section is valid, a fan whose duty point moved aside: it is chosen again once the
// automatic sections are in place.
bool ReadyToRecalculate(const COffer& unit)
{
    if (unit.GetSectionCount() == 0)
        return false;
    const MeasureCache::Scope measures;   // the checks only read the sections
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        if (!AutomaticSections::IsPlaceable(*unit.GetSectionAt(i)))
            return false;
    return true;
}

int CountOf(const std::vector<std::pair<int, bool>>& layout, int kind)
{
    return static_cast<int>(std::count_if(layout.begin(), layout.end(), [kind](const auto& s) { return s.first == kind; }));
}

} // namespace

UnitRecalculation::UnitRecalculation(COffer& unit, Notify notify) : m_unit(unit), m_notify(std::move(notify)) {}

bool UnitRecalculation::ToggleAutoRecalc()
{
    m_bAutoRecalc = !m_bAutoRecalc;
    if (m_bAutoRecalc)
        Recalculate();
    return m_bAutoRecalc;
}

void UnitRecalculation::OnChangeRequest()
{
    m_unit.NoteChange();
    if (m_bAutoRecalc)
        Recalculate();
}

void UnitRecalculation::Recalculate()
{
    m_bRecalculating = true;
    Tell(HINT_STORE_VIEWS);
    m_unit.ScanSections();
    // Every section follows the unit as it now is (its size, part flows, casing): a kind's
    // catalogue load with the size unchanged keeps what the section holds. A section that
    // cannot load its data is logged by it and stays not valid, with its reason.
    if (m_unit.Row().IDMacchina != -1)
        m_unit.SetMachine(m_unit.Row().IDMacchina);
    if (m_unit.Row().IDMacchina != -1 && m_bAutoRecalc)
        Tell(HINT_RELOAD_VIEWS);
    UpdateLength();
    m_bRecalculating = false;
    RecheckFans();
}

void UnitRecalculation::RecheckFans()
{
    m_fansToRecheck.clear();
    m_fansReselected.clear();
    if (!g_bFanRecheck)
        return;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        auto* fan = dynamic_cast<CVentMandata*>(m_unit.GetSectionAt(i));
        if (!fan || !fan->IsDutyChanged())
            continue;
        QString why;
        const bool reselected = m_pFanEngines
                                && FanReselection::Reselect(*fan, *m_pFanEngines, why)
                                       == FanReselection::Outcome::Reselected;
        (reselected ? m_fansReselected : m_fansToRecheck).push_back(fan->GetPosition());
    }
    if (!m_fansReselected.empty()) {
        m_unit.NoteChange();
        Tell(HINT_FAN_CHANGED);
    }
}

UnitRecalculation::Outcome UnitRecalculation::RecalculateUnit()
{
    const Outcome outcome = RebuildAutomaticSections();
    // An inspection, plenum or junction put in or taken out changes the drop the fans work
    // against: once the layout stands, each fan whose duty point moved is chosen again.
    if (m_bChangedSections)
        RecheckFans();
    return outcome;
}

UnitRecalculation::Outcome UnitRecalculation::RebuildAutomaticSections()
{
    const FanRecheckPause noFanRecheck;   // no fan is chosen again while the layout is being built
    m_bChangedSections = false;
    m_nInspectionChange = 0;
    m_nJunctionChange = 0;
    if (!ReadyToRecalculate(m_unit))
        return Outcome::NotRun;
    // Nothing changed since the last full recalculation: its sections and modules stand.
    if (m_unit.LayoutHolds())
        return Outcome::Done;
    const std::vector<std::pair<int, bool>> before = Layout(m_unit);
    // Taking the automatic sections out and putting them in again is no change of the unit by
    // itself: a change is noted below when the layout differs.
    struct LayoutPass
    {
        COffer& unit;
        explicit LayoutPass(COffer& u) : unit(u) { unit.SetAutomaticLayoutPass(true); }
        ~LayoutPass() { unit.SetAutomaticLayoutPass(false); }
    } pass(m_unit);
    // No addition or removal inside starts a light recalculation of its own.
    const bool autoRecalc = m_bAutoRecalc;
    m_bAutoRecalc = false;
    AutomaticSections rules(m_unit, m_notify);
    rules.RemoveUnneeded();
    rules.AddInspections();
    rules.ChooseTransportLimit();
    // The sections' checks size what the junctions below depend on; whether every section came
    // out valid is not asked here (the costing and the views ask it of the finished layout).
    m_unit.ValidateSections(false);
    rules.AddPartJunctions();
    rules.AddTunnelJunctions();
    rules.SetEndAllowances();
    rules.AddFanPlenums();
    rules.AddSprayJunctions();
    bool complete = true;
    if (m_unit.Row().AUTOGIUNZIONE.value_or(1) == 0 && m_unit.Row().IDMacchina >= 0)
        complete = rules.SplitModules();
    const std::vector<std::pair<int, bool>> after = Layout(m_unit);
    m_bChangedSections = after != before;
    m_nInspectionChange = CountOf(after, kInspection) - CountOf(before, kInspection);
    m_nJunctionChange = CountOf(after, kJunction) - CountOf(before, kJunction);
    if (m_bChangedSections)
        m_unit.NoteChange();
    m_bAutoRecalc = autoRecalc;
    if (!complete)
        return Outcome::Stopped;
    UpdateLength();
    m_unit.RecordLayout();
    return Outcome::Done;
}

void UnitRecalculation::UpdateLength()
{
    // The unit's length and height only read the sections, whose lengths and division answers
    // are worked out once.
    const MeasureCache::Scope measures;
    const PanelDivisionMemo::Scope divisions;
    m_unit.CalcLength();
    m_unit.CalcMachineHeight();
}

void UnitRecalculation::Tell(int hint) const
{
    if (m_notify)
        m_notify(hint);
}
