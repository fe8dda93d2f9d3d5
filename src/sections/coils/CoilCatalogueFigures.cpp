#include "sections/coils/CoilCatalogueFigures.h"

#include "makers/coil/CoilCatalogue.h"
#include "makers/coil/CoilDesign.h"
#include "makers/coil/CoilRatingInput.h"
#include "makers/coil/RecoveryCoilInput.h"

#include <QString>

namespace {

constexpr int kDefaultFin = 1;      // aluminium
constexpr int kDefaultFrame = 11;   // galvanised steel

void Material(QJsonObject& figures, const char* kind, const CoilMaterial* material)
{
    if (!material)
        return;
    const QString row = QStringLiteral("materials.json %1 %2 ").arg(QLatin1String(kind)).arg(material->code);
    figures.insert(row + QStringLiteral("price"), material->price);
    figures.insert(row + QStringLiteral("density"), material->density);
    figures.insert(row + QStringLiteral("sheetThickness"), material->sheetThickness);
}

CoilDesign Construction(double geometry, double tubeListMaterial, double finMaterial, double frameCode)
{
    CoilDesign design;
    design.geometryCode = static_cast<int>(geometry);
    design.tubeListMaterial = static_cast<int>(tubeListMaterial);
    design.finMaterial = static_cast<int>(finMaterial);
    design.frameCode = static_cast<int>(frameCode);
    return design;
}

} // namespace

namespace CoilCatalogueFigures {

QJsonObject Of(const CoilCatalogue& catalogue, const CoilDesign& design)
{
    QJsonObject figures;
    if (const CoilFamily* family = catalogue.Family(design.geometryCode)) {
        const QString row = QStringLiteral("geometries.json %1 ").arg(QString::fromStdString(family->name));
        figures.insert(row + QStringLiteral("labourPerTube"), family->labourPerTube);
        figures.insert(row + QStringLiteral("labourPerCircuit"), family->labourPerCircuit);
        figures.insert(row + QStringLiteral("fixedCost"), family->fixedCost);
        figures.insert(row + QStringLiteral("frameSide"), family->frameSide);
        figures.insert(row + QStringLiteral("headerSpace"), family->headerSpace);
        figures.insert(row + QStringLiteral("frameTopBottom"), family->frameTopBottom);
        figures.insert(row + QStringLiteral("depthAllowance"), family->depthAllowance);
    }
    Material(figures, "tube",
             design.tubeCode != 0 ? catalogue.TubeByCode(design.tubeCode) : catalogue.TubeByListMaterial(design.tubeListMaterial));
    Material(figures, "fin", catalogue.Fin(design.finMaterial != 0 ? design.finMaterial : kDefaultFin));
    Material(figures, "frame", catalogue.Frame(design.frameCode != 0 ? design.frameCode : kDefaultFrame));
    return figures;
}

QJsonObject Of(const CoilCatalogue& catalogue, const CoilRatingInput& input)
{
    CoilDesign design = Construction(input.geometryCode, input.tubeMaterial, input.finMaterial, input.frameMaterialCode);
    design.tubeCode = static_cast<int>(input.tubeMaterialCode);
    return Of(catalogue, design);
}

QJsonObject Of(const CoilCatalogue& catalogue, const RecoveryCoilInput& input)
{
    QJsonObject figures = Of(catalogue, Construction(input.supplyGeometry, input.supplyTubeCode, input.supplyFinCode,
                                                     input.supplyFrameCode));
    const QJsonObject exhaust = Of(catalogue, Construction(input.exhaustGeometry, input.exhaustTubeCode,
                                                           input.exhaustFinCode, input.exhaustFrameCode));
    for (auto it = exhaust.begin(); it != exhaust.end(); ++it)
        figures.insert(it.key(), it.value());
    return figures;
}

} // namespace CoilCatalogueFigures
