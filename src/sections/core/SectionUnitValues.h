#pragma once
// The values of a section's unit that its prices and bill-of-materials rows read: the unit's
// costing fills them before it prices its sections (a section without them prices as a single
// unit with no variants and no sheet-metal price table). The unit's dimensions and panel
// thickness are not copied here: the section asks its unit for them (IUnitGeometry). A plain value.
#include "platform/Currency.h"

#include <QString>
#include <functional>

struct SectionUnitValues
{
    int offerRowKey = 0;            // IDOfferRighe of the unit row
    int identicalUnits = 1;         // every bill-of-materials quantity is multiplied by it
    int variantOption = 0;          // 1 to 5 select the article-code variants; other values none
    int defaultMaterial = 1;        // default carpentry material code
    int secondMaterial = 1;         // second material code
    // Cost of an area (m²) of sheet of material and thickness (mm), price of a sheet and its
    // article code; an invalid Currency for a sheet the unit does not price.
    std::function<Currency(double area, int material, double thickness)> sheetMetalCost;
    std::function<Currency(double thickness, int material)> sheetPrice;
    std::function<QString(double thickness, int material)> sheetCode;
};
