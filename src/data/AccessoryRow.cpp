#include "data/AccessoryRow.h"

#include "data/OptionalColumn.h"
#include "platform/TextUtil.h"

#include <QStringList>

QString AccessoryRow::SourceSql()
{
    return QStringLiteral(
        "SELECT ACCESSORI.IDAccessorio, ACCESSORI.IDValAccessorio, ACCESSORI.[Default], ACCESSORI.IDDescr, "
        "ACCESSORI_PER_SEZIONE.IDSezione, ACCESSORI_PER_SEZIONE.PrintAlways, ACCESSORI_PER_SEZIONE.tipo, "
        "ACCESSORI.[CHECK], ACCESSORI_PER_SEZIONE.[select], ACCESSORI.Orderacc, ACCESSORI.Abilita, "
        "ACCESSORI.Disabilita, ACCESSORI.CODPREZZO, ACCESSORI.TEMPO, ACCESSORI.IDDESCRDB, ACCESSORI.VAL1, "
        "ACCESSORI.VAL2, ACCESSORI.VAL3, ACCESSORI.[FILE] "
        "FROM ACCESSORI_PER_SEZIONE INNER JOIN ACCESSORI "
        "ON ACCESSORI_PER_SEZIONE.IDAccessorio = ACCESSORI.IDAccessorio "
        "ORDER BY ACCESSORI_PER_SEZIONE.IDSezione, ACCESSORI_PER_SEZIONE.tipo, "
        "ACCESSORI_PER_SEZIONE.[ORDER], ACCESSORI.Orderacc");
}

QStringList AccessoryRow::SourceTables()
{
    return {QStringLiteral("ACCESSORI"), QStringLiteral("ACCESSORI_PER_SEZIONE")};
}

AccessoryRow AccessoryRow::Read(const DbQuery& q)
{
    AccessoryRow r;
    r.IDAccessorio = q.GetInt("IDAccessorio");
    r.IDValAccessorio = q.GetInt("IDValAccessorio");
    r.Default = q.GetInt("Default");
    r.IDDescr = q.GetInt("IDDescr");
    r.IDSezione = q.GetInt("IDSezione");
    r.PrintAlways = q.GetInt("PrintAlways") != 0;
    r.tipo = q.GetInt("tipo");
    r.CHECK = OptionalInt(q, "CHECK");
    r.select = q.GetInt("select");
    r.Orderacc = q.GetInt("Orderacc");
    r.Abilita = q.GetString("Abilita");
    r.Disabilita = q.GetString("Disabilita");
    r.CODPREZZO = q.GetString("CODPREZZO");
    r.TEMPO = q.GetDouble("TEMPO");
    r.IDDESCRDB = q.GetInt("IDDESCRDB");
    r.VAL1 = OptionalReal(q, "VAL1");
    r.VAL2 = OptionalReal(q, "VAL2");
    r.VAL3 = OptionalReal(q, "VAL3");
    r.FILE = OptionalText(q, "FILE");
    return r;
}

void AccessoryRow::OwnTexts() { ::OwnTexts(Abilita, Disabilita, CODPREZZO, FILE); }
