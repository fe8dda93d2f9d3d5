#pragma once
// One cell of a report grid: its text, style, span and what it shows (text, rich text in
// RTF, a picture file or a chart). A chart cell's text is its value text, which its control
// draws. A cell covered by another cell's span shows nothing. A plain value.
#include "platform/report/ReportChart.h"

#include <QString>
#include <memory>

struct ReportCell
{
    enum class Kind { Text, RichText, Picture, Chart };

    QString text;                  // Chart: the value text of the chart
    int style = 0;                 // index into the grid's styles
    int colSpan = 1;               // columns covered, itself included
    int rowSpan = 1;               // rows covered, itself included
    bool covered = false;          // inside another cell's span
    Kind kind = Kind::Text;
    QString picture;               // Picture: file path; "#N" at its end: not stretched
    std::shared_ptr<const ReportChart> chart;   // Chart: the control that draws the value text
};
