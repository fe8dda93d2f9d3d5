#include "app/OfferCommandRules.h"

#include "offer/COffer.h"
#include "ui/OvuMessages.h"
#include "sections/core/PartValueCodes.h"

#include <iterator>

namespace {

constexpr int kRuled[] = {ID_FILE_SAVE,          ID_SAVE_AS_TEMPLATE,     ID_RESET_UNIT_KEEP_ID,
                          ID_DELETE_MACHINE,     ID_START_WIZARD,         ID_PRINT_COMPLETE_OFFER,
                          ID_PRINT_COMPLETE_OFFER2, ID_RECALC_PRICE_DETAIL, ID_SELECT_SIZE,
                          ID_SELECT_SIZE_TREATMENT, ID_TOGGLE_PRODUCTION_MODE, ID_PRODUCTION_32842,
                          ID_PRODUCTION_32845,   ID_PRODUCTION_32848,     ID_PRODUCTION_32886,
                          ID_PRODUCTION_32843,   ID_PRODUCTION_32858,     ID_PRODUCTION_32844};

constexpr int kTextProductionDataOpen = 195112;
constexpr int kTextOneUnitOnly = 195113;
constexpr int kTextOfferNotSaved = 195114;

// Supply air flow, and the return air flow when the unit has a return part, both above 0.
bool HasAirFlows(const COffer& unit)
{
    const auto& g = unit.GetGeometry();
    if (static_cast<int>(g.GetPartValue(PartValue::kAirFlow, PartValue::kSupplyPart)) <= 0)
        return false;
    return !unit.HasReturnPart() || static_cast<int>(g.GetPartValue(PartValue::kAirFlow, PartValue::kReturnPart)) > 0;
}

} // namespace

const int* OfferCommandRules::Commands(int& count)
{
    count = static_cast<int>(std::size(kRuled));
    return kRuled;
}

std::optional<bool> OfferCommandRules::Enabled(int command, const COffer& unit, const OfferCommandState& frame)
{
    const bool panel = unit.m_bProduction;
    const bool templ = unit.m_bTemplateMode;
    const auto units = unit.m_unitRows.size();
    switch (command) {
    case ID_FILE_SAVE:
        // Any unit can be saved, priced or not: an unpriced unit is stored unpriced and reopens so.
        return !panel;
    case ID_SAVE_AS_TEMPLATE:
        // A template unit, or the sections of an offer's unit kept as a new template.
        return templ || (!panel && unit.GetSectionCount() > 0);
    case ID_RESET_UNIT_KEEP_ID:
        return templ;
    case ID_DELETE_MACHINE:
        return units >= 1;
    case ID_START_WIZARD:
        return unit.Header().IDOffer != -1 && !panel && !templ;
    case ID_PRINT_COMPLETE_OFFER:
    case ID_PRINT_COMPLETE_OFFER2:
        return units >= 2 && !unit.m_bNewOffer && !panel && !templ;
    case ID_RECALC_PRICE_DETAIL:
        return unit.AllSectionsValid();
    case ID_SELECT_SIZE:
        return frame.views >= 1 && !panel && !templ;
    case ID_SELECT_SIZE_TREATMENT:
        return HasAirFlows(unit);
    case ID_TOGGLE_PRODUCTION_MODE:
        return panel || ((unit.AllSectionsValid() || unit.GetSectionCount() == 0) && unit.HasPrice());
    case ID_PRODUCTION_32842:
    case ID_PRODUCTION_32845:
    case ID_PRODUCTION_32848:
    case ID_PRODUCTION_32886:
    case ID_PRODUCTION_32843:
    case ID_PRODUCTION_32858:
    case ID_PRODUCTION_32844:
        return panel;
    default:
        return std::nullopt;
    }
}

int OfferCommandRules::DisabledReason(int command, const COffer& unit)
{
    const bool panel = unit.m_bProduction;
    switch (command) {
    case ID_FILE_SAVE:
        return panel ? kTextProductionDataOpen : 0;
    case ID_PRINT_COMPLETE_OFFER:
    case ID_PRINT_COMPLETE_OFFER2:
        if (panel || unit.m_bTemplateMode)
            return 0;
        return unit.m_bNewOffer || unit.Header().IDOffer == -1 ? kTextOfferNotSaved : kTextOneUnitOnly;
    default:
        return 0;
    }
}
