#include "support/CoilEngine.h"

#include "makers/CMakerEngines.h"

#include <QDir>
#include <algorithm>
#include <QStringList>

bool CoilEngine::Load()
{
    static const bool loaded = [] {
        const QStringList problems = CMakerEngines::App().Load(QStringLiteral(OVU_SOURCE_DIR "/share/"), QDir::tempPath(),
                                                               QDir::tempPath());
        return !CMakerEngines::App().Coils().ThreadedSizes().empty() &&
               std::none_of(problems.begin(), problems.end(), [](const QString& p) { return p.contains("coil"); });
    }();
    return loaded;
}
