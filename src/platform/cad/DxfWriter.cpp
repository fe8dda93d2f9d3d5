/*
 * Turns a drawing into DXF text in one run and saves it to disk. Run first plans a block with
 * handles for each named block and each dimension, because the tables, the block bodies and the
 * dimension entities refer to them. It then appends tables, blocks, entities and objects to one
 * shared buffer. The header is built last and put in front, since it states the next free handle.
 * Entity is the common path for graphics in model space, blocks and groups: shared codes, then
 * geometry, then extended data. Every value passes through Out as a pair of lines, group code and
 * value.
 */
#include "platform/cad/DxfWriter.h"

#include "platform/cad/CadDimensionGeometry.h"
#include "platform/cad/CadHatchPatterns.h"
#include "platform/cad/DxfText.h"

#include <QSaveFile>

#include <charconv>
#include <unordered_map>
#include <cmath>

namespace {

constexpr int kHandleRoot = 1;          // the root dictionary of the OBJECTS section
constexpr int kFirstFreeHandle = 0x20;  // handles below are the fixed tables and records

// Handles known before anything is written, so that a record can refer to one that comes later in
// the file. They run from 2 to 0x1B; an addition must stay below kFirstFreeHandle, or NewHandle
// would give out a number already taken.
enum FixedHandle : int {
    kGroupDictionary = 2,
    kVportTable = 3, kLtypeTable, kLayerTable, kStyleTable, kViewTable, kUcsTable, kAppidTable, kDimstyleTable,
    kBlockRecordTable, kVportActive, kLtypeByBlock, kLtypeByLayer, kLtypeContinuous, kLtypeDashed, kStyleStandard,
    kAppidAcad, kAppidOvu, kDimstyleStandard, kDimstyleOvu, kModelSpace, kPaperSpace, kModelBlock, kModelEnd,
    kPaperBlock, kPaperEnd,
};

// Collects the file as pairs of one code line and one value line. A line break inside a value
// would shift every pair after it.
class Out
{
public:
    std::string text;

    void Code(int code)
    {
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, code);
        text.append(buf, r.ptr);
        text += '\n';
    }
    // Appends the bytes as they are; only the QString overload encodes them and turns line breaks
    // into blanks.
    void Str(int code, std::string_view value)
    {
        Code(code);
        text += value;
        text += '\n';
    }
    // Settles the overload for literals, which could otherwise convert to string_view or QString.
    // The pointer must not be null, since its length is read here.
    void Str(int code, const char* value) { Str(code, std::string_view(value)); }
    void Str(int code, const QString& value) { Str(code, DxfText::Encode(value)); }
    void Int(int code, long long value)
    {
        Code(code);
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, value);
        text.append(buf, r.ptr);
        text += '\n';
    }
    // Writes the shortest digits that read back as the same double, whatever the locale, and keeps
    // the value recognisable as a real: 2 becomes "2.0", while 0.1 and 1e+20 stay as they are.
    void Real(int code, double value)
    {
        Code(code);
        char buf[32];
        // Rounding residue and negative zero become a plain 0.0, not something like 3e-16.
        const auto r = std::to_chars(buf, buf + sizeof buf, std::abs(value) < 1e-12 ? 0.0 : value);
        text.append(buf, r.ptr);
        if (std::string_view(buf, static_cast<size_t>(r.ptr - buf)).find_first_of(".e") == std::string_view::npos)
            text += ".0";
        text += '\n';
    }
    // DXF handles are hexadecimal; to_chars gives lower-case digits, so 27 arrives as "1b" and
    // leaves as "1B".
    void Handle(int code, int handle)
    {
        Code(code);
        char buf[16];
        const auto r = std::to_chars(buf, buf + sizeof buf, handle, 16);
        for (char* c = buf; c != r.ptr; ++c)
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        text += '\n';
    }
    // The y and z codes follow from the x code: 11 gives 11, 21 and 31.
    void Point(int code, QPointF p, double z = 0.0)
    {
        Real(code, p.x());
        Real(code + 10, p.y());
        Real(code + 20, z);
    }
};

// The drawing's block records, with the handles that tables, blocks and entities refer to.
struct BlockRecord
{
    std::string name;
    // Handle of the BLOCK_RECORD entry, which owns the contents; begin and end are the handles of
    // the BLOCK and ENDBLK entities around them.
    int record = 0;
    int begin = 0;
    int end = 0;
    const CadBlock* block = nullptr;         // null for the anonymous blocks of dimensions
    // A planned record has exactly one of the two pointers set; both are null for model and paper
    // space.
    const CadEntity* dimension = nullptr;
};

// Keeps a reference to the drawing and addresses of its entities, so the drawing must stay alive
// and unchanged during Run. One object serves one Run: a second would plan the blocks again and
// append to the same text.
class Writer
{
public:
    explicit Writer(const CadDrawing& drawing) : m_drawing(drawing) {}
    std::string Run();

private:
    int NewHandle() { return m_next++; }
    void PlanBlocks();
    void PlanDimensionBlocks(const std::vector<std::unique_ptr<CadEntity>>& entities);
    void Header(Out& out) const;
    void Tables();
    void TableStart(const char* name, int handle, int count);
    void RecordStart(const char* type, int handle, int table, const char* subclass);
    void LineTypes();
    CadExtents ViewBox() const;
    void Layers();
    void DimStyles();
    void DimStyle(int handle, const char* name, bool ours);
    void BlockRecords();
    void Blocks();
    void BlockBody(const BlockRecord& b);
    void EntitiesSection();
    void Objects();
    void Entity(const CadEntity& e, int owner, const QString& layerOverride = QString());
    void Common(const char* type, const CadEntity& e, int owner, const QString& layer);
    void Geometry(const CadEntity& e);
    void TextGeometry(const CadEntity& e);
    void HatchGeometry(const CadEntity& e);
    void DimensionGeometry(const CadEntity& e);
    void LeaderGeometry(const CadEntity& e, int owner);
    void ExtendedData(const CadEntity& e);
    void Solid(const CadEntity& arrow, int owner, const QString& layer);

    const CadDrawing& m_drawing;
    Out m_out;
    int m_next = kFirstFreeHandle;
    std::vector<BlockRecord> m_records;
    // Filled by PlanDimensionBlocks and read by DimensionGeometry, keyed by the entity's address,
    // so a copy of a dimension is not found here.
    std::unordered_map<const CadEntity*, std::string> m_dimensionBlock;
};

std::string Writer::Run()
{
    PlanBlocks();
    Tables();
    Blocks();
    EntitiesSection();
    Objects();
    m_out.Str(0, "EOF");
    // Only now is m_next one past the last handle used, as $HANDSEED needs. A header written
    // earlier would state a seed that later entities have already passed.
    Out head;
    Header(head);
    return head.text + m_out.text;
}

void Writer::PlanBlocks()
{
    // Braced initialisers are evaluated left to right, so each block gets three consecutive
    // handles: the first takes 0x20, 0x21 and 0x22 for record, begin and end.
    for (const auto& block : m_drawing.Blocks())
        m_records.push_back({block->name.toStdString(), NewHandle(), NewHandle(), NewHandle(), block.get(), nullptr});
    PlanDimensionBlocks(m_drawing.Entities());
    // Dimensions inside named blocks need an anonymous block of their own as well.
    for (const auto& block : m_drawing.Blocks())
        PlanDimensionBlocks(block->entities);
}

void Writer::PlanDimensionBlocks(const std::vector<std::unique_ptr<CadEntity>>& entities)
{
    for (const auto& e : entities) {
        if (e->Kind() == CadEntityKind::Dimension) {
            // The map's size before the insertion gives the number: the first dimension finds 0
            // and becomes *D1, the next *D2. The count runs on across all calls, so names stay
            // unique.
            std::string name = "*D" + std::to_string(m_dimensionBlock.size() + 1);
            m_dimensionBlock[e.get()] = name;
            m_records.push_back({name, NewHandle(), NewHandle(), NewHandle(), nullptr, e.get()});
        }
        // A group is written as its children, so a dimension nested in one must be planned too;
        // DimensionGeometry would otherwise find no name for it.
        PlanDimensionBlocks(e->Children());
    }
}

void Writer::Header(Out& out) const
{
    const CadProperties& v = m_drawing.Variables();
    out.Str(0, "SECTION");
    out.Str(2, "HEADER");
    out.Str(9, "$ACADVER");
    out.Str(1, "AC1015");
    out.Str(9, "$DWGCODEPAGE");
    out.Str(3, DxfText::kCodePage);
    out.Str(9, "$HANDSEED");
    out.Handle(5, m_next);
    out.Str(9, "$INSUNITS");
    out.Int(70, v.Value(QStringLiteral("$INSUNITS"), 4).toInt());
    out.Str(9, "$MEASUREMENT");
    out.Int(70, 1);
    // The dimension variables: reals with code 40, integers with 70, texts with 1.
    for (int i = 0; i < v.Count(); ++i) {
        const auto& [name, value] = v.At(i);
        // $DIMSTYLE is written further down with this writer's own style name; copying the
        // drawing's value as well would put the variable in the header twice.
        if (!name.startsWith(QLatin1String("$DIM")) || name.compare(QLatin1String("$DIMSTYLE"), Qt::CaseInsensitive) == 0)
            continue;
        out.Str(9, name.toUpper());
        // The type of the stored value decides, not the variable's name: 3 held as an int goes out
        // as 70 and "3", held as a double as 40 and "3.0".
        const auto type = value.typeId();
        if (type == QMetaType::Double || type == QMetaType::Float)
            out.Real(40, value.toDouble());
        else if (type == QMetaType::Int || type == QMetaType::Short || type == QMetaType::LongLong || type == QMetaType::Bool)
            out.Int(70, value.toLongLong());
        else
            out.Str(1, value.toString());
    }
    out.Str(9, "$DIMSTYLE");
    out.Str(2, DxfWriter::kDimStyleName);
    out.Str(9, "$TEXTSTYLE");
    out.Str(7, DxfWriter::kTextStyleName);
    out.Str(9, "$LTSCALE");
    out.Real(40, 1.0);
    out.Str(0, "ENDSEC");
    // The empty CLASSES section belongs between HEADER and TABLES, and TABLES is the first thing
    // in the text that Run puts behind this one.
    out.Str(0, "SECTION");
    out.Str(2, "CLASSES");
    out.Str(0, "ENDSEC");
}

// Leaves the table open: the caller writes as many records as `count` says, then ENDTAB. Owner 0
// means that no other object owns the table.
void Writer::TableStart(const char* name, int handle, int count)
{
    m_out.Str(0, "TABLE");
    m_out.Str(2, name);
    m_out.Handle(5, handle);
    m_out.Handle(330, 0);
    m_out.Str(100, "AcDbSymbolTable");
    m_out.Int(70, count);
}

// Writes what the records of all tables share and leaves the name and the fields to the caller.
// DIMSTYLE is the exception among the tables: its record handle goes under 105, not 5.
void Writer::RecordStart(const char* type, int handle, int table, const char* subclass)
{
    m_out.Str(0, type);
    m_out.Handle(std::string_view(type) == "DIMSTYLE" ? 105 : 5, handle);
    m_out.Handle(330, table);
    m_out.Str(100, "AcDbSymbolTableRecord");
    m_out.Str(100, subclass);
}

void Writer::Tables()
{
    m_out.Str(0, "SECTION");
    m_out.Str(2, "TABLES");
    TableStart("VPORT", kVportTable, 1);
    RecordStart("VPORT", kVportActive, kVportTable, "AcDbViewportTableRecord");
    m_out.Str(2, "*Active");
    m_out.Int(70, 0);
    const CadExtents box = ViewBox();
    m_out.Real(12, box.IsEmpty() ? 0.0 : box.Centre().x());
    m_out.Real(22, box.IsEmpty() ? 0.0 : box.Centre().y());
    // The view's height, for a window 1.5 times as wide as high, with a tenth to spare. A box 300
    // wide and 100 high needs max(100, 200) * 1.1 = 220, which shows a width of 330. An empty
    // drawing opens on a height of 1000 around the origin.
    m_out.Real(40, box.IsEmpty() ? 1000.0 : std::max(box.Height(), box.Width() / 1.5) * 1.1);
    m_out.Real(41, 1.5);
    m_out.Str(0, "ENDTAB");
    LineTypes();
    Layers();
    TableStart("STYLE", kStyleTable, 1);
    RecordStart("STYLE", kStyleStandard, kStyleTable, "AcDbTextStyleTableRecord");
    m_out.Str(2, DxfWriter::kTextStyleName);
    m_out.Int(70, 0);
    // Height 0 leaves the size to each text, which writes its own under code 40.
    m_out.Real(40, 0.0);
    m_out.Real(41, 1.0);
    m_out.Real(50, 0.0);
    m_out.Int(71, 0);
    m_out.Real(42, 2.5);
    m_out.Str(3, "arial.ttf");
    m_out.Str(4, "");
    m_out.Str(0, "ENDTAB");
    TableStart("VIEW", kViewTable, 0);
    m_out.Str(0, "ENDTAB");
    TableStart("UCS", kUcsTable, 0);
    m_out.Str(0, "ENDTAB");
    TableStart("APPID", kAppidTable, 2);
    // Extended data may only name applications registered here; ExtendedData uses both names,
    // "ACAD" for the dimension overrides and ours for the properties.
    for (const auto& [handle, name] : {std::pair{kAppidAcad, "ACAD"}, std::pair{kAppidOvu, DxfWriter::kAppName}}) {
        RecordStart("APPID", handle, kAppidTable, "AcDbRegAppTableRecord");
        m_out.Str(2, name);
        m_out.Int(70, 0);
    }
    m_out.Str(0, "ENDTAB");
    DimStyles();
    BlockRecords();
    m_out.Str(0, "ENDSEC");
}

// The box the file opens on: the graphics' own points, which is quick and near enough for a
// first view (texts and block contents may reach a little beyond it).
CadExtents Writer::ViewBox() const
{
    CadExtents box;
    for (const auto& e : m_drawing.Entities()) {
        for (const QPointF p : e->Points())
            box.Add(p);
    }
    return box;
}

void Writer::LineTypes()
{
    // Four records: the three without a pattern from the loop, then DASHED.
    TableStart("LTYPE", kLtypeTable, 4);
    for (const auto& [handle, name] :
         {std::pair{kLtypeByBlock, "ByBlock"}, std::pair{kLtypeByLayer, "ByLayer"}, std::pair{kLtypeContinuous, "Continuous"}}) {
        RecordStart("LTYPE", handle, kLtypeTable, "AcDbLinetypeTableRecord");
        m_out.Str(2, name);
        m_out.Int(70, 0);
        m_out.Str(3, "");
        m_out.Int(72, 65);
        m_out.Int(73, 0);
        m_out.Real(40, 0.0);
    }
    RecordStart("LTYPE", kLtypeDashed, kLtypeTable, "AcDbLinetypeTableRecord");
    m_out.Str(2, "DASHED");
    m_out.Int(70, 0);
    m_out.Str(3, "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _");
    m_out.Int(72, 65);
    m_out.Int(73, 2);
    // The pattern's full length, the sum of its two elements without sign: a dash of 12.7 and a
    // gap of 6.35, negative because the pen is up, make 19.05.
    m_out.Real(40, 19.05);
    m_out.Real(49, 12.7);
    m_out.Int(74, 0);
    m_out.Real(49, -6.35);
    m_out.Int(74, 0);
    m_out.Str(0, "ENDTAB");
}

void Writer::Layers()
{
    TableStart("LAYER", kLayerTable, static_cast<int>(m_drawing.Layers().size()));
    for (const CadLayer& layer : m_drawing.Layers()) {
        // Layer handles need no planning, because entities refer to their layer by name.
        RecordStart("LAYER", NewHandle(), kLayerTable, "AcDbLayerTableRecord");
        m_out.Str(2, layer.name);
        m_out.Int(70, 0);
        // The sign carries the visibility: colour 3 is written as 3 when shown and as -3 when
        // hidden. Taking the absolute value first keeps a sign already in the model from deciding
        // it.
        m_out.Int(62, layer.hidden ? -std::abs(layer.colour) : std::abs(layer.colour));
        // Only these two names can result, and both have a record in the LTYPE table; any other
        // line type of the model becomes Continuous.
        m_out.Str(6, layer.lineType.compare(QLatin1String("DASHED"), Qt::CaseInsensitive) == 0 ? "DASHED" : "Continuous");
    }
    m_out.Str(0, "ENDTAB");
}

void Writer::DimStyles()
{
    m_out.Str(0, "TABLE");
    m_out.Str(2, "DIMSTYLE");
    m_out.Handle(5, kDimstyleTable);
    m_out.Handle(330, 0);
    m_out.Str(100, "AcDbSymbolTable");
    m_out.Int(70, 2);
    m_out.Str(100, "AcDbDimStyleTable");
    m_out.Int(71, 0);
    DimStyle(kDimstyleStandard, "Standard", false);
    DimStyle(kDimstyleOvu, DxfWriter::kDimStyleName, true);
    m_out.Str(0, "ENDTAB");
}

// The drawing's dimension style: the drawing variables where set, the usual defaults else.
// Text above the line, inside the extension lines, horizontal outside; no decimals.
void Writer::DimStyle(int handle, const char* name, bool ours)
{
    const CadProperties& v = m_drawing.Variables();
    // With `ours` false the drawing is not consulted, so Standard keeps the fallbacks: if $DIMTXT
    // is 3.5, our style gets 3.5 and Standard 2.5.
    const auto real = [&](const char* var, double fallback) {
        return ours ? v.Value(QString::fromLatin1(var), fallback).toDouble() : fallback;
    };
    const auto integer = [&](const char* var, int fallback) {
        return ours ? v.Value(QString::fromLatin1(var), fallback).toInt() : fallback;
    };
    RecordStart("DIMSTYLE", handle, kDimstyleTable, "AcDbDimStyleTableRecord");
    m_out.Str(2, name);
    m_out.Int(70, 0);
    m_out.Str(3, ours ? v.Text(QStringLiteral("$DIMPOST")).trimmed() : QString());
    m_out.Real(40, 1.0);
    m_out.Real(41, real("$DIMASZ", CadDimensionGeometry::kDefaultArrowSize));
    m_out.Real(42, 0.0);
    m_out.Real(44, 0.0);
    m_out.Real(140, real("$DIMTXT", 2.5));
    m_out.Real(147, real("$DIMGAP", CadDimensionGeometry::kDefaultGap));
    m_out.Int(73, integer("$DIMTIH", 0));
    m_out.Int(74, integer("$DIMTOH", 0));
    m_out.Int(77, integer("$DIMTAD", 1));
    m_out.Int(78, integer("$DIMZIN", 12));
    m_out.Int(174, integer("$DIMTIX", 1));
    m_out.Int(271, 0);
    // The text style is referred to by handle here, while text entities refer to it by name.
    m_out.Handle(340, kStyleStandard);
}

void Writer::BlockRecords()
{
    // The two extra records are model space and paper space, which are not in m_records.
    TableStart("BLOCK_RECORD", kBlockRecordTable, static_cast<int>(m_records.size()) + 2);
    for (const auto& [handle, name] : {std::pair{kModelSpace, "*Model_Space"}, std::pair{kPaperSpace, "*Paper_Space"}}) {
        RecordStart("BLOCK_RECORD", handle, kBlockRecordTable, "AcDbBlockTableRecord");
        m_out.Str(2, name);
    }
    for (const BlockRecord& b : m_records) {
        RecordStart("BLOCK_RECORD", b.record, kBlockRecordTable, "AcDbBlockTableRecord");
        m_out.Str(2, b.name);
    }
    m_out.Str(0, "ENDTAB");
}

void Writer::Blocks()
{
    m_out.Str(0, "SECTION");
    m_out.Str(2, "BLOCKS");
    // The two spaces need a block like any other, but their bodies stay empty: the graphics of
    // model space go into the ENTITIES section.
    BlockBody({"*Model_Space", kModelSpace, kModelBlock, kModelEnd, nullptr, nullptr});
    BlockBody({"*Paper_Space", kPaperSpace, kPaperBlock, kPaperEnd, nullptr, nullptr});
    for (const BlockRecord& b : m_records)
        BlockBody(b);
    m_out.Str(0, "ENDSEC");
}

void Writer::BlockBody(const BlockRecord& b)
{
    m_out.Str(0, "BLOCK");
    m_out.Handle(5, b.begin);
    m_out.Handle(330, b.record);
    m_out.Str(100, "AcDbEntity");
    m_out.Str(8, "0");
    m_out.Str(100, "AcDbBlockBegin");
    m_out.Str(2, b.name);
    m_out.Int(70, b.dimension ? 1 : 0);
    m_out.Point(10, b.block ? b.block->base : QPointF());
    m_out.Str(3, b.name);
    m_out.Str(1, "");
    if (b.block) {
        // The contents name the block record as their owner, not the BLOCK entity.
        for (const auto& e : b.block->entities)
            Entity(*e, b.record);
    } else if (b.dimension) {
        // The anonymous block holds the drawn picture of the dimension: its lines, text and arrows
        // as plain entities. On layer "0" they follow the layer of the dimension that shows the
        // block.
        for (const auto& part : CadDimensionGeometry::Components(*b.dimension)) {
            // A polyline among the parts is an arrowhead and is written as a filled triangle.
            if (part->Kind() == CadEntityKind::Polyline)
                Solid(*part, b.record, QStringLiteral("0"));
            else
                Entity(*part, b.record, QStringLiteral("0"));
        }
    }
    m_out.Str(0, "ENDBLK");
    m_out.Handle(5, b.end);
    m_out.Handle(330, b.record);
    m_out.Str(100, "AcDbEntity");
    m_out.Str(8, "0");
    m_out.Str(100, "AcDbBlockEnd");
}

void Writer::EntitiesSection()
{
    m_out.Str(0, "SECTION");
    m_out.Str(2, "ENTITIES");
    for (const auto& e : m_drawing.Entities())
        Entity(*e, kModelSpace);
    m_out.Str(0, "ENDSEC");
}

// Writes the root dictionary with one entry, ACAD_GROUP, which points to an empty dictionary; that
// one names the root as its owner in turn.
void Writer::Objects()
{
    m_out.Str(0, "SECTION");
    m_out.Str(2, "OBJECTS");
    m_out.Str(0, "DICTIONARY");
    m_out.Handle(5, kHandleRoot);
    m_out.Handle(330, 0);
    m_out.Str(100, "AcDbDictionary");
    m_out.Int(281, 1);
    m_out.Str(3, "ACAD_GROUP");
    m_out.Handle(350, kGroupDictionary);
    m_out.Str(0, "DICTIONARY");
    m_out.Handle(5, kGroupDictionary);
    m_out.Handle(330, kHandleRoot);
    m_out.Str(100, "AcDbDictionary");
    m_out.Int(281, 1);
    m_out.Str(0, "ENDSEC");
}

// Null for a group, which has no entity type. Entity replaces groups by their children before it
// asks, so no null reaches Out.
const char* TypeName(CadEntityKind kind)
{
    switch (kind) {
    case CadEntityKind::Line: return "LINE";
    case CadEntityKind::Polyline: return "LWPOLYLINE";
    case CadEntityKind::Circle: return "CIRCLE";
    case CadEntityKind::Arc: return "ARC";
    case CadEntityKind::Insert: return "INSERT";
    case CadEntityKind::Text: return "TEXT";
    case CadEntityKind::Hatch: return "HATCH";
    case CadEntityKind::Dimension: return "DIMENSION";
    case CadEntityKind::Leader: return "LEADER";
    case CadEntityKind::Group: break;
    }
    return nullptr;
}

// A group has no DXF form of its own: its children are written in its place.
void Writer::Entity(const CadEntity& e, int owner, const QString& layerOverride)
{
    // Owner and override pass on to the children, at any depth. The group's own layer and
    // properties are not written.
    if (e.Kind() == CadEntityKind::Group) {
        for (const auto& child : e.Children())
            Entity(*child, owner, layerOverride);
        return;
    }
    // An empty override means that the graphic keeps its own layer.
    Common(TypeName(e.Kind()), e, owner, layerOverride.isEmpty() ? e.Layer() : layerOverride);
    Geometry(e);
    // Extended data must close the entity, so it follows the geometry. The leader's text starts a
    // new entity and so must come after it, or the leader's data would end up on the text.
    ExtendedData(e);
    if (e.Kind() == CadEntityKind::Leader)
        LeaderGeometry(e, owner);
}

void Writer::Common(const char* type, const CadEntity& e, int owner, const QString& layer)
{
    m_out.Str(0, type);
    m_out.Handle(5, NewHandle());
    m_out.Handle(330, owner);
    m_out.Str(100, "AcDbEntity");
    m_out.Str(8, layer.isEmpty() ? QStringLiteral("0") : layer);
    const CadProperties& p = e.Properties();
    // Only a dashed pen is written; without code 6 the entity takes the line type of its layer.
    if (p.Text(QStringLiteral("PENSTYLE")).compare(QLatin1String("DASHED"), Qt::CaseInsensitive) == 0)
        m_out.Str(6, "DASHED");
    // Only the numbered colours 1 to 255 are written. A missing value (-1), 0 or 256 leaves code
    // 62 out, and the entity shows in its layer's colour.
    const int colour = p.Value(QStringLiteral("PenColor"), -1).toInt();
    if (colour >= 1 && colour <= 255)
        m_out.Int(62, colour);
    if (const auto scale = p.Item(QStringLiteral("PENSCALE")))
        m_out.Real(48, scale->toDouble());
}

void Writer::Geometry(const CadEntity& e)
{
    const auto& pts = e.Points();
    switch (e.Kind()) {
    case CadEntityKind::Line:
        m_out.Str(100, "AcDbLine");
        // The points are indexed unchecked: a line must bring two, a circle, arc or insert at
        // least one.
        m_out.Point(10, pts[0]);
        m_out.Point(11, pts[1]);
        break;
    case CadEntityKind::Polyline:
        m_out.Str(100, "AcDbPolyline");
        m_out.Int(90, static_cast<long long>(pts.size()));
        m_out.Int(70, e.Closed() ? 1 : 0);
        m_out.Real(43, 0.0);
        // Vertices of an LWPOLYLINE are flat, so x and y are written singly; Point would add a z
        // under code 30.
        for (const QPointF p : pts) {
            m_out.Real(10, p.x());
            m_out.Real(20, p.y());
        }
        break;
    case CadEntityKind::Circle:
    case CadEntityKind::Arc:
        // An arc is a circle with a second subclass part that adds its two angles, so both share
        // the centre and radius.
        m_out.Str(100, "AcDbCircle");
        m_out.Point(10, pts[0]);
        m_out.Real(40, e.Radius());
        if (e.Kind() == CadEntityKind::Arc) {
            m_out.Str(100, "AcDbArc");
            m_out.Real(50, e.StartAngle());
            m_out.Real(51, e.EndAngle());
        }
        break;
    case CadEntityKind::Insert:
        m_out.Str(100, "AcDbBlockReference");
        m_out.Str(2, e.BlockName());
        m_out.Point(10, pts[0]);
        m_out.Real(41, e.Scale().x());
        m_out.Real(42, e.Scale().y());
        m_out.Real(43, 1.0);
        m_out.Real(50, e.Rotation());
        break;
    case CadEntityKind::Text:
        TextGeometry(e);
        break;
    case CadEntityKind::Hatch:
        HatchGeometry(e);
        break;
    case CadEntityKind::Dimension:
        DimensionGeometry(e);
        break;
    // The count must equal the number of points that follow. The leader's text is not part of this
    // entity; LeaderGeometry writes it.
    case CadEntityKind::Leader:
        m_out.Str(100, "AcDbLeader");
        m_out.Str(3, DxfWriter::kDimStyleName);
        m_out.Int(71, 1);
        m_out.Int(72, 0);
        m_out.Int(73, 3);
        m_out.Int(74, 0);
        m_out.Int(75, 0);
        m_out.Real(40, e.Height());
        m_out.Real(41, 0.0);
        m_out.Int(76, static_cast<long long>(pts.size()));
        for (const QPointF p : pts)
            m_out.Point(10, p);
        break;
    case CadEntityKind::Group:
        break;
    }
}

void Writer::TextGeometry(const CadEntity& e)
{
    const QPointF at = e.Points().front();
    // Readers place a text by its second point (code 11) as soon as it is not left-aligned on the
    // baseline. The model has one anchor, so both points get the same place.
    const bool aligned = e.HorizontalAlign() != CadEntity::HAlign::Left || e.VerticalAlign() != CadEntity::VAlign::Baseline;
    m_out.Str(100, "AcDbText");
    m_out.Point(10, at);
    m_out.Real(40, e.Height());
    m_out.Str(1, e.TextValue());
    m_out.Real(50, e.Rotation());
    m_out.Str(7, DxfWriter::kTextStyleName);
    // The enum's numbers go into the file unchanged, here and for code 73, so renumbering either
    // enum changes the format.
    m_out.Int(72, static_cast<int>(e.HorizontalAlign()));
    if (aligned)
        m_out.Point(11, at);
    // The repeated marker is intended: the vertical alignment belongs to a second AcDbText part.
    m_out.Str(100, "AcDbText");
    m_out.Int(73, static_cast<int>(e.VerticalAlign()));
}

void Writer::HatchGeometry(const CadEntity& e)
{
    const QString pattern = e.Properties().Text(QStringLiteral("BrushStyle"));
    const double scale = e.Properties().Value(QStringLiteral("BrushScale"), 1.0).toDouble();
    const bool solid = CadHatchPatterns::IsSolid(pattern);
    m_out.Str(100, "AcDbHatch");
    m_out.Point(10, QPointF());
    m_out.Real(210, 0.0);
    m_out.Real(220, 0.0);
    m_out.Real(230, 1.0);
    m_out.Str(2, solid ? QStringLiteral("SOLID") : pattern);
    m_out.Int(70, solid ? 1 : 0);
    m_out.Int(71, 0);
    m_out.Int(91, 1);
    m_out.Int(92, 3);   // external, polyline loop
    m_out.Int(72, 0);
    m_out.Int(73, 1);
    // The boundary is a single closed loop, so the first point is not repeated at the end.
    m_out.Int(93, static_cast<long long>(e.Points().size()));
    for (const QPointF p : e.Points()) {
        m_out.Real(10, p.x());
        m_out.Real(20, p.y());
    }
    m_out.Int(97, 0);
    m_out.Int(75, 1);
    m_out.Int(76, 1);
    // A solid fill has no pattern lines, so the whole definition is left out.
    if (!solid) {
        m_out.Real(52, 0.0);
        m_out.Real(41, scale);
        m_out.Int(77, 0);
        const auto& lines = CadHatchPatterns::Lines(pattern);
        m_out.Int(78, static_cast<long long>(lines.size()));
        for (const CadPatternLine& line : lines) {
            // A line's offset is given along and across the line, but the file wants it along the
            // drawing's axes, so it is turned by the line's angle. At 90 degrees, (0, 5) becomes
            // (-5, 0), and with scale 2 the file gets -10 and 0; Real removes the residue of the
            // cosine.
            const double rad = line.angle * M_PI / 180.0;
            const QPointF offset(line.offset.x() * std::cos(rad) - line.offset.y() * std::sin(rad),
                                 line.offset.x() * std::sin(rad) + line.offset.y() * std::cos(rad));
            m_out.Real(53, line.angle);
            // The definition holds final sizes, so origin, offset and dashes are multiplied by the
            // scale, although code 41 states it too. The origin is not turned.
            m_out.Real(43, line.origin.x() * scale);
            m_out.Real(44, line.origin.y() * scale);
            m_out.Real(45, offset.x() * scale);
            m_out.Real(46, offset.y() * scale);
            m_out.Int(79, static_cast<long long>(line.dashes.size()));
            for (const double dash : line.dashes)
                m_out.Real(49, dash * scale);
        }
    }
    m_out.Int(98, 0);
}

void Writer::DimensionGeometry(const CadEntity& e)
{
    const auto& pts = e.Points();
    // Rotation 90 is matched with a small tolerance; any other value is laid out as horizontal.
    const bool vertical = std::abs(e.Rotation() - 90.0) < 1e-9;
    // The dimension line runs through the third point, and the two measured points are projected
    // onto it. For (0, 0), (100, 20) and (50, 40), horizontal, the line goes from (0, 40) to (100,
    // 40).
    const QPointF onLine = vertical ? QPointF(pts[2].x(), pts[1].y()) : QPointF(pts[1].x(), pts[2].y());
    const QPointF lineStart = vertical ? QPointF(pts[2].x(), pts[0].y()) : QPointF(pts[0].x(), pts[2].y());
    // The same property and default as in the override that ExtendedData writes, so the text's
    // place agrees with the stated gap.
    const double gap = e.Properties().Value(QStringLiteral("$DIMGAP"), CadDimensionGeometry::kDefaultGap).toDouble();
    const QPointF mid = (onLine + lineStart) / 2.0;
    // The text's middle lies gap plus half the height off the line's middle, above it or, when
    // vertical, to its left. With the line above, gap 1 and height 2.5 it is (50, 42.25).
    const QPointF textMid = vertical ? mid - QPointF(gap + e.Height() / 2.0, 0.0) : mid + QPointF(0.0, gap + e.Height() / 2.0);
    m_out.Str(100, "AcDbDimension");
    // Links the dimension to its picture. The lookup throws if PlanBlocks did not visit this very
    // entity.
    m_out.Str(2, m_dimensionBlock.at(&e));
    m_out.Point(10, onLine);
    m_out.Point(11, textMid);
    m_out.Int(70, 32);
    m_out.Str(1, CadDimensionGeometry::Text(e));
    m_out.Str(3, DxfWriter::kDimStyleName);
    m_out.Str(100, "AcDbAlignedDimension");
    m_out.Point(13, pts[0]);
    m_out.Point(14, pts[1]);
    m_out.Real(50, e.Rotation());
    m_out.Str(100, "AcDbRotatedDimension");
}

// The leader's text follows it as a text of its own, marked so that our reader joins them.
void Writer::LeaderGeometry(const CadEntity& e, int owner)
{
    const auto components = CadDimensionGeometry::Components(e);
    // The text, when there is one, is the last component; a leader without text writes nothing
    // more.
    if (components.empty() || components.back()->Kind() != CadEntityKind::Text)
        return;
    const CadEntity& text = *components.back();
    // The text goes on the leader's layer and gets a handle of its own.
    Common("TEXT", text, owner, e.Layer());
    TextGeometry(text);
    m_out.Str(1001, DxfWriter::kAppName);
    m_out.Str(1000, "LeaderText");
    m_out.Int(1071, 1);
}

void Writer::Solid(const CadEntity& arrow, int owner, const QString& layer)
{
    Common("SOLID", arrow, owner, layer);
    m_out.Str(100, "AcDbTrace");
    const auto& p = arrow.Points();
    m_out.Point(10, p[0]);
    m_out.Point(11, p[1]);
    m_out.Point(12, p[2]);
    // A SOLID has four corners; repeating the third makes it a triangle. The arrow must have at
    // least three points.
    m_out.Point(13, p[2]);
}

void Writer::ExtendedData(const CadEntity& e)
{
    const bool dimensionLike = e.Kind() == CadEntityKind::Dimension || e.Kind() == CadEntityKind::Leader;
    if (dimensionLike) {
        // Per-graphic overrides of the dimension style: text height, arrow size, gap.
        m_out.Str(1001, "ACAD");
        m_out.Str(1000, "DSTYLE");
        m_out.Str(1002, "{");
        // Each override is a pair: the group code the value has in a DIMSTYLE record, then the
        // value. 140, 41 and 147 are the codes that DimStyle uses for the same three.
        m_out.Int(1070, 140);
        m_out.Real(1040, e.Height());
        m_out.Int(1070, 41);
        m_out.Real(1040, e.Properties().Value(QStringLiteral("$DIMASZ"), CadDimensionGeometry::kDefaultArrowSize).toDouble());
        m_out.Int(1070, 147);
        m_out.Real(1040, e.Properties().Value(QStringLiteral("$DIMGAP"), CadDimensionGeometry::kDefaultGap).toDouble());
        m_out.Str(1002, "}");
    }
    const CadProperties& p = e.Properties();
    // With nothing to keep, our application name is left out; the overrides above stand on their
    // own.
    if (p.Count() == 0 && e.ClassName().isEmpty())
        return;
    m_out.Str(1001, DxfWriter::kAppName);
    if (!e.ClassName().isEmpty()) {
        m_out.Str(1000, "ClassName");
        m_out.Str(1000, e.ClassName());
    }
    // Properties follow as name and value by turns, in their stored order. The value's code tells
    // the reader its type: 1071 integer or bool, 1040 real, 1000 text, of which at most 255
    // characters are kept.
    for (int i = 0; i < p.Count(); ++i) {
        const auto& [name, value] = p.At(i);
        m_out.Str(1000, name);
        const auto type = value.typeId();
        if (type == QMetaType::Int || type == QMetaType::Short || type == QMetaType::Bool || type == QMetaType::LongLong)
            m_out.Int(1071, value.toLongLong());
        else if (type == QMetaType::Double || type == QMetaType::Float)
            m_out.Real(1040, value.toDouble());
        else
            m_out.Str(1000, value.toString().left(255));
    }
}

} // namespace

namespace DxfWriter {

// A fresh Writer for each call, since its text and handles are used up by one run.
std::string ToText(const CadDrawing& drawing) { return Writer(drawing).Run(); }

bool Write(const CadDrawing& drawing, const QString& path, QString& error)
{
    // Opened without text mode, so the line ends reach the disk as written. Any return before
    // commit drops the temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, file.errorString());
        return false;
    }
    const std::string text = ToText(drawing);
    // commit runs only after a complete write, and it is what replaces the old file. `error` is
    // set only on failure.
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) || !file.commit()) {
        error = QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace DxfWriter
