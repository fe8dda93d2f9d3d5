#include "makers/coil/CoilCatalogue.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {
bool ReadJson(const QString& folder, const QString& name, QJsonObject& out, QString& error)
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Cannot open the coil catalogue file %1").arg(file.fileName());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull() || !doc.isObject()) {
        error = QStringLiteral("The coil catalogue file %1 is malformed: %2").arg(file.fileName(), parseError.errorString());
        return false;
    }
    out = doc.object();
    return true;
}

std::vector<double> Numbers(const QJsonValue& value)
{
    std::vector<double> out;
    for (const QJsonValue& v : value.toArray())
        out.push_back(v.toDouble());
    return out;
}

CoilFamily ReadFamily(const QJsonObject& o)
{
    CoilFamily f;
    f.name = o["name"].toString().toStdString();
    for (double c : Numbers(o["codes"]))
        f.codes.push_back(static_cast<int>(c));
    f.tubePitch = o["tubePitch"].toDouble();
    f.rowPitch = o["rowPitch"].toDouble();
    f.tubeOuterDiameter = o["tubeOuterDiameter"].toDouble();
    f.defaultTubeWall = o["defaultTubeWall"].toDouble();
    f.finPitches = Numbers(o["finPitches"]);
    f.defaultFinThickness = o["defaultFinThickness"].toDouble();
    f.frameSide = o["frameSide"].toDouble();
    f.headerSpace = o["headerSpace"].toDouble();
    f.frameTopBottom = o["frameTopBottom"].toDouble();
    f.depthAllowance = o["depthAllowance"].toDouble();
    f.maxFinnedLength = o["maxFinnedLength"].toDouble();
    f.maxFinnedHeight = o["maxFinnedHeight"].toDouble();
    f.labourPerTube = o["labourPerTube"].toDouble();
    f.labourPerCircuit = o["labourPerCircuit"].toDouble();
    f.fixedCost = o["fixedCost"].toDouble();
    return f;
}

std::vector<CoilMaterial> ReadMaterials(const QJsonArray& array)
{
    std::vector<CoilMaterial> out;
    for (const QJsonValue& v : array) {
        const QJsonObject o = v.toObject();
        CoilMaterial m;
        m.code = o["code"].toInt();
        m.name = o["name"].toString().toStdString();
        for (double c : Numbers(o["listMaterials"]))
            m.listMaterials.push_back(static_cast<int>(c));
        m.conductivity = o["conductivity"].toDouble();
        m.density = o["density"].toDouble();
        m.price = o["price"].toDouble();
        m.sheetThickness = o["sheetThickness"].toDouble();
        out.push_back(m);
    }
    return out;
}

std::vector<ConnectionSize> ReadSizes(const QJsonArray& array)
{
    std::vector<ConnectionSize> out;
    for (const QJsonValue& v : array)
        out.push_back({v.toObject()["text"].toString(), v.toObject()["inner"].toDouble(), v.toObject()["outer"].toDouble()});
    return out;
}

RefrigerantProperties ReadRefrigerant(const QJsonObject& o)
{
    std::vector<RefrigerantProperties::Row> rows;
    for (const QJsonValue& r : o["table"].toArray()) {
        const QJsonArray a = r.toArray();
        rows.push_back({a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()});
    }
    return RefrigerantProperties(o["code"].toInt(), o["molarMass"].toDouble(),
                                 o["liquidDensity"].toDouble(), o["cpLiquid"].toDouble(), o["cpVapour"].toDouble(),
                                 std::move(rows));
}

template <typename T, typename Pred>
const T* FindIf(const std::vector<T>& items, Pred pred)
{
    const auto it = std::find_if(items.begin(), items.end(), pred);
    return it == items.end() ? nullptr : &*it;
}
}

bool CoilCatalogue::Load(const QString& folder, QString& error)
{
    QJsonObject geometries, materials, refrigerants, connections;
    if (!ReadJson(folder, "geometries.json", geometries, error) || !ReadJson(folder, "materials.json", materials, error)
        || !ReadJson(folder, "refrigerants.json", refrigerants, error)
        || !ReadJson(folder, "connections.json", connections, error))
        return false;

    CoilCatalogue loaded;
    for (const QJsonValue& v : geometries["families"].toArray())
        loaded.m_families.push_back(ReadFamily(v.toObject()));
    loaded.m_tubes = ReadMaterials(materials["tubes"].toArray());
    loaded.m_fins = ReadMaterials(materials["fins"].toArray());
    loaded.m_frames = ReadMaterials(materials["frames"].toArray());
    for (const QJsonValue& v : refrigerants["refrigerants"].toArray())
        loaded.m_refrigerants.push_back(ReadRefrigerant(v.toObject()));
    loaded.m_threaded = ReadSizes(connections["threaded"].toArray());
    loaded.m_copper = ReadSizes(connections["copper"].toArray());
    loaded.m_fittings = ReadSizes(connections["fittings"].toArray());
    loaded.m_maxLiquidVelocity = connections["maxLiquidVelocity"].toDouble(1.5);
    loaded.m_maxSteamVelocity = connections["maxSteamVelocity"].toDouble(25.0);
    loaded.m_maxSuctionVelocity = connections["maxSuctionVelocity"].toDouble(12.0);

    const bool complete = !loaded.m_families.empty() && !loaded.m_tubes.empty() && !loaded.m_fins.empty()
        && !loaded.m_frames.empty() && !loaded.m_threaded.empty() && !loaded.m_copper.empty();
    const bool sane = std::all_of(loaded.m_families.begin(), loaded.m_families.end(), [](const CoilFamily& f) {
        return f.tubePitch > f.tubeOuterDiameter && f.rowPitch > 0.0 && f.tubeOuterDiameter > 0.0 && !f.codes.empty();
    });
    if (!complete || !sane) {
        error = QStringLiteral("The coil catalogue in %1 is incomplete").arg(folder);
        return false;
    }
    *this = std::move(loaded);
    return true;
}

const CoilFamily* CoilCatalogue::Family(int geometryCode) const
{
    return FindIf(m_families, [geometryCode](const CoilFamily& f) {
        return std::find(f.codes.begin(), f.codes.end(), geometryCode) != f.codes.end();
    });
}

const CoilMaterial* CoilCatalogue::TubeByCode(int code) const
{
    return FindIf(m_tubes, [code](const CoilMaterial& m) { return m.code == code; });
}

const CoilMaterial* CoilCatalogue::TubeByListMaterial(int listMaterial) const
{
    return FindIf(m_tubes, [listMaterial](const CoilMaterial& m) {
        return std::find(m.listMaterials.begin(), m.listMaterials.end(), listMaterial) != m.listMaterials.end();
    });
}

const CoilMaterial* CoilCatalogue::Fin(int code) const
{
    return FindIf(m_fins, [code](const CoilMaterial& m) { return m.code == code; });
}

const CoilMaterial* CoilCatalogue::Frame(int code) const
{
    return FindIf(m_frames, [code](const CoilMaterial& m) { return m.code == code; });
}

const RefrigerantProperties* CoilCatalogue::Refrigerant(int fluidCode) const
{
    return FindIf(m_refrigerants, [fluidCode](const RefrigerantProperties& r) { return r.Code() == fluidCode; });
}
