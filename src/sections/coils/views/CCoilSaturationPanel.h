#pragma once
// The saturation side of a condensing or direct-expansion coil in its coil view: the fluid
// (steam or a refrigerant for a condensing coil, a refrigerant for a direct-expansion coil), the
// condensing pressure (condensing coil) or condensing temperature (direct expansion), superheat
// and subcooling, and the saturation results of the last rating. The coil view takes its values
// into the section with the rest of its controls. UI thread only.
#include "sections/coils/TwoPhaseSide.h"

#include <QWidget>

class CBatteriaSect;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

class CCoilSaturationPanel : public QWidget
{
    Q_OBJECT
public:
    explicit CCoilSaturationPanel(bool condensing, QWidget* parent = nullptr);

    void Show(const CBatteriaSect& section);
    short Fluid() const;
    // The saturation inputs of the controls over `current`.
    TwoPhaseSide Inputs(const TwoPhaseSide& current) const;

signals:
    void edited();
    void fluidChanged();   // after `edited`: the tube may have to follow the refrigerant

private:
    QDoubleSpinBox* AddNumber(const char* name, double maximum);

    bool m_bCondensing = false;
    QComboBox* m_pFluid = nullptr;
    QDoubleSpinBox* m_pSaturation = nullptr;
    QDoubleSpinBox* m_pSuperheat = nullptr;
    QDoubleSpinBox* m_pSubcooling = nullptr;
    QLabel* m_pResult = nullptr;
};
