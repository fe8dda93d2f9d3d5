#include "sections/fans/FanWallChain.h"

#include "sections/core/CadEntityWriter.h"

namespace {
constexpr double kDimensionCode = 0.0;    // the drawing places the dimension itself
constexpr double kNoTextOffset = -1.0;
} // namespace

void FanWallChain::Draw(CadEntityWriter& out, int wall, double x, const std::vector<double>& centres, double fanSize,
                        double from, double to)
{
    if (centres.empty())
        return;
    const double half = fanSize / 2.0;
    const auto span = [&](double y1, double y2) { out.Dimension(wall, x, y1, y2, kNoTextOffset, kDimensionCode); };
    for (size_t i = 0; i < centres.size(); ++i) {
        span(centres[i] - half, centres[i] + half);
        if (i + 1 < centres.size())
            span(centres[i] + half, centres[i + 1] - half);
    }
    span(from, centres.front() - half);
    span(centres.back() + half, to);
}
