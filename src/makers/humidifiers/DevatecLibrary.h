#pragma once
// Our stand-in for the single-brand steam maker's selection library: its three calls, with the
// answers as ":"-separated texts. Its models are the catalogue's PRODUTTORI rows of that brand
// (family 11), sized by the steam engine's rules.
//
// Humidifier solution: "steam:units:family:output" (the steam asked, kg/h; the identical units;
// the model family, 1 ELMC, 2 RTH, 3 RTH-LC; the steam of one unit, kg/h). Manifold solution for
// a humidifier solution: "lances:diameter:length:capacity" (mm, mm, kg/h of the whole manifold).
// An empty text means that nothing serves. The supply arguments of the maker's calls are not
// taken: every model of ours serves both supplies. Stateless apart from its rows; any thread.
#include "makers/humidifiers/ProducerRow.h"

#include <QString>
#include <vector>

class DevatecLibrary
{
public:
    static constexpr int kFamilyRows = 11;   // PRODUTTORI.TIPOPRODUTTORE of the brand's models

    explicit DevatecLibrary(std::vector<ProducerRow> rows);

    // The smallest installation of up to SteamHumidifierEngine::kMaxUnits units making `steam` kg/h.
    QString getHumidifierSolution(int steam) const;
    // The lances of `solution` across a duct of `height` x `width` mm, fewest lances first.
    QString getManifoldSolution(const QString& solution, double height, double width) const;
    // m behind lances of `lanceLength` mm in all carrying `steam` kg/h, at `velocity` m/s and an
    // outlet humidity of `outletRh` %.
    static double getMixingLenght(double steam, double velocity, double outletRh, double lanceLength);

private:
    std::vector<ProducerRow> m_rows;
};
