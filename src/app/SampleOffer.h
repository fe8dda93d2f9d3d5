#pragma once
// The sample offer of the demo archive (demo data), made by the program itself: four demo units
// at sizes whose face velocities the coil rater accepts, every section calculated through its own
// methods as a user calculates it in its view (coils rated by the coil rater, the plate recovery
// and the steam humidifier selected by their engines, the electric heater chosen from the sizes'
// heaters, the fans chosen from the demo makers' selection after the full recalculation placed the
// automatic sections), then recalculated and priced as the price command does. Building it needs
// the application's sessions, catalogue, texts and makers' engines, as start-up leaves them.
// UI thread only.
#include <QString>
#include <memory>
#include <vector>

class CDBCmdBase;
class COffer;

namespace SampleOffer {

// The units of the sample offer, priced; false with `error` naming the unit and the step.
bool Build(CDBCmdBase& catalogue, std::vector<std::unique_ptr<COffer>>& units, QString& error);

} // namespace SampleOffer
