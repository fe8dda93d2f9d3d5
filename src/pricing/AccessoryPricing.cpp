#include "pricing/AccessoryPricing.h"

#include "data/StartupTables.h"
#include "platform/NumberUtil.h"
#include "pricing/SeparatorPricing.h"

namespace {

// The price factor of a discount column: its value is the share taken off the list price, as
// the quotation's list-price row reads it back.
double Column(int column) { return 1.0 - g_adSconti[static_cast<size_t>(column - 1)]; }

} // namespace

int AccessoryPricing::ListCode(int type)
{
    switch (type) {
    case 1: case 6: case 13: case 14: case 17: return 10;
    case 15: return 13;
    case 5: return 11;
    default: return 3;
    }
}

double AccessoryPricing::DiscountFactor(int type)
{
    switch (type) {
    case 4: case 12: return Column(14);
    case 2: case 11: return Column(15);
    case 6: return Column(20);
    case 14: return Column(20) * Column(26);
    case 13: return Column(26);
    case 16: return Column(35);
    case 17: return Column(36);
    default: return 1.0;
    }
}

Currency AccessoryPricing::Price(int type, int size, int separatorRow, QString& text) const
{
    if (type == 0)
        return Currency();
    const Currency base = SeparatorPricing(m_databases, m_row)
                              .CalcSeparatorPrice(ListCode(type), size, text, nullptr, -separatorRow, -1.0);
    if (base.IsInvalidPrice())
        return base;
    return MultiplyCurrency(base, DiscountFactor(type));
}
