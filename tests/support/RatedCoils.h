#pragma once
// Gives every coil of a test unit a demo rating, as if the user had rated it in its view:
// four rows, a cost, a weight, a designation and a depth that makes the coil as long as the
// demo catalogue's nominal length of its kind when no coil stands before it; an electric heater
// gets the first heater of its size; a run-around coil its pair's demo rating (alone, against an
// other coil of its own face and flow). For tests whose
// subject is not the coil itself (recalculation, prices, flows through the frame).
class CBaseSect;
class COffer;

namespace RatedCoils {

void Adopt(COffer& unit);
// The same rating for one coil (`section`, any kind: others are left alone), with the depth that
// makes it `length` mm long where it stands.
void AdoptWithLength(CBaseSect* section, double length);

} // namespace RatedCoils
