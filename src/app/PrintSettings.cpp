#include "app/PrintSettings.h"

#include "platform/Profile.h"

#include <array>
#include <utility>

namespace {
const QString kOptions = QStringLiteral("Options");

// The switches of the print choices by their profile key.
std::array<std::pair<const char*, bool PrintChoices::*>, 10> Switches()
{
    return {{{"StampaPrezzi", &PrintChoices::prices},
             {"StampaDiagramma", &PrintChoices::diagram},
             {"StampaDisegno", &PrintChoices::drawing},
             {"StampaRiepilogo", &PrintChoices::summary},
             {"StampaSoloRiepilogo", &PrintChoices::summaryOnly},
             {"StampaPDF", &PrintChoices::exportPdf},
             {"StampaRTF", &PrintChoices::exportRtf},
             {"StampaGeometria", &PrintChoices::showGeometry},
             {"StampaDisegnoProduzione", &PrintChoices::cadSheet},
             {"SalvaDisegnoProduzione", &PrintChoices::saveCadSheet}}};
}
} // namespace

ReportDocument::Margins PrintSettings::Margins(const Profile& profile)
{
    const ReportDocument::Margins defaults;
    ReportDocument::Margins m;
    m.top = profile.GetProfileInt(kOptions, QStringLiteral("TopMargin"), static_cast<int>(defaults.top));
    m.left = profile.GetProfileInt(kOptions, QStringLiteral("LeftMargin"), static_cast<int>(defaults.left));
    m.bottom = profile.GetProfileInt(kOptions, QStringLiteral("BottomMargin"), static_cast<int>(defaults.bottom));
    m.right = profile.GetProfileInt(kOptions, QStringLiteral("RightMargin"), static_cast<int>(defaults.right));
    return m;
}

bool PrintSettings::AskFileName(const Profile& profile)
{
    return profile.GetProfileInt(kOptions, QStringLiteral("ASKNAME"), 0) != 0;
}

PrintChoices PrintSettings::LastChoices(const Profile& profile)
{
    PrintChoices choices;
    choices.language = profile.GetProfileString(kOptions, QStringLiteral("StampaLang"), choices.language);
    for (const auto& [key, member] : Switches())
        choices.*member = profile.GetProfileInt(kOptions, QString::fromLatin1(key), choices.*member ? 1 : 0) != 0;
    return choices;
}

void PrintSettings::KeepChoices(Profile& profile, const PrintChoices& choices)
{
    profile.WriteProfileString(kOptions, QStringLiteral("StampaLang"), choices.language);
    for (const auto& [key, member] : Switches())
        profile.WriteProfileInt(kOptions, QString::fromLatin1(key), choices.*member ? 1 : 0);
}
