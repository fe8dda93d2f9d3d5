#include "support/ChosenFans.h"

#include "makers/CMakerEngines.h"
#include "offer/COffer.h"
#include "sections/fans/CVentMandata.h"

#include <QTemporaryDir>

namespace {

CMakerEngines& Engines()
{
    static QTemporaryDir charts;
    static CMakerEngines engines;
    static const bool loaded = [] {
        const QString share = QStringLiteral(OVU_SOURCE_DIR "/share/");
        return engines.Load(share, share + QStringLiteral("fans"), charts.path()).isEmpty();
    }();
    (void)loaded;
    return engines;
}

bool ChooseAt(CVentMandata& fan, FanMaker maker)
{
    FanSectionSettings settings = fan.GetSettings();
    settings.maker = maker;
    fan.SetSettings(settings);
    QString message;
    for (const FanSelectionRow& row : fan.SelectFans(Engines(), message)) {
        QStringList messages;
        if (fan.ChooseFan(row.fan, messages))
            return true;
    }
    return false;
}

} // namespace

bool ChosenFans::Adopt(COffer& unit)
{
    bool all = true;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        auto* fan = dynamic_cast<CVentMandata*>(unit.GetSectionAt(i));
        if (!fan || fan->IsValid())
            continue;
        const FanMaker own = fan->GetSettings().maker;
        bool chosen = ChooseAt(*fan, own);
        for (FanMaker other : {FanMaker::EbmPapst, FanMaker::ZiehlAbegg, FanMaker::Gebhardt})
            chosen = chosen || (other != own && ChooseAt(*fan, other));
        all = all && chosen;
    }
    return all;
}

void ChosenFans::GiveDirectFan(CVentMandata& fan)
{
    FanSectionSettings settings = fan.GetSettings();
    settings.baseFrame = false;
    fan.SetSettings(settings);
    QStringList messages;
    fan.ChooseFan(FanCandidate{}, messages);
}
