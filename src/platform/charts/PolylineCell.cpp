#include "platform/charts/PolylineCell.h"

#include "platform/charts/PolylinePainter.h"
#include "platform/charts/PolylineText.h"

#include <algorithm>
#include <memory>

ReportValueSource::ChartCell PolylineCell::Spectrum(const std::vector<double>& levels)
{
    ReportValueSource::ChartCell cell{std::make_shared<PolylineCell>(), QString()};
    if (std::none_of(levels.begin(), levels.end(), [](double level) { return level > 0.0; }))
        return cell;
    std::vector<double> bands(levels.size());
    for (size_t i = 0; i < bands.size(); ++i)
        bands[i] = static_cast<double>(i);
    cell.valueText = PolylineText::Write(bands, levels);
    return cell;
}

void PolylineCell::Paint(QPainter& painter, const QRectF& area, const QString& valueText) const
{
    auto [x, y] = PolylineText::Read(valueText);
    PolylinePainter::Draw(painter, area, std::move(x), std::move(y));
}
