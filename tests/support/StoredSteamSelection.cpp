#include "support/StoredSteamSelection.h"

#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/SteamSelectionJson.h"

#include <QJsonDocument>

namespace StoredSteamSelection {

bool Take(CUmidifVapore& section, const QJsonObject& changes)
{
    QJsonObject stored = QJsonDocument::fromJson(SteamSelectionJson::Write(section).toUtf8()).object();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        stored.insert(it.key(), it.value());
    return SteamSelectionJson::Read(QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)), section);
}

} // namespace StoredSteamSelection
