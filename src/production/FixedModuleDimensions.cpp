#include "production/FixedModuleDimensions.h"

#include "offer/COffer.h"
#include "offer/UnitGeometry.h"
#include "production/UnitProductionData.h"
#include "sections/core/PartValueCodes.h"

FixedModuleDimensions::FixedModuleDimensions(COffer& unit, const UnitProductionData& data,
                                             const ProductionCasing& casing)
    : m_unit(unit), m_data(data), m_casing(casing), m_dBase(unit.m_row.BASE), m_dHeight(unit.m_row.ALTEZZA),
      m_dReturnHeight(unit.m_row.ALTEZZARIP)
{
}

FixedModuleDimensions::~FixedModuleDimensions() { Restore(); }

void FixedModuleDimensions::Restore()
{
    m_unit.m_row.BASE = m_dBase;
    m_unit.m_row.ALTEZZA = m_dHeight;
    m_unit.m_row.ALTEZZARIP = m_dReturnHeight;
}

void FixedModuleDimensions::Apply(int piece, size_t module, int position)
{
    if (!m_data.layoutFixed || !m_unit.IsProductionMode() || module >= m_data.fixedModules.size())
        return;
    const infoPannelliSezione& fixed = m_data.fixedModules[module];
    const IUnitGeometry& geometry = m_unit.GetGeometry();
    // The module height is the outer height over the panels; series 3 and 4 reach their outer
    // height by a constant beyond Altezza, which comes off too.
    const double outerOverAltezza = geometry.GetOuterHeight(position) - geometry.GetPartValue(PartValue::kAltezza, position);
    const double height = fixed.height - m_casing.doublePanel - outerOverAltezza;
    const int junction = m_unit.GetPosRipresa() + 1;   // 1-based; 0 without a return part
    const bool evenPiece = piece == 0 || piece == 2;
    if (junction <= 0 || position != junction || (evenPiece && m_unit.m_row.ALTEZZARIP >= m_unit.m_row.ALTEZZA)) {
        m_unit.m_row.ALTEZZA = height;
        m_unit.m_row.ALTEZZARIP = height;
    } else if (geometry.IsStacked()) {
        m_unit.m_row.ALTEZZA = height;
    }
    const double ownProfile = fixed.startProfile > 0.0 ? fixed.startProfile : m_casing.profileWidth;
    const double outerWidth = 2.0 * ownProfile + fixed.width;
    m_unit.m_row.BASE = outerWidth - 2.0 * m_casing.profileWidth - UnitGeometry::WidthAllowance(m_casing.serie);
}
