#pragma once
// Reads a report template: a JSON file of this program's own, holding
//   "columns": widths in mm;
//   "styles":  named styles {"font", "size", "bold", "italic", "colour", "fill", "align"
//              (left, centre, right), "valign" (top, centre, bottom), "wrap", "border"
//              (none, thin, medium, thick, double, dash, dot, dashdot, dashdotdot)};
//   "rows":    [{"height": mm, "cells": [{"col", "text", "style", "span", "rowSpan"}]}],
//              a cell without "col" standing right of the previous one (after its span).
// Cell texts carry the report's markers ("/v", "/d", "/n", ...), expanded afterwards.
// Headless; any thread.
#include <QString>

class ReportGrid;

class ReportTemplate
{
public:
    enum class Result { Loaded, Missing, Malformed };

    // Replaces `grid` with the template of `path`. On failure the grid is left empty and
    // `detail` says what is wrong (the JSON error, or the cell or style that is out of place).
    static Result Load(const QString& path, ReportGrid& grid, QString& detail);
};
