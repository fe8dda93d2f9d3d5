#pragma once
// The plan picture of the sizing page that shows on which side of the unit its connections and
// its inspection doors are (side code 1: the right-hand side looking along the air, else the
// left-hand side). Names carry neither folder nor extension (SectionPictureNames::Resolve).
#include <QString>

class SidePicture
{
public:
    static constexpr int kRightSide = 1;

    static QString Name(int connectionSide, int inspectionSide);
};
