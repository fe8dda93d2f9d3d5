#include "sizing/UnitSizeReload.h"

#include "offer/COffer.h"
#include "sizing/CasingClassReader.h"
#include "sizing/MachineSizeReader.h"

#include <optional>

namespace UnitSizeReload {

namespace {

bool ReadSizeRow(CDBCmdBase& catalogue, int idMacchina, UnitSizeData& size, QString& error)
{
    std::optional<MachineSizeRow> row;
    if (!MachineSizeReader::ReadOne(catalogue, idMacchina, row, error))
        return false;
    if (!row) {
        error = QStringLiteral("The catalogue table MACCHINE has no row for unit size %1.").arg(idMacchina);
        return false;
    }
    size.packingTime = row->tempoImballo;
    size.machineCodes = {row->codBatt1, row->codBatt2, row->codBatt3};
    return true;
}

} // namespace

bool Read(CDBCmdBase& catalogue, COffer& unit, QString& error)
{
    UnitSizeData size = unit.SizeData();
    const COfferteRigheRowAccessor& row = unit.Row();
    if (!CasingClassReader::Read(catalogue, row.SpessorePannelli, row.TAGLIOTERMICO.value_or(0) != 0, row.Isolante,
                                 size.casingClass, error))
        return false;
    if (row.IDMacchina > 0 && !ReadSizeRow(catalogue, row.IDMacchina, size, error))
        return false;
    unit.ApplySizeData(size);
    return true;
}

} // namespace UnitSizeReload
