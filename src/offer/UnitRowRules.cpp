#include "offer/UnitRowRules.h"

#include <algorithm>

namespace {

// A flag column: null gives `ifNull`, any value other than 0 gives 1.
short FlagOr(const std::optional<short>& v, short ifNull) { return v ? short(*v != 0 ? 1 : 0) : ifNull; }

} // namespace

void UnitRowRules::ResetAirStates(COfferteRigheRowAccessor& row)
{
    const double supply = row.Portata;
    row.tempinvesterna = -5.0;
    row.uminvesterna = 80.0;
    row.portinvesterna = supply;
    row.tempinvricir = 20.0;
    row.uminvricir = 50.0;
    row.portinvricir = 0.0;
    row.tempestesterna = 32.0;
    row.umestesterna = 50.0;
    row.portestesterna = supply;
    row.tempestricir = 26.0;
    row.umestricir = 50.0;
    row.portestricir = 0.0;
    row.CALCOLOREC = 1;
    row.CALCOLOPOST = 1;
    row.CALCOLOPOST2 = 0;
    row.VERIFICAPOST = 0;
    row.VerificaFredda = 0;
    row.tempPost = row.potPost = row.tempPost2 = row.potPost2 = 0.0;
    row.tlinFreddaVer = 45.0;
    row.tlinCaldaVer = 45.0;
    row.tempuscitafreddaver = 0.0;
}

void UnitRowRules::ApplyLoadRules(COfferteRigheRowAccessor& row)
{
    if (!row.tempestesterna) {
        ResetAirStates(row);
        row.portestricir = row.Portata;
    }
    if (!row.Trans)
        row.Trans = QStringLiteral("Nessuno");
    if (!row.NComm)
        row.NComm = QString();
    row.sconto1 = row.sconto1.value_or(0.0);
    row.sconto2 = row.sconto2.value_or(0.0);
    row.alt1RIP = static_cast<short>(row.alt1RIP);
    row.base1RIP = static_cast<short>(row.base1RIP);
    row.verticale = row.verticale != 0 ? 1 : 0;
    row.DrawXScaledPrn = row.DrawXScaledPrn != 0 ? 1 : 0;
    if (row.POSMACCHINA < 1)
        row.POSMACCHINA = 1;
    row.possovrapposta = -1;
    ApplyCasingRules(row);
    ApplyOptionRules(row);
    ApplyClimateRules(row);
}

void UnitRowRules::ApplyCasingRules(COfferteRigheRowAccessor& row)
{
    if (row.vanotecnico != 0 && row.vanotecnico < 10)
        row.vanotecnico = static_cast<short>(row.vanotecnico + 10);
    if (!row.PrintScaledPrn || *row.PrintScaledPrn < 1 || *row.PrintScaledPrn > 5)
        row.PrintScaledPrn = 1;
    row.Basamento = row.Basamento.value_or(2);
    if (!row.latoispezione) {
        row.latoispezione = 1;
        row.latoattacchi = 0;
    } else {
        row.latoispezione = std::min<short>(*row.latoispezione, 1);
        row.latoattacchi = std::clamp<short>(row.latoattacchi, 0, 1);
    }
    if (!row.matBacinella || *row.matBacinella < 1)
        row.matBacinella = 1;
    if (!row.matbasamento || *row.matbasamento == 0)
        row.matbasamento = 1;
    row.IMBALLAGGIO = row.IMBALLAGGIO.value_or(0);
    if (!row.TAGLIOTERMICO)
        row.TAGLIOTERMICO = row.Serie == 4 ? 1 : 0;
    row.SPESPANEST = row.SPESPANEST.value_or(0);
    row.FONDIDRENANTI = row.FONDIDRENANTI.value_or(0u);
}

void UnitRowRules::ApplyOptionRules(COfferteRigheRowAccessor& row)
{
    row.AUTOGIUNZIONE = FlagOr(row.AUTOGIUNZIONE, 1);
    row.EUROVENT = row.EUROVENT.value_or(0);
    row.OFFERTAFILTRIMEDI = row.OFFERTAFILTRIMEDI.value_or(0);
    row.TIPOEURO = row.TIPOEURO.value_or(0);
    row.ECO = FlagOr(row.ECO, 0);
    if (!row.TIPOUTA || *row.TIPOUTA < 0)
        row.TIPOUTA = short(*row.ECO == 0 ? 1 : 0);
    row.arrotondato = FlagOr(row.arrotondato, 0);
    row.ESCLUDIGUARNIZIONE = FlagOr(row.ESCLUDIGUARNIZIONE, 0);
    row.ANODIZZAZIONE = FlagOr(row.ANODIZZAZIONE, 0);
    row.EXTRAMATSERRANDE = row.EXTRAMATSERRANDE.value_or(0);
}

void UnitRowRules::ApplyClimateRules(COfferteRigheRowAccessor& row)
{
    row.Altitudine = row.Altitudine.value_or(0.0);
    if (!row.TEMPDRYSUM) {
        row.TEMPDRYSUM = -99.0;
        row.TEMPWETSUM = 0.0;
        row.TEMPDEWSUM = 0.0;
        row.COUNTRY = -1.0;
        row.PLACE = -1.0;
    } else {
        row.TEMPWETSUM = row.TEMPWETSUM.value_or(0.0);
        row.TEMPDEWSUM = row.TEMPDEWSUM.value_or(0.0);
        row.COUNTRY = static_cast<double>(static_cast<int>(row.COUNTRY.value_or(-1.0)));
        row.PLACE = static_cast<double>(static_cast<int>(row.PLACE.value_or(-1.0)));
        if (*row.TEMPDRYSUM == 0.0 && *row.PLACE == 0.0)
            row.TEMPDRYSUM = -99.0;
    }
    row.TEMPWDry = row.TEMPWDry.value_or(0.0);
}
