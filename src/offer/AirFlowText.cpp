#include "offer/AirFlowText.h"

#include "platform/NumberUtil.h"

QString AirFlowText::Format(int unitCode1, int unitCode2, double flow, double& value, int& extra)
{
    const int code1 = unitCode1 == -1 ? 8 : unitCode1;
    const int code2 = unitCode2 == -1 ? 8 : unitCode2;
    extra = 0;
    if (code1 > 0 && code2 > 0 && flow > 0.0) {
        value = RoundTo(0, flow);
        return QStringLiteral("m\u00B3/h");
    }
    value = 0.0;
    return QString();
}
