#pragma once
// Gives a test unit one size of the demo line as the sizing wizard leaves it: designation,
// number, outer and inner dimensions read from the archive's size list, the air flow and the
// face velocity it makes, and the size marked chosen.
#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"

namespace DemoUnitSize {

// Size `idMacchina` of the MACCHINE table of `catalogue` carrying `flow` m³/h; false, with a
// test failure, when the catalogue has no such size.
bool Choose(COffer& unit, CDBCmdBase& catalogue, int idMacchina, int flow);

} // namespace DemoUnitSize
