#include "data/SheetPartRow.h"

#include "data/OptionalColumn.h"
#include "platform/TextUtil.h"

QString SheetPartRow::SourceSql()
{
    return QStringLiteral("SELECT * FROM LAMIERATI ORDER BY IDSEZIONE, [ORDER]");
}

SheetPartRow SheetPartRow::Read(const DbQuery& q)
{
    SheetPartRow r;
    r.IDLAMIERATO = q.GetInt("IDLAMIERATO");
    r.IDSEZIONE = q.GetInt("IDSEZIONE");
    r.TIPOPARTE = q.GetInt("TIPOPARTE");
    r.NOME = q.GetString("NOME");
    r.IDMACCHINA = q.GetInt("IDMACCHINA");
    for (int i = 0; i < kFormulas; ++i)
        r.FORMULA[static_cast<size_t>(i)] = OptionalText(q, QStringLiteral("FORMULA%1").arg(i + 1));
    r.MATERIALE = OptionalText(q, "MATERIALE");
    r.SPESSORE = q.GetDouble("SPESSORE");
    r.CODPREZZO = OptionalText(q, "CODPREZZO");
    r.IDTESTO = q.GetInt("IDTESTO");
    r.UM = q.GetString("UM");
    r.TESTO4 = OptionalText(q, "TESTO4");
    r.ORDER = q.GetInt("ORDER");
    r.SFRIDO = q.GetDouble("SFRIDO");
    r.MOLTIPLICATORE = q.GetDouble("MOLTIPLICATORE");
    r.PREZZOUNITARIO = OptionalReal(q, "PREZZOUNITARIO");
    r.NUM5 = OptionalInt(q, "NUM5");
    r.LATOPIEGHE = OptionalText(q, "LATOPIEGHE");
    return r;
}

void SheetPartRow::OwnTexts() { ::OwnTexts(NOME, FORMULA, MATERIALE, CODPREZZO, UM, TESTO4, LATOPIEGHE); }
