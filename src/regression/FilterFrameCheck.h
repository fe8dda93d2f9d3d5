#pragma once
// A consistency check of the catalogue: the active filter cells whose frame (TELAI PER FILTRI)
// is too tight or too loose for them, more than 50 mm or less than 15 mm larger in width or
// height. One report line per cell found.
#include <QString>
#include <QStringList>

class CDBCmdBase;

namespace FilterFrameCheck {

constexpr int kMinClearance = 15;   // mm a frame is at least larger than its cell
constexpr int kMaxClearance = 50;   // mm it is at most larger

// The lines "IDFILTRO: .. - TIPO: .. - EFFICIENZA: .. - DIMAxDIMBxDIMC: ..x..x.. - CODICE: ..";
// false and `error` when the catalogue cannot be read.
bool Run(CDBCmdBase& catalogue, QStringList& lines, QString& error);

} // namespace FilterFrameCheck
