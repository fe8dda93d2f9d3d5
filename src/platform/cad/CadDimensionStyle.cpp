/*
 * Writes a fixed list of named settings into a property set; only the text size and the gap depend
 * on the arguments. The two functions each spell out the values they share, so a change to one of
 * these has to be made in both. The arrow size and gap set here take the place of the defaults in
 * CadDimensionGeometry.
 */
#include "platform/cad/CadDimensionStyle.h"

#include <QString>

namespace {

// Colour, line weight and arrow codes of the drawing program, passed on as they are.
constexpr int kByLayer = -3;
constexpr double kLineWeightDefault = -4.0;
constexpr int kArrowClosedFilled = 12;
constexpr int kLineTypeWhite = 16777215;
constexpr int kStandardStyleCode = 65537;

struct Setting
{
    // Only the pointer is held, so the characters must last until Set has run; string literals do.
    const char* name;
    QVariant value;
};

// Written in list order, so for a name given twice the later value stands.
void Set(CadProperties& p, std::initializer_list<Setting> settings)
{
    for (const Setting& s : settings)
        p.Set(QString::fromLatin1(s.name), s.value);
}

} // namespace

namespace CadDimensionStyle {

void Apply(CadProperties& p, double textHeight, double viewTextHeight)
{
    // Heights 50 and 40 give a text size of 60 and a gap of 10. The literal decides the stored
    // type: 10.0 goes in as a double, 1 as an int.
    Set(p, {{"$DIMTXT", 1.2 * textHeight}, {"$DIMAUN", 0}, {"$DIMTIH", 0}, {"$DIMBLK1", kArrowClosedFilled},
            {"$DIMBLK2", kArrowClosedFilled}, {"$DIMASO", 0}, {"$DIMTOH", 0}, {"TextFont", QStringLiteral("Arial")},
            {"$DIMASZ", 10.0}, {"$DIMGAP", 0.25 * viewTextHeight}, {"$DIMTAD", 1}, {"$DIMZIN", 12},
            {"$DIMPOST", QStringLiteral(" ")}, {"$DIMTIX", 1}, {"PenColor", kByLayer}, {"$DIMCLRT", kByLayer},
            {"$DIMCLRE", kByLayer}, {"$DIMCLRD", kByLayer}});
    Set(p, {{"$DIMUNIT", 0}, {"$DIMFIT", 3}, {"$DIMSHO", 1}, {"$DIMAZIN", 0}, {"$DIMADEC", 0}, {"$DIMATFIT", 0},
            {"$DIMLWD", kLineWeightDefault}, {"$DIMLWE", kLineWeightDefault}, {"$DIMCEN", 0.25},
            {"$DIMJOGANG", 0.785398}, {"$DIMLDRBLK", 1}, {"$DIMUPT", 0}, {"$DIMUNITS", 0}, {"$DIMALTUNITS", 0},
            {"$DIMARCSYM", 0}, {"$DIMFXL", 1.0}, {"$DIMFXLON", 0}, {"$DIMLIM", 0}, {"$DIMLTEX1", kByLayer},
            {"$DIMLTEX2", kByLayer}, {"$DIMLTYPE", kByLayer}});
    // The line type is set twice, by layer first and then to this value, as the drawings always did.
    Set(p, {{"$DIMLTYPE", kLineTypeWhite}, {"$DIMTXSTY", kStandardStyleCode}});
}

void ApplyToDrawing(CadProperties& variables, double textHeight, double viewTextHeight)
{
    Set(variables, {{"$DIMTXT", 1.2 * textHeight}, {"$DIMASZ", 10.0}, {"$DIMGAP", 0.25 * viewTextHeight},
                    {"$DIMTAD", 1}, {"$DIMZIN", 12}, {"$DIMPOST", QStringLiteral(" ")}, {"$DIMTIX", 1},
                    {"$DIMTIH", 0}, {"$DIMTOH", 0}});
}

} // namespace CadDimensionStyle
