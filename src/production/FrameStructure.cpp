#include "production/FrameStructure.h"

#include "offer/COffer.h"
#include "sections/core/CarpentrySheetBuilder.h"
#include "sections/core/SectionKind.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr short kNoBaseFrame = 1;
constexpr short kAluminium = 2;
constexpr short kHeavyBaseFrame = 3;
constexpr double kUpperBaseFrameHeight = 80.0;
constexpr double kSheetFold = 126.0;         // developed width of a sheet piece beyond its height, mm
constexpr double kShortPieceCut = 100.0;     // the two cross pieces are this much shorter, mm
constexpr double kSeries1BaseCut = 20.0;
constexpr double kFullEndBaseCut = 25.0;
constexpr double kJointEndBaseCut = 10.0;
constexpr double kReinforcementInset = 40.0;   // mm: a reinforcement starts inside the first rail
constexpr short kStartSide = 0;
constexpr short kFarSide = 1;
constexpr short kNoSide = -1;
constexpr int kOneReinforcementMachine = 16;
constexpr int kTwoReinforcementsMachine = 19;
constexpr int kHeavyReinforcedMachine = 15;
constexpr int kModuleCorners = 8;
constexpr int kBaseFrameCorners = 4;

double ProfileOr(double profile, double series) { return profile < 0 ? series : profile; }

// Structure rows (StructurePrices entries) the weights read.
constexpr int kRowFrame = 0;
constexpr int kRowOmega = 1;
constexpr int kRowCorner = 2;
constexpr int kRowOmegaEnd = 3;
constexpr int kRowPanel = 4;
constexpr int kRowBaseFrame = 5;
constexpr int kRowBaseCorner = 6;
constexpr int kRowBaseReinforcement = 7;
constexpr int kRowJointProfile = 14;
constexpr int kRowJointCorner = 15;

struct PieceCounts
{
    int width = 0, height = 0, widthJoint = 0, heightJoint = 0, length = 0, lengthJoint = 0;
};

PieceCounts CountsOf(short jointType)
{
    switch (jointType) {
    case FrameStructure::kOneFrame: return {2, 2, 2, 2, 4, 0};
    case FrameStructure::kTwoFrames: return {4, 4, 0, 0, 4, 0};
    case FrameStructure::kUpperPiece: return {1, 2, 2, 2, 2, 2};
    case FrameStructure::kMixed: return {0, 0, 4, 4, 2, 2};
    default: return {0, 0, 4, 4, 4, 0};
    }
}

ProfiliDim Line(int kind, const QString& code, double total, int count)
{
    ProfiliDim line;
    line.kind = kind;
    line.code = code;
    line.total = total;
    line.count = count;
    return line;
}

} // namespace

FrameStructure::FrameStructure(COffer& unit, UnitProductionData& data, const ProductionCasing& casing)
    : m_unit(unit), m_data(data), m_casing(casing)
{
}

int FrameStructure::Corners(short jointType)
{
    switch (jointType) {
    case kOneFrame: return 4;
    case kTwoFrames: return 8;
    case kUpperPiece: return 2;
    default: return 0;
    }
}

bool FrameStructure::IsTechCompartment(size_t module) const
{
    return m_unit.HasTechnicalCompartment() && module + 1 == m_data.modules.size();
}

void FrameStructure::Calc()
{
    if (m_unit.GetSectionCount() == 0)
        return;
    // The cut list and the profile lines of the summary are made again (the panel lines are
    // the panel list's).
    m_data.cutList.clear();
    std::erase_if(m_data.summary, [](const ProfiliDim& line) { return line.kind != ProfiliDim::kPanelArea; });
    SetJointTypes();
    for (size_t m = 0; m < m_data.modules.size(); ++m) {
        infoPannelliSezione& module = m_data.modules[m];
        m_unit.GetStructurePrices().GetProfileComponentCodes(
            m_unit.Row(), static_cast<int>(module.startProfile < 0 ? m_casing.profileWidth : module.startProfile),
            static_cast<int>(module.thicknessCode));
        if (!IsTechCompartment(m)) {
            AddProfilePieces(module);
            SetProfileWidths(module);
            AddBaseFrame(m);
        }
        AddOmegaPieces(module);
    }
}

void FrameStructure::SetModuleEnds()
{
    if (m_data.modules.empty())
        return;
    SetJointTypes();
    for (size_t m = 0; m < m_data.modules.size(); ++m) {
        if (!IsTechCompartment(m))
            SetProfileWidths(m_data.modules[m]);
    }
}

void FrameStructure::SetJointTypes()
{
    const bool closedSeries = m_casing.serie == 1 || m_casing.serie == 3;
    const size_t count = m_data.modules.size() - (m_unit.HasTechnicalCompartment() ? 1 : 0);
    for (size_t m = 0; m < count; ++m) {
        infoPannelliSezione& module = m_data.modules[m];
        module.jointType = closedSeries || count == 1 ? kTwoFrames : JointTypeOf(module);
        if (!closedSeries && count > 1)
            module.jointType = UpperPieceJointType(module, module.jointType);
    }
}

// An upper-line second piece that is no end module closes its frames by the unit's decks: both
// ends without any upper-deck section beside a return part, one end with upper-deck sections
// in one part only, joints with them in both. A lone plate recovery up there beside a return
// part without upper-deck sections is closed at both ends.
short FrameStructure::UpperPieceJointType(const infoPannelliSezione& module, short type) const
{
    if (!module.upperLine)
        return type;
    const DeckIndices& decks = m_unit.GetGeometry().GetDeckIndices();
    const bool supplyUpper = decks.S.firstUpper >= 0;
    const bool returnUpper = decks.R.firstUpper >= 0;
    const bool hasReturn = m_unit.Row().posRipresa >= 0;
    const bool lonePlate = module.sections.size() == 1 && module.sections.front() &&
                           module.sections.front()->GetKind() == kPlateRecovery;
    if (lonePlate && hasReturn && !supplyUpper && !returnUpper)
        return kTwoFrames;
    if (type != kJoints || module.piece != 1)
        return type;
    if (hasReturn && !supplyUpper && !returnUpper)
        return kTwoFrames;
    return supplyUpper != returnUpper ? kUpperPiece : kJoints;
}

short FrameStructure::JointTypeOf(const infoPannelliSezione& module) const
{
    int ends = 0;
    for (const CBaseSect* section : module.sections) {
        if (!section)
            continue;
        const DeckEnd end = DeckEndOf(*section);
        ends += (end.first ? 1 : 0) + (end.last ? 1 : 0);
    }
    return ends >= 2 ? kTwoFrames : ends == 1 ? kOneFrame : kJoints;
}

// Whether the section is the first or the last of its deck (each part of a stacked unit counts
// as a deck of its own, and its junction as the first of the supply part).
FrameStructure::DeckEnd FrameStructure::DeckEndOf(const CBaseSect& section) const
{
    const int junction = m_unit.GetPosRipresa();
    const bool stacked = m_unit.GetGeometry().IsStacked();
    if (stacked && junction >= 0 && section.GetPosition() == junction + 1)
        return {true, false};
    const auto sameDeck = [&](const CBaseSect* other) {
        if (!other || other->GetKind() == kJunction || other->IsOnTop() != section.IsOnTop())
            return false;
        return !stacked || junction < 0 || (other->GetPosition() <= junction) == (section.GetPosition() <= junction);
    };
    int first = -1;
    int last = -1;
    for (int i = 0; i < m_unit.GetSectionCount(); ++i) {
        const CBaseSect* other = m_unit.GetSectionAt(i);
        if (!sameDeck(other))
            continue;
        if (first < 0)
            first = other->GetPosition();
        last = other->GetPosition();
    }
    return {section.GetPosition() == first, section.GetPosition() == last};
}

void FrameStructure::AddCut(int kind, const QString& code, double length, int count, bool exact)
{
    if (count <= 0 || length <= 0.0)
        return;
    const auto line = std::find_if(m_data.cutList.begin(), m_data.cutList.end(), [&](const ProfiliDim& l) {
        const double diff = std::fabs(l.total - length);
        return l.kind == kind && l.code == code && (exact ? diff == 0.0 : diff <= kSameCut);
    });
    if (line != m_data.cutList.end())
        line->count += count;
    else
        m_data.cutList.push_back(Line(kind, code, length, count));
    const auto sum = std::find_if(m_data.summary.begin(), m_data.summary.end(),
                                  [&](const ProfiliDim& l) { return l.kind == kind && l.code == code; });
    if (sum != m_data.summary.end())
        sum->total += length;
    else
        m_data.summary.push_back(Line(kind, code, length, 1));
}

void FrameStructure::AddProfilePieces(const infoPannelliSezione& module)
{
    const StructurePrices& prices = m_unit.GetStructurePrices();
    const double w = module.width - kCutAllowance;
    const double h = module.height - 2.0 * m_casing.FrameOffset() - m_casing.heightAllowance;
    const double l = module.length - kCutAllowance;
    const PieceCounts n = CountsOf(module.jointType);
    AddCut(ProfiliDim::kFrame, prices.CodeP1, w, n.width, false);
    AddCut(ProfiliDim::kFrame, prices.CodeP1, h, n.height, true);
    AddCut(ProfiliDim::kJoint, prices.CodeP2, w, n.widthJoint, false);
    AddCut(ProfiliDim::kJoint, prices.CodeP2, h, n.heightJoint, true);
    AddCut(ProfiliDim::kFrame, prices.CodeP1, l, n.length, false);
    AddCut(ProfiliDim::kJoint, prices.CodeP2, l, n.lengthJoint, false);
}

void FrameStructure::AddOmegaPieces(const infoPannelliSezione& module)
{
    const QString& code = m_unit.GetStructurePrices().CodeP3;
    for (const infoPareteSezione& wall : module.walls) {
        for (const infoOmega& omega : wall.Omega) {
            if (omega.LUNGHEZZA > 0.0)
                AddCut(10 * omega.TIPOPROFILO + ProfiliDim::kOmega, code, omega.LUNGHEZZA, 1, true);
        }
    }
}

void FrameStructure::SetProfileWidths(infoPannelliSezione& module) const
{
    const double full = m_casing.profileWidth;
    const double joint = m_casing.jointWidth;
    switch (module.jointType) {
    case kJoints:
    case kMixed:
        module.startProfile = module.endProfile = joint;
        return;
    case kTwoFrames:
        module.endProfile = full;
        return;
    default:
        break;
    }
    for (const CBaseSect* section : module.sections) {
        const DeckEnd end = section ? DeckEndOf(*section) : DeckEnd{};
        if (end.first || end.last) {
            module.startProfile = end.first ? full : joint;
            module.endProfile = end.first ? joint : full;
        }
    }
}

int FrameStructure::Reinforcements(const infoPannelliSezione& module) const
{
    const int machine = m_unit.Row().IDMacchina;
    if (machine > kTwoReinforcementsMachine)
        return 2;
    if (machine > kOneReinforcementMachine)
        return 1;
    const StructurePrices& prices = m_unit.GetStructurePrices();
    const double span = module.length + 2.0 * m_casing.profileWidth;
    return (prices.rinforzobas180 > 0.0 && prices.rinforzobas180 <= span ? 1 : 0) +
           (prices.RINFORZOBAS280 > 0.0 && prices.RINFORZOBAS280 <= span ? 1 : 0);
}

void FrameStructure::AddBaseFrame(size_t m)
{
    const short basamento = m_unit.Row().Basamento.value_or(kNoBaseFrame);
    infoPannelliSezione& module = m_data.modules[m];
    module.baseFrame.clear();
    const bool drains = m_unit.Row().FONDIDRENANTI.value_or(0) != 0;
    if (basamento == kNoBaseFrame || !module.IsWallShown(6) || (module.upperLine && !drains)) {
        module.reinforcements.clear();
        return;
    }
    const bool aluminium = m_unit.Row().matbasamento.value_or(0) == kAluminium;
    const double h = module.upperLine ? kUpperBaseFrameHeight
                                      : UnitMeasures::GetBaseFrameHeight(m_unit.GetGeometry(), basamento,
                                                                          m_unit.Row().matbasamento.value_or(0));
    const auto endCut = [&](double profile) { return profile >= m_casing.profileWidth ? kFullEndBaseCut : kJointEndBaseCut; };
    const double start = ProfileOr(module.startProfile, m_casing.profileWidth);
    const double end = ProfileOr(module.endProfile, m_casing.profileWidth);
    const double d = module.length + start + end - (m_casing.serie == 1 ? kSeries1BaseCut : endCut(start) + endCut(end));
    const double d2 = d - kShortPieceCut;
    const double factor = aluminium ? 1.0 : h + kSheetFold;
    // The two rails along the module, the two cross pieces at its ends, then the module's
    // reinforcements (computed unless the engineer edited them).
    for (short side : {kStartSide, kFarSide})
        AddPlacedPiece(m, factor, false, d, {false, side, 0.0});
    for (short side : {kStartSide, kFarSide})
        AddPlacedPiece(m, factor, false, d2, {true, side, 0.0});
    if (!m_data.reinforcementsEdited)
        SeedReinforcements(m, d2);
    for (const infoRinforzo& r : module.reinforcements) {
        if (!r.active)
            continue;
        AddPlacedPiece(m, factor, true, r.length, {r.vertical, kNoSide, r.vertical ? r.y : r.x});
        module.baseFrame.back().Pos2 = r.vertical ? r.x : r.y;
    }
}

// The computed reinforcements: bars of `length` mm across the module, starting inside the
// first rail, spread evenly along the module's outer length.
void FrameStructure::SeedReinforcements(size_t m, double length)
{
    infoPannelliSezione& module = m_data.modules[m];
    module.reinforcements.clear();
    const int count = Reinforcements(module);
    const double outer = module.length + ProfileOr(module.startProfile, m_casing.profileWidth) +
                         ProfileOr(module.endProfile, m_casing.profileWidth);
    for (int r = 1; r <= count; ++r) {
        infoRinforzo bar;
        bar.x = outer * r / (count + 1);
        bar.y = kReinforcementInset;
        bar.length = length;
        bar.module = static_cast<int>(m);
        bar.index = r - 1;
        module.reinforcements.push_back(bar);
    }
}

void FrameStructure::AddPlacedPiece(size_t m, double factor, bool reinforcement, double length, const Placement& place)
{
    AddBaseFramePiece(factor, static_cast<int>(m), reinforcement, length);
    infoBasamento& piece = m_data.modules[m].baseFrame.back();
    piece.Trasversale = place.crosswise;
    piece.Estremo = place.side;
    piece.Posizione = place.position;
}

void FrameStructure::LinkReinforcements(size_t m, BasamentoInfo& element) const
{
    element.Indici.clear();
    if (m >= m_data.modules.size() || element.Traverso)
        return;
    const infoPannelliSezione& module = m_data.modules[m];
    const double start = module.startProfile > 0.0 ? module.startProfile : m_casing.profileWidth;
    for (size_t i = 0; i < module.baseFrame.size(); ++i) {
        const infoBasamento& r = module.baseFrame[i];
        if (!r.Traverso || r.Trasversale == element.Trasversale)
            continue;
        // A piece across the module spans its width, one along it its length.
        const double farEnd = 2.0 * start + (r.Trasversale ? module.width : module.length) - kReinforcementInset;
        const bool meets = element.Estremo == kStartSide ? std::abs(r.Posizione - kReinforcementInset) < kSameCut
                                                         : element.Estremo == kFarSide &&
                                                               std::abs(r.Posizione + r.Lunghezza - farEnd) < kSameCut;
        if (meets)
            element.Indici.push_back(static_cast<int>(i));
    }
}

void FrameStructure::AddBaseFramePiece(double developedWidth, int module, bool reinforcement, double length)
{
    if (module < 0 || module >= static_cast<int>(m_data.modules.size()))
        return;
    infoBasamento piece;
    piece.Numero = 1;
    piece.Traverso = reinforcement;
    piece.Fattore = developedWidth;
    piece.Lunghezza = length;
    piece.Materiale = m_unit.Row().matbasamento.value_or(-1);
    if (piece.Materiale == kAluminium) {
        piece.Classe = 1.0;
        piece.Misura = length / 1000.0;
    } else {
        const bool heavy = m_unit.Row().Basamento.value_or(0) == kHeavyBaseFrame &&
                           m_unit.Row().IDMacchina > kTwoReinforcementsMachine;
        piece.Classe = heavy ? 3.0 : 2.0;
        const double bend = piece.Classe / 2.0 - (piece.Classe > 1.5 ? 1.0 : 0.0);
        piece.Misura = (length - 3.0 * bend) * developedWidth / 1e6;
    }
    m_data.modules[static_cast<size_t>(module)].baseFrame.push_back(piece);
}

void FrameStructure::BuildUnitBaseFrameList()
{
    m_data.baseFrameList.clear();
    for (size_t m = 0; m < m_data.modules.size(); ++m) {
        for (const infoBasamento& piece : m_data.modules[m].baseFrame) {
            BasamentoInfo element = BasamentoInfo::FromPiece(piece, 1);
            LinkReinforcements(m, element);
            m_data.baseFrameList.AddMerged(element, static_cast<short>(m));
        }
    }
}

void FrameStructure::CalcModuleWeights()
{
    const StructurePrices& prices = m_unit.GetStructurePrices();
    const auto row = [&prices](int i) { return prices.StructureComponents[static_cast<size_t>(i)].Valore1; };
    const bool omegaEnds = !prices.CodeA3.isEmpty();
    const bool aluminiumBase = m_unit.Row().matbasamento.value_or(0) == kAluminium;
    for (infoPannelliSezione& module : m_data.modules) {
        // the casing is weighed afresh on the sections' weight (a second structure calculation
        // on the same modules used to add it again)
        if (module.sectionWeight < 0.0)
            module.sectionWeight = module.weight;
        module.weight = module.sectionWeight;
        const double w = (module.width - kCutAllowance) / 1000.0;
        const double g = (module.height - 2.0 * m_casing.FrameOffset() - 2.0 * m_casing.clearance) / 1000.0;
        const double l = (module.length - kCutAllowance) / 1000.0;
        const PieceCounts n = CountsOf(module.jointType);
        module.weight += (n.width * w + n.height * g + n.length * l) * row(kRowFrame);
        module.weight += (n.widthJoint * w + n.heightJoint * g + n.lengthJoint * l) * row(kRowJointProfile);
        const int corners = Corners(module.jointType);
        module.weight += corners * row(kRowCorner) + (kModuleCorners - corners) * row(kRowJointCorner);
        for (size_t wIndex = 0; wIndex < module.walls.size(); ++wIndex) {
            for (const infoOmega& omega : module.walls[wIndex].Omega)
                module.weight += omega.LUNGHEZZA / 1000.0 * row(kRowOmega) + (omegaEnds ? 2.0 * row(kRowOmegaEnd) : 0.0);
            if (!module.wallShown[wIndex])
                continue;
            for (const svilPann& panel : module.walls[wIndex].Sviluppi) {
                if (!panel.bEmpty)
                    module.weight += panel.area * row(kRowPanel);
            }
        }
        int reinforcements = 0;
        for (const infoBasamento& piece : module.baseFrame) {
            const int material = piece.Materiale == -1 ? m_unit.Row().MatInterno : piece.Materiale;
            module.weight += piece.Misura * (aluminiumBase ? row(kRowBaseFrame) : CarpentrySheetBuilder::Density(material));
            reinforcements += piece.Traverso ? 1 : 0;
        }
        if (module.baseFrame.empty())
            continue;
        module.weight += kBaseFrameCorners * row(kRowBaseCorner);
        const short basamento = m_unit.Row().Basamento.value_or(0);
        if (basamento == kHeavyBaseFrame || (basamento == kAluminium && m_unit.Row().IDMacchina > kHeavyReinforcedMachine))
            module.weight += (2 * reinforcements + 4) * row(kRowBaseReinforcement);
    }
}
