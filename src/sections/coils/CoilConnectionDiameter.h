#pragma once
// The outside diameter of a coil connection from its text ("3/4\"", "DN65", "35 mm", "22x1.5",
// a bare number): the whole text is looked up first among the catalogue's connection sizes;
// otherwise the text before its inch mark (or apostrophe), the part after an "x", or a bare
// number. Pure function of the catalogue; any thread.
#include <QString>
#include <optional>

class CoilCatalogue;

class CoilConnectionDiameter
{
public:
    // mm; empty for a text no size matches (no connection is drawn for it).
    static std::optional<double> Of(const QString& text, const CoilCatalogue& catalogue);
};
