#include "makers/humidifiers/ProducerCatalogue.h"

#include "makers/humidifiers/DevatecLibrary.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

#include <cmath>

namespace ProducerCatalogue {

namespace {
constexpr double kSameOutput = 1e-6;   // kg/h
constexpr int kLowVoltageOutputs = 2;  // the single brand's smallest outputs made for 230 V as well

// Marks the single brand's rows of its `kLowVoltageOutputs` smallest outputs (rows in family and
// output order).
void MarkLowVoltageMakes(std::vector<ProducerRow>& rows)
{
    int outputs = 0;
    double last = 0.0;
    for (ProducerRow& r : rows) {
        if (r.family != DevatecLibrary::kFamilyRows)
            continue;
        if (outputs == 0 || r.output > last + kSameOutput)
            ++outputs;
        last = r.output;
        r.lowVoltageMake = outputs <= kLowVoltageOutputs;
    }
}
} // namespace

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
    MarkLowVoltageMakes(rows);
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
