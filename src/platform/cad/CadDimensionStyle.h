#pragma once
// The dimension style of the production drawings: the settings given to every dimension and
// leader, by name, in the order they are set (a name the list lacks is added). One style, the
// extended one: the basic settings and then those of the newer drawing programs.
#include "platform/cad/CadProperties.h"

namespace CadDimensionStyle {

// `textHeight` is the dimension text height H of the drawing (the text is 1.2 H high),
// `viewTextHeight` the view's, from which the gap is taken (a quarter of it).
void Apply(CadProperties& properties, double textHeight, double viewTextHeight);
// The same values as drawing variables, for the DXF header and dimension style.
void ApplyToDrawing(CadProperties& variables, double textHeight, double viewTextHeight);

} // namespace CadDimensionStyle
