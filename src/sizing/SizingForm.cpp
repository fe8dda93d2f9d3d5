#include "sizing/SizingForm.h"

#include "offer/ChosenSize.h"
#include "platform/NumberUtil.h"
#include "sizing/SizeCasingRules.h"
#include "sizing/SizingInputValidator.h"

void SizingForm::Init(const COfferteRigheRowAccessor& unit, const UnitSizeData& size, bool hasReturnPart)
{
    m_input.supplyFlow = unit.Portata;
    m_input.returnFlow = unit.portatarip != 0 || !hasReturnPart ? unit.portatarip : unit.Portata;
    m_input.velMaxAir = unit.VELMAXAIR;
    m_input.altitude = unit.Altitudine.value_or(0.0);
    m_input.tempDrySum = unit.TEMPDRYSUM.value_or(SizingInput::kClimateOff);
    m_input.tempWetSum = unit.TEMPWETSUM.value_or(0.0);
    m_input.tempDewSum = unit.TEMPDEWSUM.value_or(0.0);
    m_input.tempWDry = unit.TEMPWDry.value_or(0.0);
    m_input.tempLimitMin = size.tempLimitMin;
    m_input.tempLimitMax = size.tempLimitMax;
    place = static_cast<int>(unit.PLACE.value_or(-1));
    country = static_cast<int>(unit.COUNTRY.value_or(-1));
    m_portEstEsterna = unit.portestesterna;
    m_portEstRicir = unit.portestricir;
    serie = unit.Serie;
    spessorePannelli = unit.SpessorePannelli;
    isolante = unit.Isolante;
    matInterno = unit.MatInterno;
    matEsterno = unit.MatEsterno;
    costruzione = unit.Costruzione;
    basamento = unit.Basamento.value_or(2);
    matBasamento = unit.matbasamento.value_or(1);
    latoIspezione = unit.latoispezione.value_or(1);
    latoAttacchi = unit.latoattacchi;
    eurovent = unit.EUROVENT.value_or(0);
    offertaFiltriMedi = unit.OFFERTAFILTRIMEDI.value_or(0);
    taglioTermico = unit.TAGLIOTERMICO.value_or(0);
    escludiGuarnizione = unit.ESCLUDIGUARNIZIONE.value_or(0);
    spesPanEst = unit.SPESPANEST.value_or(0);
    options.Init(unit);
}

void SizingForm::OpenOnUnitSize(int idMacchina)
{
    Select();
    if (idMacchina <= 0 || !m_list.Select(idMacchina))
        return;
    basamento = static_cast<short>(SizeCasingRules::BaseFrameAtOpening(idMacchina, basamento));
}

double SizingForm::ToCubicMetresPerSecond(int flow) { return RoundTo(2, flow / 3600.0); }
double SizingForm::ToLitresPerSecond(int flow) { return RoundTo(2, flow * 1000.0 / 3600.0); }
int SizingForm::FromCubicMetresPerSecond(double value) { return static_cast<int>(RoundTo(0, value * 3600.0)); }
int SizingForm::FromLitresPerSecond(double value) { return static_cast<int>(RoundTo(0, value * 3600.0 / 1000.0)); }

void SizingForm::SetSupplyFlow(int flow)
{
    m_input.supplyFlow = flow;
    m_input.returnFlow = flow;
    m_portEstEsterna = m_portEstRicir > 0.0 ? flow - m_portEstRicir : flow;
}

void SizingForm::SetProfile(short code)
{
    serie = code;
    taglioTermico = code == 4 ? 1 : 0;
}

short SizingForm::PanelForChosenSize(short code) const
{
    const int key = m_list.SelectedKey();
    return key > 0 ? static_cast<short>(SizeCasingRules::PanelThickness(key, m_input.supplyFlow, code)) : code;
}

void SizingForm::SetPanelThickness(short code)
{
    spessorePannelli = PanelForChosenSize(code);
    serie = spessorePannelli;
    if (spessorePannelli == 4) {
        escludiGuarnizione = 0;
        taglioTermico = 1;
    } else {
        taglioTermico = 0;
    }
    options.OnPanelThickness(spessorePannelli);
    UpdateConstructionOptions();
    Select();
}

void SizingForm::SetRoof(short code)
{
    costruzione = code;
    if (code != 0)
        basamento = 3;
}

void SizingForm::SetBaseFrame(short code)
{
    basamento = code == 1 ? code
                          : static_cast<short>(SizeCasingRules::BaseFrameAfterChange(m_list.SelectedKey(), code,
                                                                                      matBasamento));
}

void SizingForm::SetBaseFrameMaterial(short code)
{
    matBasamento = code;
    if (code == 2 && basamento != 1)
        basamento = 3;
}

void SizingForm::SetInnerMaterial(short code)
{
    matInterno = matEsterno == 3 ? 3 : code;
    if (matInterno == 2)
        spesPanEst = 1;
    UpdateConstructionOptions();
}

void SizingForm::SetOuterMaterial(short code)
{
    matEsterno = code;
    if (code == 3)
        matInterno = 3;
    UpdateConstructionOptions();
}

void SizingForm::SetOuterSheet(int index)
{
    spesPanEst = matInterno == 2 ? 1 : index;
    UpdateConstructionOptions();
}

void SizingForm::SetThermalBreak(bool on)
{
    taglioTermico = on ? 1 : 0;
    UpdateConstructionOptions();
}

bool SizingForm::EuroventAllowed() const
{
    if (spessorePannelli != 2 && spessorePannelli != 4)
        return false;
    if (matEsterno == 2 || matInterno == 2 || spesPanEst > 0)
        return false;
    return spessorePannelli != 4 || taglioTermico != 0;
}

void SizingForm::UpdateConstructionOptions()
{
    const bool panelsAllow = spessorePannelli == 2 || spessorePannelli == 4;
    eurovent = EuroventAllowed() ? 1 : 0;
    if (!panelsAllow || matEsterno == 2 || matInterno == 2)
        return;
    offertaFiltriMedi = 1;
    escludiGuarnizione = 1;
}

void SizingForm::SetClimate(const ClimateRow& row, int placeKey)
{
    m_input.tempDrySum = row.tDryS;
    m_input.tempWetSum = row.tWeS;
    m_input.tempDewSum = row.tDwpS;
    m_input.tempWDry = row.tDryW;
    place = placeKey;
    country = row.id;
}

void SizingForm::SwitchClimateOff()
{
    m_input.tempDrySum = SizingInput::kClimateOff;
    m_input.tempWetSum = 0.0;
    m_input.tempDewSum = 0.0;
    m_input.tempWDry = 0.0;
    place = -1;
    country = -1;
}

void SizingForm::Select()
{
    m_list.Build(m_sizes, SupplyFlow(), m_input.velMaxAir);
    if (const int key = m_list.SelectedKey(); key > 0)
        ApplySizeRules(key);
}

bool SizingForm::Choose(int idMacchina)
{
    if (!m_list.Select(idMacchina))
        return false;
    ApplySizeRules(idMacchina);
    return true;
}

void SizingForm::ApplySizeRules(int key)
{
    spessorePannelli = static_cast<short>(SizeCasingRules::PanelThickness(key, m_input.supplyFlow, spessorePannelli));
    serie = spessorePannelli;
    basamento = static_cast<short>(SizeCasingRules::BaseFrameForChosenSize(key, costruzione, matBasamento));
}

std::optional<InputProblem> SizingForm::Check() const
{
    if (auto problem = SizingInputValidator::Check(m_input))
        return problem;
    if (!m_list.Selected())
        return InputProblem{QStringLiteral("IDMacchina"), kTextNoSizeChosen};
    return std::nullopt;
}

void SizingForm::ApplyTo(COfferteRigheRowAccessor& row, UnitSizeData& size) const
{
    row.portestesterna = m_portEstEsterna;
    row.VELMAXAIR = m_input.velMaxAir;
    size.prevAltitude = row.Altitudine.value_or(0.0);
    row.Altitudine = m_input.altitude;
    row.TEMPDRYSUM = m_input.tempDrySum;
    row.TEMPWETSUM = m_input.tempWetSum;
    row.TEMPDEWSUM = m_input.tempDewSum;
    row.TEMPWDry = m_input.tempWDry;
    row.PLACE = place;
    row.COUNTRY = country;
    row.Serie = serie;
    row.SpessorePannelli = spessorePannelli;
    row.Isolante = isolante;
    row.MatInterno = matInterno;
    row.MatEsterno = matEsterno;
    row.Costruzione = costruzione;
    row.Basamento = basamento;
    row.matbasamento = matBasamento;
    row.latoispezione = latoIspezione;
    row.latoattacchi = ConnectionSide();
    row.EUROVENT = eurovent;
    row.OFFERTAFILTRIMEDI = offertaFiltriMedi;
    row.TAGLIOTERMICO = taglioTermico;
    row.ESCLUDIGUARNIZIONE = escludiGuarnizione;
    row.SPESPANEST = spesPanEst;
    options.ApplyTo(row);
    ChosenSize::Apply(*m_list.Selected(), SupplyFlow(), ReturnFlow(), row, size);
}

short SizingForm::ConnectionSide() const
{
    const int key = ChosenKey();
    if (!sprayHumidifier || key < 1 || key >= kSprayOppositeBelowKey || latoAttacchi != latoIspezione)
        return latoAttacchi;
    return latoIspezione != 1 ? 1 : 0;
}
