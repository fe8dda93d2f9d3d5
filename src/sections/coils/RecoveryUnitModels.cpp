#include "sections/coils/RecoveryUnitModels.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

#include <algorithm>

std::vector<RecoveryUnitModel> RecoveryUnitModels::Load(CDBCmdBase& catalogue, QString& error)
{
    std::vector<RecoveryUnitModel> models;
    DbQuery q;
    if (!catalogue.OpenQuery(q, QStringLiteral("SELECT IDMACCHINA, SIGLA, B1, H1 FROM MACCHINE ORDER BY NUMEROMACCHINA, IDMACCHINA"))) {
        error = QStringLiteral("The unit sizes of the catalogue cannot be read.");
        return models;
    }
    for (; !q.IsEOF(); q.MoveNext())
        models.push_back({q.GetInt(1), q.GetString(2), q.GetDouble(3), q.GetDouble(4)});
    return models;
}

int RecoveryUnitModels::FindFitting(const std::vector<RecoveryUnitModel>& models, double base, double height)
{
    const auto it = std::find_if(models.begin(), models.end(), [&](const RecoveryUnitModel& m) {
        return m.base == base && m.height == height;
    });
    return it == models.end() ? -1 : static_cast<int>(it - models.begin());
}

int RecoveryUnitModels::IndexOf(const std::vector<RecoveryUnitModel>& models, int id)
{
    const auto it = std::find_if(models.begin(), models.end(), [id](const RecoveryUnitModel& m) { return m.id == id; });
    return it == models.end() ? -1 : static_cast<int>(it - models.begin());
}
