#include "offer/ChosenSize.h"

namespace ChosenSize {

void Apply(const SizeListEntry& chosen, int supplyFlow, int returnFlow, COfferteRigheRowAccessor& row,
           UnitSizeData& size)
{
    size.prevPortata = row.Portata;
    size.prevPortatarip = row.portatarip;
    row.Portata = supplyFlow;
    ApplyToSupply(chosen, row, size);
    if (returnFlow != 0 && row.alt1 > 0)
        CopyToReturn(returnFlow, row, size);
}

void ApplyToSupply(const SizeListEntry& chosen, COfferteRigheRowAccessor& row, UnitSizeData& size)
{
    const MachineSizeRow& s = chosen.size;
    row.IDMacchina = s.idMacchina;
    row.Sigla = s.sigla;
    row.NumeroMacchina = s.numeroMacchina;
    row.alt1 = static_cast<short>(s.h1);
    row.base1 = static_cast<short>(s.b1);
    row.velgas = chosen.velocity;
    row.ALTEZZA = s.hMacchina;
    row.BASE = s.bMacchina;
    size.packingTime = s.tempoImballo;
    size.machineCodes = {s.codBatt1, s.codBatt2, s.codBatt3};
}

void CopyToReturn(int returnFlow, COfferteRigheRowAccessor& row, UnitSizeData& size)
{
    row.siglaRip = row.Sigla;
    row.NumeroMacchinaRip = row.NumeroMacchina;
    row.alt1RIP = row.alt1;
    row.base1RIP = row.base1;
    row.BASERIP = row.BASE;
    row.ALTEZZARIP = row.ALTEZZA;
    row.idahurip = row.IDMacchina;
    size.prevPortatarip = row.portatarip;
    row.portatarip = returnFlow;
}

} // namespace ChosenSize
