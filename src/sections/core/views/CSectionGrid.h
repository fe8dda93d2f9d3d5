#pragma once
// The accessory grid of a section view: one column of values under a header with the section's
// name, a drop-down list or a check box per accessory. The width scales with the screen's
// logical resolution; the grid hides itself when the section has no accessories. A grid of the
// program's grid base: Ctrl+F finds a value text; its rows keep the catalogue's order of the
// accessories, as the grid shows its own model (the base sorts standard item models only).
#include "platform/views/CGenGridWnd.h"
#include "sections/core/SectionAccessoryGridModel.h"

class CBaseSect;

class CSectionGrid : public CGenGridWnd
{
    Q_OBJECT
public:
    explicit CSectionGrid(QWidget* parent = nullptr);

    // Lists the section's accessories (resetting its choices to the catalogue defaults) and
    // sizes the grid for a value column of `width` pixels at the reference resolution.
    void Setup(CBaseSect* section, int width);
    SectionAccessoryGridModel& Model() { return m_model; }

    // Factor of the sizes at `dpi` logical pixels per inch: 1 at 96, else dpi / 110.
    static double Scale(int dpi);

private:
    SectionAccessoryGridModel m_model;
};
