#include "production/PanelInfoLine.h"

#include <numeric>

namespace {

constexpr short kDoor = 1;
constexpr short kRemovableDoor = 2;
constexpr short kMarkedPP = 1;

} // namespace

namespace PanelInfoLine {

QString Of(const svilPann& panel, const PanelInfoFormats& formats)
{
    QString format = panel.bEmpty ? formats.emptyPlace : formats.panel;
    if (panel.bDoor == kDoor)
        format = formats.door;
    else if (panel.bDoor == kRemovableDoor)
        format = formats.removableDoor.trimmed().isEmpty() ? formats.door : formats.removableDoor;
    QString line = format.arg(panel.lucex, 0, 'f', 1).arg(panel.lucey, 0, 'f', 1).arg(panel.posx, 0, 'f', 1).arg(panel.posy, 0, 'f', 1);
    if (panel.Num2 == kMarkedPP)
        line += QStringLiteral(" PP");
    if (!panel.Testo2.isEmpty())
        line += QStringLiteral(" (%1)").arg(panel.Testo2);
    const double weight = std::accumulate(panel.Pesi.begin(), panel.Pesi.end(), 0.0);
    line += QStringLiteral(" %1 kg").arg(weight, 0, 'f', 1);
    line += QStringLiteral(" %1 mq").arg(panel.lucex * panel.lucey / 1e6, 0, 'f', 1);
    return line;
}

QString OfEmptyEndWall(double width, double height, const PanelInfoFormats& formats)
{
    return formats.emptyPlace.arg(width, 0, 'f', 1).arg(height, 0, 'f', 1).arg(0.0, 0, 'f', 1).arg(0.0, 0, 'f', 1);
}

} // namespace PanelInfoLine
