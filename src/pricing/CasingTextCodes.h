#pragma once
// The value codes of the printed offer that put the unit's construction into words, read from
// the unit row alone: profile series, insulation, construction, panel thickness, sheet
// materials, technical compartment, inspection and connection sides, drain trays, base frame,
// screws, packing, the casing's outer skin and gasket. Each code gives a print-language text
// (through `text`), a fixed mark ("//", "/") or a figure; an option not set gives an empty text.
// Stateless; any thread (the caller's text look-up decides).
#include <QString>
#include <functional>
#include <optional>

struct COfferteRigheRowAccessor;

namespace CasingTextCodes {

using TextLookup = std::function<QString(int)>;

// The text of value code `code` for `row`; nullopt when `code` is not one of these codes.
std::optional<QString> Value(const COfferteRigheRowAccessor& row, int code, const TextLookup& text);

} // namespace CasingTextCodes
