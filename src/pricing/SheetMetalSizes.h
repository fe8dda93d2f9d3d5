#pragma once
// What sizing the sections' sheet metal leaves in a unit's sections: each part's formula
// values, sizes and area, each section's sheet-metal area, and whether the section had its
// sheet prices. The section weights, which the panelisation gives its modules, follow from it:
// two equal states weigh every section the same. A plain value, taken on the unit's thread.
#include <vector>

class COffer;

class SheetMetalSizes
{
public:
    static SheetMetalSizes Of(COffer& unit);
    bool operator==(const SheetMetalSizes&) const = default;

private:
    struct Part
    {
        std::vector<double> values;
        double dim1 = 0.0;   // mm
        double dim2 = 0.0;   // mm
        double area = 0.0;   // m²
        bool operator==(const Part&) const = default;
    };
    struct Section
    {
        std::vector<Part> parts;
        double total = 0.0;   // m²
        bool priced = false;   // the sheet prices were given
        bool operator==(const Section&) const = default;
    };
    std::vector<Section> m_sections;
};
