#pragma once
// One value of one accessory offered by one section kind: a row of ACCESSORI_PER_SEZIONE
// joined with ACCESSORI, in the order section kind, tipo, grid order, value order.
#include <QString>
#include <optional>

class DbQuery;

struct AccessoryRow
{
    int IDAccessorio = 0;
    int IDValAccessorio = 0;
    int Default = 0;                 // not 0: the accessory's default value
    int IDDescr = 0;                 // text id of the value
    int IDSezione = 0;               // section kind
    bool PrintAlways = false;
    int tipo = 0;                    // 1: check box (0 when null)
    std::optional<int> CHECK;        // check-box value: not 0 "on", 0 "off"; none for lists
    int select = 0;                  // 1: greyed until enabled (0 when null)
    int Orderacc = 0;
    QString Abilita;                 // ";" list of accessory ids this value enables
    QString Disabilita;              // ";" list of accessory ids this value disables
    QString CODPREZZO;               // price code, "-1" none, "=formula"
    double TEMPO = 0.0;              // minutes
    int IDDESCRDB = 0;               // text id of the accessory
    std::optional<double> VAL1, VAL2, VAL3;
    std::optional<QString> FILE;     // picture part: name, a separator and the slot digit ("F_1")

    static QString SourceSql();
    static QStringList SourceTables();
    static AccessoryRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
