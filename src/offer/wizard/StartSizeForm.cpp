#include "offer/wizard/StartSizeForm.h"

#include "offer/ChosenSize.h"
#include "sizing/SizingInputValidator.h"

void StartSizeForm::Init(const COfferteRigheRowAccessor& unit, bool furtherUnit)
{
    velMaxAir = unit.VELMAXAIR;
    basamento = unit.Basamento.value_or(NewUnitDefaults::kBasamento);
    if (!furtherUnit)
        return;
    airFlow = unit.Portata;
    returnAirFlow = unit.portatarip != 0 ? unit.portatarip : unit.Portata;
    isolante = unit.Isolante;
    matInterno = unit.MatInterno;
    matEsterno = unit.MatEsterno;
    spessorePannelli = unit.SpessorePannelli;
    serie = unit.Serie;
}

void StartSizeForm::Select()
{
    m_list.Build(m_sizes, airFlow, velMaxAir);
    if (const SizeListEntry* chosen = m_list.Selected())
        ApplySizeRules(chosen->size.idMacchina);
}

bool StartSizeForm::Choose(int idMacchina)
{
    if (!m_list.Select(idMacchina))
        return false;
    ApplySizeRules(idMacchina);
    return true;
}

void StartSizeForm::ApplySizeRules(int key)
{
    // From key 13 on the 50 mm panel is the only one; the series follows the panel code.
    if (key >= 13)
        spessorePannelli = 2;
    if (spessorePannelli == 1 || spessorePannelli == 2)
        serie = spessorePannelli;
    if (key <= 13)
        basamento = 2;
    else if (basamento == 2)
        basamento = 3;
}

std::optional<InputProblem> StartSizeForm::Check() const
{
    SizingInput input;
    input.supplyFlow = airFlow;
    input.returnFlow = returnAirFlow;
    input.velMaxAir = velMaxAir;
    input.tempDrySum = SizingInput::kClimateOff;
    if (auto problem = SizingInputValidator::Check(input))
        return problem;
    if (!m_list.Selected())
        return InputProblem{QStringLiteral("IDMacchina"), kTextNoSizeChosen};
    return std::nullopt;
}

void StartSizeForm::ApplyTo(COfferteRigheRowAccessor& row, UnitSizeData& size) const
{
    row.VELMAXAIR = velMaxAir;
    row.Basamento = basamento;
    row.Isolante = isolante;
    row.MatInterno = matInterno;
    row.MatEsterno = matEsterno;
    row.SpessorePannelli = spessorePannelli;
    row.Serie = serie;
    ChosenSize::Apply(*m_list.Selected(), airFlow, returnAirFlow, row, size);
}
