#pragma once
// The coil catalogue figures a rating's cost and sizes were computed from: the family of the
// coil's geometry (its cost model and frame sizes) and the prices of its tube, fin and frame
// materials, each named by the catalogue file and row it comes from. Kept with the coil's
// result, they tell a reopened coil whether the catalogue has changed since it was rated, and
// which row. The rows are looked up as the rater looks them up when it builds the coil. Pure
// functions over the loaded catalogue.
#include <QJsonObject>

class CoilCatalogue;
struct CoilDesign;
struct CoilRatingInput;
struct RecoveryCoilInput;

namespace CoilCatalogueFigures {

// The figures of one coil construction.
QJsonObject Of(const CoilCatalogue& catalogue, const CoilDesign& design);
// The figures of a single-coil rating request.
QJsonObject Of(const CoilCatalogue& catalogue, const CoilRatingInput& input);
// The figures of both coils of a run-around pair request (one set where they share a row).
QJsonObject Of(const CoilCatalogue& catalogue, const RecoveryCoilInput& input);

} // namespace CoilCatalogueFigures
