#pragma once
// Units of fixed sections for the panelisation: each section has a kind, a length, an outer
// height, a weight and a deck, and is valid, so that no catalogue is needed. The units carry
// the row values the panelisation reads (series, size key, part sizes, panel codes).
#include "offer/COffer.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/SectionKind.h"

#include <memory>

class PanelSection : public CBaseSect
{
public:
    PanelSection(int kind, double length, double height, bool onTop)
        : CBaseSect(nullptr, kind), m_dLen(length), m_dHeight(height)
    {
        m_bOnTop = onTop;
    }
    bool IsValid() const override { return true; }
    double GetLength() const override { return m_dLen; }
    double GetDimensionByUnitKind() const override { return m_dHeight; }
    double GetWeight() override { return 10.0; }
    void SetLength(double length) { m_dLen = length; }   // a change the unit does not see otherwise
    void Choose(int accessory, int value) { m_mapAccessories[accessory].IDValAccessorio = value; }
    // the title area's block: the kind's number, as most kinds name their layout; a coil by its duty
    QString GetLayoutFile() const override
    {
        switch (GetKind()) {
        case kHeatingCoil: case kElectricCoil: return QStringLiteral("bRiscaldamento.ogl");
        case kEvaporatingCoil: case kCondensingCoil: case kCoolingCoil: case kRecoveryCoil:
            return QStringLiteral("bRaffreddamento.ogl");
        default: return QStringLiteral("%1.ogl").arg(GetKind());
        }
    }

private:
    double m_dLen;
    double m_dHeight;
};

struct PanelSectionSpec
{
    int kind;
    double length;   // mm
    bool onTop = false;
};

// A unit of series `serie`, part BASE 1500 and ALTEZZA 1000 (inner 1530 x 1030 for series 1),
// panels 1-1-1-1 (zinc inside and outside, 35 mm, polyurethane), with `sections` in order.
constexpr double kSectionHeight = 1040.0;   // mm: walls 1040 - 70 + 30 = 1000 mm high (series 1, code 1)

inline void FillPanelUnit(COffer& unit, int serie, const std::vector<PanelSectionSpec>& sections)
{
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Serie = static_cast<short>(serie); });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.IDMacchina = 5; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASE = 1500.0; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZA = 1000.0; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.BASERIP = 1500.0; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.ALTEZZARIP = 1000.0; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.MatInterno = 1; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.MatEsterno = 1; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Isolante = 1; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SpessorePannelli = 1; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.SPESPANEST = 0; });
    unit.EditRow([&](COfferteRigheRowAccessor& row) { row.Basamento = 1; });
    for (const PanelSectionSpec& s : sections)
        unit.AppendLoadedSection(std::make_unique<PanelSection>(s.kind, s.length, kSectionHeight, s.onTop));
}
