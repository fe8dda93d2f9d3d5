#include "sizing/TreatmentForm.h"

#include "sizing/SizingInputValidator.h"

void TreatmentForm::Init(const COfferteRigheRowAccessor& unit, const UnitSizeData& size, int supplyFlow,
                         int returnFlow, bool hasReturnPart, bool mixesOrRecovers)
{
    m_supplyFlow = supplyFlow;
    m_returnFlow = returnFlow;
    m_mixesOrRecovers = mixesOrRecovers;
    m_input.tempEstEsterna = unit.tempestesterna.value_or(32.0);
    m_input.umEstEsterna = unit.umestesterna;
    m_input.portEstEsterna = unit.portestesterna;
    m_input.tempEstRicir = unit.tempestricir;
    m_input.umEstRicir = unit.umestricir;
    m_input.portEstRicir = hasReturnPart ? returnFlow : unit.portestricir;
    m_input.tempInvEsterna = unit.tempinvesterna;
    m_input.umInvEsterna = unit.uminvesterna;
    m_input.portInvEsterna = unit.portinvesterna;
    m_input.tempInvRicir = unit.tempinvricir;
    m_input.umInvRicir = unit.uminvricir;
    m_input.portInvRicir = hasReturnPart ? returnFlow : unit.portinvricir;
    m_input.tempLimitMin = size.tempLimitMin;
    m_input.tempLimitMax = size.tempLimitMax;
    treatmentActive = size.treatmentActive;
    calcoloRec = unit.CALCOLOREC;
    calcoloPost = unit.CALCOLOPOST;
    DeriveFlows();
}

void TreatmentForm::SetSummerOutdoorFlow(double flow)
{
    m_input.portEstEsterna = flow;
    DeriveFlows();
}

void TreatmentForm::DeriveFlows()
{
    m_input.portInvEsterna = m_input.portEstEsterna;
    if (m_mixesOrRecovers) {
        m_input.portEstRicir = m_supplyFlow - m_input.portEstEsterna;
        m_input.portInvRicir = m_supplyFlow - m_input.portInvEsterna;
    } else {
        m_input.portEstRicir = m_returnFlow;
        m_input.portInvRicir = m_returnFlow;
    }
}

std::optional<InputProblem> TreatmentForm::Check() const { return SizingInputValidator::Check(m_input); }

void TreatmentForm::ApplyTo(COfferteRigheRowAccessor& row, UnitSizeData& size) const
{
    row.tempestesterna = m_input.tempEstEsterna;
    row.umestesterna = m_input.umEstEsterna;
    row.portestesterna = m_input.portEstEsterna;
    row.tempestricir = m_input.tempEstRicir;
    row.umestricir = m_input.umEstRicir;
    row.portestricir = m_input.portEstRicir;
    row.tempinvesterna = m_input.tempInvEsterna;
    row.uminvesterna = m_input.umInvEsterna;
    row.portinvesterna = m_input.portInvEsterna;
    row.tempinvricir = m_input.tempInvRicir;
    row.uminvricir = m_input.umInvRicir;
    row.portinvricir = m_input.portInvRicir;
    row.CALCOLOREC = calcoloRec;
    row.CALCOLOPOST = calcoloPost;
    size.treatmentActive = treatmentActive;
}
