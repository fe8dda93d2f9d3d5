#include "sections/coils/CoilCatalogueFigures.h"

#include "makers/coil/CoilCatalogue.h"
#include "makers/coil/CoilRatingInput.h"

#include <QString>

namespace {

void Material(QJsonObject& figures, const char* kind, const CoilMaterial* material)
{
    if (!material)
        return;
    const QString row = QStringLiteral("materials.json %1 %2 ").arg(QLatin1String(kind)).arg(material->code);
    figures.insert(row + QStringLiteral("price"), material->price);
    figures.insert(row + QStringLiteral("density"), material->density);
    figures.insert(row + QStringLiteral("sheetThickness"), material->sheetThickness);
}

} // namespace

namespace CoilCatalogueFigures {

QJsonObject Of(const CoilCatalogue& catalogue, const CoilRatingInput& input)
{
    QJsonObject figures;
    const int geometry = static_cast<int>(input.geometryCode);
    if (const CoilFamily* family = catalogue.Family(geometry)) {
        const QString row = QStringLiteral("geometries.json %1 ").arg(QString::fromStdString(family->name));
        figures.insert(row + QStringLiteral("labourPerTube"), family->labourPerTube);
        figures.insert(row + QStringLiteral("labourPerCircuit"), family->labourPerCircuit);
        figures.insert(row + QStringLiteral("fixedCost"), family->fixedCost);
        figures.insert(row + QStringLiteral("frameSide"), family->frameSide);
        figures.insert(row + QStringLiteral("headerSpace"), family->headerSpace);
        figures.insert(row + QStringLiteral("frameTopBottom"), family->frameTopBottom);
        figures.insert(row + QStringLiteral("depthAllowance"), family->depthAllowance);
    }
    const int tubeCode = static_cast<int>(input.tubeMaterialCode);
    Material(figures, "tube",
             tubeCode != 0 ? catalogue.TubeByCode(tubeCode) : catalogue.TubeByListMaterial(static_cast<int>(input.tubeMaterial)));
    const int fin = static_cast<int>(input.finMaterial);
    Material(figures, "fin", catalogue.Fin(fin != 0 ? fin : 1));
    const int frame = static_cast<int>(input.frameMaterialCode);
    Material(figures, "frame", catalogue.Frame(frame != 0 ? frame : 11));
    return figures;
}

} // namespace CoilCatalogueFigures
