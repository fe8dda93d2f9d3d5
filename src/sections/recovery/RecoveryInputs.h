#pragma once
// What the user sets for a heat-recovery section: the two streams through the exchanger at the
// design (winter) state, the limits of the selection and the summer check. Member names are the
// program's column names. A plain value.
struct RecoveryInputs
{
    double PORTESTERNA = 0.0;    // m³/h, outdoor (supply) side
    double PORTESPULSA = 0.0;    // m³/h, exhaust side
    double TEMPESTERNA = -5.0;   // °C
    double TEMPESPULSA = 20.0;   // °C
    double URESTERNA = 80.0;     // %
    double URESPULSA = 50.0;     // %
    double DPIMPOSTATA = 250.0;  // Pa, largest pressure drop on either stream
    double RENDIMENTO = 73.0;    // %, smallest efficiency asked
    int TIPOREND = 5;            // 5: the Ecodesign minimum decides, else the user's
    double TEMPESTE = 32.0;      // summer check: outdoor °C, %, room °C, %
    double UMESTE = 50.0;
    double TEMPESTR = 26.0;
    double UMESTR = 50.0;
    int STAMPAVERIFICA = 0;      // 1: the summer check (always rated) is shown, printed and its drop counts
    int MARCA = 1;               // exchanger maker: 1 our engines (any stored code reads as 1)

    bool operator==(const RecoveryInputs&) const = default;
};
