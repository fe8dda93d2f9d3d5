#pragma once
// A section for the panel-division tests: its catalogue data count as loaded, of a given kind
// and length, with or without a door, with settable machine size and fan-end flag.
#include "sections/core/CBaseSect.h"

class DivisionSection : public CBaseSect
{
public:
    DivisionSection(int kind, double length, bool door = false) : CBaseSect(nullptr, kind), m_bDoor(door)
    {
        m_bCatalogLoaded = true;
        m_dLength = length;
    }
    bool HasInspectionAccess(int) const override { return m_bDoor; }
    void SetMachine(int id) { m_nCatalogMachineId = id; }
    void SetFanEnd(bool fanEnd) { m_bFanEnd = fanEnd; }
    double PanelLength() const { return m_dPanelLength; }

private:
    bool m_bDoor;
};
