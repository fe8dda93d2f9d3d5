// Makes the demo block libraries and the drawing template of this project in share/cad/:
//   template.dxf           the production drawing's layers (no graphics)
//   BlocchiEsecutivo.dxf   title blocks CartiglioOA0-4 / CartiglioVA0-4, "CarattCostruttive",
//                          accessory symbols "ACC<id>"
//   BlocchiOmega.dxf       omega profiles "OM<profile width><panel thickness>"
//   BlocchiPannelli.dxf    panel symbols "PAN", "PAN50" and per length "PAN<mm>", "PAN50_<mm>",
//                          corner pieces "ANG<size>", base-frame sections "BASAMENTO<height>"
//   demo_sezioni.dxf       section blocks of the title area, named after the sections' layout files
//   demo_componenti.dxf    omega profile, corner, door, handle and hinge, filter cells, and the
//                          plug fans of the demo fan catalogues with their mounts and base profile,
//                          the housed fans ("TLZ <impeller> M<n>L/P"), their motors ("<motor> L/P
//                          DX/SX", the demo motors of MOTORI) and motor supports "CMOT<h>X<w>"
//                          (the support heights of [INFO VENTILATORI]), the electrostatic filters
//                          "ELETT_<machine>-L/P" of the demo machine sizes, the humidifiers'
//                          pumps "POMPA_PE_L/P" and "POMPAUGL" and the spray nozzle "ugelli"
// Everything here is demo data drawn for this project. Texts "/v<n>" and "/d<n>" are value
// codes that the drawing fills from the unit or the section. The catalogue rows of the plug-fan
// blocks (db/demo/macchine/23_filedwg_ventilatori.sql) are written with them, so that the library
// and its rows follow the demo fan catalogues; the demo motors and unit sizes are read from
// 60_motori.sql and 62_info_ventilatori.sql beside that file.
// Usage: ovu_make_cad_library share/cad share/fans db/demo/macchine/23_filedwg_ventilatori.sql
#include "platform/cad/CadDimensionStyle.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/DxfWriter.h"
#include "makers/fans/FanCatalogue.h"
#include "sections/fans/FanBlockName.h"
#include "sections/fans/FanHousingSizes.h"
#include "sections/fans/FanCandidate.h"
#include "sections/fans/FanMotorTechnology.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

using Parts = std::vector<std::unique_ptr<CadEntity>>;

constexpr double kSheetScale = 20.0;   // the production drawings are drawn at 1:20
constexpr double kTableWidth = 3400.0; // width of the table blocks of the title area
constexpr double kDimensionTextHeight = 70.0;   // the drawings' usual dimension text height
constexpr const char* kDemoNote = "OVU - blocchi dimostrativi (dati demo)";

struct LayerDef
{
    const char* name;
    int colour;
    const char* lineType;
};

// The layers of the production drawing (names compared without regard to case).
constexpr LayerDef kLayers[] = {
    {"int", 7, "CONTINUOUS"},          {"quote", 3, "CONTINUOUS"},       {"profili", 5, "CONTINUOUS"},
    {"QUOTEPANNELLI", 3, "CONTINUOUS"}, {"QUOTEESECUTIVO", 3, "CONTINUOUS"}, {"PROFILIOMEGA", 5, "CONTINUOUS"},
    {"OMEGA", 5, "CONTINUOUS"},        {"BASAMENTO", 8, "CONTINUOUS"},   {"PANNELLIP", 4, "CONTINUOUS"},
    {"SEZIONI", 1, "CONTINUOUS"},      {"TABELLA", 7, "CONTINUOUS"},     {"Struttura", 7, "CONTINUOUS"},
    {"ANGOLO", 6, "CONTINUOUS"},       {"ANGOLI", 6, "CONTINUOUS"},      {"TESTOOVU", 7, "CONTINUOUS"},
    {"FLANGES", 2, "DASHED"},          {"QUOTESERRANDE", 3, "CONTINUOUS"},
};

// The layers only the sections' own drawing uses (damper outlines and axes), which no block of
// the libraries is drawn on.
constexpr LayerDef kSectionLayers[] = {{"SERRANDE", 1, "CONTINUOUS"}, {"ASSI", 4, "CONTINUOUS"}};

void AddLayers(CadDrawing& d)
{
    for (const LayerDef& l : kLayers)
        d.AddLayer(CadLayer{QString::fromLatin1(l.name), l.colour, QString::fromLatin1(l.lineType), false});
}

std::unique_ptr<CadEntity> Text(const QString& text, QPointF at, double h, CadEntity::HAlign align = CadEntity::HAlign::Left)
{
    auto e = CadEntity::Text(text, at, h);
    e->SetAlign(align, CadEntity::VAlign::Baseline);
    return e;
}

void Rect(Parts& p, double x0, double y0, double x1, double y1) { p.push_back(CadEntity::Rectangle({x0, y0}, {x1, y1})); }
void Line(Parts& p, double x0, double y0, double x1, double y1) { p.push_back(CadEntity::Line({x0, y0}, {x1, y1})); }

// Paper sizes A0..A4, short and long side in mm.
constexpr double kPaper[5][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};

struct TitleRow
{
    const char* label;
    const char* value;
};

constexpr TitleRow kTitleRows[] = {
    {"Offerta", "/v1"},         {"Data", "/v2"},        {"Cliente", "/v7"},
    {"Riferimento", "/v5"},     {"Unità", "/v8"},       {"Portata m³/h", "/v9"},
    {"Lunghezza mm", "/v13"},   {"Larghezza mm", "/v14"}, {"Altezza mm", "/v15"},
    {"Peso kg", "/v16"},        {"Disegnatore", "/v3"},
};

// A sheet frame at 1:20 with its border and the title cells in the lower right corner.
Parts TitleBlock(int format, bool landscape)
{
    const double w = (landscape ? kPaper[format][1] : kPaper[format][0]) * kSheetScale;
    const double h = (landscape ? kPaper[format][0] : kPaper[format][1]) * kSheetScale;
    const double margin = 5 * kSheetScale;   // the title area starts on the border: 100 below the top, 3500 from the right
    const double binding = 20 * kSheetScale;
    Parts p;
    Rect(p, 0, 0, w, h);
    Rect(p, binding, margin, w - margin, h - margin);
    const double cellW = 180 * kSheetScale;
    const double rowH = 5 * kSheetScale;
    const double x0 = w - margin - cellW;
    const double y0 = margin;
    const double rows = std::size(kTitleRows) + 2;
    Rect(p, x0, y0, w - margin, y0 + rows * rowH);
    const double labelW = 45 * kSheetScale;
    Line(p, x0 + labelW, y0, x0 + labelW, y0 + (rows - 2) * rowH);
    for (int i = 1; i < rows; ++i)
        Line(p, x0, y0 + i * rowH, w - margin, y0 + i * rowH);
    const double textH = 2.5 * kSheetScale;
    const double pad = 1.25 * kSheetScale;
    for (size_t i = 0; i < std::size(kTitleRows); ++i) {
        const double y = y0 + (rows - 3 - static_cast<double>(i)) * rowH + pad;
        p.push_back(Text(QString::fromUtf8(kTitleRows[i].label), {x0 + pad, y}, textH * 0.8));
        p.push_back(Text(QString::fromUtf8(kTitleRows[i].value), {x0 + labelW + pad, y}, textH));
    }
    const QString format_ = QStringLiteral("Formato A%1 - Scala 1:20").arg(format);
    p.push_back(Text(format_, {x0 + pad, y0 + (rows - 2) * rowH + pad}, textH * 0.8));
    p.push_back(Text(QStringLiteral("DISEGNO ESECUTIVO OVU - cartiglio dimostrativo (demo)"),
                     {x0 + pad, y0 + (rows - 1) * rowH + pad}, textH));
    return p;
}

constexpr TitleRow kFeatureRows[] = {
    {"Profili", "/v17"},      {"Isolamento", "/v18"},    {"Costruzione", "/v19"},  {"Pannelli", "/v20"},
    {"Lamiera interna", "/v21"}, {"Lamiera esterna", "/v22"}, {"Vano tecnico", "/v23"}, {"Lato ispezione", "/v30"},
    {"Lato attacchi", "/v31"},
};

// The construction-characteristics table: a header and one row per value code.
Parts FeaturesBlock()
{
    const double rowH = 100;
    const double rows = std::size(kFeatureRows) + 1;
    Parts p;
    Rect(p, 0, 0, kTableWidth, rows * rowH);
    Line(p, 1200, 0, 1200, (rows - 1) * rowH);
    for (int i = 1; i < rows; ++i)
        Line(p, 0, i * rowH, kTableWidth, i * rowH);
    p.push_back(Text(QStringLiteral("CARATTERISTICHE COSTRUTTIVE"), {kTableWidth / 2, (rows - 1) * rowH + 25}, 50,
                     CadEntity::HAlign::Centre));
    for (size_t i = 0; i < std::size(kFeatureRows); ++i) {
        const double y = (rows - 2 - static_cast<double>(i)) * rowH + 25;
        p.push_back(Text(QString::fromUtf8(kFeatureRows[i].label), {25, y}, 40));
        p.push_back(Text(QString::fromUtf8(kFeatureRows[i].value), {1225, y}, 50));
    }
    return p;
}

enum class Symbol { Coil, Filter, Fan, Damper, Humidifier, Silencer, Recovery, Empty, Lamp };

// A 200 x 200 symbol with its lower left corner on (x, y).
void DrawSymbol(Parts& p, Symbol s, double x, double y)
{
    Rect(p, x, y, x + 200, y + 200);
    switch (s) {
    case Symbol::Coil:
        for (int i = 0; i < 4; ++i)
            Line(p, x + 40 + 40 * i, y + 20, x + 20 + 40 * i, y + 180);
        Line(p, x, y, x + 200, y + 200);
        break;
    case Symbol::Filter:
        for (int i = 0; i < 4; ++i) {
            Line(p, x + 100, y + 50 * i, x + 150, y + 50 * i + 25);
            Line(p, x + 150, y + 50 * i + 25, x + 100, y + 50 * i + 50);
        }
        break;
    case Symbol::Fan:
        p.push_back(CadEntity::Circle({x + 100, y + 100}, 80));
        p.push_back(CadEntity::Arc({x + 100, y + 100}, 50, 0, 120));
        p.push_back(CadEntity::Arc({x + 100, y + 100}, 50, 180, 300));
        Line(p, x + 20, y + 180, x + 180, y + 180);
        break;
    case Symbol::Damper:
        for (int i = 0; i < 4; ++i)
            Line(p, x + 60, y + 30 + 45 * i, x + 140, y + 50 + 45 * i);
        break;
    case Symbol::Humidifier:
        for (int i = 0; i < 3; ++i)
            p.push_back(CadEntity::Circle({x + 50 + 50 * i, y + 100}, 15));
        Line(p, x + 20, y + 150, x + 180, y + 150);
        break;
    case Symbol::Silencer:
        for (int i = 0; i < 3; ++i)
            Rect(p, x + 30 + 55 * i, y + 20, x + 60 + 55 * i, y + 180);
        break;
    case Symbol::Recovery:
        Line(p, x, y, x + 200, y + 200);
        Line(p, x, y + 200, x + 200, y);
        break;
    case Symbol::Lamp:
        Line(p, x + 20, y + 100, x + 180, y + 100);
        p.push_back(CadEntity::Circle({x + 100, y + 100}, 30));
        break;
    case Symbol::Empty:
        break;
    }
}

// A section block of the title area, named after the layout file of the sections that take it
// (the kind's number for most kinds; the coils by their duty, the silencer, the multizone and
// the damper by name).
struct SectionDef
{
    const char* name;
    int textId;   // the kind's name in the text tables
    Symbol symbol;
};

constexpr SectionDef kSections[] = {
    {"BatteriaRaffreddamentoEspDiretta", 10200, Symbol::Coil},
    {"BattRiscCondensaz", 10210, Symbol::Coil},
    {"bRaffreddamento", 10220, Symbol::Coil},
    {"bRiscaldamento", 10230, Symbol::Coil},
    {"BatteriaStampaRidotta", 10230, Symbol::Coil},
    {"BattElet", 10240, Symbol::Coil},
    {"6", 10250, Symbol::Damper},
    {"7", 10260, Symbol::Damper},
    {"8", 10270, Symbol::Damper},
    {"9", 10280, Symbol::Filter},
    {"10", 10290, Symbol::Filter},
    {"11", 10310, Symbol::Filter},
    {"12", 10300, Symbol::Filter},
    {"13", 10320, Symbol::Filter},
    {"14", 10330, Symbol::Filter},
    {"multizona", 10340, Symbol::Damper},
    {"16", 10350, Symbol::Empty},
    {"17", 10360, Symbol::Humidifier},
    {"18", 10370, Symbol::Humidifier},
    {"19", 10380, Symbol::Humidifier},
    {"Silenziatore", 10390, Symbol::Silencer},
    {"21", 10400, Symbol::Fan},
    {"24", 10355, Symbol::Fan},
    {"25", 10420, Symbol::Empty},
    {"31", 10446, Symbol::Filter},
    {"38", 10445, Symbol::Lamp},
    {"serranda", 10410, Symbol::Damper},
};

// A row of the title area: symbol, name and position of the section.
Parts SectionBlock(const SectionDef& s)
{
    Parts p;
    Rect(p, 0, 0, kTableWidth, 250);
    DrawSymbol(p, s.symbol, 25, 25);
    p.push_back(Text(QStringLiteral("/d0"), {300, 150}, 60));
    p.push_back(Text(QStringLiteral("/d%1").arg(s.textId), {500, 150}, 50));
    p.push_back(Text(QStringLiteral("Sezione dimostrativa %1").arg(QLatin1String(s.name)), {500, 50}, 35));
    if (s.symbol == Symbol::Filter)   // the filter's number on its air path, and the air path
        p.push_back(Text(QStringLiteral("Filtro N\u00B0 /v5003 - /v5002"), {2000, 50}, 35));
    return p;
}

struct AccessoryDef
{
    int id;
    Symbol symbol;
};

constexpr AccessoryDef kAccessories[] = {{21, Symbol::Damper}, {22, Symbol::Filter}, {23, Symbol::Silencer},
                                         {26, Symbol::Damper}, {36, Symbol::Fan},    {78, Symbol::Humidifier}};

Parts AccessoryBlock(const AccessoryDef& a)
{
    Parts p;
    Rect(p, 0, 0, kTableWidth, 250);
    DrawSymbol(p, a.symbol, 225, 25);
    p.push_back(Text(QStringLiteral("/d%1").arg(860000 + a.id), {500, 150}, 50));
    p.push_back(Text(QStringLiteral("/vAccessorio"), {500, 50}, 35));
    return p;
}

// The cross-section of an omega profile: a hat of sheet metal, `width` across the panel
// joint, `depth` deep (the panel thickness), 1.5 sheet thickness drawn as a double outline.
Parts OmegaBlock(double width, double depth)
{
    const double t = 1.5;
    const double flange = width / 4;
    Parts p;
    p.push_back(CadEntity::Polyline({{0, 0}, {flange, 0}, {flange, depth}, {width - flange, depth}, {width - flange, 0},
                                     {width, 0}, {width, t}, {width - flange + t, t}, {width - flange + t, depth + t},
                                     {flange - t, depth + t}, {flange - t, t}, {0, t}},
                                    true));
    return p;
}

// A sandwich panel of `length`, `thickness` thick: two skins and the insulation hatch.
// The panel symbols are the cross-section of the thinnest panel each one stands for, so that a
// symbol stays inside every panel strip (half the double panel) it fills: "PAN" the 25, 30 and
// 35 mm panels, "PAN50" the 50 and 60 mm ones.
constexpr double kThinPanel = 25.0;
constexpr double kThickPanel = 50.0;

Parts PanelBlock(double length, double thickness)
{
    Parts p;
    Rect(p, 0, 0, length, thickness);
    Line(p, 0, 1, length, 1);
    Line(p, 0, thickness - 1, length, thickness - 1);
    p.push_back(CadEntity::Hatch({{0, 1}, {length, 1}, {length, thickness - 1}, {0, thickness - 1}},
                                 QStringLiteral("ANSI37"), thickness / 20));
    return p;
}

// The corner sizes of the frames: the corner offsets of the panel codes on series 1 and 2 and
// the profile widths.
constexpr int kCornerSizes[] = {5, 10, 15, 20, 25, 30, 35, 36, 40, 45, 50, 60};

Parts CornerBlock(double size)
{
    Parts p;
    p.push_back(CadEntity::Polyline({{0, 0}, {size, 0}, {size, 2}, {2, 2}, {2, size}, {0, size}}, true));
    p.push_back(CadEntity::Arc({size, size}, size - 2, 180, 270));
    return p;
}

// A base-frame channel of `height`: outline, lifting hole (radius 22.5), fixing holes (2.75).
Parts BaseFrameBlock(double height)
{
    const double width = 100;
    Parts p;
    p.push_back(CadEntity::Polyline({{0, 0}, {width, 0}, {width, 3}, {3, 3}, {3, height - 3}, {width, height - 3},
                                     {width, height}, {0, height}},
                                    true));
    p.push_back(CadEntity::Circle({width / 2 + 10, height / 2}, 22.5));
    p.push_back(CadEntity::Circle({width - 15, 1.5}, 2.75));
    p.push_back(CadEntity::Circle({width - 15, height - 1.5}, 2.75));
    return p;
}

Parts DoorBlock()
{
    Parts p;
    Rect(p, 0, 0, 600, 1200);
    Rect(p, 40, 40, 560, 1160);
    Line(p, 0, 0, 600, 600);
    Line(p, 600, 600, 0, 1200);
    return p;
}

Parts HandleBlock()
{
    Parts p;
    Rect(p, 0, 0, 30, 120);
    p.push_back(CadEntity::Circle({15, 60}, 8));
    return p;
}

// A coil fin as the production drawings show it, 70.28 mm wide.
Parts FinBlock()
{
    Parts p;
    Rect(p, 0, 0, 70.28, 8);
    Line(p, 0, 4, 70.28, 4);
    return p;
}

// The symbol of an electric heater, centred on its insertion point: a box with a heating element.
Parts ElectricHeaterBlock()
{
    Parts p;
    Rect(p, -40, -25, 40, 25);
    const double zig[][2] = {{-30, 0}, {-20, 12}, {-10, -12}, {0, 12}, {10, -12}, {20, 12}, {30, 0}};
    for (size_t i = 1; i < std::size(zig); ++i)
        Line(p, zig[i - 1][0], zig[i - 1][1], zig[i][0], zig[i][1]);
    return p;
}

// The guide rail a coil slides on, seen from the side: a channel `length` mm long and 30 mm
// high, its lip 5 mm in.
Parts CoilRailBlock(double length)
{
    Parts p;
    Rect(p, 0, 0, length, 30);
    Line(p, 5, 5, length - 5, 5);
    return p;
}

// The recirculation pump of an evaporative pack, seen from the side (its motor on the pump body,
// 240 x 300 mm) and from above (centred on its axis, 240 x 200 mm).
Parts PackPumpSideBlock()
{
    Parts p;
    Rect(p, 0, 0, 240, 40);                  // foot
    Rect(p, 30, 40, 210, 160);               // pump body
    Rect(p, 60, 160, 180, 300);              // motor
    Line(p, 60, 230, 180, 230);
    return p;
}

Parts PackPumpPlanBlock()
{
    Parts p;
    Rect(p, 0, -100, 240, 100);
    p.push_back(CadEntity::Circle({120, 0}, 60));
    return p;
}

// A spray nozzle seen from the side or from above: its 20 mm body and the cone it sprays
// downstream, 60 mm long.
Parts NozzleBlock()
{
    Parts p;
    Rect(p, 0, -10, 20, 10);
    Line(p, 20, 0, 80, -25);
    Line(p, 20, 0, 80, 25);
    return p;
}

// The pump of a spray humidifier on the base frame: from the side its motor and pump body
// (500 x 250 mm), from above the same outline.
Parts SprayPumpBlock()
{
    Parts p;
    Rect(p, 0, 0, 500, 60);                  // base plate
    Rect(p, 30, 60, 250, 230);               // motor
    Rect(p, 250, 80, 450, 210);              // pump body
    p.push_back(CadEntity::Circle({350, 145}, 45));
    return p;
}

Parts HingeBlock()
{
    Parts p;
    Rect(p, 0, 0, 25, 80);
    Line(p, 12.5, 0, 12.5, 80);
    return p;
}

// A plug fan of the demo fan catalogues as the selection hands it to the production drawing,
// with its installation width and length, mm.
struct DemoPlugFan
{
    FanCandidate fan;
    int width;
    int length;
    bool housed;   // a belt-driven fan in its housing
};

// Every plug fan of the demo catalogues in `fanFolder` (share/fans); false with `error` when one
// does not load.
bool ReadPlugFans(const QDir& fanFolder, std::vector<DemoPlugFan>& fans, QString& error)
{
    const std::pair<const char*, FanMaker> catalogues[] = {
        {"gebhardt.json", FanMaker::Gebhardt}, {"ziehl-abegg.json", FanMaker::ZiehlAbegg}, {"ebm-papst.json", FanMaker::EbmPapst}};
    for (const auto& [file, maker] : catalogues) {
        FanCatalogue catalogue;
        if (!catalogue.Load(fanFolder.filePath(QString::fromLatin1(file)), error))
            return false;
        for (const FanModel& model : catalogue.Fans()) {
            DemoPlugFan f{FanCandidate{}, model.width, model.length, model.drive == FanDrive::HousedBelt};
            f.fan.maker = maker;
            f.fan.article = QString::fromStdString(model.code);
            f.fan.designation = QString::fromStdString(maker == FanMaker::Gebhardt ? model.code : model.type);
            f.fan.supply.motorFrame = QString::fromStdString(model.Tag("frame")).toDouble();
            f.fan.diameter = model.diameter;
            fans.push_back(std::move(f));
        }
    }
    return true;
}

// What the demo catalogue gives the blocks: the motors and the motor-support heights the housed
// fans stand on, and the machine sizes the electrostatic filters come in.
struct DemoCatalogue
{
    std::vector<std::pair<QString, int>> motors;   // designation and shaft height, mm
    std::vector<int> supportHeights;               // mm
    std::vector<int> machines;                     // IDMacchina
};

// The values of `columns` in each INSERT row of `table` in the SQL file `path`; false with
// `error` when the file cannot be read.
bool ReadSqlRows(const QString& path, const QString& table, const QStringList& columns,
                 std::vector<QStringList>& rows, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    static const QRegularExpression insert(QStringLiteral(R"(^INSERT INTO (.+?) \(([^)]*)\) VALUES \((.*)\);$)"));
    static const QRegularExpression value(QStringLiteral(R"('((?:[^']|'')*)'|([^,\s][^,]*))"));
    while (!file.atEnd()) {
        const QRegularExpressionMatch m = insert.match(QString::fromUtf8(file.readLine()).trimmed());
        if (!m.hasMatch() || m.captured(1) != table)
            continue;
        QStringList names = m.captured(2).split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString& name : names)
            name = name.trimmed();
        QStringList values;
        for (auto it = value.globalMatch(m.captured(3)); it.hasNext();) {
            const QRegularExpressionMatch v = it.next();
            values << (v.capturedStart(1) >= 0 ? v.captured(1).replace(QLatin1String("''"), QLatin1String("'")) : v.captured(2).trimmed());
        }
        QStringList row;
        for (const QString& column : columns) {
            const qsizetype at = names.indexOf(column);
            row << (at >= 0 && at < values.size() ? values.at(at) : QString());
        }
        rows.push_back(row);
    }
    return true;
}

bool ReadCatalogue(const QDir& sqlFolder, DemoCatalogue& catalogue, QString& error)
{
    std::vector<QStringList> motors, sizes;
    if (!ReadSqlRows(sqlFolder.filePath(QStringLiteral("60_motori.sql")), QStringLiteral("MOTORI"),
                     {QStringLiteral("DESCR"), QStringLiteral("ALTEZZAASSE")}, motors, error) ||
        !ReadSqlRows(sqlFolder.filePath(QStringLiteral("62_info_ventilatori.sql")), QStringLiteral("[INFO VENTILATORI]"),
                     {QStringLiteral("ALTEZZASUPPORTO"), QStringLiteral("IDTIPOVENT")}, sizes, error))
        return false;
    for (const QStringList& m : motors)
        catalogue.motors.emplace_back(m.at(0), m.at(1).toInt());
    for (const QStringList& size : sizes) {
        catalogue.machines.push_back(size.at(1).toInt());
        const int height = size.at(0).toInt();
        if (std::find(catalogue.supportHeights.begin(), catalogue.supportHeights.end(), height) == catalogue.supportHeights.end())
            catalogue.supportHeights.push_back(height);
    }
    if (catalogue.motors.empty() || catalogue.supportHeights.empty()) {
        error = QStringLiteral("no demo motors or unit sizes in %1").arg(sqlFolder.path());
        return false;
    }
    return true;
}

// A motor of `axis` mm shaft height seen from the side or above: its body and terminal box.
Parts MotorBlock(double axis)
{
    Parts p;
    Rect(p, 0, 0, 3 * axis, 2 * axis);
    Rect(p, axis, 2 * axis, 2 * axis, 2.4 * axis);
    return p;
}

// The support the motor's slide rails stand on: `width` by `height`.
Parts SupportBlock(double width, double height)
{
    Parts p;
    Rect(p, 0, 0, width, height);
    return p;
}

// The motor supports of every height on the 140 mm support of a 65 or 90 mm base profile.
constexpr int kSupportWidth = 140;
constexpr int kSupportNameInset = 60;

// An electrostatic filter of machine size `machine` from the side ('L') or in plan ('P').
QString ElectrostaticBlockName(int machine, QChar view) { return QStringLiteral("ELETT_%1-%2").arg(machine).arg(view); }

// The cells of an electrostatic filter: a frame 300 mm deep with its ionising grid, `side` mm
// across (the machine sizes grow by 100 mm from 600).
Parts ElectrostaticBlock(double side)
{
    Parts p;
    Rect(p, 0, 0, 300, side);
    for (int i = 1; i < 6; ++i)
        Line(p, 50 * i, 0, 50 * i, side);
    return p;
}

// The names of the motors', their supports' and the electrostatic filters' blocks.
QStringList CatalogueBlockNames(const DemoCatalogue& catalogue)
{
    QStringList names;
    for (const auto& [motor, axis] : catalogue.motors) {
        for (const bool side : {true, false}) {
            for (const bool right : {true, false})
                names << FanBlockName::Motor(motor, side, right);
        }
    }
    for (const int height : catalogue.supportHeights)
        names << QStringLiteral("CMOT%1X%2").arg(height).arg(kSupportWidth - kSupportNameInset);
    for (const int machine : catalogue.machines) {
        for (const QChar view : {QLatin1Char('L'), QLatin1Char('P')})
            names << ElectrostaticBlockName(machine, view);
    }
    return names;
}

// The motor positions that name a Gebhardt block differently (" M1", " M3" and " M2").
constexpr int kGebhardtMotorPositions[] = {148, 150, 0};

// A plug fan seen from the side or in plan: its frame `length` by `width` (the fans are square),
// the inlet ring a third of the way in and the impeller across it.
Parts PlugFanBlock(double length, double width)
{
    Parts p;
    Rect(p, 0, 0, length, width);
    Line(p, length / 3, width * 0.15, length / 3, width * 0.85);
    Rect(p, length / 3, width * 0.1, length * 0.75, width * 0.9);
    return p;
}

// An anti-vibration mount `height` tall, `offset` across; a spring one carries a coil.
Parts MountBlock(double height, double offset, bool spring)
{
    Parts p;
    Rect(p, 0, 0, 2 * offset, height);
    if (spring) {
        for (int i = 1; i < 4; ++i)
            Line(p, offset / 2, height * i / 4, 3 * offset / 2, height * (i + 0.5) / 4);
    }
    return p;
}

// The base profile under a mount: an omega `height` tall on the motor support's width.
Parts BaseProfileBlock(double height, double width)
{
    Parts p;
    p.push_back(CadEntity::Polyline({{0, 0}, {width, 0}, {width, height}, {0, height}}, true));
    Line(p, 0, height - 3, width, height - 3);
    return p;
}

// The motor positions that name a housed fan's block differently (" M1" to " M4").
constexpr int kHousedMotorPositions[] = {148, 149, 150, 176};

// Every block name the production drawing can give one demo fan, each once.
QStringList PlugFanBlockNames(const DemoPlugFan& f)
{
    QStringList names;
    if (f.housed) {
        for (const int position : kHousedMotorPositions) {
            for (const bool side : {true, false})
                names << FanBlockName::HousedFan(f.fan, position, side);
        }
        names.removeDuplicates();
        return names;
    }
    const FanMotorTechnology technology = FanMotorTechnology::Of(f.fan);
    for (const int position : kGebhardtMotorPositions) {
        for (const bool side : {true, false})
            names << FanBlockName::PlugFan(f.fan, technology, position, side, {});
    }
    names.removeDuplicates();
    return names;
}

// An anti-vibration mount of the demo unit sizes (50 or 65 mm tall, 40 mm offset, 50 mm above a
// 710 mm impeller), spring or rubber.
struct DemoMount
{
    QString name;
    int height;
    int offset;
    bool spring;
};

std::vector<DemoMount> DemoMounts()
{
    std::vector<DemoMount> mounts;
    for (const int height : {50, 65}) {
        for (const int offset : {40, 50}) {
            mounts.push_back({QStringLiteral("AMM_M_%1%2_L").arg(height).arg(offset), height, offset, true});
            mounts.push_back({QStringLiteral("AMM_G_%1%2_L").arg(offset).arg(height), height, offset, false});
        }
    }
    return mounts;
}

// The base profiles of the fans on their 140 mm motor supports.
constexpr int kPlugBaseProfile = 90;
constexpr int kHousedBaseProfile = 65;   // under most housed fans

QString BaseProfileName(int height) { return QStringLiteral("OMEGABASV%1").arg(height); }

void AddPlugFanBlocks(CadDrawing& d, const std::vector<DemoPlugFan>& fans, const DemoCatalogue& catalogue)
{
    // the plug fans' blocks first, the housed fans' after them
    for (const bool housed : {false, true}) {
        for (const DemoPlugFan& f : fans) {
            if (f.housed != housed)
                continue;
            for (const QString& name : PlugFanBlockNames(f))
                d.AddBlock(name, QPointF(), PlugFanBlock(f.length, f.width));
        }
        if (!housed) {
            for (const DemoMount& m : DemoMounts())
                d.AddBlock(m.name, QPointF(), MountBlock(m.height, m.offset, m.spring));
        }
        const int profile = housed ? kHousedBaseProfile : kPlugBaseProfile;
        d.AddBlock(BaseProfileName(profile), QPointF(), BaseProfileBlock(profile, kSupportWidth));
    }
    for (const auto& [motor, axis] : catalogue.motors) {
        for (const bool side : {true, false}) {
            for (const bool right : {true, false})
                d.AddBlock(FanBlockName::Motor(motor, side, right), QPointF(), MotorBlock(axis));
        }
    }
    for (const int height : catalogue.supportHeights)
        d.AddBlock(QStringLiteral("CMOT%1X%2").arg(height).arg(kSupportWidth - kSupportNameInset), QPointF(),
                   SupportBlock(kSupportWidth, height));
    for (const int machine : catalogue.machines) {
        for (const QChar view : {QLatin1Char('L'), QLatin1Char('P')})
            d.AddBlock(ElectrostaticBlockName(machine, view), QPointF(), ElectrostaticBlock(500 + 100 * machine));
    }
}

// The catalogue rows of the plug-fan blocks, numbered from `firstId`: each fan's names once, the
// mounts and the base profile. A name longer than a code takes the code "VENT<id>".
bool WritePlugFanRows(const std::vector<DemoPlugFan>& fans, const DemoCatalogue& catalogue, const QString& path, int firstId)
{
    QStringList names;
    for (const bool housed : {false, true}) {
        for (const DemoPlugFan& f : fans) {
            if (f.housed == housed)
                names << PlugFanBlockNames(f);
        }
        if (!housed) {
            for (const DemoMount& m : DemoMounts())
                names << m.name;
        }
        names << BaseProfileName(housed ? kHousedBaseProfile : kPlugBaseProfile);
    }
    names << CatalogueBlockNames(catalogue);
    names.removeDuplicates();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    QTextStream out(&file);
    out << "-- Demo data, written by tools/make_cad_library.cpp from the demo fan catalogues of share/fans:\n"
           "-- the blocks of the demo plug and housed fans (every name the production drawing gives them by\n"
           "-- maker, motor position and view), their anti-vibration mounts, the base profiles, and the\n"
           "-- demo motors and motor supports of the housed fans and the electrostatic filters.\n";
    constexpr int kCodeLength = 14;
    int id = firstId;
    for (const QString& name : names) {
        const QString code = name.size() <= kCodeLength ? name : QStringLiteral("VENT%1").arg(id);
        out << QStringLiteral("INSERT INTO FILEDWG (IDFILEDWG, CODICE, NOMEFILE, NOMEBLOCCO, LAYER) VALUES "
                              "(%1, '%2', 'demo_componenti.dxf', '%3', 'int');\n")
                   .arg(id)
                   .arg(code, name);
        ++id;
    }
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

CadDrawing Library()
{
    CadDrawing d;
    AddLayers(d);
    d.Add(Text(QString::fromLatin1(kDemoNote), {0, 0}, 50));
    return d;
}

bool Save(const CadDrawing& d, const QDir& folder, const char* name)
{
    QString error;
    if (!DxfWriter::Write(d, folder.filePath(QString::fromLatin1(name)), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    return true;
}

CadDrawing TitleLibrary()
{
    CadDrawing d = Library();
    for (int n = 0; n <= 4; ++n) {
        d.AddBlock(QStringLiteral("CartiglioOA%1").arg(n), QPointF(), TitleBlock(n, true));
        d.AddBlock(QStringLiteral("CartiglioVA%1").arg(n), QPointF(), TitleBlock(n, false));
    }
    d.AddBlock(QStringLiteral("CarattCostruttive"), QPointF(), FeaturesBlock());
    for (const AccessoryDef& a : kAccessories)
        d.AddBlock(QStringLiteral("ACC%1").arg(a.id), QPointF(), AccessoryBlock(a));
    return d;
}

CadDrawing OmegaLibrary()
{
    CadDrawing d = Library();
    for (int width : {40, 50, 60}) {
        for (int thickness : {25, 30, 35, 50, 60})
            d.AddBlock(QStringLiteral("OM%1%2").arg(width).arg(thickness), QPointF(), OmegaBlock(width, thickness));
    }
    return d;
}

CadDrawing PanelLibrary()
{
    CadDrawing d = Library();
    d.AddBlock(QStringLiteral("PAN"), QPointF(), PanelBlock(1000, kThinPanel));
    d.AddBlock(QStringLiteral("PAN50"), QPointF(), PanelBlock(1000, kThickPanel));
    for (int length = 400; length <= 2400; length += 200) {
        d.AddBlock(QStringLiteral("PAN%1").arg(length), QPointF(), PanelBlock(length, kThinPanel));
        d.AddBlock(QStringLiteral("PAN50_%1").arg(length), QPointF(), PanelBlock(length, kThickPanel));
    }
    for (int size : kCornerSizes)
        d.AddBlock(QStringLiteral("ANG%1").arg(size), QPointF(), CornerBlock(size));
    d.AddBlock(QStringLiteral("ANGS36"), QPointF(), CornerBlock(36));
    d.AddBlock(QStringLiteral("ANG40G"), QPointF(), CornerBlock(40));
    for (int height : {80, 100, 120})
        d.AddBlock(QStringLiteral("BASAMENTO%1").arg(height), QPointF(), BaseFrameBlock(height));
    return d;
}

CadDrawing SectionLibrary()
{
    CadDrawing d = Library();
    for (const SectionDef& s : kSections)
        d.AddBlock(QString::fromLatin1(s.name), QPointF(), SectionBlock(s));
    return d;
}

CadDrawing ComponentLibrary(const std::vector<DemoPlugFan>& fans, const DemoCatalogue& catalogue)
{
    CadDrawing d = Library();
    d.AddBlock(QStringLiteral("PROF_OMEGA"), QPointF(), OmegaBlock(40, 50));
    d.AddBlock(QStringLiteral("ANGOLARE"), QPointF(), CornerBlock(40));
    d.AddBlock(QStringLiteral("PORTA"), QPointF(), DoorBlock());
    d.AddBlock(QStringLiteral("MANIGLIA"), QPointF(), HandleBlock());
    d.AddBlock(QStringLiteral("CERNIERA"), QPointF(), HingeBlock());
    d.AddBlock(QStringLiteral("Aletta"), QPointF(), FinBlock());
    // the demo filter cells seen from the side (their depth by their height) and in plan
    for (const auto& [width, height] : {std::pair{287, 287}, {287, 592}, {490, 592}, {592, 287}, {592, 592}}) {
        const QString name = QStringLiteral("FIL%1X%2").arg(width).arg(height);
        Parts side;
        Rect(side, 0, 0, 48, height);
        d.AddBlock(name + QStringLiteral("_L"), QPointF(), std::move(side));
        Parts plan;
        Rect(plan, 0, 0, 48, width);
        d.AddBlock(name + QStringLiteral("_P"), QPointF(), std::move(plan));
    }
    // the coils' heater symbol and guide rails (the heating coil's rail under its 73.5 mm lead)
    d.AddBlock(QStringLiteral("ELET"), QPointF(), ElectricHeaterBlock());
    d.AddBlock(QStringLiteral("GUIDA_BATTERIA"), QPointF(), CoilRailBlock(147.0));
    for (const int width : {40, 50, 60})
        d.AddBlock(QStringLiteral("GUIDA_BATTERIA_FR%1").arg(width), QPointF(), CoilRailBlock(width));
    // the humidifiers' pumps and nozzles
    d.AddBlock(QStringLiteral("POMPA_PE_L"), QPointF(), PackPumpSideBlock());
    d.AddBlock(QStringLiteral("POMPA_PE_P"), QPointF(), PackPumpPlanBlock());
    d.AddBlock(QStringLiteral("ugelli"), QPointF(), NozzleBlock());
    d.AddBlock(QStringLiteral("POMPAUGL"), QPointF(), SprayPumpBlock());
    AddPlugFanBlocks(d, fans, catalogue);
    return d;
}

CadDrawing Template()
{
    CadDrawing d;
    AddLayers(d);
    for (const LayerDef& l : kSectionLayers)
        d.AddLayer(CadLayer{QString::fromLatin1(l.name), l.colour, QString::fromLatin1(l.lineType), false});
    CadDimensionStyle::ApplyToDrawing(d.Variables(), kDimensionTextHeight, kDimensionTextHeight);
    return d;
}

} // namespace

// The first catalogue row of the plug-fan blocks, after the rows of 22_filedwg.sql.
constexpr int kFirstPlugFanRow = 119;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER FAN_FOLDER ROWS_FILE\n"
                             "  writes the demo block libraries into OUTPUT_FOLDER and the catalogue rows of\n"
                             "  the plug fans of the demo fan catalogues in FAN_FOLDER into ROWS_FILE\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    std::vector<DemoPlugFan> fans;
    DemoCatalogue catalogue;
    QString error;
    const QString rowsFile = QString::fromLocal8Bit(argv[3]);
    if (!ReadPlugFans(QDir(QString::fromLocal8Bit(argv[2])), fans, error) ||
        !ReadCatalogue(QFileInfo(rowsFile).dir(), catalogue, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const bool ok = Save(Template(), folder, "template.dxf") && Save(TitleLibrary(), folder, "BlocchiEsecutivo.dxf") &&
                    Save(OmegaLibrary(), folder, "BlocchiOmega.dxf") && Save(PanelLibrary(), folder, "BlocchiPannelli.dxf") &&
                    Save(SectionLibrary(), folder, "demo_sezioni.dxf") &&
                    Save(ComponentLibrary(fans, catalogue), folder, "demo_componenti.dxf") &&
                    WritePlugFanRows(fans, catalogue, rowsFile, kFirstPlugFanRow);
    return ok ? 0 : 1;
}
