#pragma once
// Folder of the shipped fan tables in the source tree, for the fan tests.
#include <QString>

inline QString FanDataFolder()
{
    return QStringLiteral(OVU_SOURCE_DIR "/share/fans");
}
