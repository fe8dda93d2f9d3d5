#pragma once
// Reads the EN 1886 casing classes of a panel and insulation from the catalogue
// (CARATTERISTICHE_COSTRUTTIVE): mechanical strength, air leakage, thermal transmittance,
// thermal bridging and filter bypass at +400 and -400 Pa. Bound parameters; UI thread.
#include <QString>
#include <array>

class CDBCmdBase;

namespace CasingClassReader {

// `classes` becomes "//" six times, then the row's six texts when the table has one for the
// panel code (plus 10 with a thermal-break profile) and insulation. False and `error` when the
// table cannot be read.
bool Read(CDBCmdBase& catalogue, int panelCode, bool thermalBreak, int insulation,
          std::array<QString, 6>& classes, QString& error);

} // namespace CasingClassReader
