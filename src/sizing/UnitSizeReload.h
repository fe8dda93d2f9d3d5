#pragma once
// What an opened unit takes again from the catalogue because its stored row does not hold it:
// the packing time and the three machine codes of its size (MACCHINE) and the casing classes of
// its panel and insulation (CARATTERISTICHE_COSTRUTTIVE). UI thread.
#include <QString>

class CDBCmdBase;
class COffer;

namespace UnitSizeReload {

// False and `error` when the catalogue cannot be read or holds no row for the unit's size;
// the unit keeps what it had then. A unit without a size only takes its casing classes.
bool Read(CDBCmdBase& catalogue, COffer& unit, QString& error);

} // namespace UnitSizeReload
