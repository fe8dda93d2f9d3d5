#include "sizing/SidePicture.h"

QString SidePicture::Name(int connectionSide, int inspectionSide)
{
    const QString connection = connectionSide == kRightSide ? QStringLiteral("adx") : QStringLiteral("asx");
    const QString inspection = inspectionSide == kRightSide ? QStringLiteral("idx") : QStringLiteral("isx");
    return connection + inspection;
}
