#include "production/views/ProductionTexts.h"

#include "data/CLanguage.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace ProductionTexts {

namespace {

struct WallText
{
    int id;
    const char* text;
};

constexpr int kWallCount = 6;
// Walls 1 to 6 in order.
constexpr WallText kWalls[kWallCount] = {
    {911010, "Parete Frontale"},          {911020, "Parete Laterale Destra"}, {911040, "Parete Posteriore"},
    {911030, "Parete Laterale Sinistra"}, {911050, "Tetto"},                  {911060, "Fondo"},
};

} // namespace

QString Text(int id, const char* fallback)
{
    const QString text = g_Language.GetText(id);
    return text.trimmed().isEmpty() ? QString::fromUtf8(fallback) : text;
}

QString WallName(int number)
{
    if (number < 1 || number > kWallCount)
        return QString();
    return Text(kWalls[number - 1].id, kWalls[number - 1].text);
}

QDialogButtonBox* OkCancelButtons(QDialog& dialog, int cancelTextId)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Text(cancelTextId, "Annulla"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace ProductionTexts
