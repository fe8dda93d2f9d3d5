#pragma once
// The coil catalogue figures a rating's cost and sizes were computed from: the family of the
// coil's geometry (its cost model and frame sizes) and the prices of its tube, fin and frame
// materials, each named by the catalogue file and row it comes from. Kept with the coil's
// result, they tell a reopened coil whether the catalogue has changed since it was rated, and
// which row. Pure function over the loaded catalogue.
#include <QJsonObject>

class CoilCatalogue;
struct CoilRatingInput;

namespace CoilCatalogueFigures {

QJsonObject Of(const CoilCatalogue& catalogue, const CoilRatingInput& input);

} // namespace CoilCatalogueFigures
