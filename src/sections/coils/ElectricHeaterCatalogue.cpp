#include "sections/coils/ElectricHeaterCatalogue.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

namespace ElectricHeaterCatalogue {

std::optional<Face> FaceOf(CDBCmdBase& db, int idMacchina, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT B, H FROM [BATTERIE ELETTRICHE] WHERE IDMACCHINA = ?"), {idMacchina})) {
        error = QStringLiteral("The electric heater face of size %1 cannot be read.").arg(idMacchina);
        return std::nullopt;
    }
    if (q.IsEOF())
        return std::nullopt;
    return Face{q.GetInt(1), q.GetInt(2)};
}

std::vector<ElectricHeaterType> TypesOf(CDBCmdBase& db, int idMacchina, QString& error)
{
    std::vector<ElectricHeaterType> types;
    DbQuery q;
    if (!db.OpenQuery(q,
                      QStringLiteral("SELECT BATTELETTRICHE_PER_MACCHINA.IDBATTERIA, TIPI_BATTERIE_ELETTRICHE.KW, "
                                     "TIPI_BATTERIE_ELETTRICHE.NSTADI FROM BATTELETTRICHE_PER_MACCHINA INNER JOIN "
                                     "TIPI_BATTERIE_ELETTRICHE ON BATTELETTRICHE_PER_MACCHINA.IDBATTERIA = "
                                     "TIPI_BATTERIE_ELETTRICHE.IDBATTERIA WHERE BATTELETTRICHE_PER_MACCHINA.IDMACCHINA = ? "
                                     "ORDER BY TIPI_BATTERIE_ELETTRICHE.KW, TIPI_BATTERIE_ELETTRICHE.NSTADI, "
                                     "BATTELETTRICHE_PER_MACCHINA.IDBATTERIA"),
                      {idMacchina})) {
        error = QStringLiteral("The electric heaters of size %1 cannot be read.").arg(idMacchina);
        return types;
    }
    for (; !q.IsEOF(); q.MoveNext())
        types.push_back({q.GetInt(1), q.GetDouble(2), q.GetInt(3)});
    return types;
}

} // namespace ElectricHeaterCatalogue
