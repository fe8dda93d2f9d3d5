#pragma once
// One unit in the unit list of the open offer (the unit's UnitRows, ascending POSMACCHINA):
// what the list query reads of each OFFERTE_RIGHE row of the offer. A plain value.
#include <QString>

class DbQuery;

struct RigheOffertaS
{
    QString Riferimento;        // RIFERIMENTO: reference of the unit
    int IDOFFERRIGHE = -1;
    int POSMACCHINA = -1;       // 1-based place of the unit in the offer
    QString Sigla;              // sigla: size designation
    QString NComm;              // NComm: order number, empty when null
    bool Flag = false;
    int Valore = 0;

    // The units of one offer in list order; bind the IDOffer.
    static QString ListQuery();
    // Reads the list query's columns of the current row of `query`, by name (looked up once per statement).
    void Read(const DbQuery& query);

    bool operator==(const RigheOffertaS&) const = default;
};
