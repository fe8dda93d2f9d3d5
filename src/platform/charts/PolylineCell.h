#pragma once
// The polyline chart cell control: draws the octave-band polyline (a sound spectrum) that a
// report cell's value text serialises (PolylineText) with PolylinePainter. Immutable; one
// control serves every polyline cell.
#include "platform/report/ReportChart.h"
#include "platform/report/ReportValueSource.h"

#include <vector>

class PolylineCell : public ReportChart
{
public:
    // The chart cell of a sound spectrum: the band levels in dB from 63 Hz up, placed at the band
    // positions 0, 1, 2 ...; an empty value text (an empty cell) when no level is above 0, as
    // for a unit whose sound was never computed.
    static ReportValueSource::ChartCell Spectrum(const std::vector<double>& levels);

    void Paint(QPainter& painter, const QRectF& area, const QString& valueText) const override;
};
