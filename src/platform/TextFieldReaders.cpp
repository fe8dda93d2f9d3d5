#include "platform/TextFieldReaders.h"

QString JsonNextObject(const QString& text, qsizetype& pos)
{
    const qsizetype b = pos < 0 ? -1 : text.indexOf(QLatin1Char('{'), pos);
    const qsizetype c = b < 0 ? -1 : text.indexOf(QLatin1Char('}'), b);
    if (b < 0 || c < 0 || b >= c) {
        pos = -1;
        return {};
    }
    pos = c + 1;
    return text.mid(b, c - b + 1);
}

namespace {

// Where the value of a key begins when the key must be whole up to `marker`; -1 when no
// occurrence of the key is whole.
qsizetype FindWholeKey(const QString& t, const QString& key, qsizetype at, const QString& marker)
{
    while (at >= 0) {
        const qsizetype m = t.indexOf(marker, at + 1);
        if (m < 0)
            return -1;
        QString stretch = t.mid(at, m - at);
        stretch.remove(QLatin1Char('"'));
        if (stretch.trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return m;
        at = t.indexOf(key, m);
    }
    return -1;
}

QString Unquoted(QString text)
{
    return text.remove(QLatin1Char('"')).trimmed();
}

} // namespace

QString JsonGetValue(const QString& object, const QString& key, const QString& endMarker)
{
    const QString& t = object;
    const qsizetype at = t.indexOf(key + QLatin1Char('"'));
    if (at < 0)
        return {};
    const qsizetype s = endMarker.isEmpty() ? at + key.trimmed().size() + 1
                                            : FindWholeKey(t, key, at, endMarker);
    if (s < 0)
        return {};
    const qsizetype q = t.indexOf(QLatin1Char('"'), s + 1);
    const qsizetype c = t.indexOf(QLatin1Char(','), s + 1);
    if (q >= 0 && c >= 0 && q < c) {
        const qsizetype q2 = t.indexOf(QLatin1Char('"'), q + 1);
        if (q2 < 0)
            return t.mid(q + 1);
        const qsizetype end = (q2 + 1 < t.size() && t[q2 + 1] == QLatin1Char('"')) ? q2 + 1 : q2;
        return t.mid(q + 1, end - q - 1);
    }
    qsizetype c2 = t.indexOf(QLatin1Char(','), s);
    if (c2 < 0)
        c2 = t.size() - 1;
    return c2 > s ? Unquoted(t.mid(s + 1, c2 - s - 1)) : QString();
}

QString NextLine(const QString& text, qsizetype& pos)
{
    const qsizetype n = text.size();
    if (pos >= n)
        return {};
    const qsizetype a = text.indexOf(QLatin1Char('\n'), pos);
    if (a >= 0) {
        const QString line = text.mid(pos, a - pos);
        pos = a + 1;
        return line;
    }
    const QString rest = text.mid(pos);
    pos = n + 1;
    return rest;
}

QString GetValueAfterKey(const QString& line, const QString& key)
{
    const qsizetype a = line.indexOf(key);
    if (a < 0)
        return {};
    const qsizetype s = a + key.size() + 1;
    qsizetype c = line.indexOf(QLatin1Char(','), s);
    if (c < 0)
        c = line.size() - 1;
    return c > s ? line.mid(s + 1, c - s - 1).trimmed() : QString();
}

QString NextField(const QString& text, qsizetype& pos, const QString& separator, const QString& startMarker)
{
    const qsizetype n = text.size();
    if (pos >= n)
        return {};
    qsizetype c = text.indexOf(separator, pos);
    if (!startMarker.isEmpty())
        pos = text.indexOf(startMarker, pos) + 1;
    if (c < 0) {
        c = n + 1;
        if (pos == 0) {
            pos = c;
            return text;
        }
    }
    const QString field = text.mid(pos, c - pos);
    pos = c + 1;
    return field;
}

QString NextSemicolonField(const QString& text, qsizetype& pos)
{
    return NextField(text, pos, QStringLiteral(";"));
}
