#include "pricing/KeptPriceRows.h"

namespace {
thread_local KeptPriceRows t_kept;
} // namespace

KeptPriceRows& KeptPriceRows::For(const PriceDatabaseState& state)
{
    if (!(t_kept.state == state))
        t_kept = KeptPriceRows{state, {}, {}, std::nullopt};
    return t_kept;
}
