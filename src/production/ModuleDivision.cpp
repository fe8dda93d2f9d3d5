#include "production/ModuleDivision.h"

#include "offer/COffer.h"
#include "production/FixedModuleDimensions.h"
#include "production/PanelModuleAdapter.h"
#include "production/TechCompartment.h"
#include "sections/core/SectionKind.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

ModuleDivision::ModuleDivision(COffer& unit, UnitProductionData& data, const ProductionCasing& casing)
    : m_unit(unit), m_data(data), m_casing(casing)
{
}

double ModuleDivision::UpperLineY() const
{
    return 2.0 * m_casing.profileOffset + m_unit.GetGeometry().GetInnerHeight(m_unit.GetSectionCount());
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
    return section.IsLevelEnd() && kind != kFan && position != 1;
}

void ModuleDivision::CloseModule(Deck& deck, bool upperDeck, int position, CBaseSect* junction)
{
    if (deck.first < 0 || deck.module.sections.empty()) {
        deck = Deck{infoPannelliSezione(), deck.start};
        return;
    }
    infoPannelliSezione& module = deck.module;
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
    module.returnPart = returnOfStacked;
    module.upperLine = upperDeck || returnOfStacked;
    module.startX = returnOfStacked ? m_data.returnLength - deck.run - 2.0 * m_casing.profileWidth - deck.start
                                    : deck.start;
    module.startY = module.upperLine ? UpperLineY() : 0.0;
    module.startProfile = module.endProfile = m_casing.profileWidth;
    module.thicknessCode = m_casing.thicknessCode;
    for (infoPareteSezione& wall : module.walls)
        wall.Omega.Sort(&infoOmega::PositionBefore);
    m_data.modules.push_back(module);
    const double next = deck.start + deck.run + 2.0 * m_casing.profileWidth;
    deck = Deck{infoPannelliSezione(), next};
}

// With a fixed layout the section sees the unit at the size of the module it falls in.
void ModuleDivision::AddSectionDivisions(CBaseSect& section, infoPannelliSezione& module, double start, int position)
{
    FixedModuleDimensions fixed(m_unit, m_data, m_casing);
    fixed.Apply(module.piece, m_data.modules.size(), position);
    PanelModuleAdapter divisions(module, &m_nObjectCounter);
    section.CalcPanelDivisions(divisions);
    AddProductionEntities(section, divisions, start);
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

bool ModuleDivision::CalcPanels(QString& error)
{
    m_data.modules.clear();
    m_data.SetPanelised(false);
    m_nObjectCounter = 0;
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
            deck.module.sectionStart = deck.run;
            deck.module.length = deck.run;
            AddSectionDivisions(*section, deck.module, deck.run, k);
            deck.module.sections.push_back(section);
            if (m_unit.GetPosRipresa() >= 0 && k == m_unit.GetPosRipresa() + 2)
                deck.module.supplyStart = true;
            deck.weight += section->GetWeight();
            deck.run += length;
            deck.height = std::max(deck.height, section->GetDimensionByUnitKind());
        }
        if (EndsModule(*section, k) && (!junction || deck.run > 0.0))
            CloseModule(deck, upper, k, junction ? section : nullptr);
        else if (junction)
            deck.first = -1;
    }
    for (size_t d = 0; d < decks.size(); ++d)
        CloseModule(decks[d], d == 1, count, nullptr);
    ApplyFixedLayout();
    m_unit.CalcLength();
    if (stacked) {
        m_data.returnLength = 0.0;
        for (const infoPannelliSezione& module : m_data.modules) {
            if (module.upperLine)
                m_data.returnLength += module.startProfile + module.length + module.endProfile;
        }
    }
    if (m_unit.HasTechnicalCompartment())
        AppendTechCompartment();
    return true;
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
    module.width = TechCompartment::Width(m_unit.m_row.vanotecnico);
    module.height = UpperLineY();
    module.length = TechCompartment::Length(m_unit, m_casing);
    module.startProfile = ProductionCasing::kTechCompartmentProfile;
    module.thicknessCode = ProductionCasing::kTechCompartmentThickness;
    module.wallShown.fill(false);
    module.wallShown[m_unit.GetConnectionSide() == 1 ? 1 : 3] = true;
    m_data.modules.push_back(module);
}
