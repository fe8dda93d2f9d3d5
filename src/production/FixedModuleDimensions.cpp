#include "production/FixedModuleDimensions.h"

#include "offer/COffer.h"
#include "offer/UnitGeometry.h"
#include "production/UnitProductionData.h"
#include "sections/core/PartValueCodes.h"

FixedModuleDimensions::FixedModuleDimensions(COffer& unit, const UnitProductionData& data,
                                             const ProductionCasing& casing)
    : m_unit(unit), m_data(data), m_casing(casing), m_dBase(unit.Row().BASE), m_dHeight(unit.Row().ALTEZZA),
      m_dReturnHeight(unit.Row().ALTEZZARIP)
{
}

FixedModuleDimensions::~FixedModuleDimensions() { Restore(); }

void FixedModuleDimensions::Restore()
{
    COffer::PartSizes sizes = m_unit.GetPartSizes();
    sizes.base = m_dBase;
    sizes.height = m_dHeight;
    sizes.returnHeight = m_dReturnHeight;
    m_unit.SetMeasuringPartSizes(sizes);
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
    COffer::PartSizes sizes = m_unit.GetPartSizes();
    if (junction <= 0 || position != junction || (evenPiece && sizes.returnHeight >= sizes.height)) {
        sizes.height = height;
        sizes.returnHeight = height;
    } else if (geometry.IsStacked()) {
        sizes.height = height;
    }
    const double ownProfile = fixed.startProfile > 0.0 ? fixed.startProfile : m_casing.profileWidth;
    const double outerWidth = 2.0 * ownProfile + fixed.width;
    sizes.base = outerWidth - 2.0 * m_casing.profileWidth - UnitGeometry::WidthAllowance(m_casing.serie);
    m_unit.SetMeasuringPartSizes(sizes);
}
