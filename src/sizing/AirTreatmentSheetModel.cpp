#include "sizing/AirTreatmentSheetModel.h"

#include "offer/COffer.h"
#include "platform/CGas.h"
#include "sizing/SizingInputValidator.h"
#include "sizing/TreatmentMixingLines.h"

#include <cmath>

namespace {

void ReadStates(const COffer& unit, TreatmentInput& s)
{
    const DesignAirState wo = unit.GetWinterOutdoor(), wr = unit.GetWinterRecirculated();
    const DesignAirState so = unit.GetSummerOutdoor(), sr = unit.GetSummerRecirculated();
    s.tempInvEsterna = wo.dTemp, s.umInvEsterna = wo.dHumidity, s.portInvEsterna = wo.dAirFlow;
    s.tempInvRicir = wr.dTemp, s.umInvRicir = wr.dHumidity, s.portInvRicir = wr.dAirFlow;
    s.tempEstEsterna = so.dTemp, s.umEstEsterna = so.dHumidity, s.portEstEsterna = so.dAirFlow;
    s.tempEstRicir = sr.dTemp, s.umEstRicir = sr.dHumidity, s.portEstRicir = sr.dAirFlow;
}

void ReadOptions(const COfferteRigheRowAccessor& row, AirTreatmentValues& v)
{
    v.tempPost = row.tempPost, v.potPost = row.potPost;
    v.tempPost2 = row.tempPost2, v.potPost2 = row.potPost2;
    v.calcoloRec = row.CALCOLOREC != 0;
    v.calcoloPost = row.CALCOLOPOST != 0;
    v.calcoloPost2 = row.CALCOLOPOST2 != 0;
    v.verificaPost = row.VERIFICAPOST != 0;
    v.verificaFredda = row.VerificaFredda != 0;
    v.tlinFreddaVer = row.tlinFreddaVer, v.tlinCaldaVer = row.tlinCaldaVer;
    v.tempUscitaFreddaVer = row.tempuscitafreddaver;
}

void WriteOptions(const AirTreatmentValues& v, COfferteRigheRowAccessor& row)
{
    row.tempPost = v.tempPost, row.potPost = v.potPost;
    row.tempPost2 = v.tempPost2, row.potPost2 = v.potPost2;
    row.CALCOLOREC = v.calcoloRec ? 1 : 0;
    row.CALCOLOPOST = v.calcoloPost ? 1 : 0;
    row.CALCOLOPOST2 = v.calcoloPost2 ? 1 : 0;
    // The summer check exists only for a post-heating coil that the winter treatment sizes.
    row.VERIFICAPOST = v.verificaPost && v.calcoloPost ? 1 : 0;
    row.VerificaFredda = v.verificaFredda ? 1 : 0;
    row.tlinFreddaVer = v.tlinFreddaVer, row.tlinCaldaVer = v.tlinCaldaVer;
    row.tempuscitafreddaver = v.tempUscitaFreddaVer;
}

void ReadTargets(const TreatmentTargets& t, AirTreatmentValues& v)
{
    v.heatCoilTemp = t.heatCoilTemp, v.heatCoilPower = t.heatCoilPower;
    v.heatCoil2Temp = t.heatCoil2Temp, v.heatCoil2Power = t.heatCoil2Power;
    v.humidifierX = t.humidifierX;
    v.coolCoilTemp = t.coolCoilTemp, v.coolCoilPower = t.coolCoilPower;
}

TreatmentTargets TargetsOf(const AirTreatmentValues& v)
{
    return {v.heatCoilTemp, v.heatCoilPower, v.heatCoil2Temp, v.heatCoil2Power, v.humidifierX, v.coolCoilTemp, v.coolCoilPower};
}

} // namespace

AirTreatmentSheetModel AirTreatmentSheetModel::FromUnit(COffer& unit, const ICoilRatingEngine& engine)
{
    AirTreatmentSheetModel model;
    ReadTargets(unit.GetTreatmentTargets(), model.m_values);
    ReadStates(unit, model.m_values.states);
    ReadOptions(unit.Row(), model.m_values);
    model.m_sections = TreatmentSections::Scan(unit);
    model.m_dSupplyFlow = unit.Row().Portata;
    model.m_bReturnPart = unit.HasReturnPart();
    model.m_bCanCalculate = unit.Row().IDMacchina > 0 && unit.Row().Portata > 0;
    model.m_pUnit = &unit;
    model.m_pEngine = &engine;
    model.Calculate();
    return model;
}

void AirTreatmentSheetModel::CoupleFlows(Flow edited)
{
    if (m_bReturnPart)
        return;
    TreatmentInput& s = m_values.states;
    const double supply = std::trunc(m_dSupplyFlow);
    switch (edited) {
    case Flow::WinterOutdoor:
        s.portEstEsterna = s.portInvEsterna;
        s.portEstRicir = s.portInvRicir = supply - s.portEstEsterna;
        break;
    case Flow::WinterRecirculated:
        s.portEstRicir = s.portInvRicir;
        s.portEstEsterna = s.portInvEsterna = supply - s.portEstRicir;
        break;
    case Flow::SummerOutdoor:
        s.portInvEsterna = s.portEstEsterna;
        s.portEstRicir = s.portInvRicir = supply - s.portEstEsterna;
        break;
    case Flow::SummerRecirculated:
        s.portInvRicir = s.portEstRicir;
        s.portEstEsterna = s.portInvEsterna = supply - s.portEstRicir;
        break;
    }
}

bool AirTreatmentSheetModel::ClearOther(Pair pair, bool power)
{
    AirTreatmentValues& v = m_values;
    double* temp = &v.heatCoilTemp;
    double* pow = &v.heatCoilPower;
    if (pair == Pair::WinterPost || pair == Pair::SummerPost)
        temp = &v.tempPost, pow = &v.potPost;
    else if (pair == Pair::CoolCoil)
        temp = &v.coolCoilTemp, pow = &v.coolCoilPower;
    double& other = power ? *temp : *pow;
    if (other == 0.0)
        return false;
    other = 0.0;
    return true;
}

void AirTreatmentSheetModel::Reset()
{
    AirTreatmentValues defaults;
    const double supply = std::trunc(m_dSupplyFlow);
    defaults.states.portInvEsterna = defaults.states.portEstEsterna = supply;
    defaults.states.tempLimitMin = m_values.states.tempLimitMin;
    defaults.states.tempLimitMax = m_values.states.tempLimitMax;
    m_values = defaults;
    Calculate();
}

std::optional<InputProblem> AirTreatmentSheetModel::Check() const
{
    return SizingInputValidator::Check(m_values.states);
}

namespace {

// The states of the planned pass replace the computed line of their season.
void TakePlannedPass(const UnitTreatmentResult& pass, bool winter, SeasonTreatment& line)
{
    if (!pass.treated)
        return;
    line.points = pass.points;
    line.outlet = pass.outlet;
    line.coilPower = winter ? pass.heating : pass.cooling;
    line.secondCoilPower = 0.0;   // the rated coils give their sum only
    line.postPower = winter ? 0.0 : pass.heating;
}

} // namespace

TreatmentSettings AirTreatmentSheetModel::Settings() const
{
    const AirTreatmentValues& v = m_values;
    TreatmentSettings t;
    t.active = true;
    t.takeRecovery = v.calcoloRec;
    t.postInWinter = v.calcoloPost;
    t.post2InWinter = v.calcoloPost2;
    t.checkPostInSummer = v.verificaPost && v.calcoloPost;
    t.checkCoolingInWinter = v.verificaFredda;
    t.coolingCheckLiquidIn = v.tlinFreddaVer;
    t.heatingCheckLiquidIn = v.tlinCaldaVer;
    t.coolingCheckOutlet = v.tempUscitaFreddaVer;
    t.heatCoilTemp = v.heatCoilTemp, t.heatCoilPower = v.heatCoilPower;
    t.heatCoil2Temp = v.heatCoil2Temp, t.heatCoil2Power = v.heatCoil2Power;
    t.coolCoilTemp = v.coolCoilTemp, t.coolCoilPower = v.coolCoilPower;
    t.postTemp = v.tempPost, t.postPower = v.potPost;
    t.post2Temp = v.tempPost2, t.post2Power = v.potPost2;
    t.humidifierX = v.humidifierX;
    return t;
}

void AirTreatmentSheetModel::Calculate()
{
    const CGas gas;
    if (!m_pUnit) {
        m_winter = AirTreatmentCalc::Winter(m_values, m_sections, gas, m_dPressure);
        m_summer = AirTreatmentCalc::Summer(m_values, m_sections, gas, m_dPressure);
    } else {
        const TreatmentInput& s = m_values.states;
        // A unit that mixes or recovers heat runs its winter treatment on the summer flows;
        // without either, the outdoor air enters as it is.
        const bool summerFlows = m_sections.mixingOrRecovery;
        TreatmentDesignStates states;
        states.summerOutdoor = {s.tempEstEsterna, s.umEstEsterna, s.portEstEsterna};
        states.summerRoom = {s.tempEstRicir, s.umEstRicir, s.portEstRicir};
        states.winterOutdoor = {s.tempInvEsterna, s.umInvEsterna, summerFlows ? s.portEstEsterna : s.portInvEsterna};
        states.winterRoom = {s.tempInvRicir, s.umInvRicir, summerFlows ? s.portEstRicir : s.portInvRicir};
        const TreatmentSettings settings = Settings();
        const auto mixture = [this, &settings](TreatmentAir::Season season, const DesignAirState& outdoor,
                                               const DesignAirState& room) {
            if (!m_sections.mixingOrRecovery)
                return outdoor;
            const auto recovered = settings.takeRecovery ? m_pUnit->RecoveredOutdoor(season, outdoor) : std::nullopt;
            return m_pUnit->SeasonMixture(season, outdoor, room, recovered);
        };
        m_design = UnitTreatmentDesign::Plan(*m_pUnit, settings, states, *m_pEngine);
        m_winter = AirTreatmentCalc::Winter(m_values, m_sections,
                                            mixture(TreatmentAir::Season::Winter, states.winterOutdoor, states.winterRoom),
                                            gas, m_dPressure);
        m_summer = AirTreatmentCalc::Summer(m_values, m_sections,
                                            mixture(TreatmentAir::Season::Summer, states.summerOutdoor, states.summerRoom),
                                            gas, m_dPressure);
        TakePlannedPass(m_design.winter, true, m_winter);
        TakePlannedPass(m_design.summer, false, m_summer);
        m_chartPoints = UnitTreatmentDesign::ChartPoints(*m_pUnit, settings, states, m_winter.points, m_summer.points);
        return;
    }
    m_chartPoints = m_winter.points;
    m_chartPoints.insert(m_chartPoints.end(), m_summer.points.begin(), m_summer.points.end());
    TreatmentMixingLines::Append(m_values.states, m_sections.mixingBoxAtReturn, m_values.calcoloRec, m_chartPoints);
}

std::optional<InputProblem> AirTreatmentSheetModel::Apply(COffer& unit) const
{
    if (auto problem = Check())
        return problem;
    const TreatmentInput& s = m_values.states;
    unit.SetWinterOutdoor({s.tempInvEsterna, s.umInvEsterna, s.portInvEsterna});
    unit.SetWinterRecirculated({s.tempInvRicir, s.umInvRicir, s.portInvRicir});
    unit.SetSummerOutdoor({s.tempEstEsterna, s.umEstEsterna, s.portEstEsterna});
    unit.SetSummerRecirculated({s.tempEstRicir, s.umEstRicir, s.portEstRicir});
    unit.EditRow([this](COfferteRigheRowAccessor& row) { WriteOptions(m_values, row); });
    unit.SetTreatmentTargets(TargetsOf(m_values));
    unit.SetTreatmentActive(true);
    return std::nullopt;
}
