#pragma once
// One base-frame piece of a module, as the module's base-frame builder makes it. A plain value.
#include <QString>
#include <vector>

struct infoBasamento
{
    double Classe = -3.0;       // 1, 2 or 3 from the unit's base-frame material, type and size
    double Misura = 0.0;        // computed from the length and the factor
    double Valore1 = 0.0;
    double Fattore = 0.0;
    double Lunghezza = 0.0;     // mm
    int Materiale = -3;         // the unit's MATBASAMENTO
    int Numero = 0;             // number of pieces
    bool Traverso = false;      // a reinforcement: an additional cross piece of the longer modules
    bool Trasversale = false;   // runs across the module (along its width), else along its length
    double Posizione = 0.0;     // mm from the module's outer edge where the piece starts, along its run
    double Pos2 = 0.0;
    short Num1 = 0;
    int Num2 = -1;
    double Quota1 = -1.0;       // the two values by which base-frame lists are sorted
    double Quota2 = -1.0;
    short Estremo = -1;         // the side the piece lies on: 0 the start, 1 the far side; -1 none
    double Scala = 1.0;
    std::vector<double> Valori;
    QString Testo1;
    QString Testo2;
    QString Testo3;
    QString Testo4;
    QString Testo5;

    bool operator==(const infoBasamento&) const = default;
};
