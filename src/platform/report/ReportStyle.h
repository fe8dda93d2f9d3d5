#pragma once
// How a report cell looks: font, colours, alignment, wrapping and the pen of its frame.
// Templates name their styles; cells refer to them by index into the grid's style list.
// A plain value.
#include <QColor>
#include <QString>

struct ReportStyle
{
    enum class HAlign { Left, Centre, Right };
    enum class VAlign { Top, Centre, Bottom };
    // The frame pens a cell may carry, from no frame to the double line.
    enum class Border { None, Thin, Medium, Thick, Double, Dash, Dot, DashDot, DashDotDot };

    QString family = QStringLiteral("Liberation Sans");
    double points = 9.0;
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;
    QColor fill;                      // invalid: no fill
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Centre;
    bool wrap = false;
    Border border = Border::None;
};
