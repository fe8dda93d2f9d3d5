#include "sections/humidifiers/HumidifierSheetText.h"

#include "data/CLanguage.h"
#include "platform/TextUtil.h"
#include "sections/core/GermicidalLamp.h"

QString HumidifierSheetText::Text(int id)
{
    return id > 0 ? g_PrintLanguage.GetText(id) : QString();
}

QString HumidifierSheetText::Fill(int id, Values values)
{
    QString text = Text(id);
    for (const auto& [mark, value] : values)
        ReplaceFirst(text, QLatin1String(mark), value);
    return text;
}

int HumidifierSheetText::IdOf(IdTable table, int key)
{
    for (const auto& [value, id] : table)
        if (value == key)
            return id;
    return 0;
}

QString HumidifierSheetText::PrintedWordOf(IdTable table, int key)
{
    const int id = IdOf(table, key);
    return id == 0 ? QString::fromLatin1(kBlank) : Text(id);
}

QString HumidifierSheetText::WordOf(WordTable table, int key)
{
    for (const auto& [value, word] : table)
        if (value == key)
            return QString::fromUtf8(word);
    return QString::fromLatin1(kBlank);
}

QString HumidifierSheetText::Lamps(int id, const GermicidalLamp& lamps)
{
    return Fill(id, {{"(V1)", QString::number(lamps.count)}, {"(V2)", lamps.code},
                     {"(V3)", QString::number(lamps.size1, 'f', 0)}, {"(V4)", QString::number(lamps.size2, 'f', 0)}});
}
