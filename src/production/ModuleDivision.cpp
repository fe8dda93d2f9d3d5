#include "production/ModuleDivision.h"

#include "offer/COffer.h"
#include "production/FixedModuleDimensions.h"
#include "production/FrameStructure.h"
#include "production/ModuleMerge.h"
#include "production/ModulePlacement.h"
#include "production/PanelModuleAdapter.h"
#include "production/TechCompartment.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionKind.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

ModuleDivision::ModuleDivision(COffer& unit, UnitProductionData& data, const ProductionCasing& casing)
    : m_unit(unit), m_data(data), m_casing(casing)
{
}

// The upper line stands on the casing of the lower one: the supply part's outer height and its
// two panels, the height its sections report (twice the unit's profile offset over the inner
// height, for every series).
double ModuleDivision::UpperLineY() const
{
    return m_unit.GetGeometry().GetOuterHeight(PartValue::kSupplyPart) + m_casing.doublePanel;
}

bool ModuleDivision::SpansBothLines(const CBaseSect& section, const Deck& deck) const
{
    const int kind = section.GetKind();
    return (kind == kPlateRecovery || kind == kRotaryRecovery) && !m_unit.GetGeometry().IsStacked() &&
           m_unit.HasReturnPart() && deck.pieces[1].completed;
}

double ModuleDivision::HeightOnLine(const CBaseSect& section, const Deck& deck) const
{
    const double height = section.GetDimensionByUnitKind();
    return SpansBothLines(section, deck) ? std::min(height, UpperLineY()) : height;
}

// A module of a unit whose parts join in line (at a heat recovery) is a module of the return
// part when the air that runs through its sections is the return air: the part each section is
// rated in (its deck before or after the junction, as the unit's geometry answers it), the
// junction section itself counting for neither part.
bool ModuleDivision::OnReturnPath(const infoPannelliSezione& module) const
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    if (!m_unit.HasReturnPart() || geometry.IsStacked() || geometry.GetSplitSectionIndex() >= 0)
        return false;
    const int junction = m_unit.GetPosRipresa() + 1;   // 1-based
    bool any = false;
    for (const CBaseSect* section : module.sections) {
        if (section->GetPosition() == junction)
            continue;
        if (geometry.GetPartValue(PartValue::kPartNumber, section->GetPosition()) == 0.0)
            return false;
        any = true;
    }
    return any;
}

bool ModuleDivision::EndsModule(const CBaseSect& section, int position) const
{
    const int kind = section.GetKind();
    const int count = m_unit.GetSectionCount();
    if (position == count || (kind == kJunction))
        return true;
    const CBaseSect* next = m_unit.GetGeometry().FindNextSectionOfGroup(position, 1);
    const bool nextIsJunction = next && next->GetKind() == kJunction;
    if (kind == kMixingBox3 && m_unit.GetGeometry().IsStacked() && !nextIsJunction)
        return true;
    if ((kind == kPlateRecovery || kind == kRotaryRecovery) && (!nextIsJunction || section.GetLength() > kLongRecovery))
        return true;
    if (IsLastReturnSectionOnTop(section, position))
        return true;
    return section.IsLevelEnd() && kind != kFan && position != 1;
}

// The return part is the sections before the junction at PosRipresa (0-based, so the 1-based
// positions up to it); their upper-deck run ends at its last section, before the junction.
bool ModuleDivision::IsLastReturnSectionOnTop(const CBaseSect& section, int position) const
{
    const int junction = m_unit.GetPosRipresa();
    if (!m_unit.HasReturnPart() || !section.IsOnTop() || position > junction)
        return false;
    for (int k = position + 1; k <= junction; ++k) {
        if (m_unit.GetSectionAt(k - 1)->IsOnTop())
            return false;
    }
    return true;
}

double ModuleDivision::BeforeSplit(const CBaseSect& section, double afterSplit) const
{
    const double length = section.GetLength();
    return afterSplit > 0.0 ? length - afterSplit - 2.0 * m_casing.profileWidth : length;
}

std::array<infoPannelliSezione, ModuleDivision::kPieceCount> ModuleDivision::NumberedPieces()
{
    std::array<infoPannelliSezione, kPieceCount> pieces;
    for (int p = 0; p < kPieceCount; ++p)
        pieces[static_cast<size_t>(p)].piece = p;
    return pieces;
}

void ModuleDivision::CloseModule(Deck& deck, bool upperDeck, int position, CBaseSect* junction)
{
    const double start = deck.start;
    if (deck.first < 0 || deck.pieces[0].sections.empty()) {
        deck = Deck();
        deck.start = start;
        return;
    }
    infoPannelliSezione& module = deck.pieces[0];
    const bool stacked = m_unit.GetGeometry().IsStacked();
    const int junctionPosition = m_unit.GetPosRipresa() + 1;   // 1-based; 0 without a return part
    const bool returnOfStacked = stacked && junctionPosition > 0 && upperDeck;
    module.length = deck.run;
    module.height = std::max(module.height, deck.height);
    module.weight = deck.weight + (junction ? junction->GetWeight() : 0.0);
    module.firstSection = deck.first;
    const int last = module.sections.back()->GetPosition();
    module.lastSection = static_cast<short>(std::max<int>({junction ? position - 1 : std::min(position, last), 1, deck.first}));
    module.width = m_unit.GetGeometry().GetInnerWidth(module.lastSection);
    module.returnPart = returnOfStacked || OnReturnPath(module);
    module.upperLine = upperDeck || returnOfStacked;
    module.startX = returnOfStacked ? m_data.returnLength - deck.run - 2.0 * m_casing.profileWidth - deck.start
                                    : deck.start;
    module.startY = module.upperLine ? UpperLineY() : 0.0;
    module.startProfile = module.endProfile = m_casing.profileWidth;
    module.thicknessCode = m_casing.thicknessCode;
    for (infoPareteSezione& wall : module.walls)
        wall.Omega.Sort(&infoOmega::PositionBefore);
    m_data.modules.push_back(module);
    const double next = AppendPieces(deck, m_data.modules.size() - 1, deck.start + deck.run + 2.0 * m_casing.profileWidth);
    deck = Deck();
    deck.start = next;
}

double ModuleDivision::AppendPieces(const Deck& deck, size_t zero, double next)
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    const bool stacked = geometry.IsStacked();
    // The unit answers its split section as PosRipresa when it has no return part.
    const bool hasReturn = m_unit.Row().posRipresa >= 0;
    CBaseSect* last = deck.pieces[0].sections.back();
    const int kind = last->GetKind();
    const bool recovery = kind == kPlateRecovery || kind == kRotaryRecovery;
    const bool overJunction = (kind == kMixingBox3 && stacked) || (recovery && !stacked);
    const int split = geometry.GetSplitSectionIndex();   // 0-based, -1 none
    const bool atSplit = split >= 0 && last->GetPosition() == split + 1;
    std::array<size_t, kPieceCount> appended{zero, zero, zero, zero};
    const bool zeroUpper = m_data.modules[zero].upperLine;
    for (int p = 1; p < kPieceCount; ++p) {
        const infoPannelliSezione& working = deck.pieces[static_cast<size_t>(p)];
        if (!working.completed)
            break;
        infoPannelliSezione piece = working;
        const bool afterSplit = p >= 2;
        // A piece of a junction, of the split section or a multizone's box on top covers that
        // section alone; so do the pieces after a split inside the section, over what of it
        // stands after the split.
        if (afterSplit) {
            piece.sections = {last};
            piece.spans = {deck.afterSplit};
            piece.length = deck.afterSplit;
        } else if (overJunction || atSplit || kind == kMultizone) {
            piece.sections = {last};
            piece.spans = {working.spans.back()};
        }
        // Piece 1 stands on the other line; after a split, piece 2 above the section's
        // partition and piece 3 below it.
        piece.upperLine = afterSplit ? p == 2 : !zeroUpper;
        const size_t baseIndex = afterSplit && m_data.modules[zero].upperLine != piece.upperLine ? 1 : 0;
        const infoPannelliSezione& base = m_data.modules[appended[baseIndex]];
        ShapePiece(piece, base, kind == kMultizone, afterSplit || deck.ownLength[static_cast<size_t>(p)],
                   p <= 2 && deck.spansBothLines && piece.upperLine != zeroUpper);
        for (infoPareteSezione& wall : piece.walls)
            wall.Omega.Sort(&infoOmega::PositionBefore);
        m_data.modules.push_back(piece);
        appended[static_cast<size_t>(p)] = m_data.modules.size() - 1;
        // The pieces 1 and 2 beside the junction and at the split join the next module of
        // their line; piece 3 stays a casing piece of its own.
        if (overJunction && hasReturn && p <= 2)
            m_junctionPieces.push_back(m_data.modules.size() - 1);
        else if (atSplit && !hasReturn && p <= 2)
            m_splitPieces.push_back(m_data.modules.size() - 1);
        if (afterSplit && piece.upperLine == zeroUpper)
            next = std::max(next, piece.startX + piece.length + 2.0 * m_casing.profileWidth);
    }
    return next;
}

// Sizes and places piece `piece` (its line and sections set) over the unit part on its line:
// pieces 1 over their sections of `base`, pieces 2 and 3 after `base`.
void ModuleDivision::ShapePiece(infoPannelliSezione& piece, const infoPannelliSezione& base, bool multizone,
                                bool ownLength, bool overBothLines) const
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    const double span = piece.SectionsSpan();
    const bool hasReturn = m_unit.Row().posRipresa >= 0;
    const int part = piece.upperLine && hasReturn ? PartValue::kReturnPart : PartValue::kSupplyPart;
    piece.height = geometry.GetOuterHeight(part) + m_casing.doublePanel;
    if (overBothLines)
        piece.height = piece.sections.back()->GetDimensionByUnitKind() - UpperLineY();
    piece.width = geometry.GetInnerWidth(part);
    if (multizone && ownLength) {
        // The multizone's second piece is its zone-damper box on top: what it sets is the
        // box's height, and the box runs over the section.
        piece.height = piece.length;
        piece.length = span;
    } else if (!ownLength) {
        piece.length = span;
    }
    if (piece.piece < 2) {
        // Over its sections: its records move from the first piece's start to its own.
        const double offset = base.length - span;
        piece.startX = base.startX + offset;
        ModuleMerge::Shift(piece, -offset);
    } else {
        piece.startX = base.startX + base.length + 2.0 * m_casing.profileWidth;
    }
    piece.startY = piece.upperLine ? UpperLineY() : 0.0;
    piece.returnPart = geometry.IsStacked() && piece.upperLine;
    piece.weight = 0.0;   // the sections' weights are the first piece's
    piece.firstSection = static_cast<short>(piece.sections.front()->GetPosition());
    piece.lastSection = static_cast<short>(piece.sections.back()->GetPosition());
    piece.startProfile = piece.endProfile = m_casing.profileWidth;
    piece.thicknessCode = m_casing.thicknessCode;
}

// With a fixed layout the section sees the unit at the size of the module it falls in.
void ModuleDivision::AddSectionDivisions(CBaseSect& section, infoPannelliSezione& module, double start, int position,
                                         size_t fixedIndex)
{
    FixedModuleDimensions fixed(m_unit, m_data, m_casing);
    fixed.Apply(module.piece, fixedIndex, position);
    PanelModuleAdapter divisions(module, &m_nObjectCounter);
    if (module.piece == kPieceOver)
        divisions.PieceStartsAt(start);
    section.CalcPanelDivisions(divisions);
    if (module.piece == 0 && (m_bDrawingRecords || section.GetKind() == kPlateRecovery))
        AddProductionEntities(section, divisions, start);
    else if (module.piece > 0 && module.completed && m_bDrawingRecords && DrawsInLaterPieces(section))
        AddProductionEntities(section, divisions, start);
}

// A plate recovery stands in up to four casing pieces: what stands in a later piece (the
// recirculation damper at the end of a long section, after its split) is drawn in that piece. A
// wheel keeps no piece after a split and draws all it has in its first piece.
bool ModuleDivision::DrawsInLaterPieces(const CBaseSect& section)
{
    return section.GetKind() == kPlateRecovery;
}

// Every piece notes the deck's running length and takes the section; a piece above 0 is
// active only while the section keeps it so. A section adds its divisions to the pieces above 0
// that it divides only: the others it would leave open and untouched.
void ModuleDivision::AddToPieces(Deck& deck, CBaseSect& section, int position)
{
    for (int p = 0; p < kPieceCount; ++p) {
        infoPannelliSezione& piece = deck.pieces[static_cast<size_t>(p)];
        piece.sectionStart = deck.run;
        piece.length = deck.run;
        if (p > 0)
            piece.completed = false;
        piece.sections.push_back(&section);
        piece.spans.push_back(section.GetLength());
        if (m_unit.GetPosRipresa() >= 0 && position == m_unit.GetPosRipresa() + 2)
            piece.supplyStart = true;
        if (p == 0 || section.DividesPiece(p))
            AddSectionDivisions(section, piece, deck.run, position, m_data.modules.size() + static_cast<size_t>(p));
        deck.ownLength[static_cast<size_t>(p)] = p > 0 && piece.length != deck.run;
    }
}

// The section's drawing rectangles span it in its module: on the side wall from the base line
// to the outer height, on the roof across the outer width; its dimension margins start empty.
void ModuleDivision::AddProductionEntities(CBaseSect& section, IPanelModule& module, double start) const
{
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    const int position = section.GetPosition();
    const double end = start + section.GetLength();
    section.SetDrawingRectangles(DRect(start, end, 0.0, geometry.GetOuterHeight(position)),
                                 DRect(start, end, 0.0, geometry.GetOuterWidth(position)));
    section.AddProductionEntities(module);
}

bool ModuleDivision::CalcPanels(QString& error, bool drawingRecords)
{
    m_data.modules.clear();
    m_data.SetPanelised(false);
    m_data.ForgetDivision();
    m_data.SetDrawingRecords(drawingRecords);
    m_bDrawingRecords = drawingRecords;
    m_nObjectCounter = 0;
    m_junctionPieces.clear();
    m_splitPieces.clear();
    if (m_unit.GetSectionCount() == 0 || !m_unit.AllSectionsValid()) {
        error = QStringLiteral("The unit has no valid sections: no panels calculation.");
        return false;
    }
    const bool stacked = m_unit.GetGeometry().IsStacked();
    const int junctionPosition = m_unit.GetPosRipresa() + 1;   // 1-based; 0 without a return part
    std::array<Deck, 2> decks;
    m_data.returnLength = 0.0;
    if (stacked && junctionPosition > 0) {
        m_data.returnLength = 2.0 * m_casing.profileWidth + m_unit.GetSectionAt(junctionPosition - 1)->GetLength() +
                              m_unit.GetMeasures().CalcPartLength(m_unit.GetGeometry(), 1);
        decks[0].start = m_data.returnLength;
    }
    const int count = m_unit.GetSectionCount();
    for (int k = 1; k <= count; ++k) {
        CBaseSect* section = m_unit.GetSectionAt(k - 1);
        const double length = section->GetLength();
        if (length < 0.0) {
            m_data.modules.clear();
            error = QStringLiteral("Error for section %1 length. No panels calculation!").arg(section->GetName());
            return false;
        }
        const bool upper = section->IsOnTop() || (stacked && k <= junctionPosition);
        Deck& deck = decks[upper ? 1 : 0];
        if (deck.first < 0)
            deck.first = static_cast<short>(k);
        const bool junction = section->GetKind() == kJunction;
        if (!junction) {
            // The section adds its omega profiles at its start in the module.
            AddToPieces(deck, *section, k);
            deck.weight += section->GetWeight();
            // A section that keeps pieces after a split inside it stands in this module up to
            // the split; the rest is the length of those pieces.
            deck.afterSplit = deck.pieces[2].completed ? section->GetLengthAfterSplit() : 0.0;
            const double before = BeforeSplit(*section, deck.afterSplit);
            for (size_t p = 0; p < 2; ++p)
                deck.pieces[p].spans.back() = before;
            deck.run += before;
            deck.spansBothLines = SpansBothLines(*section, deck);
            deck.height = std::max(deck.height, HeightOnLine(*section, deck));
        }
        if (EndsModule(*section, k) && (!junction || deck.run > 0.0))
            CloseModule(deck, upper, k, junction ? section : nullptr);
        else if (junction)
            deck.first = -1;
    }
    for (size_t d = 0; d < decks.size(); ++d)
        CloseModule(decks[d], d == 1, count, nullptr);
    MergePieces();
    ApplyFixedLayout();
    if (m_unit.HasTechnicalCompartment())
        AppendTechCompartment();
    // The frame profiles at the module ends give each module its outer length, along which the
    // modules are laid.
    FrameStructure(m_unit, m_data, m_casing).SetModuleEnds();
    ModulePlacement(m_data.modules, m_casing.profileWidth, m_unit.HasTechnicalCompartment(),
                    ModulePlacement::SharesOrigin(m_unit))
        .Place();
    if (stacked) {
        m_data.returnLength = 0.0;
        for (const infoPannelliSezione& module : m_data.modules) {
            if (module.upperLine)
                m_data.returnLength += ModulePlacement::OuterLength(module, m_casing.profileWidth);
        }
    }
    m_data.NoteDivision(m_unit);
    m_unit.CalcLength();
    return true;
}

void ModuleDivision::MergePieces()
{
    ModuleMerge merge(m_data.modules, m_casing);
    // From the last noted piece back, so that the indexes still to merge stay in place.
    for (auto it = m_splitPieces.rbegin(); it != m_splitPieces.rend(); ++it) {
        if (*it + 1 >= m_data.modules.size() || !merge.Merge(*it, *it + 1, false))
            continue;
        infoPannelliSezione& merged = m_data.modules[*it];
        merged.upperLine = true;
        merged.startY = UpperLineY();
    }
    for (auto it = m_junctionPieces.rbegin(); it != m_junctionPieces.rend(); ++it) {
        const std::optional<size_t> into = NeighbourOnLine(*it);
        if (!into || !merge.Merge(*it, *into, true))
            continue;
        m_data.modules[*into > *it ? *into - 1 : *into].piece = 0;
    }
}

// The next module of the same line as module `module`; none when the line ends with it (the
// modules of the return part before the junction have closed before it).
std::optional<size_t> ModuleDivision::NeighbourOnLine(size_t module) const
{
    const bool line = m_data.modules[module].upperLine;
    for (size_t next = module + 1; next < m_data.modules.size(); ++next) {
        if (m_data.modules[next].upperLine == line)
            return next;
    }
    return std::nullopt;
}

void ModuleDivision::ApplyFixedLayout()
{
    // The fixed layout belongs to production mode; the design panelisation computes its own.
    if (!m_data.layoutFixed || !m_unit.IsProductionMode())
        return;
    const size_t compartment = m_unit.HasTechnicalCompartment() ? 1 : 0;
    if (m_data.fixedModules.size() != m_data.modules.size() + compartment) {
        // Edited dimensions of other modules would land on the wrong ones.
        qWarning("The fixed production layout has %zu modules, the unit %zu: it is computed again.",
                 m_data.fixedModules.size(), m_data.modules.size() + compartment);
        m_data.ReleaseModuleLayout();
        return;
    }
    for (size_t m = 0; m < m_data.modules.size(); ++m) {
        m_data.modules[m].width = m_data.fixedModules[m].width;
        m_data.modules[m].length = m_data.fixedModules[m].length;
        m_data.modules[m].height = m_data.fixedModules[m].height;
    }
}

void ModuleDivision::AppendTechCompartment()
{
    infoPannelliSezione module;
    module.name = infoPannelliSezione::kTechCompartmentName;
    module.width = TechCompartment::Width(m_unit.Row().vanotecnico);
    module.height = UpperLineY();
    module.length = TechCompartment::Length(m_unit, m_casing);
    module.startProfile = ProductionCasing::kTechCompartmentProfile;
    module.thicknessCode = ProductionCasing::kTechCompartmentThickness;
    module.wallShown.fill(false);
    module.wallShown[m_unit.GetConnectionSide() == 1 ? 1 : 3] = true;
    m_data.modules.push_back(module);
}
