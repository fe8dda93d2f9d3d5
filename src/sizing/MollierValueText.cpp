#include "sizing/MollierValueText.h"

#include <QStringList>
#include <algorithm>

namespace MollierValueText {

namespace {

QString Token(const QStringList& tokens, qsizetype index)
{
    return index < tokens.size() ? tokens.at(index).trimmed() : QString();
}

double NumberToken(const QStringList& tokens, qsizetype index)
{
    return Token(tokens, index).toDouble();
}

bool FlagToken(const QStringList& tokens, qsizetype index)
{
    return Token(tokens, index).toInt() != 0;
}

} // namespace

QString Write(const PointList& points)
{
    QString text = QString::number(points.size()) + QLatin1Char(';');
    for (const pnt& p : points) {
        text += QString::number(p.temp, 'f', 2) + QLatin1Char(';');
        text += QString::number(p.rh, 'f', 2) + QLatin1Char(';');
        text += QLatin1String(p.winter ? "1;" : "0;");
        text += QLatin1String(p.penUp ? "1;" : "0;");
    }
    // The labels follow the points, only when one is set (a ";" in a label would split it).
    if (std::any_of(points.begin(), points.end(), [](const pnt& p) { return !p.label.isEmpty(); }))
        for (const pnt& p : points)
            text += QString(p.label).remove(QLatin1Char(';')) + QLatin1Char(';');
    return text;
}

bool Read(const QString& text, PointList& points)
{
    points.clear();
    const QStringList tokens = text.split(QLatin1Char(';'));
    bool isNumber = false;
    const int count = Token(tokens, 0).toInt(&isNumber);
    if (!isNumber || count <= 0)
        return false;
    const int used = std::min(count, kMaxPoints);
    points.reserve(static_cast<size_t>(used));
    for (int i = 0; i < used; ++i) {
        const qsizetype first = 1 + 4 * static_cast<qsizetype>(i);
        pnt p;
        p.temp = NumberToken(tokens, first);
        p.rh = NumberToken(tokens, first + 1);
        p.winter = FlagToken(tokens, first + 2);
        p.penUp = FlagToken(tokens, first + 3);
        p.label = Token(tokens, 1 + 4 * static_cast<qsizetype>(used) + i);
        points.push_back(p);
    }
    return true;
}

} // namespace MollierValueText
