/*
 * Turns DXF text into a CadDrawing in two stages. Split cuts the bytes into code and value pairs,
 * and Reader then walks them with a single cursor, section by section, grouping pairs into records
 * and building graphics from them. The pairs are views into the caller's bytes, which must outlive
 * the reading. The encoding is settled from the raw pairs before Reader decodes its first text.
 * Header variables serve the dimensions read after them, and circular inserts are removed once the
 * sections have been read.
 */
#include "platform/cad/DxfReader.h"

#include "platform/cad/DxfText.h"
#include "platform/cad/DxfWriter.h"

#include <QFile>

#include <charconv>
#include <map>
#include <set>

namespace {

struct Pair
{
    int code = 0;
    std::string_view value;
};

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

double Real(std::string_view s)
{
    // from_chars leaves the value untouched on failure, so an empty or non-numeric value reads as
    // 0; text after the number is ignored, so "2.5mm" gives 2.5. The decimal sign is the point
    // whatever the locale.
    double value = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

long long Int(std::string_view s)
{
    long long value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

// Splits the file into its code and value pairs; false when a code line is not a number.
bool Split(std::string_view text, std::vector<Pair>& pairs)
{
    size_t at = 0;
    const auto nextLine = [&](std::string_view& line) {
        if (at >= text.size())
            return false;
        const size_t end = text.find('\n', at);
        line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        return true;
    };
    std::string_view codeLine;
    std::string_view valueLine;
    while (nextLine(codeLine)) {
        codeLine = Trim(codeLine);
        // A blank last line ends the file normally; a blank code line with more text behind it
        // fails below.
        if (codeLine.empty() && at >= text.size())
            break;
        int code = 0;
        const auto r = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
        // The number must fill the whole trimmed line and a value line must follow, so "10x", or a
        // code at the very end of the file, rejects the whole text.
        if (r.ec != std::errc() || r.ptr != codeLine.data() + codeLine.size() || !nextLine(valueLine))
            return false;
        // A value keeps its blanks (a text of one space is a text); only the line end goes.
        if (!valueLine.empty() && valueLine.back() == '\r')
            valueLine.remove_suffix(1);
        pairs.push_back({code, valueLine});
    }
    return true;
}

// One entity's pairs, from its type (code 0) up to the next code 0.
struct Record
{
    std::string_view type;
    std::vector<Pair> pairs;   // without the type

    // The first pair wins when a code repeats; an absent code and an empty value look the same to
    // the caller.
    std::string_view First(int code) const
    {
        for (const Pair& p : pairs) {
            if (p.code == code)
                return p.value;
        }
        return {};
    }
    double R(int code, double fallback = 0.0) const
    {
        const std::string_view v = First(code);
        return v.empty() ? fallback : Real(v);
    }
    // DXF keeps y ten codes above x: P(13) reads codes 13 and 23.
    QPointF P(int code) const { return {R(code), R(code + 10)}; }
};

class Reader
{
public:
    Reader(std::vector<Pair>& pairs, DxfText::Encoding encoding, QStringList* warnings)
        : m_pairs(pairs), m_encoding(encoding), m_warnings(warnings)
    {
    }
    std::unique_ptr<CadDrawing> Run(QString& error);

private:
    QString Text(std::string_view s) const { return DxfText::Decode(s, m_encoding); }
    bool AtEnd() const { return m_at >= m_pairs.size(); }
    Record NextRecord();
    void Header(const Record& section);
    void Tables();
    void Blocks();
    void DropCircularInserts();
    bool Reaches(const QString& from, const QString& target) const;
    void Entities(std::vector<std::unique_ptr<CadEntity>>& out, std::string_view until);
    std::unique_ptr<CadEntity> Build(const Record& r);
    std::unique_ptr<CadEntity> BuildText(const Record& r);
    std::unique_ptr<CadEntity> BuildHatch(const Record& r);
    std::unique_ptr<CadEntity> BuildDimension(const Record& r);
    std::unique_ptr<CadEntity> BuildLeader(const Record& r);
    void ReadExtendedData(const Record& r, CadEntity& e);
    void SkipSection();

    std::vector<Pair>& m_pairs;
    DxfText::Encoding m_encoding;
    QStringList* m_warnings;
    // Once the first record is read, this stands between records on a code 0 pair or at the end;
    // Entities relies on it.
    size_t m_at = 0;
    std::unique_ptr<CadDrawing> m_drawing = std::make_unique<CadDrawing>();
    std::map<std::string, int> m_skipped;
};

// Takes the pair at the cursor as the type without looking at its code, so callers check AtEnd
// first and leave the cursor on a code 0 pair. It stops before the next code 0, which starts the
// next record.
Record Reader::NextRecord()
{
    Record r;
    r.type = m_pairs[m_at++].value;
    while (!AtEnd() && m_pairs[m_at].code != 0)
        r.pairs.push_back(m_pairs[m_at++]);
    return r;
}

std::unique_ptr<CadDrawing> Reader::Run(QString& error)
{
    bool sawSection = false;
    while (!AtEnd()) {
        const Record r = NextRecord();
        if (r.type == "EOF")
            break;
        if (r.type != "SECTION")
            continue;
        sawSection = true;
        const std::string_view name = r.First(2);
        if (name == "HEADER")
            Header(r);
        else if (name == "TABLES")
            Tables();
        else if (name == "BLOCKS")
            Blocks();
        else if (name == "ENTITIES") {
            std::vector<std::unique_ptr<CadEntity>> entities;
            Entities(entities, "ENDSEC");
            for (auto& e : entities)
                m_drawing->Add(std::move(e));
        } else
            SkipSection();
    }
    if (!sawSection) {
        error = QStringLiteral("Il file non è un disegno DXF");
        return nullptr;
    }
    // Waits until the sections are read, since a block may insert one defined after it.
    DropCircularInserts();
    if (m_warnings) {
        for (const auto& [type, count] : m_skipped)
            m_warnings->append(QStringLiteral("%1 oggetti %2 non letti").arg(count).arg(QString::fromStdString(type)));
    }
    return std::move(m_drawing);
}

// Every reader of a block expands its inserts; a block that inserts itself, directly or through
// other blocks, would be expanded without end (a few such inserts nested make billions of
// copies). Those inserts are dropped and counted with the objects not read.
void Reader::DropCircularInserts()
{
    for (const auto& block : m_drawing->Blocks()) {
        // The block's inserts are all judged before the first graphic is moved: Reaches may walk
        // this same list and would meet null pointers in one half moved out. Blocks handled
        // earlier are already cut: if A and B insert each other and A comes first, A loses its
        // insert of B, and B then keeps its insert of A.
        std::vector<bool> circular;
        for (const auto& e : block->entities)
            circular.push_back(e->Kind() == CadEntityKind::Insert && Reaches(e->BlockName(), block->name));
        std::vector<std::unique_ptr<CadEntity>> kept;
        for (size_t i = 0; i < circular.size(); ++i) {
            if (circular[i])
                ++m_skipped["INSERT"];
            else
                kept.push_back(std::move(block->entities[i]));
        }
        block->entities = std::move(kept);
    }
}

// Whether block `from`, through its inserts at any depth, inserts block `target` (or is it).
bool Reader::Reaches(const QString& from, const QString& target) const
{
    std::vector<QString> open{from};
    std::set<QString> seen;
    while (!open.empty()) {
        const QString name = open.back();
        open.pop_back();
        if (name == target)
            return true;
        // A name already expanded is not opened again, so the walk ends even when it meets a loop
        // that does not pass through `target`.
        if (!seen.insert(name).second)
            continue;
        if (const CadBlock* block = m_drawing->Block(name)) {
            for (const auto& e : block->entities) {
                if (e->Kind() == CadEntityKind::Insert)
                    open.push_back(e->BlockName());
            }
        }
    }
    return false;
}

void Reader::SkipSection()
{
    // Both code and value are tested, because the cursor passes over inner pairs here and a text
    // may itself read ENDSEC.
    while (!AtEnd() && !(m_pairs[m_at].code == 0 && m_pairs[m_at].value == "ENDSEC"))
        ++m_at;
    if (!AtEnd())
        ++m_at;
}

// Header variables: each "$NAME" (code 9) with the value that follows it. The header holds no
// code 0, so its pairs are the section record's own.
void Reader::Header(const Record& section)
{
    QString name;
    for (const Pair& p : section.pairs) {
        if (p.code == 9) {
            name = Text(p.value);
        } else if (name.startsWith(QLatin1String("$DIM")) || name == QLatin1String("$INSUNITS")) {
            // The code's range tells the type of the value: $DIMTXT under code 40 is stored as a
            // real, $INSUNITS under code 70 as an integer, and codes outside both ranges as text.
            if (p.code >= 10 && p.code < 60)
                m_drawing->Variables().Set(name, Real(p.value));
            else if (p.code >= 60 && p.code < 100)
                m_drawing->Variables().Set(name, static_cast<int>(Int(p.value)));
            else
                m_drawing->Variables().Set(name, Text(p.value));
        }
    }
}

void Reader::Tables()
{
    while (!AtEnd()) {
        const Record r = NextRecord();
        if (r.type == "ENDSEC")
            return;
        if (r.type != "LAYER")
            continue;
        CadLayer layer;
        layer.name = Text(r.First(2));
        const long long colour = Int(r.First(62));
        // A negative colour marks a layer switched off and bit 1 of code 70 a frozen one; either
        // hides it. Colour -3 gives index 3, hidden.
        layer.colour = static_cast<int>(std::abs(colour));
        layer.hidden = colour < 0 || (Int(r.First(70)) & 1) != 0;
        const QString lineType = Text(r.First(6));
        if (!lineType.isEmpty())
            layer.lineType = lineType.toUpper();
        if (!layer.name.isEmpty()) {
            if (CadLayer* existing = m_drawing->Layer(layer.name))
                *existing = layer;
            else
                m_drawing->AddLayer(layer);
        }
    }
}

void Reader::Blocks()
{
    while (!AtEnd()) {
        const Record r = NextRecord();
        if (r.type == "ENDSEC")
            return;
        if (r.type != "BLOCK")
            continue;
        const QString name = Text(r.First(2));
        // Model space, paper space and the anonymous blocks that show dimensions are not ours.
        if (name.startsWith(QLatin1Char('*'))) {
            // Jumps over the body without building it, so its graphics are not counted as skipped
            // either. The ENDBLK stays for the outer loop, which ignores it as a record that is no
            // BLOCK.
            while (!AtEnd() && !(m_pairs[m_at].code == 0 && m_pairs[m_at].value == "ENDBLK"))
                ++m_at;
            continue;
        }
        std::vector<std::unique_ptr<CadEntity>> entities;
        Entities(entities, "ENDBLK");
        if (!AtEnd())
            NextRecord();   // ENDBLK
        m_drawing->AddBlock(name, r.P(10), std::move(entities));
    }
}

void Reader::Entities(std::vector<std::unique_ptr<CadEntity>>& out, std::string_view until)
{
    // Testing the value alone is enough because the cursor stands on a code 0 pair here. The
    // closing record is left to the caller.
    while (!AtEnd() && m_pairs[m_at].value != until) {
        const Record r = NextRecord();
        auto e = Build(r);
        if (!e)
            continue;
        // The text our writer puts after a leader is the leader's own.
        if (e->Kind() == CadEntityKind::Text && e->Properties().Has(QStringLiteral("LeaderText")) && !out.empty() &&
            out.back()->Kind() == CadEntityKind::Leader) {
            // Only the last graphic kept is looked at, so an object skipped between the two does
            // not part them. A marked text with no leader before it stays a text of its own.
            out.back()->SetTextValue(e->TextValue());
            continue;
        }
        out.push_back(std::move(e));
    }
}

std::unique_ptr<CadEntity> Reader::Build(const Record& r)
{
    std::unique_ptr<CadEntity> e;
    if (r.type == "LINE")
        e = CadEntity::Line(r.P(10), r.P(11));
    else if (r.type == "CIRCLE")
        e = CadEntity::Circle(r.P(10), r.R(40));
    else if (r.type == "ARC")
        e = CadEntity::Arc(r.P(10), r.R(40), r.R(50), r.R(51));
    else if (r.type == "LWPOLYLINE") {
        // Codes 10 and 20 repeat for each vertex, so First would see just the first one. A 10
        // opens a vertex and the 20 after it sets its y: 10=0, 20=0, 10=5, 20=2 gives (0,0) and
        // (5,2).
        std::vector<QPointF> vertices;
        for (const Pair& p : r.pairs) {
            if (p.code == 10)
                vertices.emplace_back(Real(p.value), 0.0);
            else if (p.code == 20 && !vertices.empty())
                vertices.back().setY(Real(p.value));
        }
        e = CadEntity::Polyline(std::move(vertices), (Int(r.First(70)) & 1) != 0);
    } else if (r.type == "TEXT")
        e = BuildText(r);
    else if (r.type == "INSERT")
        e = CadEntity::Insert(Text(r.First(2)), r.P(10), QPointF(r.R(41, 1.0), r.R(42, 1.0)), r.R(50));
    else if (r.type == "HATCH")
        e = BuildHatch(r);
    else if (r.type == "DIMENSION")
        e = BuildDimension(r);
    else if (r.type == "LEADER")
        e = BuildLeader(r);
    if (!e) {
        ++m_skipped[std::string(r.type)];
        return nullptr;
    }
    const std::string_view layer = r.First(8);
    e->SetLayer(layer.empty() ? QStringLiteral("0") : Text(layer));
    // Must come before the line type is looked at, so that a PENSTYLE in the extended data takes
    // precedence over DASHED.
    ReadExtendedData(r, *e);
    if (r.First(6) == "DASHED" && !e->Properties().Has(QStringLiteral("PENSTYLE")))
        e->Properties().Set(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
    return e;
}

std::unique_ptr<CadEntity> Reader::BuildText(const Record& r)
{
    // The codes are cast straight to the enums, so the values of HAlign and VAlign must follow the
    // file's 0 to 2 and 0 to 3. The clamp keeps other numbers inside those ranges.
    const auto h = static_cast<CadEntity::HAlign>(std::clamp<long long>(Int(r.First(72)), 0, 2));
    const auto v = static_cast<CadEntity::VAlign>(std::clamp<long long>(Int(r.First(73)), 0, 3));
    // DXF places an aligned text by its second point, code 11; only a left, baseline text is
    // placed by code 10.
    const bool aligned = h != CadEntity::HAlign::Left || v != CadEntity::VAlign::Baseline;
    auto e = CadEntity::Text(Text(r.First(1)), aligned ? r.P(11) : r.P(10), r.R(40), r.R(50));
    e->SetAlign(h, v);
    return e;
}

// The boundary is the first polyline loop; the pattern lines are the writer's and not read.
std::unique_ptr<CadEntity> Reader::BuildHatch(const Record& r)
{
    std::vector<QPointF> boundary;
    long long wanted = -1;
    double scale = 1.0;
    bool pastBoundary = false;
    for (const Pair& p : r.pairs) {
        // The first 93 gives the vertex count of the first loop, and later ones are ignored. The
        // elevation point before it also uses codes 10 and 20 and is passed over while `wanted` is
        // still -1.
        if (p.code == 93 && wanted < 0) {
            wanted = Int(p.value);
        } else if (wanted > 0 && p.code == 10 && static_cast<long long>(boundary.size()) < wanted) {
            boundary.emplace_back(Real(p.value), 0.0);
        } else if (wanted > 0 && p.code == 20 && !boundary.empty() && static_cast<long long>(boundary.size()) <= wanted) {
            boundary.back().setY(Real(p.value));
        } else if (p.code == 97) {
            pastBoundary = true;
        } else if (p.code == 41 && pastBoundary) {
            scale = Real(p.value);
        }
    }
    // Fewer than three points enclose no area; Build then counts the hatch as not read.
    if (boundary.size() < 3)
        return nullptr;
    return CadEntity::Hatch(std::move(boundary), Text(r.First(2)), scale);
}

std::unique_ptr<CadEntity> Reader::BuildDimension(const Record& r)
{
    const double rotation = r.R(50);
    auto e = CadEntity::Dimension(r.P(13), r.P(14), r.P(10), rotation);
    // Only a starting height, taken from the header; ReadExtendedData runs afterwards and may
    // replace it with the dimension's own.
    e->SetHeight(m_drawing->Variables().Value(QStringLiteral("$DIMTXT"), 2.5).toDouble());
    return e;
}

std::unique_ptr<CadEntity> Reader::BuildLeader(const Record& r)
{
    std::vector<QPointF> path;
    for (const Pair& p : r.pairs) {
        if (p.code == 10)
            path.emplace_back(Real(p.value), 0.0);
        else if (p.code == 20 && !path.empty())
            path.back().setY(Real(p.value));
    }
    if (path.empty())
        return nullptr;
    auto e = CadEntity::Leader(std::move(path), QString());
    e->SetHeight(r.R(40, 2.5));
    return e;
}

// ACAD's style overrides give a dimension its text height; OVU's data give every graphic its
// class name and properties back.
void Reader::ReadExtendedData(const Record& r, CadEntity& e)
{
    // Code 1001 opens the data of one application, and the pairs up to the next 1001 belong to it.
    QString app;
    QString name;
    int styleCode = 0;
    for (const Pair& p : r.pairs) {
        if (p.code == 1001) {
            app = Text(p.value);
            name.clear();
            continue;
        }
        if (app == QLatin1String("ACAD")) {
            // An override takes two entries, the variable's number and then its value: 1070=140
            // followed by 1040=3.5 sets the height to 3.5.
            if (p.code == 1070)
                styleCode = static_cast<int>(Int(p.value));
            else if (p.code == 1040 && styleCode == 140)
                e.SetHeight(Real(p.value));
        } else if (app == QLatin1String(DxfWriter::kAppName) && p.code >= 1000) {
            // Names and text values both use code 1000, so an empty `name` is what tells them
            // apart: "ClassName" is held as the name, the next pair is its value, and clearing the
            // name afterwards makes the following 1000 a name again.
            if (name.isEmpty() && p.code == 1000) {
                name = Text(p.value);
                continue;
            }
            if (name == QLatin1String("ClassName"))
                e.SetClassName(Text(p.value));
            else if (p.code == 1071)
                e.Properties().Set(name, static_cast<int>(Int(p.value)));
            else if (p.code == 1040)
                e.Properties().Set(name, Real(p.value));
            else
                e.Properties().Set(name, Text(p.value));
            name.clear();
        }
    }
}

// A header variable's value: the pair after "$NAME" (code 9), empty when the header has none.
std::string_view HeaderValue(const std::vector<Pair>& pairs, std::string_view name)
{
    // Works on raw bytes because the encoding is not known yet. The search ends at the first
    // ENDSEC, and the blanks that Split keeps in values are trimmed here.
    for (size_t i = 0; i + 1 < pairs.size(); ++i) {
        if (pairs[i].code == 0 && pairs[i].value == "ENDSEC")
            break;
        if (pairs[i].code == 9 && Trim(pairs[i].value) == name)
            return Trim(pairs[i + 1].value);
    }
    return {};
}

DxfText::Encoding Encoding(const std::vector<Pair>& pairs, std::string_view text)
{
    return DxfText::FromHeader(HeaderValue(pairs, "$ACADVER"), HeaderValue(pairs, "$DWGCODEPAGE"), text);
}

} // namespace

namespace DxfReader {

std::unique_ptr<CadDrawing> FromText(std::string_view text, QString& error, QStringList* warnings)
{
    std::vector<Pair> pairs;
    if (!Split(text, pairs) || pairs.empty()) {
        error = QStringLiteral("Il file non è un disegno DXF");
        return nullptr;
    }
    return Reader(pairs, Encoding(pairs, text), warnings).Run(error);
}

std::unique_ptr<CadDrawing> Read(const QString& path, QString& error, QStringList* warnings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Impossibile aprire il file %1: %2").arg(path, file.errorString());
        return nullptr;
    }
    // Must stay alive through the call below, as the pairs point into it.
    const QByteArray bytes = file.readAll();
    auto drawing = FromText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), error, warnings);
    if (!drawing)
        error = QStringLiteral("%1: %2").arg(path, error);
    return drawing;
}

} // namespace DxfReader
