#include "production/export3d/ComponentParts.h"

#include "sections/core/SectionKind.h"

#include <algorithm>
#include <initializer_list>

namespace {

enum class Place { Start, Centre, End };

// One component of a kind: its depth along the unit (mm, never more than 90 % of the section),
// its share of the slot's height and width, where it stands along the section, whether it is
// round, how many copies stand side by side across the slot and whether it sits on the roof.
struct Row
{
    // The list only refers to its values. They live as long as kRows because the rows are
    // brace-initialised in place, so a Row must not be assigned a list from a passing expression.
    std::initializer_list<int> kinds;
    const char* code;
    QColor colour;
    double depth;
    double heightShare;
    double widthShare;
    Place place;
    bool round = false;
    int across = 1;
    bool onTop = false;
};

const QColor kCopper(196, 120, 64);
const QColor kSteel(150, 155, 160);
const QColor kFilterWhite(235, 232, 220);
const QColor kFanBlue(40, 80, 150);
const QColor kMotorGrey(70, 75, 80);
const QColor kWater(90, 160, 200);
const QColor kRubber(30, 30, 30);
const QColor kAcoustic(200, 190, 150);

// Rows are matched independently and parts come out in table order: kFan gives VENTILATORE, then
// MOTORE. A depth of 100000 simply fills the section up to the 90 % limit, so a silencer 1000 long
// gets 900.
const Row kRows[] = {
    {{kEvaporatingCoil, kCondensingCoil, kCoolingCoil, kHeatingCoil, kRecoveryCoil}, "BATTERIA", kCopper, 200.0, 0.9,
     0.9, Place::Centre},
    {{kElectricCoil}, "BATTERIA", kCopper, 150.0, 0.9, 0.9, Place::Centre},
    {{kMixingBox1, kMixingBox2, kMixingBox3, kMultizone}, "SERRANDA", kSteel, 120.0, 0.4, 0.8, Place::Start, false, 1,
     true},
    {{kCarbonFilter, kCellFilter, kAbsoluteFilter, kRotaryFilter, kElectrostaticFilter}, "FILTRI", kFilterWhite, 100.0,
     0.9, 0.9, Place::Start},
    {{kBagFilter, kCellBagFilter}, "FILTRI", kFilterWhite, 500.0, 0.9, 0.9, Place::Start},
    {{kSteamHumidifier}, "UMIDIFICATORE", kSteel, 60.0, 0.05, 0.9, Place::Centre, true},
    {{kPackHumidifier, kSprayHumidifier}, "UMIDIFICATORE", kWater, 200.0, 0.9, 0.9, Place::Centre},
    {{kPackHumidifier, kSprayHumidifier}, "SEPARATORE", kSteel, 100.0, 0.9, 0.9, Place::End},
    {{kSilencer}, "SILENZIATORE", kAcoustic, 100000.0, 0.9, 0.15, Place::Centre, false, 3},
    {{kFan, kFanPlenum}, "VENTILATORE", kFanBlue, 400.0, 0.6, 0.6, Place::Centre, true},
    {{kFan, kFanPlenum}, "MOTORE", kMotorGrey, 300.0, 0.2, 0.2, Place::End},
    {{kPlateRecovery}, "RECUPERATORE", kSteel, 100000.0, 0.9, 0.9, Place::Centre},
    {{kRotaryRecovery}, "RECUPERATORE", kSteel, 250.0, 0.9, 0.9, Place::Centre, true},
    {{kJunction}, "GIUNTO", kRubber, 20.0, 0.95, 0.95, Place::Start},
    {{kUvTunnel}, "LAMPADE", kFilterWhite, 40.0, 0.05, 0.9, Place::Centre, true},
};

bool Holds(const Row& row, int kind)
{
    return std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end();
}

// For a length of 1000 and a depth of 200 the part starts at 0, 400 or 800. Of limits the depth to
// 90 % of the length, so the result is not negative.
double Along(Place place, double length, double depth)
{
    switch (place) {
    case Place::Start: return 0.0;
    case Place::End: return length - depth;
    case Place::Centre: break;
    }
    return (length - depth) / 2.0;
}

} // namespace

namespace ComponentParts {

std::vector<ComponentPart> Of(int kind, double length, double height, double width)
{
    std::vector<ComponentPart> parts;
    // An empty or negative slot gives no parts, so no solid is asked for with a size of zero.
    if (length <= 0.0 || height <= 0.0 || width <= 0.0)
        return parts;
    for (const Row& row : kRows) {
        if (!Holds(row, kind))
            continue;
        const double depth = std::min(row.depth, 0.9 * length);
        double h = row.heightShare * height;
        double w = row.widthShare * width;
        // In a slot 1000 high and 800 wide a fan's shares are 600 and 480, and the smaller becomes
        // its diameter. Lamps, with a height share below 0.1, keep 50 by 720.
        if (row.round) {
            // A round part turns about the unit's axis (fan, wheel) or lies across it (lamps, distributor).
            const double d = row.heightShare < 0.1 ? h : std::min(h, w);
            h = d;
            w = row.heightShare < 0.1 ? w : d;
        }
        const double x = Along(row.place, length, depth);
        const double y = row.onTop ? height - h : (height - h) / 2.0;
        const double pitch = width / row.across;
        for (int i = 0; i < row.across; ++i) {
            ComponentPart part;
            part.code = QString::fromLatin1(row.code);
            part.colour = row.colour;
            // Uses the same 0.1 limit as above, and the two must stay in step: only parts made
            // equal in height and width may be cylinders along x. The thin ones across the slot
            // become boxes.
            part.shape = row.round && row.heightShare >= 0.1 ? ComponentPart::Shape::RoundAlongX : ComponentPart::Shape::Box;
            part.size = {depth, h, row.across > 1 ? std::min(w, pitch) : w};
            // Copies stand centred in equal strips: in a width of 900, three silencer parts of 135
            // start at 82.5, 382.5 and 682.5. Their width is limited to the strip so that they
            // cannot overlap.
            part.at = {x, y, row.across > 1 ? pitch * i + (pitch - part.size[2]) / 2.0 : (width - w) / 2.0};
            parts.push_back(part);
        }
    }
    return parts;
}

} // namespace ComponentParts
