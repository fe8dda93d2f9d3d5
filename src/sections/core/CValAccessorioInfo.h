#pragma once
// The catalogue data of one value of an accessory, as a section kind offers it (a row of
// ACCESSORI_PER_SEZIONE joined with ACCESSORI). Kept by the section keyed by IDValAccessorio.
// The texts keep the capacities of the catalogue fields: longer catalogue texts are cut there.
// A plain value.
#include <QString>

struct CValAccessorioInfo
{
    static constexpr int kEnableChars = 49;     // Abilita, Disabilita
    static constexpr int kPriceCodeChars = 255; // CODPREZZO
    static constexpr int kFileChars = 99;       // FILE

    int IDValAccessorio = -1;
    int IDAccessorio = -1;
    QString Abilita;           // ";" list of accessory ids this value enables
    QString Disabilita;        // ";" list of accessory ids this value disables
    QString CODPREZZO;         // price code, "-1" none, "=formula"
    int tipo = 0;              // 1: check box
    short CHECK = 0;
    double TEMPO = 0.0;        // minutes
    int Num1 = -1;
    double VAL1 = 0.0;
    double VAL2 = 0.0;
    double VAL3 = 0.0;
    QString FILE;              // picture part: name followed by the slot digit

    bool operator==(const CValAccessorioInfo&) const = default;
};
