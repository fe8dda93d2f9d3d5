#pragma once
// Describes a unit (COffer) for its side drawing: each section's kind, deck, picture width,
// validity and picture file (its kind's picture with the parts its chosen accessory values add,
// the "vert" variant in a column over a split fan), the junction of the two parts, the stacked
// layout and the section where the drawing turns into a second row, and the pictures each
// section draws over and beside its own (its dampers). UI thread only.
#include "ui/UnitDrawingLayout.h"

class COffer;

class UnitDrawingSource
{
public:
    // A plenum chosen by the user with this value of its accessory 232 folds the unit back.
    static constexpr int kFoldAccessory = 232;
    static constexpr int kFoldAtPlenumValue = 616;

    // `pictureFolder` holds the section pictures (SectionPictureNames::DefaultFolder).
    static UnitDrawingInput Describe(const COffer& unit, const QString& pictureFolder);
    // The first plenum that folds the unit back (-1 none). The fan sections of this program
    // offer no split option, so a unit never turns into a column over a fan on its own.
    static int FindFoldingPlenum(const COffer& unit);

private:
    // The picture's own size (its size in a row PictureOverlay::kNominalHeight high); empty when
    // the file is missing or is no picture.
    static QSizeF NominalSize(const QString& path);
    static QString PictureFile(const COffer& unit, int index, const UnitDrawingInput& input,
                               const QString& pictureFolder);
};
