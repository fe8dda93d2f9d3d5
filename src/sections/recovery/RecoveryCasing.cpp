#include "sections/recovery/RecoveryCasing.h"

#include "sections/core/CBaseSect.h"
#include "sections/core/DoorPanelMarks.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IPanelWallRecord.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SeriesConstants.h"

#include <QtGlobal>

RecoveryCasing::RecoveryCasing(const CBaseSect& section, const IUnitGeometry& unit)
    : m_section(section), m_unit(unit), m_profile(SeriesConstants::PanelProfileWidth(unit.GetSerie())),
      m_corner(SeriesConstants::CornerSize(unit.GetSerie())), m_clearance(SeriesConstants::Clearance(unit.GetSerie())),
      m_doublePanel(SeriesConstants::DoublePanelThickness(unit.GetPanelThicknessCode()))
{
}

double RecoveryCasing::F() const
{
    return SeriesConstants::UnitProfileOffset(m_unit.GetSerie(), m_unit.GetPanelThicknessCode());
}

const CBaseSect* RecoveryCasing::OnDeck(int n) const
{
    if (n > 0)
        return m_unit.FindNextSectionOfGroup(m_section.GetPosition(), n);
    return n < 0 ? m_unit.FindPrevSectionOfGroup(m_section.GetPosition(), -n) : nullptr;
}

const CBaseSect* RecoveryCasing::AtIndex(int index) const
{
    return index < 0 ? nullptr : m_unit.GetSectionAt(index);
}

const CBaseSect* RecoveryCasing::UpperBeforePiece() const { return AtIndex(m_unit.GetDeckIndices().S.lastUpper); }

const CBaseSect* RecoveryCasing::UpperAfterPiece() const { return AtIndex(m_unit.GetDeckIndices().R.firstUpper); }

bool RecoveryCasing::IsJunction(const CBaseSect* section)
{
    return section && section->GetKind() == kJunction;
}

bool RecoveryCasing::MarkOpening(IPanelModule& module, int wall, double a, double b)
{
    if (wall < 0 || wall >= module.GetWallCount()) {
        qWarning("A damper opening asked for wall %d, which its module does not have.", wall);
        return false;
    }
    for (int i = 0; i < module.GetPanelCount(wall); ++i) {
        if (module.GetPanelMark(wall, i) != 0)
            continue;
        if (DoorPanelMarks::OpeningFits(module, wall, i, a, b)) {
            module.SetPanelMark(wall, i, IPanelWallRecord::kOpeningMark);
            return true;
        }
    }
    return false;
}
