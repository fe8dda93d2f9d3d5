#include "data/ParamMaps.h"

QHash<QString, double> g_mapParamNumber;
QHash<QString, QString> g_mapParamText;

double GetParamNumber(const QString& key)
{
    return g_mapParamNumber.value(key, -1.0);
}

bool LookupParamNumber(const QString& key, double& value)
{
    const auto it = g_mapParamNumber.constFind(key);
    if (it == g_mapParamNumber.constEnd())
        return false;
    value = it.value();
    return true;
}

QString GetParamText(const QString& key)
{
    return g_mapParamText.value(key);
}

void SeedParamNumbers()
{
    g_mapParamNumber.insert(QStringLiteral("COMPANY"), 56.0);
    g_mapParamNumber.insert(QStringLiteral("REMOTEPROJECT"), 1.0);
    g_mapParamNumber.insert(QStringLiteral("CONTROLLALIMITIFILTRI"), 0.0);
    g_mapParamNumber.insert(QStringLiteral("VALUTAPREZZI"), 11.0);
    g_mapParamNumber.insert(QStringLiteral("USAPORTATAEFFETTIVA"), 0.0);
}

void ClearParamTexts()
{
    g_mapParamText.clear();
}

void SeedParamTexts()
{
    g_mapParamText.insert(QStringLiteral("USOINTERNO"), QStringLiteral("TSO11"));
}
