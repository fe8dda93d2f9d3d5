/*
 * Writes a section's separator and drain-pan outline through one CadEntityWriter made for its
 * position; either part may be absent without affecting the other.
 */
#include "sections/core/TreatmentEntities.h"

#include "data/CDatabases.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/DrainPanOutline.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/SeparatorEntities.h"

void TreatmentEntities::Add(IPanelModule& module, const CBaseSect& section, std::optional<Separator> separator,
                            std::optional<double> panLength)
{
    const IUnitGeometry* unit = section.GetUnitGeometry();
    if (!unit)
        return;
    CadEntityWriter out(module, section.GetPosition());
    if (separator && separator->depth > 0.0) {
        const double x = module.GetSectionStart() + separator->x;
        SeparatorEntities::BuildSeparators(out, section, *unit, CDatabases::App().m_dbMacchine, x, separator->depth, false);
    }
    // A length of 0 still counts as given and draws the pan; only an empty optional leaves it out.
    if (panLength && DrainPanOutline::IsDrainPanKind(section.GetKind()))
        DrainPanOutline::DrawExecutiveDimensions(out, section, *unit, *panLength);
}
