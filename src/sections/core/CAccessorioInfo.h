#pragma once
// The value chosen for one accessory of a section, with the data of that value the price and
// labour rules read. Kept by the section keyed by IDAccessorio. A plain value.
#include "sections/core/CValAccessorioInfo.h"

#include <QString>

struct CAccessorioInfo
{
    static constexpr int kNoDefault = -2;

    int IDValAccessorio = -1;        // chosen value; -1 none; -2 no default and nothing chosen
    bool PrintAlways = false;        // print the value's text even when it is the default
    int Default = kNoDefault;        // the kind's default value; -2 none
    int Num1 = 0;
    QString CODPREZZO;               // price code of the chosen value (at most 255 characters)
    double TEMPO = 0.0;              // labour minutes of the chosen value
    int Num2 = -1;                   // copied from the value's Num1
    double VAL1 = 0.0;               // first numeric value of the chosen value

    // Holds `value` as the chosen value, with the price data of it.
    void Choose(const CValAccessorioInfo& value)
    {
        IDValAccessorio = value.IDValAccessorio;
        CODPREZZO = value.CODPREZZO;
        TEMPO = value.TEMPO;
        Num2 = value.Num1;
        VAL1 = value.VAL1;
    }

    bool operator==(const CAccessorioInfo&) const = default;
};
