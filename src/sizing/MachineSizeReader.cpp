#include "sizing/MachineSizeReader.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"

bool MachineSizeReader::Read(CDBCmdBase& catalogue, std::vector<MachineSizeRow>& sizes, QString& error)
{
    return Select(catalogue, QString(), {}, sizes, error);
}

bool MachineSizeReader::ReadOne(CDBCmdBase& catalogue, int idMacchina, std::optional<MachineSizeRow>& size,
                                QString& error)
{
    std::vector<MachineSizeRow> rows;
    if (!Select(catalogue, QStringLiteral(" WHERE IDMACCHINA = ?"), {idMacchina}, rows, error))
        return false;
    size = rows.empty() ? std::nullopt : std::optional<MachineSizeRow>(rows.front());
    return true;
}

bool MachineSizeReader::Select(CDBCmdBase& catalogue, const QString& where, const QVariantList& values,
                               std::vector<MachineSizeRow>& sizes, QString& error)
{
    DbQuery query;
    const QString sql = QStringLiteral(
        "SELECT IDMACCHINA, NUMEROMACCHINA, SIGLA, HMACCHINA, BMACCHINA, H1, B1, NMODULIB, NMODULIH, "
        "TEMPOIMBALLO, PESOMETRO, AREAFRONTALE, CODBATT1, CODBATT2, CODBATT3 FROM MACCHINE") + where +
        QStringLiteral(" ORDER BY IDMACCHINA");
    if (!catalogue.OpenQuery(query, sql, values)) {
        error = catalogue.LastError();
        return false;
    }
    std::vector<MachineSizeRow> rows;
    for (; !query.IsEOF(); query.MoveNext()) {
        MachineSizeRow r;
        r.idMacchina = query.GetInt(QStringLiteral("IDMACCHINA"));
        r.numeroMacchina = query.GetInt(QStringLiteral("NUMEROMACCHINA"));
        r.sigla = query.GetString(QStringLiteral("SIGLA"));
        r.hMacchina = query.GetDouble(QStringLiteral("HMACCHINA"));
        r.bMacchina = query.GetDouble(QStringLiteral("BMACCHINA"));
        r.h1 = query.GetInt(QStringLiteral("H1"));
        r.b1 = query.GetInt(QStringLiteral("B1"));
        r.nModuliB = query.GetInt(QStringLiteral("NMODULIB"));
        r.nModuliH = query.GetInt(QStringLiteral("NMODULIH"));
        r.tempoImballo = query.GetDouble(QStringLiteral("TEMPOIMBALLO"));
        r.pesoMetro = query.GetDouble(QStringLiteral("PESOMETRO"));
        r.areaFrontale = query.GetDouble(QStringLiteral("AREAFRONTALE"));
        r.codBatt1 = query.GetInt(QStringLiteral("CODBATT1"));
        r.codBatt2 = query.GetInt(QStringLiteral("CODBATT2"));
        r.codBatt3 = query.GetInt(QStringLiteral("CODBATT3"));
        rows.push_back(r);
    }
    sizes = std::move(rows);
    return true;
}
