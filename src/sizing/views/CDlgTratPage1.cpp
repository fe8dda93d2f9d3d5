/*
 * Builds the winter page of the air treatment and decides which of its fields can be edited. Input
 * fields are tied by pointer to the model's values, while the mixture and outlet rows read the
 * computed winter line through callbacks. EnableControls opens or locks the rows according to the
 * sections the unit has, once at construction and again whenever the cooling check is switched.
 */
#include "sizing/views/CDlgTratPage1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

CDlgTratPage1::CDlgTratPage1(AirTreatmentSheetModel& model, QWidget* parent) : CTreatmentPage(model, parent)
{
    AirTreatmentValues& v = m_model.Values();
    TreatmentInput& s = v.states;
    // The callbacks below keep a reference to this line and the fields keep pointers into the
    // values, so both must stay at their place in the model for as long as the page lives.
    const SeasonTreatment& line = m_model.WinterLine();
    AddTitle(Text(21330, "Trattamento invernale"), QColor(0, 0, 128));
    m_outdoor = AddRow(Text(21300, "Aria esterna"),
                       {Bound("TEMPINVESTERNA", &s.tempInvEsterna), Bound("UMINVESTERNA", &s.umInvEsterna),
                        Bound("PORTINVESTERNA", &s.portInvEsterna, 0)}, StateUnits());
    m_recirculated = AddRow(Text(21310, "Aria di ricircolo"),
                            {Bound("TEMPINVRICIR", &s.tempInvRicir), Bound("UMINVRICIR", &s.umInvRicir),
                             Bound("PORTINVRICIR", &s.portInvRicir, 0)}, StateUnits());
    AddRow(Text(21320, "Miscela"),
           {Shown("MixTempWinter", [&line] { return line.mixture.dTemp; }),
            Shown("MixHumWinter", [&line] { return line.mixture.dHumidity; }),
            Shown("MixFlowWinter", [&line] { return line.mixture.dAirFlow; }, 0)}, StateUnits());
    // The line's coil power covers both heating coils, so the second one's share is taken off:
    // with 50 in total and 15 for the second, this row shows 35 and the next one 15.
    m_heatCoil = AddRow(Text(21420, "Condizioni di uscita batteria calda"),
                        {Bound("HeatCoilTemp", &v.heatCoilTemp),
                         Power("HeatCoilPower", &v.heatCoilPower,
                               [&line] { return line.coilPower - line.secondCoilPower; })},
                        CoilUnits());
    m_heatCoil2 = AddRow(QString(), {Bound("HeatCoil2Temp", &v.heatCoil2Temp),
                                     Power("HeatCoil2Power", &v.heatCoil2Power, [&line] { return line.secondCoilPower; })}, CoilUnits());
    m_humidifier = AddRow(Text(21410, "Umidificazione"), {Bound("HumidifierX", &v.humidifierX, 2)},
                          {QStringLiteral("g/kg")});
    m_post = AddRow(Text(21360, "Condizioni di uscita postriscaldamento"),
                    {Bound("TEMPPOST", &v.tempPost), Power("POTPOST", &v.potPost, [&line] { return line.postPower; })}, CoilUnits());
    AddRow(Text(21370, "Condizioni di uscita aria"),
           {Shown("OutTempWinter", [&line] { return line.outlet.dTemp; }),
            Shown("OutHumWinter", [&line] { return line.outlet.dHumidity; })}, StateUnits());
    m_pRecovery = AddCheck(Text(21380, "Considerare recuperatore"), &v.calcoloRec);
    m_pSizePost = AddCheck(Text(21390, "Dimensiona batteria di post"), &v.calcoloPost);
    // The cooling coil's winter check with hot water, to the air outlet temperature given.
    m_pCheckCool = AddCheck(Text(kTextCheckCoolingCoil, "Verifica batteria fredda"), &v.verificaFredda);
    m_checkCool = AddRow(Text(kTextCheckWater, "Temp. ingresso acqua / uscita aria"),
                         {Bound("TLINFREDDAVER", &v.tlinFreddaVer), Bound("TEMPUSCITAFREDDAVER", &v.tempUscitaFreddaVer)},
                         {QStringLiteral("\u00B0C"), QStringLiteral("\u00B0C")});
    connect(m_pCheckCool, &QCheckBox::toggled, this, &CDlgTratPage1::EnableControls);
    AddButtons();
    // The indices follow the order of the fields in AddRow: 2 is the air flow in the state rows,
    // while 0 and 1 are temperature and power in the coil rows. Reordering a row means changing
    // these too.
    CoupleOnEdit(m_outdoor[2], AirTreatmentSheetModel::Flow::WinterOutdoor);
    CoupleOnEdit(m_recirculated[2], AirTreatmentSheetModel::Flow::WinterRecirculated);
    PairOnEdit(m_heatCoil[0], m_heatCoil[1], AirTreatmentSheetModel::Pair::HeatCoil);
    PairOnEdit(m_post[0], m_post[1], AirTreatmentSheetModel::Pair::WinterPost);
    // Called only now because it touches every row and check created above.
    EnableControls();
    Reload();
}

void CDlgTratPage1::EnableControls()
{
    const TreatmentSections& s = m_model.Sections();
    const bool noReturn = !m_model.HasReturnPart();
    // Without a return part these states can always be edited; with one, only if the unit mixes or
    // recovers heat.
    SetRowEnabled({m_recirculated[0], m_recirculated[1]}, s.mixingOrRecovery || noReturn);
    // With a return part both flows are locked, even where the recirculated temperature and
    // humidity above stay open.
    SetRowEnabled({m_outdoor[2], m_recirculated[2]}, noReturn);
    SetRowEnabled(m_heatCoil, s.preHeating);
    SetRowEnabled(m_heatCoil2, s.heatingPair);
    SetRowEnabled(m_humidifier, s.humidifier);
    SetRowEnabled(m_post, s.postHeating);
    m_pSizePost->setEnabled(s.postHeating);
    m_pRecovery->setEnabled(s.recovery);
    m_pCheckCool->setEnabled(s.cooling);
    // Needs the cooling section as well as the tick, so a tick left in a unit without that section
    // does not open the row.
    SetRowEnabled(m_checkCool, s.cooling && m_pCheckCool->isChecked());
    CalculateButton()->setEnabled(m_model.CanCalculate());
}
