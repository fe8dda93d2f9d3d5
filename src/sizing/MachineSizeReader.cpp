#include "sizing/MachineSizeReader.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/DbRow.h"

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
    // The columns of the query, in the order of the SizeColumn places.
    enum SizeColumn {
        kId, kNumber, kSigla, kHeight, kWidth, kH1, kB1, kModulesAcross, kModulesUp, kPackingTime, kWeightPerMetre,
        kFaceArea, kCoilCode1, kCoilCode2, kCoilCode3
    };
    static const QStringList names = {"IDMACCHINA", "NUMEROMACCHINA", "SIGLA", "HMACCHINA", "BMACCHINA", "H1", "B1",
                                      "NMODULIB", "NMODULIH", "TEMPOIMBALLO", "PESOMETRO", "AREAFRONTALE",
                                      "CODBATT1", "CODBATT2", "CODBATT3"};
    const DbRow row(query, names);
    std::vector<MachineSizeRow> rows;
    for (; !query.IsEOF(); query.MoveNext()) {
        MachineSizeRow r;
        r.idMacchina = row.GetInt(kId);
        r.numeroMacchina = row.GetInt(kNumber);
        r.sigla = row.GetString(kSigla);
        r.hMacchina = row.GetDouble(kHeight);
        r.bMacchina = row.GetDouble(kWidth);
        r.h1 = row.GetInt(kH1);
        r.b1 = row.GetInt(kB1);
        r.nModuliB = row.GetInt(kModulesAcross);
        r.nModuliH = row.GetInt(kModulesUp);
        r.tempoImballo = row.GetDouble(kPackingTime);
        r.pesoMetro = row.GetDouble(kWeightPerMetre);
        r.areaFrontale = row.GetDouble(kFaceArea);
        r.codBatt1 = row.GetInt(kCoilCode1);
        r.codBatt2 = row.GetInt(kCoilCode2);
        r.codBatt3 = row.GetInt(kCoilCode3);
        rows.push_back(r);
    }
    sizes = std::move(rows);
    return true;
}
