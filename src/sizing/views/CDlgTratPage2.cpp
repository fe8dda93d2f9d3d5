#include "sizing/views/CDlgTratPage2.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

CDlgTratPage2::CDlgTratPage2(AirTreatmentSheetModel& model, QWidget* parent) : CTreatmentPage(model, parent)
{
    AirTreatmentValues& v = m_model.Values();
    TreatmentInput& s = v.states;
    const SeasonTreatment& line = m_model.SummerLine();
    AddTitle(Text(21290, "Trattamento estivo"), QColor(128, 0, 0));
    m_outdoor = AddRow(Text(21300, "Aria esterna"),
                       {Bound("TEMPESTESTERNA", &s.tempEstEsterna), Bound("UMESTESTERNA", &s.umEstEsterna),
                        Bound("PORTESTESTERNA", &s.portEstEsterna, 0)}, StateUnits());
    m_recirculated = AddRow(Text(21310, "Aria di ricircolo"),
                            {Bound("TEMPESTRICIR", &s.tempEstRicir), Bound("UMESTRICIR", &s.umEstRicir),
                             Bound("PORTESTRICIR", &s.portEstRicir, 0)}, StateUnits());
    AddRow(Text(21320, "Miscela"),
           {Shown("MixTempSummer", [&line] { return line.mixture.dTemp; }),
            Shown("MixHumSummer", [&line] { return line.mixture.dHumidity; }),
            Shown("MixFlowSummer", [&line] { return line.mixture.dAirFlow; }, 0)}, StateUnits());
    m_cool = AddRow(Text(21350, "Condizioni di uscita batteria fredda"),
                    {Bound("CoolCoilTemp", &v.coolCoilTemp), Power("CoolCoilPower", &v.coolCoilPower, [&line] { return line.coilPower; })},
                    CoilUnits());
    m_post = AddRow(Text(21360, "Condizioni di uscita postriscaldamento"),
                    {Bound("TEMPPOST_SUMMER", &v.tempPost), Power("POTPOST_SUMMER", &v.potPost, [&line] { return line.postPower; })}, CoilUnits());
    AddRow(Text(21370, "Condizioni di uscita aria"),
           {Shown("OutTempSummer", [&line] { return line.outlet.dTemp; }),
            Shown("OutHumSummer", [&line] { return line.outlet.dHumidity; })}, StateUnits());
    m_pSizePost = AddCheck(Text(21390, "Dimensiona batteria di post"), &v.calcoloPost, true);
    m_pCheckPost = AddCheck(Text(21400, "Verifica batteria di post"), &v.verificaPost);
    AddButtons();
    CoupleOnEdit(m_outdoor[2], AirTreatmentSheetModel::Flow::SummerOutdoor);
    CoupleOnEdit(m_recirculated[2], AirTreatmentSheetModel::Flow::SummerRecirculated);
    PairOnEdit(m_cool[0], m_cool[1], AirTreatmentSheetModel::Pair::CoolCoil);
    PairOnEdit(m_post[0], m_post[1], AirTreatmentSheetModel::Pair::SummerPost);
    connect(this, &CTreatmentPage::Changed, this, &CDlgTratPage2::EnableControls);
    EnableControls();
    Reload();
}

void CDlgTratPage2::EnableControls()
{
    const TreatmentSections& s = m_model.Sections();
    const bool noReturn = !m_model.HasReturnPart();
    SetRowEnabled({m_recirculated[0], m_recirculated[1]}, s.mixingOrRecovery || noReturn);
    SetRowEnabled({m_outdoor[2], m_recirculated[2]}, noReturn);
    SetRowEnabled(m_cool, s.cooling);
    SetRowEnabled(m_post, s.postHeating);
    m_pSizePost->setEnabled(s.postHeating);
    // The check of a winter-sized post-heating coil in summer only makes sense when winter sizes it.
    m_pCheckPost->setEnabled(s.postHeating && m_model.Values().calcoloPost);
    CalculateButton()->setEnabled(m_model.CanCalculate() && (s.cooling || s.postHeating || s.recovery));
}
