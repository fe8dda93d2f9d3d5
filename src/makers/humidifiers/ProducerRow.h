#pragma once
// One row of the catalogue's steam producers (PRODUTTORI): a producer model of one family with
// its steam output, hose length, lance material, weight and electric power. A plain value.
#include <QString>

struct ProducerRow
{
    int id = 0;
    QString code;              // model code
    double output = 0.0;       // kg/h of steam of one unit (POTENZA)
    int hoseLength = 0;        // m
    int lanceMaterial = 2;     // 1 aluminium, other stainless
    int family = 0;            // TIPOPRODUTTORE: 1 first brand, 11 second brand
    double weight = 0.0;       // kg of one unit
    double electricPower = 0.0; // kW of one unit
    bool lowVoltageMake = false; // a single-brand model made for 230 V as well (its code + "230")

    static constexpr int kAluminiumLances = 1;
};
