#include "pricing/TechCompartmentCost.h"

#include "sections/core/CarpentrySheetBuilder.h"

namespace {
constexpr double kSquareMmPerSquareMetre = 1.0e6;
}

double TechCompartmentCost::SheetArea(double width, double length, double profileWidth, double doublePanel,
                                      double innerHeight)
{
    return width * (2.0 * profileWidth - doublePanel + length) / kSquareMmPerSquareMetre +
           width * 2.0 * innerHeight / kSquareMmPerSquareMetre;
}

QString TechCompartmentCost::SheetCode(int matEsterno, int machineId)
{
    QString code;
    switch (matEsterno) {
    case 2: code = QStringLiteral("LAMALL"); break;
    case 3: code = QStringLiteral("LAMINOX"); break;
    case 4: code = QStringLiteral("LAMINOX316"); break;
    case 8: code = QStringLiteral("LAMZM"); break;
    default: code = QStringLiteral("LAMZN"); break;
    }
    return machineId >= kLargeSizeFrom ? code + QLatin1Char('1') : code;
}

double TechCompartmentCost::SheetWeight(double area, double thickness, int matEsterno)
{
    return thickness * area * CarpentrySheetBuilder::Density(matEsterno);
}
