#include "makers/humidifiers/ProducerCatalogue.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

#include <cmath>

namespace ProducerCatalogue {

namespace {
constexpr double kSameOutput = 1e-6;   // kg/h
}

std::optional<std::vector<ProducerRow>> ReadAll(CDBCmdBase& catalogue, QString& error)
{
    DbQuery q;
    if (!catalogue.OpenQuery(q, QStringLiteral("SELECT IDPRODUTTORE, TIPOPRODUTTORE, CODICE, POTENZA, LUNGHEZZATUBO, "
                                               "MATERIALELANCE, PESO, POTENZAKW FROM PRODUTTORI "
                                               "ORDER BY TIPOPRODUTTORE, POTENZA, IDPRODUTTORE"))) {
        error = QStringLiteral("The steam producers (PRODUTTORI) cannot be read from the catalogue.");
        return std::nullopt;
    }
    std::vector<ProducerRow> rows;
    for (; !q.IsEOF(); q.MoveNext()) {
        ProducerRow r;
        r.id = q.GetInt(1);
        r.family = q.GetInt(2);
        r.code = q.GetString(3);
        r.output = q.GetDouble(4);
        r.hoseLength = q.GetInt(5);
        r.lanceMaterial = q.GetInt(6);
        r.weight = q.GetDouble(7);
        r.electricPower = q.GetDouble(8);
        rows.push_back(r);
    }
    return rows;
}

std::optional<ProducerRow> Find(const std::vector<ProducerRow>& rows, int family, double output, bool exact)
{
    for (const ProducerRow& r : rows) {
        if (r.family != family)
            continue;
        if (exact ? std::abs(r.output - output) < kSameOutput : r.output >= output)
            return r;
    }
    return std::nullopt;
}

} // namespace ProducerCatalogue
