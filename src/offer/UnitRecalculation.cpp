#include "offer/UnitRecalculation.h"

#include "offer/AutomaticSections.h"
#include "offer/COffer.h"
#include "ui/OvuHints.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr double kTechnicalCompartmentLength = 1220.0;   // mm

// The sum of each deck of the sections from `first` to `last` (excluded), the longer deck;
// negative when a section's length is not known yet.
double PartLength(const COffer& unit, int first, int last)
{
    double decks[2] = {0.0, 0.0};
    for (int i = first; i < last; ++i) {
        const CBaseSect* section = unit.GetSectionAt(i);
        const double length = section->GetLength();
        if (length < 0.0)
            return -1.0;
        decks[section->IsOnTop() ? 1 : 0] += length;
    }
    return std::max(decks[0], decks[1]);
}

// The kind and deck of every section, in order.
std::vector<std::pair<int, bool>> Layout(const COffer& unit)
{
    std::vector<std::pair<int, bool>> layout;
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        layout.emplace_back(unit.GetSectionAt(i)->GetKind(), unit.GetSectionAt(i)->IsOnTop());
    return layout;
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
    m_unit.m_bHasPrice = false;
    if (m_bAutoRecalc)
        Recalculate();
}

void UnitRecalculation::Recalculate()
{
    m_bRecalculating = true;
    Tell(HINT_STORE_VIEWS);
    m_unit.ScanSections();
    if (m_unit.m_row.IDMacchina != -1 && m_bAutoRecalc)
        Tell(HINT_RELOAD_VIEWS);
    UpdateLength();
    m_bRecalculating = false;
}

UnitRecalculation::Outcome UnitRecalculation::RecalculateUnit()
{
    m_bChangedSections = false;
    if (!m_unit.AllSectionsValid())
        return Outcome::NotRun;
    const std::vector<std::pair<int, bool>> before = Layout(m_unit);
    // No addition or removal inside starts a light recalculation of its own.
    const bool autoRecalc = m_bAutoRecalc;
    m_bAutoRecalc = false;
    AutomaticSections rules(m_unit, m_notify);
    rules.RemoveUnneeded();
    rules.AddInspections();
    rules.ChooseTransportLimit();
    rules.AddPartJunctions();
    rules.AddTunnelJunctions();
    rules.SetEndAllowances();
    rules.AddSprayJunctions();
    bool complete = true;
    if (m_unit.m_row.AUTOGIUNZIONE.value_or(1) == 0 && m_unit.m_row.IDMacchina >= 0)
        complete = rules.SplitModules();
    m_bChangedSections = Layout(m_unit) != before;
    if (m_bChangedSections)
        m_unit.m_bHasPrice = false;
    m_bAutoRecalc = autoRecalc;
    if (!complete)
        return Outcome::Stopped;
    UpdateLength();
    return Outcome::Done;
}

double UnitRecalculation::CalcLength(const COffer& unit)
{
    if (unit.m_bLoading || unit.GetSectionCount() == 0)
        return 0.0;
    const int count = unit.GetSectionCount();
    const int split = unit.GetPosRipresa();
    double length = 0.0;
    if (split < 0) {
        length = PartLength(unit, 0, count);
    } else {
        const double first = PartLength(unit, 0, split);
        const double second = PartLength(unit, split, count);
        if (first < 0.0 || second < 0.0)
            return 0.0;
        length = unit.m_row.verticale != 0 ? std::max(first, second) : first + second;
    }
    if (length < 0.0)
        return 0.0;
    if (unit.HasTechnicalCompartment())
        length = std::max(length, kTechnicalCompartmentLength);
    return length + unit.m_dEndAllowance;
}

void UnitRecalculation::UpdateLength() { m_unit.m_dLength = CalcLength(m_unit); }

void UnitRecalculation::Tell(int hint) const
{
    if (m_notify)
        m_notify(hint);
}
