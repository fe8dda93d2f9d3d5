#include "app/EngineVersions.h"

#include "BuildInfo.h"

#include <algorithm>

namespace EngineVersions {

namespace {

// The library's name without folder and extension, in lower case.
QString BaseName(const QString& fileName)
{
    QString name = fileName;
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name = name.left(dot);
    return name.trimmed().toLower();
}

} // namespace

const std::vector<EngineVersion>& BuiltIn()
{
    // Every engine is built and released with the program, so it reports the program's version.
    static const std::vector<EngineVersion> engines{
        {QStringLiteral("calcdll.dll"), QStringLiteral(OVU_VERSION_TEXT), {}},
        {QStringLiteral("EbmPapstFan.dll"), QStringLiteral(OVU_VERSION_TEXT), {}},
        {QStringLiteral("FANSELECT.DLL"), QStringLiteral(OVU_VERSION_TEXT), {}},
        {QStringLiteral("proselecta2_ws.dll"), QStringLiteral(OVU_VERSION_TEXT), {}},
        {QStringLiteral("DevatecDLL.dll"), QStringLiteral(OVU_VERSION_TEXT), {}},
        {QStringLiteral("CarelCMP.dll"), QStringLiteral(OVU_VERSION_TEXT), {}},
        {QStringLiteral("HumifogDLL.dll"), QStringLiteral(OVU_VERSION_TEXT), {}},
    };
    return engines;
}

const EngineVersion* Find(const std::vector<EngineVersion>& engines, const QString& fileName)
{
    const QString wanted = BaseName(fileName);
    if (wanted.isEmpty())
        return nullptr;
    for (const EngineVersion& engine : engines) {
        if (BaseName(engine.library) == wanted)
            return &engine;
    }
    return nullptr;
}

} // namespace EngineVersions
