#pragma once
// The kinds of graphic of the drawing model. The numbers are what a graphic's kind reports
// (the drawing code asks for 6 to find the texts of an exploded block, 11 for a dimension).
enum class CadEntityKind : int {
    Group = 0,      // a list of child graphics (double lines, the title area, a block being made)
    Line = 1,
    Polyline = 2,   // open or closed; rectangles are closed polylines of four vertices
    Circle = 3,
    Arc = 4,
    Insert = 5,     // a reference to a block definition
    Text = 6,
    Hatch = 9,      // a closed boundary filled with a named pattern
    Dimension = 11, // a linear dimension, horizontal or vertical
    Leader = 12,    // an arrow path with a text at its end
};
