/*
 * Turns the unit's module data into solids and places them in a StepDocument. BeginUnit makes the
 * document and OpenUnitAssembly the top assembly; BuildModuleAssembly then hangs a module under it
 * and stores the assembly's number in m_moduleAssemblies, where the later calls for omegas,
 * panels, sheets and components find it. Every solid passes through Prototype, which returns the
 * part already stored for a key or builds it, and is then positioned by Place. Positions are in
 * the module's own axes, x along the length, y up and z across, from its lowest corner. EndUnit
 * writes the document or drops it.
 */
#include "production/export3d/C3DStepIntegrator.h"

#include "platform/step/StepDocument.h"
#include "production/ProductionCasing.h"
#include "production/export3d/FlangeSides.h"
#include "production/export3d/SectionComponents.h"
#include "production/export3d/PartShapes.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/CQuotaLamiera.h"

#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <QColor>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// The axis numbers index the size and position arrays, and the frame loop steps through them
// cyclically with (axis + 1) % 3, so both their values and their order matter.
constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;
constexpr double kQuarter = std::numbers::pi / 2.0;

const QColor kProfileColour(190, 192, 198);
// The frame edges' numbers, by axis (along the length, up, across) and by the edge's far sides
// (bit 0: far along the next axis, bit 1: far along the one after): the floor ring 1 to 4
// (lengths 1 and 3, depths 2 and 4), the uprights 5 to 8, the roof ring 9 to 12.
constexpr std::array<std::array<int, 4>, 3> kFrameEdgeNumbers{{{1, 9, 3, 11}, {5, 8, 6, 7}, {4, 2, 12, 10}}};
// With 100 numbers to a module, the omega at index 7 of module 3 becomes 307. Numbers of different
// modules stay apart as long as the index is below 100.
constexpr int kOmegaNumbersPerModule = 100;
const QColor kCornerColour(90, 92, 96);
const QColor kOmegaColour(160, 162, 168);
const QColor kPanelColour(226, 228, 222);
const QColor kDoorColour(200, 214, 228);
const QColor kBaseColour(60, 62, 66);
const QColor kSheetColour(170, 178, 186);

// The base frame's C profiles: web 120 mm, flanges of 50 and end tabs of 25, of 2 mm sheet.
constexpr double kBaseHeight = 120.0;
constexpr double kBaseFlange = 50.0;
constexpr double kBaseTab = 25.0;
constexpr double kBaseSheet = 2.0;
constexpr double kBaseCrossClearance = 4.0;   // each end of a cross member, mm

// Sheet-metal values: flat length and height, then the flanges P1..P4, H1..H4.
constexpr size_t kSheetValues = 10;

// For names only: 1200.2 and 1200.4 both read "1200". Keys take their numbers from Key instead, so
// such parts stay separate and Prototype tells their names apart.
QString Mm(double v) { return QString::number(v, 'f', 0); }
// Joins the numbers into a text such as "60|60|40". Twelve significant digits absorb rounding
// noise, so 0.1 + 0.2 and 0.3 give the same key and share a part.
QString Key(std::initializer_list<double> values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v, 'g', 12);
    return parts.join(QLatin1Char('|'));
}

// How a wall lies in the module: the axes its panels run along and up, the axis it faces, and
// whether its outer face lies at the high end of that axis.
struct WallFrame
{
    int along;
    int up;
    int normal;
    bool atMax;
};

// Walls 1 to 4 stand upright, 5 is the roof and every other number is treated as the floor. OnWall
// and the part builders rely on the three axes being different.
WallFrame FrameOf(int wall)
{
    switch (wall) {
    case 1: return {kZ, kY, kX, false};
    case 3: return {kZ, kY, kX, true};
    case 2: return {kX, kY, kZ, false};
    case 4: return {kX, kY, kZ, true};
    case 5: return {kX, kZ, kY, true};
    default: return {kX, kZ, kY, false};
    }
}

// The module's outer size along `axis`.
double Extent(const MyModule& m, int axis) { return axis == kX ? m.L : axis == kY ? m.H : m.P; }

// Where the wall's own coordinates start: the frame profile along the unit and across, the
// panel offset up the upright walls.
std::array<double, 2> WallOrigin(const MyModule& m, int wall)
{
    const WallFrame f = FrameOf(wall);
    // Walls 1 and 3 start at (profileWidth, panelOffset), walls 2 and 4 at (startProfile,
    // panelOffset), and roof and floor at (startProfile, profileWidth).
    return {f.along == kX ? m.startProfile : m.profileWidth, f.up == kY ? m.panelOffset : m.profileWidth};
}

// The module point of a part's lowest corner: (u, v) on the wall, `depth` its size along the
// wall's normal.
std::array<double, 3> OnWall(const MyModule& m, int wall, double u, double v, double depth)
{
    const WallFrame f = FrameOf(wall);
    const std::array<double, 2> o = WallOrigin(m, wall);
    std::array<double, 3> p{};
    p[static_cast<size_t>(f.along)] = o[0] + u;
    p[static_cast<size_t>(f.up)] = o[1] + v;
    // Keeps the outer face flush with the module's: on the far side wall of a module 1000 deep, a
    // part 40 thick starts at 960 and ends at 1000.
    p[static_cast<size_t>(f.normal)] = f.atMax ? Extent(m, f.normal) - depth : 0.0;
    return p;
}

// The axis passes through the origin, so a part must be turned before it is moved, or it would
// swing round the module's corner. The angle is in radians.
gp_Trsf Rotation(int axis, double angle)
{
    gp_Trsf r;
    const gp_Dir dir(axis == kX ? 1.0 : 0.0, axis == kY ? 1.0 : 0.0, axis == kZ ? 1.0 : 0.0);
    r.SetRotation(gp_Ax1(gp_Pnt(0.0, 0.0, 0.0), dir), angle);
    return r;
}

gp_Trsf Translation(double x, double y, double z)
{
    gp_Trsf t;
    t.SetTranslation(gp_Vec(x, y, z));
    return t;
}

QString PanelCode(const MyModule& m, const svilPann& panel)
{
    return panel.bDoor == 1 ? m.info.door1Code : panel.bDoor == 2 ? m.info.door2Code : m.info.panelCode;
}

// The machining of a panel moved from its opening's corner to the panel's own (1.5 mm in).
std::vector<lavPann> OnPanel(const std::vector<lavPann>& list)
{
    // The copy leaves the module's own list measured from the opening's corner, as AddPanels still
    // reads it for the panel's name.
    std::vector<lavPann> moved = list;
    for (lavPann& l : moved) {
        l.x -= ProductionCasing::kPanelEdgeGap;
        l.y -= ProductionCasing::kPanelEdgeGap;
    }
    return moved;
}

// Tells two machinings apart by these five fields alone. Any further field that comes to change
// the panel's solid must be added here, or different panels would share one part. The order of the
// list counts too, and an empty list gives an empty text.
QString MachiningKey(const std::vector<lavPann>& list)
{
    QStringList parts;
    for (const lavPann& l : list)
        parts << Key({double(l.tipo), l.x, l.y, double(l.sx), double(l.sy)});
    return parts.join(QLatin1Char(';'));
}

// The solid of a component, its bounding box at the origin.
TopoDS_Shape ComponentShape(const ComponentPart& c)
{
    // A cylinder takes one cross size and its length: along x these are size[1] and size[0]. The
    // other cross size is not read, so a round component needs both to be equal to fill its box.
    switch (c.shape) {
    case ComponentPart::Shape::RoundAlongX: return PartShapes::Cylinder(kX, c.size[1], c.size[0]);
    case ComponentPart::Shape::RoundUp: return PartShapes::Cylinder(kY, c.size[0], c.size[1]);
    case ComponentPart::Shape::RoundAcross: return PartShapes::Cylinder(kZ, c.size[0], c.size[2]);
    // size[0] is the square's diagonal, as the square stands on a corner: a box 100 wide holds a
    // square with sides of about 70.7.
    case ComponentPart::Shape::TurnedSquare: return PartShapes::TurnedSquare(c.size[0] / std::numbers::sqrt2, c.size[2]);
    case ComponentPart::Shape::Box: break;
    }
    return PartShapes::Box(c.size);
}

} // namespace

C3DStepIntegrator::C3DStepIntegrator(QString path) : m_path(std::move(path)) {}

// Defined here and not in the header, where StepDocument is only declared: the unique_ptr needs
// the complete type to delete it.
C3DStepIntegrator::~C3DStepIntegrator() = default;

// The modules must be in place before this call, since the table of assemblies gets its size from
// them. Parts and names are cleared with the old document because the stored part numbers mean
// nothing in a new one.
int C3DStepIntegrator::BeginUnit()
{
    m_doc = std::make_unique<StepDocument>();
    m_unit = -1;
    m_moduleAssemblies.assign(modules.size(), -1);
    m_parts.clear();
    m_names.clear();
    return kOk;
}

// Without commit the document is dropped and the call still succeeds; the same holds when no unit
// was begun.
int C3DStepIntegrator::EndUnit(bool commit, QString& error)
{
    if (!commit || !m_doc) {
        m_doc.reset();
        return kOk;
    }
    // The document is kept after writing, so PartCount and PlacementCount still answer for the
    // report. A failed write leaves its reason in `error`.
    const bool written = m_doc->Write(m_path, error);
    return written ? kOk : kErrPlacement;
}

// Needs BeginUnit first, and must come before BuildModuleAssembly, which refuses to work while
// m_unit is -1.
int C3DStepIntegrator::OpenUnitAssembly(const QString& unitName)
{
    if (!m_doc)
        return kErrNoUnitAssembly;
    m_unit = m_doc->AddAssembly(unitName);
    return kOk;
}

int C3DStepIntegrator::Prototype(const QString& key, const QString& name, const QColor& colour,
                                 const std::function<TopoDS_Shape()>& build)
{
    // A hit returns at once, so the name and colour of the first request stay and `build` is not
    // run. Whatever changes the solid must therefore be part of the key.
    const auto found = m_parts.constFind(key);
    if (found != m_parts.constEnd())
        return *found;
    QString unique = name;
    // Different parts may ask for the same name: the first keeps it, the next ones become
    // "name~2", "name~3" and so on.
    for (int n = 2; m_names.contains(unique); ++n)
        unique = QStringLiteral("%1~%2").arg(name).arg(n);
    m_names.insert(unique);
    const int part = m_doc->AddPart(unique, build(), colour);
    m_parts.insert(key, part);
    return part;
}

// The index is checked against the table sized by BeginUnit. The placement is relative to the
// module, whose own position was given when its assembly was added to the unit.
bool C3DStepIntegrator::Place(int moduleIndex, int part, const gp_Trsf& placement)
{
    if (moduleIndex < 0 || moduleIndex >= static_cast<int>(m_moduleAssemblies.size()))
        return false;
    return m_doc->AddComponent(m_moduleAssemblies[static_cast<size_t>(moduleIndex)], part, placement);
}

bool C3DStepIntegrator::PlaceAt(int moduleIndex, int part, double x, double y, double z)
{
    return Place(moduleIndex, part, Translation(x, y, z));
}

QString C3DStepIntegrator::ErrorText(int code) const
{
    switch (code) {
    case kErrModuleTooShort: return QStringLiteral("the module is shorter than its two corner pieces.");
    case kErrModuleTooLow: return QStringLiteral("the module is lower than its two corner pieces.");
    case kErrModuleTooNarrow: return QStringLiteral("the module is narrower than its two corner pieces.");
    case kErrNoUnitAssembly: return QStringLiteral("the unit's assembly is not open.");
    case kErrPlacement: return QStringLiteral("a part cannot be placed in its assembly.");
    // Codes that are not this engine's own are left to the base class.
    default: return C3DIntegrator::ErrorText(code);
    }
}

int C3DStepIntegrator::BuildModuleAssembly(int moduleIndex)
{
    if (!m_doc || m_unit < 0 || moduleIndex < 0 || moduleIndex >= static_cast<int>(modules.size()))
        return kErrNoUnitAssembly;
    const MyModule& m = modules[static_cast<size_t>(moduleIndex)];
    const CModuleInfo& info = m.info;
    const double cL = info.cornerSizes[0];
    const double cH = info.cornerSizes[1];
    const double cP = info.cornerSizes[2];
    // The three size checks come before anything is added, so a refused module leaves no trace in
    // the document. Equality passes: with corners of 60, a module 120 long is accepted and simply
    // gets no profiles along its length.
    if (m.L - 2.0 * cL < 0.0)
        return kErrModuleTooShort;
    if (m.H - 2.0 * cH < 0.0)
        return kErrModuleTooLow;
    if (m.P - 2.0 * cP < 0.0)
        return kErrModuleTooNarrow;
    const int assembly = m_doc->AddAssembly(QStringLiteral("%1_%2").arg(info.templateName).arg(m.number, 2, 10, QLatin1Char('0')));
    // Stored before the first piece is placed, because PlaceAt looks the assembly up here.
    m_moduleAssemblies[static_cast<size_t>(moduleIndex)] = assembly;
    if (!m_doc->AddComponent(m_unit, assembly, Translation(m.x, m.y, m.z)))
        return kErrPlacement;
    const double s = m.profileWidth;
    // The frame at each end is as wide as the module's profile there: a joint's is narrower.
    const auto atEnd = [&m](bool far) { return far ? m.endProfile : m.startProfile; };
    // The eight corner pieces, each with its legs running into the frame.
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number say which end it is at along x, y and z. Corner 5 (binary
        // 101) is far in x and z and low in y: it goes to (L, 0, P) with its legs running back
        // along x and z and up along y.
        const std::array<bool, 3> high{(corner & 1) != 0, (corner & 2) != 0, (corner & 4) != 0};
        const std::array<bool, 3> inward{!high[0], !high[1], !high[2]};
        const double t = atEnd(high[0]);
        // The corner number belongs in the key because the legs point differently at each of the
        // eight. All ask for the same name, so Prototype adds suffixes; a second module with equal
        // corners and end widths reuses the parts.
        const int part = Prototype(QStringLiteral("corner|%1|%2|%3").arg(info.cornerCode, Key({cL, cH, cP, t})).arg(corner),
                                   info.cornerCode, kCornerColour,
                                   [&] { return PartShapes::Corner({cL, cH, cP}, t, inward); });
        // A corner piece has its origin at its outer tip, so the far ones go to L, H or P itself,
        // with no size taken off.
        PlaceAt(moduleIndex, part, high[0] ? m.L : 0.0, high[1] ? m.H : 0.0, high[2] ? m.P : 0.0);
    }
    // The twelve frame profiles between the corners: four along each axis. Machined profiles
    // are parts of their own, named by module and frame edge; plain ones are shared by length.
    const std::array<double, 3> corners{cL, cH, cP};
    const char letters[3] = {'L', 'H', 'P'};
    for (int axis = 0; axis < 3; ++axis) {
        const size_t a = static_cast<size_t>(axis);
        // What is left between the two corners: 2500 with corners of 60 gives 2380.
        const double length = Extent(m, axis) - 2.0 * corners[a];
        if (length <= 0.0)
            continue;
        const QString code = info.frameProfileCode + QLatin1Char(letters[a]);
        // The other two axes in cyclic order, as kFrameEdgeNumbers expects. For the uprights b is
        // across and c along, so edge 1 is far across and near along: number 8.
        const int b = (axis + 1) % 3;
        const int c = (axis + 2) % 3;
        for (int edge = 0; edge < 4; ++edge) {
            const std::array<bool, 3> far = [&] {
                std::array<bool, 3> f{};
                f[static_cast<size_t>(b)] = (edge & 1) != 0;
                f[static_cast<size_t>(c)] = (edge & 2) != 0;
                return f;
            }();
            std::array<double, 3> size{s, s, s};
            size[a] = length;
            // Uprights and cross profiles stand at one end of the module, so their size along x is
            // that end's width. Profiles along the length keep the square section.
            if (axis != kX)
                size[kX] = atEnd(far[kX]);
            const int number = kFrameEdgeNumbers[a][static_cast<size_t>(edge)];
            // A machined profile is identified by module number and edge alone, so module numbers
            // must differ within a unit. A plain one goes by code and size: four equal edges give
            // one part placed four times.
            const QString key = options.machineProfiles
                                    ? QStringLiteral("profile|%1|%2|%3").arg(info.frameProfileCode).arg(m.number).arg(number)
                                    : QStringLiteral("profile|%1|%2").arg(code, Key({size[0], size[1], size[2]}));
            const QString name = options.machineProfiles
                                     ? QStringLiteral("%1-%2-%3").arg(info.frameProfileCode).arg(m.number).arg(number)
                                     : QStringLiteral("%1_%2").arg(code, Mm(length));
            const int part = Prototype(key, name, kProfileColour, [&] { return PartShapes::Box(size); });
            std::array<double, 3> at{};
            at[a] = corners[a];
            for (const int other : {b, c}) {
                const size_t o = static_cast<size_t>(other);
                // A far profile is moved in by its own size, so that it ends flush with the
                // module's outer face.
                at[o] = far[o] ? Extent(m, other) - size[o] : 0.0;
            }
            PlaceAt(moduleIndex, part, at[0], at[1], at[2]);
        }
    }
    return kOk;
}

// Needs BuildModuleAssembly first: a module whose assembly is still -1 is refused.
int C3DStepIntegrator::AddOmegaProfiles(int moduleIndex)
{
    if (moduleIndex < 0 || moduleIndex >= static_cast<int>(modules.size()) ||
        m_moduleAssemblies[static_cast<size_t>(moduleIndex)] < 0)
        return kErrNoUnitAssembly;
    const MyModule& m = modules[static_cast<size_t>(moduleIndex)];
    for (size_t index = 0; index < m.omegas.size(); ++index) {
        const ModuleOmega& o = m.omegas[index];
        const WallFrame f = FrameOf(o.wall);
        const double length = o.omega.LUNGHEZZA;
        // An omega without length is passed over, but its index still counts, so the others keep
        // their numbers.
        if (length <= 0.0)
            continue;
        const double w = m.omegaWidth;
        const double depth = m.profileWidth;
        std::array<double, 3> size{depth, depth, depth};
        // The omega's length goes along the wall or up it and its width the other way; the entry
        // left untouched is the depth along the wall's normal.
        size[static_cast<size_t>(f.along)] = o.omega.ORIZZONTALE ? length : w;
        size[static_cast<size_t>(f.up)] = o.omega.ORIZZONTALE ? w : length;
        // a machined omega is a part of its own, numbered by module and place in the module
        const int own = m.number * kOmegaNumbersPerModule + static_cast<int>(index);
        const QString plain = QStringLiteral("%1_%2").arg(m.info.omegaProfileCode, Mm(length));
        const QString name = options.machineProfiles ? QStringLiteral("%1-%2").arg(plain).arg(own) : plain;
        // The machined name already holds the module number and the index, so it is enough as a
        // key. Plain omegas of equal code and size share one part.
        const QString key = options.machineProfiles
                                ? QStringLiteral("omega|%1").arg(name)
                                : QStringLiteral("omega|%1|%2").arg(m.info.omegaProfileCode, Key({size[0], size[1], size[2]}));
        const int part = Prototype(key, name, kOmegaColour, [&] { return PartShapes::Box(size); });
        const std::array<double, 3> at = OnWall(m, o.wall, o.omega.POSXOMEGA, o.omega.POSYOMEGA, depth);
        if (!PlaceAt(moduleIndex, part, at[0], at[1], at[2]))
            return kErrPlacement;
    }
    return kOk;
}

// Like the omegas, panels need the module's assembly to be built. The first placement that fails
// ends the loop, and the panels before it stay in the document.
int C3DStepIntegrator::AddPanels(int moduleIndex)
{
    if (moduleIndex < 0 || moduleIndex >= static_cast<int>(modules.size()) ||
        m_moduleAssemblies[static_cast<size_t>(moduleIndex)] < 0)
        return kErrNoUnitAssembly;
    const MyModule& m = modules[static_cast<size_t>(moduleIndex)];
    const QString letter = options.machinePanels ? QStringLiteral("F") : QStringLiteral("S");
    for (const ModulePanel& p : m.panels) {
        const svilPann& panel = p.panel;
        const WallFrame f = FrameOf(p.wall);
        // Openings are cut in every case; the second list, `machining2`, only counts when panels
        // are machined. With the option off, panels that differ only in it become one part.
        const std::vector<lavPann> openings = OnPanel(panel.machining);
        const std::vector<lavPann> holes = options.machinePanels ? OnPanel(panel.machining2) : std::vector<lavPann>();
        const QString code = PanelCode(m, panel);
        QString name = QStringLiteral("%1_%2-%3X%4").arg(code, Mm(p.thickness), Mm(panel.x), Mm(panel.y));
        if (!panel.machining.empty()) {
            // Only the first opening goes into the name, with its position before the shift and
            // cut to whole millimetres. Panels that differ in later openings are told apart by the
            // key and get a suffix.
            const lavPann& e = panel.machining.front();
            name += QStringLiteral("-%1X%2X%3X%4-%5").arg(e.sx).arg(e.sy).arg(int(e.x)).arg(int(e.y)).arg(e.tipo == 1 ? 2 : 1);
        }
        name += QLatin1Char('-') + letter;
        // The axes are in the key because a panel is built in the direction of its wall and only
        // moved afterwards. Equal panels on walls 1 and 3 share a part; one on wall 2 does not.
        const QString key = QStringLiteral("panel|%1|%2|%3|%4|%5")
                                .arg(code, Key({double(f.along), double(f.up), panel.x, panel.y, p.thickness}),
                                     MachiningKey(openings), MachiningKey(holes));
        const int part = Prototype(key, name, panel.bDoor != 0 ? kDoorColour : kPanelColour, [&] {
            return PartShapes::Panel(f.along, f.up, panel.x, panel.y, p.thickness, openings, holes);
        });
        const double gap = ProductionCasing::kPanelEdgeGap;
        // Adds the gap that OnPanel took off the machining. An opening at 100 is cut at 98.5 on a
        // panel that starts 1.5 further in, and so ends up at 100 again.
        const std::array<double, 3> at = OnWall(m, p.wall, panel.posx + gap, panel.posy + gap, p.thickness);
        if (!PlaceAt(moduleIndex, part, at[0], at[1], at[2]))
            return kErrPlacement;
    }
    return kOk;
}

// A family or code without an entry gets no turn, only the move. As an example, family 0 with code
// 2 turns about y and then about z, which takes the part's z axis to the module's y and its x axis
// to minus z.
gp_Trsf C3DStepIntegrator::SheetMetalPlacement(int family, int code, double rotY, double x, double y, double z)
{
    // The turns of each orientation, applied in their order (the first turn acts first).
    struct Turn
    {
        int axis;
        int sign;
    };
    std::vector<Turn> turns;
    if (family == 0) {
        switch (code) {
        case 0: turns = {{kY, 1}}; break;
        case 1: turns = {{kY, -1}}; break;
        case 2: turns = {{kY, 1}, {kZ, 1}}; break;
        case 3: turns = {{kY, 1}, {kZ, -1}}; break;
        default: break;
        }
    } else if (family == 1) {
        switch (code) {
        case 0: turns = {{kZ, 1}, {kY, 1}}; break;
        case 1: turns = {{kZ, 1}, {kY, -1}}; break;
        case 2: turns = {{kY, 1}, {kX, -1}}; break;
        case 4: turns = {{kX, 1}, {kZ, 1}, {kY, 1}}; break;
        case 5: turns = {{kX, 1}, {kZ, 1}, {kY, -1}}; break;
        case 6: turns = {{kX, 1}}; break;
        case 7: turns = {{kX, -1}}; break;
        default: break;
        }
    } else if (family == 2) {
        // ROTY is compared exactly: 0 and 1 choose the direction of the turn, and any other value
        // leaves the part unturned.
        if (rotY == 0.0)
            turns = {{kZ, -1}};
        else if (rotY == 1.0)
            turns = {{kZ, 1}};
    }
    gp_Trsf placement = Translation(x, y, z);
    gp_Trsf turned;
    for (const Turn& t : turns)
        turned = Rotation(t.axis, t.sign * kQuarter) * turned;
    // In a product of gp_Trsf the right-hand one acts first. That is why the loop puts each new
    // turn on the left, and why the move stands left of the turns here.
    return placement * turned;
}

int C3DStepIntegrator::PlaceSheet(int moduleIndex, const QString& code, int number, const std::vector<double>& values,
                                  double thickness, const gp_Trsf& placement, const QString& bendSides)
{
    // The count is tested first, as the reads after it need all ten values. Flat length, height
    // and thickness must be positive, while a flange may be zero.
    if (values.size() < kSheetValues || values[0] <= 0.0 || values[1] <= 0.0 || thickness <= 0.0)
        return kErrPlacement;
    const std::array<double, 8> flanges{values[2], values[3], values[4], values[5],
                                        values[6], values[7], values[8], values[9]};
    const std::array<bool, 8> turned = FlangeSides::Turned(bendSides);
    // The part's number is left out of the key, so equal sheets with different numbers share a
    // part under the first one's name. A turned flange of 25 is written "25-", which keeps it
    // apart from an unturned one.
    QString key = QStringLiteral("sheet|%1|%2").arg(code, Key({values[0], values[1], thickness}));
    for (size_t i = 0; i < flanges.size(); ++i)
        key += QLatin1Char('|') + QString::number(flanges[i], 'g', 12) + (turned[i] ? QStringLiteral("-") : QString());
    const QString name = QStringLiteral("%1%2_%3X%4").arg(code).arg(number, 2, 10, QLatin1Char('0')).arg(Mm(values[0]), Mm(values[1]));
    const int part = Prototype(key, name, code == QLatin1String("PROF") || code == QLatin1String("LEN") ? kBaseColour : kSheetColour,
                               [&] { return PartShapes::SheetMetal(values[0], values[1], thickness, flanges, turned); });
    return Place(moduleIndex, part, placement) ? kOk : kErrPlacement;
}

int C3DStepIntegrator::AddPlacedPart(int moduleIndex, const PlacedSheetPart& placed)
{
    if (!placed.part || moduleIndex < 0 || moduleIndex >= static_cast<int>(modules.size()))
        return kErrPlacement;
    const double thickness = placed.part->Spessore == -1.0 ? 1.5 : placed.part->Spessore;   // -1: the catalogue's 1.5 mm
    // The trimmed name serves as the sheet's code, so stray spaces do not split equal sheets into
    // two parts.
    return PlaceSheet(moduleIndex, placed.part->Nome.trimmed(), placed.number, placed.part->Valori4, thickness,
                      SheetMetalPlacement(placed.family, placed.code, placed.rotY, placed.x, placed.y, placed.z),
                      placed.part->LatoPieghe);
}

int C3DStepIntegrator::BuildUnitBase(int moduleIndex)
{
    if (!options.baseFrame)
        return kOk;
    if (moduleIndex < 0 || moduleIndex >= static_cast<int>(modules.size()))
        return kErrNoUnitAssembly;
    const MyModule& m = modules[static_cast<size_t>(moduleIndex)];
    const double c = kBaseFlange + kBaseSheet;
    // The C profiles lie with their web upright below the floor, their flanges inwards.
    std::vector<double> values(kSheetValues, 0.0);
    // Only the length, values[0], differs between the members, so the same list is filled once and
    // used for all four. Entries 2 and 4 are P1 and P3 (the tabs), 6 and 8 are H1 and H3 (the
    // flanges).
    values[1] = kBaseHeight;
    values[2] = values[4] = kBaseTab;
    values[6] = values[8] = kBaseFlange;
    values[0] = m.L;
    int result = PlaceSheet(moduleIndex, QStringLiteral("LEN"), 1, values, kBaseSheet, Translation(0.0, -kBaseHeight, 0.0));
    // The same part again, turned half round the upright axis: it runs from x = L back to 0 and
    // reaches from z = P inwards.
    if (result == kOk)
        result = PlaceSheet(moduleIndex, QStringLiteral("LEN"), 1, values, kBaseSheet,
                            Translation(m.L, -kBaseHeight, m.P) * Rotation(kY, std::numbers::pi));
    // The cross members fit between the long ones with clearance at both ends: a module 1000 deep
    // gives 1000 - 104 - 8 = 888, from z = 56 to 944. At a depth of 112 or less nothing is left,
    // and only the long members are placed.
    values[0] = m.P - 2.0 * c - 2.0 * kBaseCrossClearance;
    if (result == kOk && values[0] > 0.0) {
        const double z0 = c + kBaseCrossClearance;
        // The quarter turn sends the part's length along z, upwards from z0. The second cross
        // member takes the opposite turn and runs from P - z0 down, so that one part serves both
        // ends.
        result = PlaceSheet(moduleIndex, QStringLiteral("PROF"), 2, values, kBaseSheet,
                            Translation(c - kBaseSheet, -kBaseHeight, z0) * Rotation(kY, -kQuarter));
        if (result == kOk)
            result = PlaceSheet(moduleIndex, QStringLiteral("PROF"), 2, values, kBaseSheet,
                                Translation(m.L - c + kBaseSheet, -kBaseHeight, m.P - z0) * Rotation(kY, kQuarter));
    }
    return result;
}

int C3DStepIntegrator::AddSectionComponents(int moduleIndex, const CBaseSect& section, double offset)
{
    if (moduleIndex < 0 || moduleIndex >= static_cast<int>(modules.size()))
        return kErrNoUnitAssembly;
    const MyModule& m = modules[static_cast<size_t>(moduleIndex)];
    // The clear space between the panels' offsets and between the side profiles; component
    // positions count from its lowest corner.
    const double height = m.H - 2.0 * m.panelOffset;
    const double width = m.P - 2.0 * m.profileWidth;
    // a section higher than its module (a plate over two casing pieces) has its roof above it
    const double roof = section.GetDimensionByUnitKind() - 2.0 * m.panelOffset;
    for (const ComponentPart& c : SectionComponents::Of(section, height, width, options.simplified, roof)) {
        const QString name =
            c.name.isEmpty() ? QStringLiteral("%1_%2X%3X%4").arg(c.code, Mm(c.size[0]), Mm(c.size[1]), Mm(c.size[2])) : c.name;
        // The colour is not in the key: components with the same name, size and shape share a part
        // in the colour of the first.
        const int part = Prototype(QStringLiteral("component|%1|%2|%3").arg(name, Key({c.size[0], c.size[1], c.size[2]})).arg(static_cast<int>(c.shape)),
                                   name, c.colour, [&] { return ComponentShape(c); });
        // `offset` is the section's start along the module, measured from the inner side of the
        // start profile.
        if (!PlaceAt(moduleIndex, part, m.startProfile + offset + c.at[0], m.panelOffset + c.at[1], m.profileWidth + c.at[2]))
            return kErrPlacement;
    }
    return kOk;
}

// Reads 0 before BeginUnit and after a unit dropped without commit.
int C3DStepIntegrator::PartCount() const { return m_doc ? m_doc->PartCount() : 0; }

int C3DStepIntegrator::PlacementCount() const { return m_doc ? m_doc->PlacementCount() : 0; }
