#pragma once
// The values of a section's unit that its prices, bill-of-materials rows and label read: the
// unit's costing fills them before it prices its sections (a section without them prices as a
// single unit with no variants and no sheet-metal price table). A plain value.
#include "platform/Currency.h"

#include <QString>
#include <functional>

struct SectionUnitValues
{
    int offerRowKey = 0;            // IDOfferRighe of the unit row
    int identicalUnits = 1;         // every bill-of-materials quantity is multiplied by it
    int variantOption = 0;          // 1 to 5 select the article-code variants; other values none
    int panelThicknessCode = 1;     // 1 = 35 mm, 2 = 50 mm, 3 = 25 mm, other = 60 mm
    double supplyHeight = 0.0;      // mm, height of the supply part (door fittings)
    double frameWidth = 0.0;        // mm, frame width of the supply part (label)
    double sectionHeight = 0.0;     // mm, the section's height in its part of the unit (label)
    int defaultMaterial = 1;        // default carpentry material code
    int secondMaterial = 1;         // second material code
    // Cost of an area (m²) of sheet of material and thickness (mm), price of a sheet and its
    // article code; an invalid Currency for a sheet the unit does not price.
    std::function<Currency(double area, int material, double thickness)> sheetMetalCost;
    std::function<Currency(double thickness, int material)> sheetPrice;
    std::function<QString(double thickness, int material)> sheetCode;
};
