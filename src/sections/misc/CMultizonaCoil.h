#pragma once
// One of the two coils a multizone section owns: the heating coil of its hot deck (part 2,
// stored as kind 4) or the cooling coil of its cold deck (part 3, stored as kind 3). It stands
// at its owner's place in the unit; the hot-deck coil takes the face the MULTIZONA catalogue row
// gives it instead of the unit part's. Owned by its multizone section; UI thread only.
#include "sections/coils/CBatteriaSect.h"

class CMultizonaCoil : public CBatteriaSect
{
public:
    CMultizonaCoil(ISectionUnit* unit, int kind, int partNumber);

    int GetPartNumber() const override { return m_nPart; }
    // The face of the deck (mm); 0 x 0: the unit part's face.
    void SetDeckFace(double width, double height);
    // Takes its owner's place and geometry, then the face and air flow there.
    void PlaceAt(int position, IUnitGeometry* unit);
    void OnPlaced() override;

private:
    int m_nPart;
    double m_dDeckWidth = 0.0;
    double m_dDeckHeight = 0.0;
};
