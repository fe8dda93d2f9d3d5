// The 3D export of a 12-section unit (two decks of modules over a junction, walls divided by the
// panel limits, a door with an opening, the base frame) into a STEP file, against a plain program
// that builds the same solids, one per placed part, with no assembly, no names and no writer.
// The "ratio" counter is ours over plain. Goal: ratio at most 3.
#include "../tests/production/PanelisationUnits.h"
#include "offer/COffer.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"
#include "production/export3d/C3DStepIntegrator.h"
#include "production/export3d/ComponentParts.h"
#include "production/export3d/PartShapes.h"
#include "sections/core/SectionKind.h"
#include "support/SideBySide.h"

#include <TopoDS_Shape.hxx>

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Given to both panel size limits of the unit.
constexpr double kPanelLimit = 1200.0;   // mm

// Five sections of 3500 mm in total stand before the zero-length junction and six of 5300 mm after
// it. The panel limits are set here because RecalcStructure, called later, divides the walls by
// them.
void TwelveSectionUnit(COffer& unit)
{
    FillPanelUnit(unit, 1,
                  {{kMixingBox2, 800.0}, {kCellFilter, 600.0}, {kBagFilter, 700.0}, {kHeatingCoil, 500.0},
                   {kCoolingCoil, 900.0}, {kJunction, 0.0}, {kSilencer, 1000.0}, {kFan, 1300.0}, {kPlenum, 600.0},
                   {kSteamHumidifier, 900.0}, {kCellFilter, 600.0}, {kSilencer, 900.0}});
    unit.GetStructurePrices().PanelSizeLimit1 = kPanelLimit;
    unit.GetStructurePrices().PanelSizeLimit2 = kPanelLimit;
}

// Every solid of the model built afresh, as a program without a part cache or assembly would.
size_t PlainSolids(const std::vector<MyModule>& modules)
{
    size_t count = 0;
    // Each shape is dropped as soon as it is counted, so no solid is reused. The count gives the
    // caller a result that depends on all the building work; null shapes do not add to it.
    auto keep = [&count](const TopoDS_Shape& shape) { count += shape.IsNull() ? 0 : 1; };
    for (const MyModule& m : modules) {
        const auto& c = m.info.cornerSizes;
        // The three low bits of the index pick the end on each axis. Corner 5 is binary 101, so
        // the flags are false, true, false; 0 to 7 cover all eight combinations.
        for (int corner = 0; corner < 8; ++corner)
            keep(PartShapes::Corner({c[0], c[1], c[2]}, m.profileWidth, {(corner & 1) == 0, (corner & 2) == 0, (corner & 4) == 0}));
        // The edge profiles run between the corner pieces, so the corner size comes off at both
        // ends: a 1000 mm module with 50 mm corners leaves 900 mm.
        const double lengths[3] = {m.L - 2 * c[0], m.H - 2 * c[1], m.P - 2 * c[2]};
        for (int axis = 0; axis < 3; ++axis) {
            // A profile is square in section, and just the entry of its own axis is replaced by
            // the length. Four parallel edges on each of three axes make 12 boxes.
            std::array<double, 3> size{m.profileWidth, m.profileWidth, m.profileWidth};
            size[static_cast<size_t>(axis)] = lengths[axis];
            for (int edge = 0; edge < 4; ++edge)
                keep(PartShapes::Box(size));
        }
        for (const ModuleOmega& o : m.omegas)
            keep(PartShapes::Box({o.omega.LUNGHEZZA, m.omegaWidth, m.profileWidth}));
        for (const ModulePanel& p : m.panels)
            keep(PartShapes::Panel(0, 1, p.panel.x, p.panel.y, p.thickness, p.panel.machining, p.panel.machining2));
        for (const CBaseSect* s : m.sections) {
            // The parts get the height left between the panel offsets and the depth left between
            // the profiles, not the outer module size.
            for (const ComponentPart& part : ComponentParts::Of(s->GetKind(), s->GetLength(), m.H - 2 * m.panelOffset,
                                                                m.P - 2 * m.profileWidth))
                keep(part.shape == ComponentPart::Shape::RoundAlongX ? PartShapes::Cylinder(0, part.size[1], part.size[0])
                                                                     : PartShapes::Box(part.size));
        }
        const std::array<double, 8> flanges{25, 0, 25, 0, 50, 0, 50, 0};
        // Each turn builds one piece along the length and one across the depth, so a module gets
        // four base frame pieces.
        for (int i = 0; i < 2; ++i) {
            keep(PartShapes::SheetMetal(m.L, 120, 2, flanges));
            keep(PartShapes::SheetMetal(m.P - 112, 120, 2, flanges));
        }
    }
    return count;
}

void BM_Export3DOfTwelveSectionUnit(benchmark::State& state)
{
    COffer unit;
    TwelveSectionUnit(unit);
    QString error;
    // Has to run before the door is added below, since it produces the modules that the door edit
    // reaches into.
    if (!UnitPanelisation(unit).RecalcStructure(true, error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    // A reference into the unit's own production data, so the door and its opening are seen by the
    // export and by ModuleTable. The at() calls throw if the module or panel does not exist.
    svilPann& door = UnitProductionData::Of(unit).modules.at(0).Wall(2).Sviluppi.at(0);
    door.bDoor = 1;
    door.machining.push_back(lavPann{2, 1, 100.0, 100.0, 0.0, 300, 200});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unit.step"));
    SideBySide timing;
    int parts = 0;
    int placements = 0;
    for (auto _ : state) {
        // The engine is created inside the timed part, so every pass starts without parts from the
        // one before and pays for the whole export. The two counts are copied out because the
        // engine ends with the lambda.
        timing.Ours([&] {
            C3DStepIntegrator engine(path);
            engine.options.baseFrame = true;
            const Export3DResult result = engine.ExportUnit(unit, nullptr);
            if (!result.written)
                state.SkipWithError(result.message.toStdString().c_str());
            parts = engine.PartCount();
            placements = engine.PlacementCount();
        });
        // ModuleTable is computed inside the plain timing, so this side also pays for working out
        // the modules before it builds the solids.
        timing.Plain([&] { benchmark::DoNotOptimize(PlainSolids(C3DIntegrator::ModuleTable(unit))); });
    }
    state.counters["modules"] = static_cast<double>(UnitProductionData::Of(unit).modules.size());
    state.counters["parts"] = parts;
    state.counters["placements"] = placements;
    timing.Report(state);
}
BENCHMARK(BM_Export3DOfTwelveSectionUnit)->Unit(benchmark::kMillisecond);

} // namespace
