#pragma once
// One wall of a module (a module has six, numbered 1 to 6): its omega profiles, panel
// developments and profile machining. A plain value: copies are deep.
#include "production/CSortingArray.h"
#include "production/infoLavProfili.h"
#include "production/svilPann.h"

#include <vector>

struct infoPareteSezione
{
    CSortingArray Omega;
    int NumParete = 0;          // 1 to 6
    double outerX = 0.0;        // wall size + 2 x profile width, mm (stored with its first omega)
    double outerY = 0.0;
    int Num1 = 0;
    int moduleNumber = -1;      // the module of the wall
    std::vector<svilPann> Sviluppi;   // the panels, in order
    std::vector<infoLavProfili> LavProfili;
    double Valore3 = 0.0;
    double Valore4 = 0.0;
    double Valore5 = 0.0;
    double Valore6 = 0.0;
    bool Flag = false;

    bool operator==(const infoPareteSezione&) const = default;
};

// The index of the first omega profile of `wall` that is the same profile as `omega`; when
// there is none, a copy of `omega` is appended and its index returned.
int AddOmegaProfile(infoPareteSezione& wall, const infoOmega& omega);
