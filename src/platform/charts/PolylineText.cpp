#include "platform/charts/PolylineText.h"

#include <QStringList>
#include <algorithm>

QString PolylineText::Write(const std::vector<double>& x, const std::vector<double>& y)
{
    const size_t k = std::min(x.size(), y.size());
    QString out;
    for (size_t i = 0; i < k; ++i)
        out += QString::number(x[i], 'g', 10) + QLatin1Char(';');
    for (size_t i = 0; i < k; ++i)
        out += QString::number(y[i], 'g', 10) + QLatin1Char(';');
    return out;
}

PolylineText::Values PolylineText::Read(const QString& text)
{
    QStringList fields = text.split(QLatin1Char(';'));
    if (!fields.isEmpty() && fields.back().isEmpty())
        fields.removeLast();
    const qsizetype k = fields.size() / 2;
    Values v;
    for (qsizetype i = 0; i < k; ++i) {
        v.first.push_back(fields[i].toDouble());
        v.second.push_back(fields[k + i].toDouble());
    }
    return v;
}
