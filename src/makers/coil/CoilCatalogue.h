#pragma once
// The coil rater's catalogue: coil families, tube, fin and frame materials, refrigerant tables
// and connection sizes, read once from the JSON files of share/coil. Immutable after loading;
// may be shared by raters on any thread.
#include "makers/coil/CoilFamily.h"
#include "makers/coil/CoilMaterial.h"
#include "makers/coil/ConnectionSize.h"
#include "makers/coil/RefrigerantProperties.h"

#include <QString>

#include <vector>

class CoilCatalogue
{
public:
    // Reads geometries.json, materials.json, refrigerants.json and connections.json from
    // `folder`; false with `error` set when a file is missing or malformed (nothing half-loaded).
    bool Load(const QString& folder, QString& error);


    const CoilFamily* Family(int geometryCode) const;
    const CoilMaterial* TubeByCode(int code) const;
    const CoilMaterial* TubeByListMaterial(int listMaterial) const;
    const CoilMaterial* Fin(int code) const;
    const CoilMaterial* Frame(int code) const;
    const RefrigerantProperties* Refrigerant(int fluidCode) const;

    const std::vector<ConnectionSize>& ThreadedSizes() const { return m_threaded; }
    const std::vector<ConnectionSize>& CopperSizes() const { return m_copper; }
    // Further sizes a connection text may name (nominal sizes, tubes as outside x wall); only
    // their outside diameter is known.
    const std::vector<ConnectionSize>& FittingSizes() const { return m_fittings; }
    double MaxLiquidVelocity() const { return m_maxLiquidVelocity; }     // m/s in a header connection
    double MaxSteamVelocity() const { return m_maxSteamVelocity; }       // m/s
    double MaxSuctionVelocity() const { return m_maxSuctionVelocity; }   // m/s

private:
    std::vector<CoilFamily> m_families;
    std::vector<CoilMaterial> m_tubes;
    std::vector<CoilMaterial> m_fins;
    std::vector<CoilMaterial> m_frames;
    std::vector<RefrigerantProperties> m_refrigerants;
    std::vector<ConnectionSize> m_threaded;
    std::vector<ConnectionSize> m_copper;
    std::vector<ConnectionSize> m_fittings;
    double m_maxLiquidVelocity = 1.5;
    double m_maxSteamVelocity = 25.0;
    double m_maxSuctionVelocity = 12.0;
};
