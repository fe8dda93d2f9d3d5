#pragma once
// Heat recovery sections with their exchangers taken as chosen, 2000 mm long, so that the
// panelisation can divide them without a catalogue.
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"

// A recovery section of kind T with a chosen exchanger.
template <class T>
class ChosenRecovery : public T
{
public:
    ChosenRecovery() : T(nullptr)
    {
        this->m_bCatalogLoaded = true;
        this->m_bCalculated = true;
        this->SetLength(2000.0);
    }
};

using ChosenWheel = ChosenRecovery<CRecupRotativoSect>;

// A plate in its first position.
class ChosenPlate : public ChosenRecovery<CRecupStaticoSect>
{
public:
    ChosenPlate() { TakeChosenPack(PlateExchangerSolution(), 0); }
};
