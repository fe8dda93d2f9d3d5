#pragma once
// The hatch patterns the drawings use, as the line families that define them (the form of the
// common ".pat" pattern files): per family its angle, origin, offset to the next line and dash
// lengths, in pattern units before scaling. Written with each hatch so that viewers need no
// pattern file of their own, and drawn by the renderer.
// Named patterns: "ANSI31" to "ANSI38", "HONEY", "HONEYCOMB", "HBONE", "SOLID". A name outside
// the table gets the lines of "ANSI31" (plain 45° hatching) under its own name.
#include <QPointF>
#include <QString>

#include <vector>

struct CadPatternLine
{
    double angle = 0.0;             // degrees
    QPointF origin;
    QPointF offset;                 // along and across the line, to the next line of the family
    std::vector<double> dashes;     // > 0 drawn, < 0 gap; empty: a continuous line
};

namespace CadHatchPatterns {

bool IsSolid(const QString& name);
bool IsKnown(const QString& name);
const std::vector<CadPatternLine>& Lines(const QString& name);

} // namespace CadHatchPatterns
