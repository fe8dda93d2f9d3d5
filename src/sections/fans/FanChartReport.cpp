#include "sections/fans/FanChartReport.h"

#include "platform/charts/FanChartCell.h"
#include "platform/charts/PolylineCell.h"
#include "sections/fans/CVentMandata.h"

namespace {

void AddText(ReportGrid& grid, const QString& text, int style)
{
    const int row = grid.RowCount();
    grid.InsertRows(row, 1);
    grid.SetText(row, 0, text);
    grid.CellAt(row, 0)->style = style;
}

void AddChart(ReportGrid& grid, double height, ReportValueSource::ChartCell chart)
{
    const int row = grid.RowCount();
    grid.InsertRows(row, 1, height);
    ReportCell* cell = grid.CellAt(row, 0);
    cell->kind = ReportCell::Kind::Chart;
    cell->chart = std::move(chart.control);
    cell->text = std::move(chart.valueText);
}

} // namespace

ReportDocument FanChartReport::Build(const CVentMandata& fan, const FanChart& chart)
{
    ReportDocument doc;
    ReportGrid& grid = doc.grid;
    grid.SetColumnWidths({kPageWidth});
    ReportStyle title;
    title.bold = true;
    title.points = 12.0;
    const int titleStyle = grid.AddStyle(title);
    const QString name = fan.GetChosenFan() ? fan.GetChosenFan()->Title() : QString();
    doc.title = fan.GetName() + QLatin1Char(' ') + name;
    AddText(grid, doc.title, titleStyle);
    for (const QString& line : fan.GetFanDescription())
        AddText(grid, line, 0);
    AddChart(grid, kChartHeight, FanChartCell::Of(chart));
    const FanSound::Bands outlet = fan.GetSoundOutlet();
    QStringList bands;
    for (double b : outlet)
        bands << QString::number(b, 'f', 1);
    AddText(grid, QStringLiteral("Lw 63-8000 Hz: ") + bands.join(QLatin1Char(' ')), 0);
    AddChart(grid, kSpectrumHeight, PolylineCell::Spectrum(std::vector<double>(outlet.begin(), outlet.end())));
    return doc;
}
