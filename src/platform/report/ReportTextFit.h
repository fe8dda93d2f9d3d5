#pragma once
// Makes every text of a report grid fit its cell: a text wider than the columns it spans wraps
// within them and its row grows to the lines it needs, so a long description is never cut at a
// cell's or the page's edge. Measures with the fonts the report is printed in; works in mm.
// Stateless; UI thread or any single thread under a QGuiApplication.
#include <QFont>

class ReportGrid;
struct ReportStyle;

namespace ReportTextFit {

// The font a cell of `style` is printed in.
QFont FontOf(const ReportStyle& style);
// Wraps the texts of `grid` that do not fit their cells and grows their rows (never shrinks one).
void Fit(ReportGrid& grid);

} // namespace ReportTextFit
