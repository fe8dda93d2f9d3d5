#include "sections/fans/FanRowColour.h"

namespace {

bool ArticleHas(const FanCandidate& fan, std::initializer_list<const char*> marks)
{
    for (const char* mark : marks)
        if (fan.article.contains(QLatin1String(mark)))
            return true;
    return false;
}

} // namespace

std::optional<QColor> FanRowColour::Of(const FanSelectionRow& row)
{
    const FanCandidate& fan = row.fan;
    std::optional<QColor> colour;
    if (row.powers.erpTier == 0)
        colour = QColor(255, 0, 0);
    if (ArticleHas(fan, {"/H01", "/A01"}) || fan.designation.contains(QLatin1String("GR")))
        colour = QColor(0, 128, 255);
    if (ArticleHas(fan, {"/2P61", "/0P61"}))
        colour = QColor(128, 128, 128);
    if (ArticleHas(fan, {"/2A41", "/0A41"}))
        colour = QColor(0, 128, 0);
    return colour;
}
