#include "sections/misc/CCamereMiscela.h"

#include "data/CLanguage.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/NumberUtil.h"
#include "platform/Profile.h"
#include "platform/TextUtil.h"
#include "sections/core/CDamperSizing.h"
#include "sections/core/CPanelDivisions.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/ISectionUnit.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/MeasureCache.h"
#include "sections/core/OmegaProfileRecord.h"
#include "sections/core/PanelDivisionJson.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"
#include "sections/core/StoredSectionResults.h"
#include "sections/core/SeriesConstants.h"
#include "sections/misc/DamperMaterial.h"
#include "sections/misc/MixingBoxDoors.h"
#include "sections/misc/MixingBoxPanels.h"
#include "sections/misc/MixingBoxLength.h"
#include "sections/misc/MixingBoxEntities.h"
#include "sections/misc/MixingBoxPriceItems.h"
#include "sections/misc/MixingBoxQuotationRows.h"
#include "sections/misc/MixingBoxPictureOverlays.h"
#include "sections/misc/MixingBoxStreams.h"

#include <QDebug>
#include <QJsonObject>
#include <array>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kSplitThroughValue = 62;
constexpr int kSplitThroughValue2 = 473;
constexpr double kLongBox = 2400.0;        // mm; a longer split box is carried in halves
constexpr int kDamperSizingMode = 1;
constexpr int kThreeBoxSizingMode = 4;
constexpr int kRecirculationSizingMode = 3;
constexpr int kNoLocation = -1;
constexpr int kTwoDamperNameText = 10260;
constexpr int kThreeDamperNameText = 10270;
constexpr int kReturnDamperKind = 28;
constexpr int kTopWallValue = 61;          // accessory 26
constexpr int kTopWallValue2 = 477;
constexpr int kFrontWallValue = 63;
constexpr int kOwnGrilleAccessory = 22;    // rain grille of the box's damper: value 53
constexpr int kOwnGrilleValue = 53;
constexpr int kPartGrilleAccessory = 38;   // rain grille of a part's damper: value 87
constexpr int kPartGrilleValue = 87;
constexpr int kDamperAttenuationRow = 98;
constexpr int kGrilleAttenuationRow = 99;
constexpr double kFullFlowShare = 0.66;    // above this share the damper is sized for the part's flow
constexpr double kPartialFlowShare = 0.4;
constexpr double kSerrVelocity = 2.75;     // m/s
constexpr double kSerrShare = 0.55;
constexpr double kDamperKgPerM2 = 16.0;
constexpr double kBoxDrop = 50.0;          // Pa
constexpr int kNotOwnDamperText = 212000;       // refusals of a damper set by hand
constexpr int kUnsizedOpeningText = 212001;
constexpr int kDamperSizesText = 212002;
constexpr int kDamperTooLargeText = 212003;
constexpr double kTwoDamperDrop = 75.0;    // Pa
constexpr int kExhaustBelowZeroText = 253000;       // a three-damper box's flows below 0 m³/h
constexpr int kRecirculatedBelowZeroText = 253001;
constexpr int kOutdoorBelowZeroText = 253002;
constexpr int kRecirculatedBelowZeroTwoText = 260000;   // a two-damper box's outdoor air above the supply air

// Sets `field` to `value`; true when that changed it.
template <class T>
bool TakeValue(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

CCamereMiscela::CCamereMiscela(ISectionUnit* unit, int kind, bool createParts) : CBaseSectGrid(unit, kind)
{
    ApplyKind(kind);
    if (!createParts)
        return;
    if (kind == kMixingBox2) {
        m_pRipresa = MakePart(kMixingBox3, kReturnDamperPart, kTwoDamperNameText);
    } else if (kind == kMixingBox3) {
        m_pRipresa = MakePart(kReturnDamperKind, kReturnDamperPart, kThreeDamperNameText);
        m_pEspulsione = MakePart(kMixingBox3, kExhaustDamperPart, kThreeDamperNameText);
    }
    m_air.link1 = m_pRipresa.get();
    m_air.link2 = m_pEspulsione.get();
    // A three-damper box lets the return air out, its first link carries the recirculated air
    // back and its second link takes the outdoor air in.
    if (kind == kMixingBox3) {
        m_air.role = MixingBoxAir::kExhaustRole;
        m_pRipresa->m_air.role = MixingBoxAir::kRecirculatedRole;
        m_pEspulsione->m_air.role = MixingBoxAir::kOutdoorRole;
    }
}

CCamereMiscela::~CCamereMiscela() = default;

std::unique_ptr<CCamereMiscela> CCamereMiscela::MakePart(int kind, int part, int nameTextId)
{
    auto made = std::make_unique<CCamereMiscela>(m_pUnit, kind, false);
    made->m_pOwner = this;
    made->m_nParte = part;
    made->m_air.parent = this;
    made->m_strName = g_Language.GetText(nameTextId);
    made->m_nPosition = m_nPosition;
    return made;
}

CBaseSect* CCamereMiscela::GetSubSection(int index)
{
    if (index == 0)
        return m_pRipresa.get();
    return index == 1 ? m_pEspulsione.get() : nullptr;
}

std::vector<CBaseSect*> CCamereMiscela::GetNestedParts() const
{
    std::vector<CBaseSect*> parts;
    for (CCamereMiscela* part : {m_pRipresa.get(), m_pEspulsione.get()})
        if (part)
            parts.push_back(part);
    return parts;
}

std::vector<const PanelDivisionInfo*> CCamereMiscela::GetTestDampers() const
{
    std::vector<const PanelDivisionInfo*> dampers{&m_panelDivision};
    for (CBaseSect* part : GetNestedParts())
        dampers.push_back(&static_cast<CCamereMiscela*>(part)->m_panelDivision);
    return dampers;
}

void CCamereMiscela::SetOnTop(bool onTop)
{
    CBaseSect::SetOnTop(onTop);
    for (CBaseSect* part : GetNestedParts())
        part->SetOnTop(onTop);
}

bool CCamereMiscela::IsTransportSplitBox(const CBaseSect& section)
{
    const int value = section.GetAccessoryValue(kLocationAccessory);
    return section.GetKind() == kOneDamperBox && (value == kSplitThroughValue || value == kSplitThroughValue2);
}

double CCamereMiscela::GetLength() const
{
    if (!m_bCatalogLoaded)
        return -1.0;
    if (m_pOwner || !m_pUnitGeometry || (m_pUnit && m_pUnit->IsProductionMode()))
        return CBaseSect::GetLength();
    if (m_bMeasuring)
        return m_dLength;
    if (const MeasureCache::Value* known = MeasureCache::Find(this, MeasureCache::Measure::Length))
        return m_dLength = known->number;
    m_bMeasuring = true;
    double length = MixingBoxLength(*this, *m_pUnitGeometry).Compute();
    if (HasInspectionAccess(1))
        length = std::max(length, MixingBoxLength::kDoorLength);
    m_dLength = length;
    m_bMeasuring = false;
    const double rounded = CBaseSect::GetLength();
    MeasureCache::Store(this, MeasureCache::Measure::Length, {rounded, {}});
    return rounded;
}

double CCamereMiscela::SplitPart() const
{
    const double length = GetLength();
    return IsTransportSplitBox(*this) && length > kLongBox ? length / 2.0 : length;
}

double CCamereMiscela::PartFlow(int position) const
{
    return m_pUnitGeometry ? std::trunc(m_pUnitGeometry->GetPartValue(PartValue::kAirFlow, position)) : 0.0;
}

bool CCamereMiscela::IsValid() const
{
    if (!CBaseSect::IsValid() || PartFlow(PartValue::kSupplyPart) == 0.0)
        return false;
    if (m_pOwner || (m_nKind != kMixingBox2 && m_nKind != kMixingBox3))
        return true;
    return (m_nKind != kMixingBox3 || PartFlow(PartValue::kReturnPart) != 0.0) && FlowRefusal().isEmpty();
}

QString CCamereMiscela::FlowRefusal() const
{
    if (m_pOwner || !m_pRipresa)
        return {};
    const auto text = [](int id, double a, double b, double c) {
        return g_Language.GetText(id).arg(FormatMinDecimals(0, a), FormatMinDecimals(0, b), FormatMinDecimals(0, c));
    };
    const double supply = PartFlow(PartValue::kSupplyPart);
    const double recirculated = m_pRipresa->m_air.airFlow;
    if (m_nKind == kMixingBox2) {
        // The box lets the outdoor air in, its part the recirculated air: both share the supply air.
        const double outdoor = m_air.airFlow;
        if (recirculated < 0.0)
            return text(kRecirculatedBelowZeroTwoText, outdoor, supply, recirculated);
        if (outdoor < 0.0)
            return text(kOutdoorBelowZeroText, recirculated, supply, outdoor);
        return {};
    }
    if (m_nKind != kMixingBox3 || !m_pEspulsione)
        return {};
    const double exhaust = m_air.airFlow;
    const double outdoor = m_pEspulsione->m_air.airFlow;
    if (exhaust < 0.0)
        return text(kExhaustBelowZeroText, recirculated, PartFlow(PartValue::kReturnPart), exhaust);
    if (recirculated < 0.0)
        return text(kRecirculatedBelowZeroText, exhaust, PartFlow(PartValue::kReturnPart), recirculated);
    if (outdoor < 0.0)
        return text(kOutdoorBelowZeroText, recirculated, supply, outdoor);
    return {};
}

double CCamereMiscela::DamperSizingFlow(int kind, double sizingFlow, double partFlow)
{
    if (kind != kMixingBox1 || partFlow <= 0.0)
        return sizingFlow;
    return sizingFlow / partFlow > kFullFlowShare ? partFlow : kPartialFlowShare * partFlow;
}

int CCamereMiscela::Serr50(double airFlow, double width, double height)
{
    const double flowAtSerrVelocity = width * kSerrVelocity * height * 3600.0 / 1000.0 / 1000.0;
    return flowAtSerrVelocity > 0.0 && airFlow / flowAtSerrVelocity < kSerrShare ? 1 : 0;
}

double CCamereMiscela::DamperWeight(double height, double width) { return kDamperKgPerM2 * height * width / 1.0e6; }

void CCamereMiscela::SyncParts()
{
    for (CCamereMiscela* part : {m_pRipresa.get(), m_pEspulsione.get()}) {
        if (part) {
            part->m_nPosition = m_nPosition;
            part->m_pUnitGeometry = m_pUnitGeometry;
        }
    }
}

void CCamereMiscela::SizePart(const DamperCall& call)
{
    GetPanelDivisionText(call.part, call.location, call.type, call.mode, false, call.flow);
}

std::vector<CCamereMiscela::DamperCall> CCamereMiscela::DamperCalls()
{
    std::vector<DamperCall> calls;
    const double partFlow = PartFlow(m_nPosition);
    const double sizing = m_air.sizingFlow > 0.0 ? m_air.sizingFlow : partFlow;
    if (m_nKind == kMixingBox3) {
        const double returnFlow = PartFlow(PartValue::kReturnPart);
        calls.push_back({this, GetAccessoryValue(kThreeBoxLocationAccessory), GetAccessoryValue(kThreeBoxTypeAccessory),
                         kThreeBoxSizingMode, sizing > 0.0 ? sizing : returnFlow});
        if (CCamereMiscela* exhaust = m_pEspulsione.get())
            calls.push_back({exhaust, exhaust->GetAccessoryValue(kThreeBoxLocationAccessory),
                             exhaust->GetAccessoryValue(kThreeBoxTypeAccessory), kDamperSizingMode,
                             exhaust->m_air.sizingFlow});
        if (CCamereMiscela* ret = m_pRipresa.get())
            calls.push_back({ret, kNoLocation, ret->GetAccessoryValue(kRecirculationTypeAccessory), kRecirculationSizingMode,
                             ret->m_air.sizingFlow > 0.0 ? ret->m_air.sizingFlow : returnFlow});
        return calls;
    }
    calls.push_back({this, GetAccessoryValue(kLocationAccessory), GetAccessoryValue(kDamperTypeAccessory), kDamperSizingMode,
                     DamperSizingFlow(m_nKind, sizing, partFlow)});
    if (CCamereMiscela* ret = m_pRipresa.get())
        calls.push_back({ret, ret->GetAccessoryValue(kThreeBoxLocationAccessory),
                         ret->GetAccessoryValue(kThreeBoxTypeAccessory), kDamperSizingMode, ret->m_air.sizingFlow});
    return calls;
}

void CCamereMiscela::SizeDampers()
{
    // A damper the user set by hand keeps its size and place.
    for (const DamperCall& call : DamperCalls())
        if (!call.part->IsDamperSetByHand())
            SizePart(call);
}

bool CCamereMiscela::IsDamperSetByHand() const
{
    return m_panelDivision.m_dDialogSetValue == kSetByHand;
}

std::optional<CCamereMiscela::DamperCall> CCamereMiscela::DamperCallOf(const CCamereMiscela& part)
{
    for (const DamperCall& call : DamperCalls())
        if (call.part == &part)
            return call;
    return std::nullopt;
}

std::optional<PanelDivisionInfo> CCamereMiscela::PlanDamperByHand(const CCamereMiscela& part, const ManualDamper& damper,
                                                                   QString& error)
{
    const std::optional<DamperCall> call = DamperCallOf(part);
    if (!call || !m_pUnitGeometry) {
        error = g_Language.GetText(kNotOwnDamperText);
        return std::nullopt;
    }
    PanelDivisionInfo record = part.m_panelDivision;
    if (record.m_adOpeningWidths.empty() || record.m_adOpeningHeights.empty()) {
        // The damper takes the opening the sizing gives its face.
        const PanelDivisionInfo sized = SizedRecord(*call);
        record.m_adOpeningWidths = sized.m_adOpeningWidths;
        record.m_adOpeningHeights = sized.m_adOpeningHeights;
        if (record.m_adOpeningWidths.empty() || record.m_adOpeningHeights.empty()) {
            error = g_Language.GetText(kUnsizedOpeningText);
            return std::nullopt;
        }
    }
    const bool side = CDamperSizing::FaceAndInner(call->location, call->type, call->mode).first == CDamperSizing::kSideFace;
    const double acrossOpening = side ? record.m_adOpeningHeights.front() : record.m_adOpeningWidths.front();
    const double alongOpening = side ? record.m_adOpeningWidths.front() : record.m_adOpeningHeights.front();
    if (damper.count < 1 || damper.height <= 0.0 || damper.width <= 0.0) {
        error = g_Language.GetText(kDamperSizesText);
        return std::nullopt;
    }
    if (damper.height > acrossOpening || damper.width > alongOpening) {
        error = g_Language.GetText(kDamperTooLargeText)
                    .arg(damper.height, 0, 'f', 0).arg(damper.width, 0, 'f', 0)
                    .arg(acrossOpening, 0, 'f', 0).arg(alongOpening, 0, 'f', 0);
        return std::nullopt;
    }
    record.m_nCount = damper.count;
    record.m_dFirstSize = damper.height;
    record.m_dSecondSize = damper.width;
    record.m_strText = QString::asprintf("N°%dx%.0fx%.0f", damper.count, damper.width, damper.height);
    record.m_nHorzMode = damper.horzMode;
    record.m_nVertMode = damper.vertMode;
    PlaceDampers(record, call->location, call->type, call->mode);
    ShiftToOffset(record.m_adHorzOffsets, damper.horzOffset);
    ShiftToOffset(record.m_adVertOffsets, damper.vertOffset);
    record.m_dDialogSetValue = kSetByHand;
    return record;
}

PanelDivisionInfo CCamereMiscela::SizedRecord(const DamperCall& call)
{
    const PanelDivisionInfo kept = call.part->m_panelDivision;
    const int corner1 = m_nDamperCorner1, corner2 = m_nDamperCorner2;
    SizePart(call);
    PanelDivisionInfo sized = call.part->m_panelDivision;
    call.part->m_panelDivision = kept;
    m_nDamperCorner1 = corner1;
    m_nDamperCorner2 = corner2;
    return sized;
}

bool CCamereMiscela::SetDampers(const std::vector<DamperChoice>& choices, QString& error, size_t& refused)
{
    std::vector<std::optional<PanelDivisionInfo>> planned(choices.size());
    for (size_t i = 0; i < choices.size(); ++i) {
        if (!choices[i].byHand)
            continue;
        planned[i] = PlanDamperByHand(*choices[i].part, *choices[i].byHand, error);
        if (!planned[i]) {
            refused = i;
            return false;
        }
    }
    for (size_t i = 0; i < choices.size(); ++i) {
        CCamereMiscela& part = *choices[i].part;
        if (planned[i]) {
            part.m_panelDivision = *planned[i];
            NoteDamperChange(part);
        } else if (part.IsDamperSetByHand()) {
            SizeDamperAgain(part);
        }
    }
    return true;
}

void CCamereMiscela::NoteDamperChange(CCamereMiscela& part)
{
    if (&part != this)
        part.NoteChange();
    NoteChange();
}

void CCamereMiscela::ShiftToOffset(std::vector<double>& offsets, std::optional<double> first)
{
    if (!first)
        return;
    if (offsets.empty()) {
        offsets.push_back(*first);
        return;
    }
    const double shift = *first - offsets.front();
    for (double& offset : offsets)
        offset += shift;
}

void CCamereMiscela::SizeDamperAgain(CCamereMiscela& part)
{
    part.m_panelDivision.m_dDialogSetValue = 0.0;
    if (const std::optional<DamperCall> call = DamperCallOf(part))
        SizePart(*call);
    NoteDamperChange(part);
}

void CCamereMiscela::OnAccessoryChanged(int accessory, int value)
{
    // A damper set by hand was set for its face and type: another face or type sizes it again.
    constexpr int kDamperAccessories[] = {kDamperTypeAccessory, kLocationAccessory, kThreeBoxTypeAccessory,
                                          kThreeBoxLocationAccessory, kRecirculationTypeAccessory};
    if (std::find(std::begin(kDamperAccessories), std::end(kDamperAccessories), accessory) != std::end(kDamperAccessories)
        && !(m_pUnit && m_pUnit->IsLoading()))
        m_panelDivision.m_dDialogSetValue = 0.0;
    CBaseSectGrid::OnAccessoryChanged(accessory, value);
}

void CCamereMiscela::SetAir(const MixingBoxAir& air)
{
    MixingBoxAir taken = air;
    taken.link1 = m_air.link1;
    taken.link2 = m_air.link2;
    taken.parent = m_air.parent;
    taken.role = m_air.role;
    taken.stored = m_air.stored;
    // The box stores its flows; its design states mirror the unit's mixing conditions, which
    // the unit stores, its role is its place in the box, and its damper option follows its
    // accessories.
    const bool flowsChanged = taken.airFlow != m_air.airFlow || taken.sizingFlow != m_air.sizingFlow;
    m_air = taken;
    if (flowsChanged)
        NoteChange();
}

namespace {

// The box's air flow taken from the unit; a sizing flow not given yet is that flow, as a stored
// box reads it, so that the box is sized the same before it is saved and once reopened.
void TakeFlow(MixingBoxAir& a, double flow)
{
    a.airFlow = flow;
    if (a.sizingFlow <= 0.0)
        a.sizingFlow = flow;
}

void TakeStates(MixingBoxAir& a, const ISectionUnit::MixingAir& first, const ISectionUnit::MixingAir& second)
{
    a.temp1 = first.temp;
    a.humidity1 = first.humidity;
    a.temp2 = second.temp;
    a.humidity2 = second.humidity;
}

// A stream in summer and in winter, its winter flow taken as the box's.
void TakeStream(MixingBoxAir& a, const ISectionUnit::MixingAir& summer, const ISectionUnit::MixingAir& winter)
{
    TakeStates(a, summer, winter);
    TakeFlow(a, winter.flow);
}

} // namespace

MixingBoxAir CCamereMiscela::UnitAir() const
{
    using namespace MixingBoxStreams;
    MixingBoxAir a = m_air;
    if (!TakesUnitAir())
        return a;
    const ISectionUnit::MixingConditions mix = m_pUnit->GetMixingConditions();
    const bool junction = JunctionNumber(*m_pUnit) >= 0;
    const Stream stream = StreamOf(*this);
    if (IsSingle(*this) && !junction) {
        TakeStates(a, mix.outdoorSummer, mix.outdoorWinter);
        TakeFlow(a, PartFlow(PartValue::kSupplyPart));
    } else if (stream != Stream::None && !junction) {
        const bool recirculated = stream == Stream::Recirculated;
        TakeStream(a, recirculated ? mix.recirculatedSummer : mix.outdoorSummer,
                   recirculated ? mix.recirculatedWinter : mix.outdoorWinter);
    } else if (IsThreeDamperPart(*this)) {
        TakeRoleAir(a, mix);
    }
    return a;
}

bool CCamereMiscela::TakesUnitAir() const
{
    using namespace MixingBoxStreams;
    if (!m_pUnit || !m_pUnit->IsSizeChosen() || !InSupplyPart(*this, *m_pUnit))
        return false;
    const bool junction = JunctionNumber(*m_pUnit) >= 0;
    return ((IsSingle(*this) || StreamOf(*this) != Stream::None) && !junction) || IsThreeDamperPart(*this);
}

// The parts of a three-damper box share the unit's streams by their roles. A sizing flow not
// given yet is the one each damper is sized for from the start: the return air for the box and
// its recirculation damper, the air of its part for the outdoor-air damper.
void CCamereMiscela::TakeRoleAir(MixingBoxAir& a, const ISectionUnit::MixingConditions& mix) const
{
    const double returnFlow = PartFlow(PartValue::kReturnPart);
    if (a.sizingFlow <= 0.0)
        a.sizingFlow = a.role == MixingBoxAir::kOutdoorRole ? PartFlow(m_nPosition) : returnFlow;
    if (a.role == MixingBoxAir::kOutdoorRole)
        TakeStream(a, mix.outdoorSummer, mix.outdoorWinter);
    else if (a.role == MixingBoxAir::kRecirculatedRole)
        TakeStream(a, mix.recirculatedSummer, mix.recirculatedWinter);
    else if (a.role == MixingBoxAir::kExhaustRole)
        a.airFlow = returnFlow - mix.recirculatedWinter.flow;
}

void CCamereMiscela::FollowUnitAir()
{
    SyncParts();   // a part measures its flows in the box's place
    for (CCamereMiscela* object : {this, m_pRipresa.get(), m_pEspulsione.get()})
        if (object)
            object->SetAir(object->UnitAir());
    SetMessageText(FlowRefusal());
}

void CCamereMiscela::CollectResultInputs(ResultInputs& inputs) const
{
    CBaseSect::CollectResultInputs(inputs);
    int index = 0;
    for (const CCamereMiscela* object : std::initializer_list<const CCamereMiscela*>{this, m_pRipresa.get(), m_pEspulsione.get()}) {
        if (!object)
            continue;
        const MixingBoxAir a = object->UnitAir();
        inputs.Add({kMixingFlowInput, 2 * index}, a.airFlow);
        inputs.Add({kMixingFlowInput, 2 * index + 1}, a.sizingFlow);
        const double states[] = {a.temp1, a.humidity1, a.temp2, a.humidity2};
        for (int i = 0; i < 4; ++i)
            inputs.Add({kMixingStateInput, 4 * index + i}, states[i]);
        ++index;
    }
}

void CCamereMiscela::DropStaleResult()
{
    FollowUnitAir();
    RecordResultInputs();
}

void CCamereMiscela::OnPlaced()
{
    FollowUnitAir();
    RecordResultInputs();
}

void CCamereMiscela::KeepJointForSize()
{
    if (m_nKind != kMixingBox1 || !m_pUnitGeometry || GetAccessoryValue(kJointAccessory) != kDamperOnJoint)
        return;
    if (m_pUnitGeometry->GetSizeIndex(PartValue::kSupplyPart) > kLargestJointSize)
        SetAccessoryValue(kJointAccessory, kStandardJoint);
}

void CCamereMiscela::SetAirFlow(double flow)
{
    if (TakeValue(m_air.airFlow, flow))
        NoteChange();
}

void CCamereMiscela::SetSizingFlow(double flow)
{
    if (TakeValue(m_air.sizingFlow, flow))
        NoteChange();
}

void CCamereMiscela::SetDamperOption(int option)
{
    m_air.damperOption = option;   // not stored: no change of the box
}

bool CCamereMiscela::LoadCatalogData()
{
    const int previousMachine = m_nCatalogMachineId;
    if (!CBaseSect::LoadCatalogData())
        return false;
    if (previousMachine != m_nCatalogMachineId) {
        TakeFlows(0.0, 0.0);
        m_air.stored = false;
        // Another size has other openings: a damper set by hand is sized again.
        if (previousMachine > 0)
            m_panelDivision.m_dDialogSetValue = 0.0;
    }
    LoadPartsCatalogData();
    if (!(m_pUnit && m_pUnit->IsLoading()))
        KeepJointForSize();
    FindTableRow(m_nKind, false);
    return true;
}

void CCamereMiscela::LoadPartsCatalogData()
{
    SyncParts();
    for (CBaseSect* part : GetNestedParts()) {
        if (!part->LoadCatalogData())
            qWarning().noquote() << QStringLiteral("Mixing box %1: the catalogue data of its part %2 are not loaded")
                                        .arg(m_nPosition)
                                        .arg(part->GetPartNumber());
    }
}

// A box of three dampers carries the return air and its exhaust part the air of its own part;
// every other box and part carries the air of its own part, but for the split of a two-damper
// box below.
void CCamereMiscela::TakeDefaultFlows()
{
    const double own = PartFlow(m_nPosition);
    const double returnFlow = PartFlow(PartValue::kReturnPart);
    const bool threeDampers = m_nKind == kMixingBox3 && m_pEspulsione;
    // A three-damper box that takes its air from the unit has the flows its roles give, none
    // included (outdoor air only: no recirculated air).
    if (threeDampers && TakesUnitAir())
        return;
    // A two-damper box mixes the unit's recirculated air into its part's flow: its recirculation
    // part carries that (0 m³/h in a unit of outdoor air only), its outdoor damper the rest. The
    // dampers stay sized for the part's flow.
    const double recirculated = m_nKind == kMixingBox2 ? RecirculatedFlow(own) : 0.0;
    // The flows are stored: each one taken is a change of its object (and so of the box).
    if (m_air.airFlow <= 0.0)
        TakeFlows(threeDampers ? returnFlow : own - recirculated, threeDampers ? returnFlow : own);
    if (m_pEspulsione && m_pEspulsione->m_air.airFlow <= 0.0)
        m_pEspulsione->TakeFlows(own, own);
    // A stored recirculation part keeps its flow, 0 m³/h (outdoor air only) included.
    const bool keptRecirculation = m_nKind == kMixingBox2 && m_pRipresa && m_pRipresa->m_air.stored;
    if (m_pRipresa && m_pRipresa->m_air.airFlow <= 0.0 && !keptRecirculation)
        m_pRipresa->TakeFlows(m_nKind == kMixingBox3 ? returnFlow : m_nKind == kMixingBox2 ? recirculated : own,
                              m_nKind == kMixingBox3 ? returnFlow : own);
}

void CCamereMiscela::TakeFlows(double airFlow, double sizingFlow)
{
    MixingBoxAir air = m_air;
    air.airFlow = airFlow;
    air.sizingFlow = sizingFlow;
    SetAir(air);
}

double CCamereMiscela::RecirculatedFlow(double partFlow) const
{
    const std::optional<double> flow =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("PORTESTRICIR"), m_nPosition) : std::nullopt;
    return std::clamp(std::trunc(flow.value_or(0.0)), 0.0, partFlow);
}

bool CCamereMiscela::SaveToOffer(int idOfferRighe, int idSezOfferta, CDBCmdBase& db)
{
    if (!CBaseSect::SaveToOffer(idOfferRighe, idSezOfferta, db))
        return false;
    return db.ExecuteSQL(QStringLiteral("INSERT INTO SEZIONE_CAMEREMISCELA (IDOfferRighe, IDSezOfferta, Portata, "
                                        "Portatadim) VALUES (?, ?, ?, ?)"),
                         {idOfferRighe, idSezOfferta, std::round(m_air.airFlow), std::round(m_air.sizingFlow)})
        && SectionResultStore::Write(db, idOfferRighe, idSezOfferta,
                                     {QJsonObject{{QLatin1String(kKeptDampers), PanelDivisionJson::Write(m_panelDivision)}}, {}});
}

bool CCamereMiscela::LoadKeptDampers(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error)
{
    std::optional<StoredSectionResult> stored;
    if (!results.Find(db, idSezOfferta, stored, error))
        return false;
    if (stored)
        PanelDivisionJson::Read(stored->result.value(QLatin1String(kKeptDampers)).toObject(), m_panelDivision);
    return true;
}

bool CCamereMiscela::LoadOwnRow(CDBCmdBase& db, int idSezOfferta, const StoredSectionResults& results, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT Portata, Portatadim FROM SEZIONE_CAMEREMISCELA WHERE IDSezOfferta = ?"),
                      {idSezOfferta})) {
        error = QStringLiteral("the mixing box's air flows cannot be read from SEZIONE_CAMEREMISCELA");
        return false;
    }
    if (q.IsEOF()) {
        qWarning().noquote() << QStringLiteral("Mixing box %1: no stored air flows, the part's are taken").arg(m_nPosition);
        return LoadKeptDampers(db, idSezOfferta, results, error);
    }
    m_air.airFlow = q.GetDouble(1);
    const double sizing = q.GetDouble(2);
    m_air.sizingFlow = sizing > 0.0 ? sizing : m_air.airFlow;
    m_air.stored = true;
    return LoadKeptDampers(db, idSezOfferta, results, error);
}

bool CCamereMiscela::CheckSection(bool firstPass)
{
    if (firstPass || !CBaseSect::IsValid() || !m_pUnitGeometry)
        return IsValid();
    SyncParts();
    ResultInputs before;
    CollectResultInputs(before);
    TakeDefaultFlows();
    // A box (or part) that takes no air of the unit stands on its own flows: those it took now.
    ResultInputs after;
    after.ReserveLike(before);
    CollectResultInputs(after);
    if (!(after == before))
        RecordResultInputs();
    SetMessageText(FlowRefusal());
    SizeDampers();
    FindTableRow(m_nKind, false);   // the dampers' and grilles' choices as they stand now
    return IsValid();
}

bool CCamereMiscela::HasOwnDamper() const
{
    if (m_nKind == kMixingBox3)
        return GetAccessoryValue(kThreeBoxTypeAccessory) != kThreeBoxNoDamperValue;
    return GetAccessoryValue(kDamperTypeAccessory) != kNoDamperValue;
}

bool CCamereMiscela::HasExtraDampers() const
{
    const auto partHasDamper = [](const CCamereMiscela* part) {
        if (!part)
            return false;
        if (part->m_nKind == kReturnDamperKind)
            return part->GetAccessoryValue(kRecirculationTypeAccessory) != kNoRecirculationValue;
        return part->HasOwnDamper();
    };
    return HasOwnDamper() || partHasDamper(m_pRipresa.get()) || partHasDamper(m_pEspulsione.get());
}

bool CCamereMiscela::HasDamperOfType(const CCamereMiscela* part, int accessory, int noDamperValue)
{
    return part && part->GetAccessoryValue(accessory) != noDamperValue;
}

double CCamereMiscela::GetWeight()
{
    if (!IsValid())
        return 0.0;
    const std::optional<double> sheets = CalcSheetMetalWeight();
    if (!sheets)
        return -1.0;
    double weight = *sheets;
    for (const PanelDivisionInfo* d : GetTestDampers())
        weight += d->m_nCount != 0 ? DamperWeight(d->m_dFirstSize, d->m_dSecondSize) : 0.0;
    return weight;
}

double CCamereMiscela::GetPressureDrop()
{
    if (!IsValid())
        return -1.0;
    if (m_pOwner)
        return 0.0;
    switch (m_nKind) {
    case kMixingBox1:
        return HasOwnDamper() ? kBoxDrop : 0.0;
    case kMixingBox3:
        return HasDamperOfType(m_pEspulsione.get(), kThreeBoxTypeAccessory, kThreeBoxNoDamperValue) ? kBoxDrop : 0.0;
    case kMixingBox2:
        return HasOwnDamper() || HasDamperOfType(m_pRipresa.get(), kThreeBoxTypeAccessory, kThreeBoxNoDamperValue)
                   ? kTwoDamperDrop
                   : 0.0;
    default:
        return 0.0;
    }
}

double CCamereMiscela::GetAirRatio() const
{
    constexpr double kLimit = 0.85;
    const double part = m_pUnitGeometry ? PartFlow(m_nPosition) : 0.0;
    if (m_pOwner || !m_pRipresa || part <= 0.0)
        return -1.0;
    return std::min(m_pRipresa->m_air.airFlow / part, kLimit);
}

// 0 when the recirculation damper is shut off (accessory 45 = 307); a two-damper box: its
// recirculation damper's flow over the supply part's, at most 0.85; a three-damper box: 0 when its
// own flow is the whole return part's; -1 otherwise.
double CCamereMiscela::GetRecirculationRatio() const
{
    constexpr int kDamperShutOff = 307;
    constexpr double kLimit = 0.85;
    if (m_pRipresa && m_pRipresa->GetAccessoryValue(45) == kDamperShutOff)
        return 0.0;
    if (m_nKind == kMixingBox2 && m_pRipresa) {
        const double supply = PartFlow(PartValue::kSupplyPart);
        return supply > 0.0 ? std::min(m_pRipresa->m_air.airFlow / supply, kLimit) : -1.0;
    }
    if (m_nKind == kMixingBox3 && m_air.airFlow == PartFlow(PartValue::kReturnPart))
        return 0.0;
    return -1.0;
}

std::optional<double> CCamereMiscela::GetFormulaVariable(const QString& name) const
{
    const QString n = name.toUpper();
    if (n == QLatin1String("SERR50")) {
        if (!m_pUnitGeometry)
            return std::nullopt;
        const double flow = m_air.airFlow > 0.0 ? m_air.airFlow : PartFlow(m_nPosition);
        return Serr50(flow, m_pUnitGeometry->GetPartValue(PartValue::kBase1, PartValue::kSupplyPart),
                      m_pUnitGeometry->GetPartValue(PartValue::kAlt1, PartValue::kSupplyPart));
    }
    if (const std::optional<double> damper = DamperVariable(n))
        return damper;
    if (const std::optional<double> part = PartAccessoryVariable(n))
        return part;
    if (n.contains(QLatin1String("SUPERIORE")))
        return m_nKind == kMixingBox1 && IsTopWall(GetAccessoryValue(kLocationAccessory)) ? 1.0 : 0.0;
    if (n.contains(QLatin1String("FRONTALE")))
        return IsFrontBeforeAnotherSection() ? 1.0 : 0.0;
    return CBaseSect::GetFormulaVariable(name);
}

// HSERRn / LSERRn: height and width of damper n (1 the box's, 2 the return-air part's, 3 the
// exhaust part's; the box's own where the part is missing).
std::optional<double> CCamereMiscela::DamperVariable(const QString& n) const
{
    static const QStringList names{QStringLiteral("HSERR1"), QStringLiteral("LSERR1"), QStringLiteral("HSERR2"),
                                   QStringLiteral("LSERR2"), QStringLiteral("HSERR3"), QStringLiteral("LSERR3")};
    const qsizetype index = names.indexOf(n);
    if (index < 0)
        return std::nullopt;
    const CCamereMiscela* part = index < 2 ? this : index < 4 ? m_pRipresa.get() : m_pEspulsione.get();
    const PanelDivisionInfo& d = (part ? part : this)->m_panelDivision;
    return index % 2 == 0 ? d.m_dFirstSize : d.m_dSecondSize;
}

// ACSEn, ACSRn, ACSXn: accessory n of the box, of its return-air part, of its exhaust part (the
// box's own where the part is missing), read as ACCn.
std::optional<double> CCamereMiscela::PartAccessoryVariable(const QString& n) const
{
    struct Prefix { QLatin1String text; const CCamereMiscela* part; };
    const Prefix prefixes[] = {{QLatin1String("ACSE"), this},
                               {QLatin1String("ACSX"), m_pEspulsione.get()},
                               {QLatin1String("ACSR"), m_pRipresa.get()}};
    for (const Prefix& p : prefixes) {
        const qsizetype at = n.indexOf(p.text);
        if (at < 0)
            continue;
        const QString rewritten = QStringLiteral("ACC") + n.mid(at + p.text.size());
        return (p.part ? p.part : this)->CBaseSect::GetFormulaVariable(rewritten);
    }
    return std::nullopt;
}

bool CCamereMiscela::HasGrilleOnAPart() const
{
    for (const CCamereMiscela* part : {m_pRipresa.get(), m_pEspulsione.get()})
        if (part && part->GetAccessoryValue(kPartGrilleAccessory) == kPartGrilleValue)
            return true;
    return false;
}

bool CCamereMiscela::IsTopWall(int location) { return location == kTopWallValue || location == kTopWallValue2; }

// A one-damper box with its damper in the front wall, before a section of its deck that is
// neither a panel filter nor a plenum.
bool CCamereMiscela::IsFrontBeforeAnotherSection() const
{
    if (m_nKind != kMixingBox1 || GetAccessoryValue(kLocationAccessory) != kFrontWallValue || !m_pUnitGeometry)
        return false;
    const CBaseSect* next = m_pUnitGeometry->FindNextSectionOfGroup(m_nPosition, 1);
    return next && next->GetKind() != kCellFilter && next->GetKind() != kPlenum;
}

// The box's attenuation: row 98 for a box with a damper of its own (one- and two-damper boxes),
// plus row 99 for a rain grille on any of its dampers; the kind's own row is not used.
void CCamereMiscela::FindTableRow(int, bool)
{
    m_adAttenuation.fill(0.0);
    const bool ownDamper = m_nKind == kMixingBox1 ? HasOwnDamper()
                         : m_nKind == kMixingBox2 ? HasOwnDamper() || HasDamperOfType(m_pRipresa.get(), kThreeBoxTypeAccessory,
                                                                                         kThreeBoxNoDamperValue)
                                                  : false;
    if (ownDamper)
        CBaseSect::FindTableRow(kDamperAttenuationRow, false);
    const bool grille = GetAccessoryValue(kOwnGrilleAccessory) == kOwnGrilleValue ||
                        HasGrilleOnAPart() ||
                        GetAccessoryValue(kPartGrilleAccessory) == kPartGrilleValue;
    if (grille)
        CBaseSect::FindTableRow(kGrilleAttenuationRow, true);
}

void CCamereMiscela::BuildPriceItems() { MixingBoxPriceItems(*this).Build(); }

namespace {

constexpr int kOneBoxDamperTemplate = 101050;
constexpr int kOneBoxShortText = 102200;
constexpr int kTwoBoxShortText = 102210;
constexpr int kThreeBoxShortText = 102220;
constexpr int kWithDamperValue = 51;   // accessory 21: the box has its damper
constexpr int kDamperTemplate = 100435;
constexpr int kReturnDamperTemplate = 100437;
constexpr int kThreeBoxDamperTemplate = 99070;
constexpr int kRecirculationTemplate = 99080;
constexpr int kExhaustTemplate = 99090;
constexpr int kManualControlText = 11560;
constexpr int kNoManualControlText = 11570;
constexpr int kDoubleDoorText = 12036;
constexpr int kHeatedDamper = 6;
constexpr int kOwnControlAccessory = 24, kOwnControlManual = 57;
constexpr int kPartControlAccessory = 125, kPartControlManual = 326;
constexpr int kRecirculationControlAccessory = 126, kRecirculationControlManual = 328;

int DescriptionCode(int marker, const QString& templ)
{
    qsizetype end = marker + 2;
    while (end < templ.size() && templ[end].isDigit())
        ++end;
    return templ.mid(marker + 2, end - marker - 2).toInt();
}

} // namespace

// A damper's description: its material, "N°count size" and air flow in the template's places.
QString CCamereMiscela::DamperText(int templateId, const CCamereMiscela& part) const
{
    const PanelDivisionInfo& d = part.m_panelDivision;
    const QString materialText = MaterialText(d.m_nDamperType);
    QString text = g_PrintLanguage.GetText(templateId);
    ReplaceFirst(text, QStringLiteral("(V1)"), materialText);
    ReplaceFirst(text, QStringLiteral("(V2)"), QStringLiteral("N°%1 %2").arg(d.m_nCount).arg(d.m_strText));
    ReplaceFirst(text, QStringLiteral("(V3)"), QString());
    ReplaceFirst(text, QStringLiteral("(V4)"), QString::number(part.m_air.sizingFlow, 'f', 0));
    return text;
}

int CCamereMiscela::DamperMaterialCode() const
{
    const std::optional<double> material =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("MATSERR"), m_nPosition) : std::nullopt;
    return material ? static_cast<int>(*material) : 1;
}

QString CCamereMiscela::MaterialText(int damperType) const
{
    const int id = DamperMaterial::Of(DamperMaterialCode(), damperType).textId;
    if (id == 0)
        return QString();
    const std::optional<double> option =
        m_pUnitValues ? m_pUnitValues->GetUnitFormulaValue(QStringLiteral("EXTRAMATSERRANDE"), m_nPosition) : std::nullopt;
    return DamperMaterial::WithOption(g_PrintLanguage.GetText(id), static_cast<int>(option.value_or(0.0)));
}

void CCamereMiscela::GetShortDescription(QStringList& lines) const
{
    const int groupId = DamperMaterial::Of(DamperMaterialCode(), m_panelDivision.m_nDamperType).groupTextId;
    const QString group = groupId != 0 ? g_PrintLanguage.GetText(groupId) : QString();
    switch (m_nKind) {
    case kMixingBox1: {
        QString line = g_PrintLanguage.GetText(kOneBoxShortText);
        if (GetAccessoryValue(kDamperTypeAccessory) == kWithDamperValue)
            line += QStringLiteral(" - ") + group;
        lines << line;
        return;
    }
    case kMixingBox2:
        lines << g_PrintLanguage.GetText(kTwoBoxShortText) << group;
        return;
    case kMixingBox3:
        lines << g_PrintLanguage.GetText(kThreeBoxShortText) << QString();
        return;
    default:
        return;
    }
}

void CCamereMiscela::GetQuotationRows(SheetGrid& grid, int) const
{
    MixingBoxQuotationRows(*this, grid).Write();
}

QString CCamereMiscela::ControlText(bool manual) const
{
    return g_PrintLanguage.GetText(manual ? kManualControlText : kNoManualControlText);
}

QString CCamereMiscela::GetDescriptionValues(int marker, const QString& templ) const
{
    const QString blank = QStringLiteral(" ");
    const bool ownDamper = GetAccessoryValue(kDamperTypeAccessory) != kNoDamperValue;
    const CCamereMiscela* ret = m_pRipresa.get();
    const CCamereMiscela* exhaust = m_pEspulsione.get();
    const bool returnDamper = ret && m_nKind == kMixingBox2 && HasDamperOfType(ret, kThreeBoxTypeAccessory, kThreeBoxNoDamperValue);
    const bool recirculation = ret && m_nKind == kMixingBox3 &&
                               ret->GetAccessoryValue(kRecirculationTypeAccessory) != kNoRecirculationValue;
    const bool exhaustDamper = HasDamperOfType(exhaust, kThreeBoxTypeAccessory, kThreeBoxNoDamperValue);
    const bool threeBoxDamper = GetAccessoryValue(kThreeBoxTypeAccessory) != kThreeBoxNoDamperValue;
    switch (DescriptionCode(marker, templ)) {
    case 1:
        return ownDamper && m_nKind != kMixingBox3
                   ? DamperText(m_nKind == kMixingBox1 ? kOneBoxDamperTemplate : kDamperTemplate, *this)
                   : blank;
    case 2:
        return returnDamper ? DamperText(kReturnDamperTemplate, *ret) : blank;
    case 3:
        return m_nKind == kMixingBox3 ? QString() : blank;
    case 4:
        return m_nKind == kMixingBox3 && threeBoxDamper ? DamperText(kThreeBoxDamperTemplate, *this) : blank;
    case 5:
        return recirculation ? DamperText(kRecirculationTemplate, *ret) : blank;
    case 6:
        return exhaustDamper ? DamperText(kExhaustTemplate, *exhaust) : blank;
    case 11:
        return ownDamper ? ControlText(GetAccessoryValue(kOwnControlAccessory) == kOwnControlManual) : blank;
    case 22:
        return returnDamper ? ControlText(ret->GetAccessoryValue(kPartControlAccessory) == kPartControlManual) : blank;
    case 41:
        return threeBoxDamper ? ControlText(GetAccessoryValue(kPartControlAccessory) == kPartControlManual) : blank;
    case 51:
        return ret && ret->GetAccessoryValue(kRecirculationTypeAccessory) == kRecirculationDamperValue
                   ? ControlText(ret->GetAccessoryValue(kRecirculationControlAccessory) == kRecirculationControlManual)
                   : blank;
    case 66:
        return exhaustDamper ? ControlText(exhaust->GetAccessoryValue(kPartControlAccessory) == kPartControlManual) : blank;
    case 99:
        return HasDoubleDoor(false) ? g_PrintLanguage.GetText(kDoubleDoorText) : blank;
    case 150:
        return g_PrintLanguage.GetText(m_nNameTextId);
    default:
        return CBaseSect::GetDescriptionValues(marker, templ);
    }
}

bool CCamereMiscela::HasInspectionAccess(int side) const
{
    return !m_pOwner && MixingBoxDoors::HasDoor(*this, side != 0);
}

bool CCamereMiscela::HasDoubleDoor(bool) const
{
    return !m_pOwner && MixingBoxDoors::HasDoubleDoor(*this);
}

int CCamereMiscela::PanelDivisionAnswer(int type) const
{
    return m_pOwner ? 0 : MixingBoxDoors::HasPanelDivision(*this, type);
}

// --- panel divisions -----------------------------------------------------------------------------

namespace {

constexpr int kJointDamperAccessory = 268;   // 713: the damper sits on the joint
constexpr int kDamperOnJoint = 713;
constexpr double kDoorPanelLength = 580.0;   // mm
constexpr int kStartMark = 1;
constexpr int kEndMark = 2;
constexpr int kInnerDamper = 475;                 // accessory 21
constexpr double kInnerDamperAllowance = 40.0;    // mm between an inner damper and the far profile

// With the unit's first side option 1 an inner damper of a one-damper box stands against the far
// side: its first division is measured from there.
void PlaceInnerDamperAtFarSide(CCamereMiscela& box, const IUnitGeometry& unit)
{
    if (box.GetAccessoryValue(CCamereMiscela::kDamperTypeAccessory) != kInnerDamper ||
        unit.GetDamperSettings().firstSideOption != 1)
        return;
    PanelDivisionInfo& damper = box.GetPanelDivision();
    if (damper.m_adHorzOffsets.empty())
        damper.m_adHorzOffsets.push_back(0.0);
    damper.m_adHorzOffsets.front() = unit.GetInnerWidth(PartValue::kSupplyPart) - damper.m_dSecondSize -
                                     kInnerDamperAllowance - SeriesConstants::PanelProfileWidth(unit.GetSerie());
}

// A neighbour that leaves no room for a door profile of its own beside the box: a junction, or
// a section no longer than the unit's clearance.
bool LeavesNoDoorProfile(const CBaseSect* neighbour, const IUnitGeometry& unit)
{
    return neighbour && (neighbour->GetKind() == kJunction ||
                         neighbour->GetLength() <= SeriesConstants::Clearance(unit.GetSerie()));
}

} // namespace

bool CCamereMiscela::TakesDivisions(int piece) const
{
    if (piece <= 0)
        return true;
    return piece == 1 && m_nKind == kMixingBox3 && (GetLength() >= kLongBox || m_pUnitGeometry->IsStacked());
}

// A part of a box or a box that is not valid divides nothing; the box itself only the pieces it
// takes divisions in.
bool CCamereMiscela::DividesPiece(int piece) const
{
    return !m_pOwner && IsValid() && m_pUnitGeometry && TakesDivisions(piece);
}

void CCamereMiscela::SetLevelMarks(IPanelModule& module) const
{
    if (GetAccessoryValue(kJointDamperAccessory) == kDamperOnJoint)
        return;
    if (IsLevelStart()) {
        const bool stacked = m_pUnitGeometry->IsStacked();
        module.SetEndMark(kStartMark, !stacked);
        if (stacked)
            module.SetEndMark(kEndMark, true);
    }
    if (IsLevelEnd() && m_nPosition != 1) {
        const bool splitAtPlenum = m_pUnitGeometry->GetSplitSectionIndex() >= 0 && !m_pUnitGeometry->IsSplitAtFan();
        module.SetEndMark(splitAtPlenum ? kStartMark : kEndMark, true);
    }
}

void CCamereMiscela::AddFrontDoorProfiles(IPanelModule& module, double x) const
{
    const CPanelDivisions divisions(*this, *m_pUnitGeometry);
    OmegaProfileRecord omega;
    omega.POSXOMEGA = x;
    omega.LUNGHEZZA = m_pUnitGeometry->GetInnerHeight(m_nPosition);
    CPanelDivisions::AddToWall(module, divisions.WallOfFace(CPanelDivisions::kDoorSideFace), omega, m_nPosition);
    if (HasDoubleDoor(false))
        CPanelDivisions::AddToWall(module, divisions.WallOfFace(CPanelDivisions::kOtherSideFace), omega, m_nPosition);
}

void CCamereMiscela::CalcPanelDivisions(IPanelModule& module)
{
    if (m_pOwner || !IsValid() || !m_pUnitGeometry)
        return;
    if (!TakesDivisions(module.GetVariantCode())) {
        module.SetCompletionFlag(false);
        return;
    }
    if (module.GetVariantCode() <= 0)
        CBaseSect::CalcPanelDivisions(module);
    module.SetCompletionFlag(true);
    const MixingBoxPanels panels(*this, *m_pUnitGeometry);
    const bool onJoint = GetAccessoryValue(kJointDamperAccessory) == kDamperOnJoint;
    if (m_nKind != kMixingBox3)
        SetLevelMarks(module);
    if (m_bPanelFlag)
        m_dPanelLength = kDoorPanelLength;
    const int location = GetAccessoryValue(kLocationAccessory);
    if (m_nKind == kMixingBox1) {
        PlaceInnerDamperAtFarSide(*this, *m_pUnitGeometry);
        if (!onJoint)
            panels.AddDamperDivisions(module, *this, location);
        CalcStandardDivisions(module, kDoorPanelLength, true);
    } else if (m_nKind == kMixingBox2) {
        const bool front = location == kFrontWallValue;
        if (front && IsLevelStart())
            module.SetEndMark(kStartMark, true);
        if (front && IsLevelEnd())
            module.SetEndMark(kEndMark, true);
        panels.AddDamperDivisions(module, *this, location);
        if (front && HasInspectionAccess(1)) {
            const double start = module.GetSectionStart();
            if (!IsModuleStart())
                AddFrontDoorProfiles(module, start);
            CalcStandardDivisions(module, kDoorPanelLength, true);
            if (!IsAtModuleSplit())
                AddFrontDoorProfiles(module, start + GetLength());
        }
        panels.AddDamperDivisions(module, *m_pRipresa, m_pRipresa->GetAccessoryValue(kThreeBoxLocationAccessory));
    } else {
        panels.AddDamperDivisions(module, *m_pRipresa, MixingBoxPanels::kThreeDamperFrontPart);
        panels.AddDamperDivisions(module, *m_pEspulsione, m_pEspulsione->GetAccessoryValue(kThreeBoxLocationAccessory));
        AddThreeDamperEndProfiles(module);
    }
}

void CCamereMiscela::AddThreeDamperEndProfiles(IPanelModule& module) const
{
    if (!HasInspectionAccess(1))
        return;
    const IUnitGeometry& unit = *m_pUnitGeometry;
    const double start = module.GetSectionStart();
    if (!IsModuleStart() && !LeavesNoDoorProfile(unit.FindPrevSectionOfGroup(m_nPosition, 1), unit))
        AddFrontDoorProfiles(module, start);
    if (!IsAtModuleSplit() && !LeavesNoDoorProfile(unit.FindNextSectionOfGroup(m_nPosition, 1), unit))
        AddFrontDoorProfiles(module, start + GetLength());
}

void CCamereMiscela::MarkModulePanels(IPanelModule& module)
{
    if (m_pOwner || !IsValid() || !m_pUnitGeometry)
        return;
    const MixingBoxPanels panels(*this, *m_pUnitGeometry);
    if (m_nKind == kMixingBox1) {
        panels.MarkOpening(module, *this, GetAccessoryValue(kLocationAccessory));
    } else if (m_nKind == kMixingBox2) {
        panels.MarkOpening(module, *this, GetAccessoryValue(kLocationAccessory));
        panels.MarkOpening(module, *m_pRipresa, m_pRipresa->GetAccessoryValue(kThreeBoxLocationAccessory));
    } else {
        const bool sideBySide = !m_pUnitGeometry->IsStacked();
        const bool ownDeck = module.GetVariantCode() <= 0;
        if (sideBySide || ownDeck)
            panels.MarkOpening(module, *this, GetAccessoryValue(kThreeBoxLocationAccessory));
        if (sideBySide || !ownDeck)
            panels.MarkOpening(module, *m_pEspulsione, m_pEspulsione->GetAccessoryValue(kThreeBoxLocationAccessory));
        panels.MarkOpening(module, *m_pRipresa, MixingBoxPanels::kThreeDamperFrontPart);
    }
    CBaseSectGrid::MarkModulePanels(module);
}

void CCamereMiscela::AddProductionEntities(IPanelModule& module)
{
    const bool drawOpenings = Profile::App().GetProfileInt(QStringLiteral("Options"), QStringLiteral("PANNELLIPAR"), 0) == 0;
    MixingBoxEntities::Add(*this, module, drawOpenings);
}

PictureOverlays CCamereMiscela::GetPictureOverlays(const PictureSizeOf& sizeOf) const
{
    return MixingBoxPictureOverlays::Of(*this, sizeOf);
}

bool CCamereMiscela::IsOpeningEnabled() const
{
    return !(m_nKind == kOneDamperBox && GetAccessoryValue(kLocationAccessory) == kFrontWallValue);
}

// The front face closes the run where the box ends it (not as the unit's first section), or
// where it starts the supply part of a stacked unit.
bool CCamereMiscela::IsClosingEnabled() const
{
    if (m_nKind != kOneDamperBox || GetAccessoryValue(kLocationAccessory) != kFrontWallValue)
        return true;
    const IUnitGeometry* unit = GetUnitGeometry();
    const int p = GetPosition();
    const bool endsInFace = (IsLevelEnd() && p > 1) || (IsLevelStart() && unit && unit->IsStacked() && p == 1);
    return !endsInFace;
}
