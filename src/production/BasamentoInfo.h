#pragma once
// A base-frame piece as listed for production: per module, or merged over the unit with the
// modules it occurs in (CSortingBasamentoArray). A plain value: copies are deep.
#include "production/infoBasamento.h"
#include "production/profModulo.h"
#include "platform/Currency.h"

#include <QString>
#include <vector>

struct BasamentoInfo
{
    double Lunghezza = 0.0;
    int Numero = 0;             // in the merged list: the sum over all equal pieces
    int Num1 = 0;
    double Fattore = 0.0;
    QString Testo;
    Currency Prezzo;
    Currency Prezzo2;
    double Valore1 = 0.0;
    double Valore2 = 0.0;
    double Valore3 = 0.0;
    double Valore4 = 0.0;
    int Materiale = 0;
    double Classe = 0.0;
    std::vector<profModulo> Moduli;  // merged list: the modules the piece occurs in
    bool Traverso = false;      // a reinforcement
    bool Trasversale = false;   // runs across the module
    double Posizione = 0.0;     // mm, where it starts along its run
    double Pos2 = 0.0;
    int Num2 = -1;
    double Quota1 = -1.0;
    double Quota2 = -1.0;
    short Estremo = -1;         // 0 the start side, 1 the far side, -1 none
    std::vector<double> Valori;
    QString Testo1;
    QString Testo2;
    QString Testo3;
    QString Testo4;
    std::vector<int> Indici;    // the reinforcements it meets: their indexes in the module's base frame
    QString Testo5;

    // The listed form of a module's piece, with `num1` as its Num1.
    static BasamentoInfo FromPiece(const infoBasamento& piece, int num1);
    // The same piece for the merged list: length, Num1, factor, both flags and the set of
    // related indexes agree.
    bool SamePiece(const BasamentoInfo& other) const;

    bool operator==(const BasamentoInfo&) const = default;
};
