#include "sections/coils/CBatteriaRecuperoSect.h"

#include "platform/CDBCmdBase.h"
#include "platform/SitePressure.h"
#include "sections/coils/AppRecoveryCoilEngine.h"
#include "sections/coils/ElectricHeating.h"
#include "sections/coils/RecoveryCoilRow.h"
#include "sections/coils/CoilListItem.h"
#include "sections/coils/WaterCoilRating.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"

#include <QDebug>
#include <cmath>

namespace {

constexpr double kKcalPerKw = 860.0;

} // namespace

CBatteriaRecuperoSect::CBatteriaRecuperoSect(ISectionUnit* unit) : CBatteriaSect(unit, kRecoveryCoil)
{
    m_row.Separatore = 0;
}

void CBatteriaRecuperoSect::SetPairInputs(const CoilSectionRow& edited, const PairInputs& pair)
{
    const bool changed = !(edited == m_row) || pair.side != m_pair.side || pair.loopFlow != m_pair.loopFlow ||
                         pair.minEfficiency != m_pair.minEfficiency || pair.tolerance != m_pair.tolerance ||
                         pair.summerCase != m_pair.summerCase || pair.summerTemp != m_pair.summerTemp ||
                         pair.summerRh != m_pair.summerRh;
    m_row = edited;
    m_pair = pair;
    if (!changed)
        return;
    DropPairRating();
    if (CBatteriaRecuperoSect* partner = FindPartner())
        partner->DropPairRating();
}

void CBatteriaRecuperoSect::DropPairRating()
{
    if (!m_bCalcolata)
        return;
    m_bCalcolata = false;
    m_row.Ranghi = 0;
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

CBatteriaRecuperoSect* CBatteriaRecuperoSect::FindPartner() const
{
    if (!m_pUnit)
        return nullptr;
    for (int i = 0; i < m_pUnit->GetSectionCount(); ++i) {
        CBaseSect* s = m_pUnit->GetSectionAt(i);
        if (s && s != this && s->GetKind() == kRecoveryCoil)
            return dynamic_cast<CBatteriaRecuperoSect*>(s);
    }
    return nullptr;
}

RecoveryPairSide CBatteriaRecuperoSect::SideOf() const
{
    RecoveryPairSide s;
    s.airFlow = PartAirFlow();
    s.inletTemp = m_row.Tgin;
    s.inletRh = m_row.Umgin;
    s.summerTemp = m_pair.summerTemp;
    s.summerRh = m_pair.summerRh;
    s.finnedLength = m_row.BASE;
    s.finnedHeight = m_row.ALT;
    // Until a face is given the coil takes the face of its unit part.
    if (m_row.BASE * m_row.ALT < 1 && m_pUnitGeometry && m_nPosition >= 1) {
        s.finnedLength = m_pUnitGeometry->GetPartValue(PartValue::kBase1, m_nPosition);
        s.finnedHeight = m_pUnitGeometry->GetPartValue(PartValue::kAlt1, m_nPosition);
    }
    s.rows = m_row.Ranghi > 0 ? m_row.Ranghi : 4;
    s.finPitch = m_row.PassoAlette;
    s.geometry = m_row.TipoBatt;
    const CoilListItem tube{0, std::max(0, WaterCoilRating::TubeItem(m_row))};
    s.tubeCode = tube.Material();
    s.tubeThickness = tube.Thickness();
    s.frameMaterial = m_row.MATTELAIO;
    return s;
}

RecoveryPairOutcome CBatteriaRecuperoSect::RatePair(IRecoveryCoilEngine& engine)
{
    CBatteriaRecuperoSect* partner = FindPartner();
    if (!partner) {
        RecoveryPairOutcome none;
        none.messages.push_back({kTextNoPartner, false});
        return none;
    }
    CBatteriaRecuperoSect& supply = m_pair.side == kExhaustSide ? *partner : *this;
    CBatteriaRecuperoSect& exhaust = m_pair.side == kExhaustSide ? *this : *partner;
    RecoveryPairRequest q;
    q.supply = supply.SideOf();
    q.exhaust = exhaust.SideOf();
    // The loop belongs to the pair: its inputs are the supply coil's, whichever coil asks.
    const CoilSectionRow& loop = supply.m_row;
    q.glycolPercent = loop.PercGlicole;
    q.glycolType = loop.TipoGlic;
    q.liquidDpMax = loop.TipoCircuiti == 0 ? loop.CIRCUITIDPMAX : 0.0;
    q.loopFlow = supply.m_pair.loopFlow;
    q.minEfficiency = supply.m_pair.minEfficiency;
    q.tolerance = supply.m_pair.tolerance;
    q.safety = loop.safety;
    q.summerCase = supply.m_pair.summerCase != 0;
    q.sitePressure = SitePressure::FromAltitude(UnitValue("ALTITUDINE", 0.0));
    const RecoveryPairOutcome outcome = RecoveryPairRating(engine).Rate(q);
    if (!outcome.rated) {
        supply.DropPairRating();
        exhaust.DropPairRating();
        return outcome;
    }
    const RecoveryCoilResults* summer = outcome.summer ? &*outcome.summer : nullptr;
    supply.TakeResults(outcome.winter.supply, summer ? &summer->supply : nullptr, q.supply);
    exhaust.TakeResults(outcome.winter.exhaust, summer ? &summer->exhaust : nullptr, q.exhaust);
    supply.m_dEfficiencyAlt = exhaust.m_dEfficiencyAlt = outcome.winter.secondEfficiency.value_or(0.0);
    return outcome;
}

void CBatteriaRecuperoSect::TakeResults(const RecoveryCoilSideResults& r, const RecoveryCoilSideResults* summer,
                                        const RecoveryPairSide& rated)
{
    m_row.BASE = static_cast<short>(rated.finnedLength);
    m_row.ALT = static_cast<short>(rated.finnedHeight);
    const auto v = [](const std::optional<double>& value) { return value.value_or(0.0); };
    m_dEfficiency = v(r.efficiency);
    m_row.Ranghi = static_cast<short>(std::trunc(v(r.rows)));
    m_row.NCircuiti = static_cast<short>(std::trunc(v(r.circuits)));
    m_row.Tgout = v(r.airOutletTemp);
    m_row.Umgout = v(r.airOutletRh);
    m_row.Tlin = v(r.liquidInletTemp);
    m_row.Tlout = m_row.TLOUT1 = v(r.liquidOutletTemp);
    m_row.PortataLiq = v(r.liquidFlowLh);
    m_row.DpLiq = v(r.liquidPressureDrop);
    m_row.Velliq = v(r.liquidVelocity);
    m_row.Potenza = static_cast<int>(std::trunc(v(r.capacityKw) * kKcalPerKw));
    m_row.DpAir = v(r.airPressureDrop);
    m_row.Condensa = v(r.condensate);
    m_row.Superficie = v(r.surface);
    m_row.RappST = v(r.sensibleRatio);
    m_row.Sigla = QStringLiteral("%1-%2").arg(r.designation.value_or(QString())).arg(m_pair.tolerance);
    m_row.COLLIN = r.connectionSize.value_or(QString());
    m_row.Spessore = static_cast<short>(std::trunc(v(r.coilDepth)));
    m_row.ALT = static_cast<short>(RecoveryPairRating::TruncatedHeight(m_row.ALT, m_row.TipoBatt));
    m_row.Velgas = RecoveryPairRating::FaceVelocity(PartAirFlow(), m_row.BASE, m_row.ALT).value_or(0.0);
    m_product.COLLOUT = m_row.COLLIN;
    m_product.CostoBatteria = v(r.cost);
    m_product.PesoBatteria = v(r.weight);
    m_product.DpAirSecco = v(r.dryAirPressureDrop);
    m_product.VolumeInterno = v(r.internalVolume);
    m_product.AltezzaAlettata = m_row.ALT;
    m_product.LunghezzaAlettata = m_row.BASE;
    m_product.LarghezzaTotale = v(r.overallWidth);
    m_product.AltezzaTotale = v(r.overallHeight);
    m_product.QuotaCollettori = v(r.headerDimension);
    m_product.ProfonditaPacco = v(r.packDepth);
    m_product.QuotaAttacchi = v(r.connectionHeight);
    m_product.SpessoreAletta = v(r.finThickness);
    m_product.SpessoreTubo = v(r.tubeThickness);
    m_dTgOutSummer = summer ? v(summer->airOutletTemp) : 0.0;
    m_dUmOutSummer = summer ? v(summer->airOutletRh) : 0.0;
    m_bCalcolata = true;
    if (m_pUnit)
        m_pUnit->InvalidatePrice();
}

bool CBatteriaRecuperoSect::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    m_nIdSezOfferta = idSezOfferta;
    RecoveryCoilRow row;
    row.coil = m_row;
    row.side = m_pair.side;
    row.loopFlow = m_pair.loopFlow;
    row.minEfficiency = m_pair.minEfficiency;
    row.tolerance = m_pair.tolerance;
    row.summerCase = m_pair.summerCase;
    row.summerTemp = m_pair.summerTemp;
    row.summerRh = m_pair.summerRh;
    QStringList columns{QStringLiteral("IDOffer"), QStringLiteral("IDSezOfferta")};
    columns << RecoveryCoilRow::Columns();
    QVariantList values{idOfferRighe, idSezOfferta};
    values << row.Values();
    return db.ExecuteSQL(RowBinding::InsertSql(QString::fromLatin1(RecoveryCoilRow::kTable), columns), values);
}

bool CBatteriaRecuperoSect::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM SEZIONE_BATTERIERECUPERO WHERE IDSezOfferta = ? ORDER BY IDBatteriaRecupero"),
                      {idSezOfferta})) {
        error = QStringLiteral("Unable to load coils info: the recovery coil row cannot be read.");
        return false;
    }
    if (q.IsEOF()) {
        error = QStringLiteral("Unable to load coils info: SEZIONE_BATTERIERECUPERO holds no row of the coil.");
        return false;
    }
    RecoveryCoilRow row;
    row.coil = m_row;
    row.Read(q);
    m_nIdSezOfferta = idSezOfferta;
    m_row = row.coil;
    m_pair = {row.side, row.loopFlow, row.minEfficiency, row.tolerance, row.summerCase, row.summerTemp, row.summerRh};
    m_bCalcolata = false;
    CBatteriaRecuperoSect* partner = FindPartner();
    if (!partner || partner->GetPosition() > GetPosition() || m_row.Ranghi == 0)
        return true;
    AppRecoveryCoilEngine engine;
    if (!RatePair(engine).rated)
        qWarning().noquote() << QStringLiteral("The recovery pair of section %1 cannot be rated again: it must be rated "
                                               "in its view.").arg(m_nPosition);
    return true;
}

TreatmentStep CBatteriaRecuperoSect::TreatAir(const TreatmentAir& inlet, TreatmentAir::Season season)
{
    TreatmentStep step = TreatmentStep::PassThrough(inlet);
    const CBatteriaRecuperoSect* partner = FindPartner();
    const bool winter = season == TreatmentAir::Season::Winter;
    if (m_pair.side != kSupplySide || !partner || (!winter && m_pair.summerCase == 0))
        return step;
    if (!m_bCalcolata) {
        step.ok = false;
        step.message = QStringLiteral("%1 %2 is not rated: the air passes it untreated.").arg(m_nPosition).arg(m_strName);
        return step;
    }
    const double exhaustInlet = winter ? partner->Row().Tgin : partner->Pair().summerTemp;
    step.treated = true;
    step.outlet.temp = inlet.temp + m_dEfficiency * (exhaustInlet - inlet.temp);
    step.outlet.humidity = ElectricHeating::HumidityAtSameRatio(inlet.temp, inlet.humidity, step.outlet.temp);
    step.capacity = ElectricHeating::PowerOf(step.outlet.temp - inlet.temp, inlet.airFlow);
    return step;
}

double CBatteriaRecuperoSect::GetRecoveryEfficiency(int) const
{
    if (!m_bCalcolata)
        return 0.0;
    return (m_dEfficiencyAlt > 0.0 ? m_dEfficiencyAlt : m_dEfficiency) * 100.0;
}
