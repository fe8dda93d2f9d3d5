#include "sections/core/CPressureDropTable.h"

#include "data/CCatalogue.h"

const PressureDropRow* CPressureDropTable::Find(int id)
{
    const auto& rows = CCatalogue::Instance().Perdite().Rows();
    for (const PressureDropRow& row : rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}

double CPressureDropTable::Interpolate(const PressureDropRow& row, double velocity, bool filter)
{
    const auto& v = PressureDropRow::kVelocities;
    const auto& dp = row.dp;
    if (velocity < v.front())
        return filter ? dp.front() / v.front() * velocity : dp.front();
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        if (velocity < v[i + 1])
            return dp[i] + (velocity - v[i]) / (v[i + 1] - v[i]) * (dp[i + 1] - dp[i]);
    }
    return filter ? dp.back() / v.back() * velocity : dp.back();
}

bool CPressureDropTable::IsFilterKind(int kind)
{
    switch (kind) {
    case 9: case 10: case 11: case 12: case 14: case 31:
        return true;
    default:
        return false;
    }
}
