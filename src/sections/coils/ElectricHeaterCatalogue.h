#pragma once
// The electric heaters of the catalogue database for one unit size: the heater face
// ([BATTERIE ELETTRICHE]: B x H, mm) and the heaters allowed for the size
// (BATTELETTRICHE_PER_MACCHINA joined with TIPI_BATTERIE_ELETTRICHE), by power and stages.
// Reads through the given session; UI thread.
#include "sections/coils/ElectricHeaterType.h"

#include <QString>
#include <optional>
#include <vector>

class CDBCmdBase;

namespace ElectricHeaterCatalogue {

struct Face
{
    int b = 0;   // mm
    int h = 0;   // mm
};

// The heater face of size `idMacchina`; nothing when the catalogue has no row (error says why
// when the query fails).
std::optional<Face> FaceOf(CDBCmdBase& db, int idMacchina, QString& error);

// The heaters of size `idMacchina` in order of power, then stages; empty when there are none or
// the query fails (error then says why).
std::vector<ElectricHeaterType> TypesOf(CDBCmdBase& db, int idMacchina, QString& error);

} // namespace ElectricHeaterCatalogue
