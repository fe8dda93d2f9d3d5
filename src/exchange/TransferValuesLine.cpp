#include "exchange/TransferValuesLine.h"

#include "exchange/TransferFormat.h"

#include <QRegularExpression>

namespace {

const QLatin1String kNullWord("NULL");

bool IsAllowedOutsideQuotes(QChar c)
{
    return c.isLetterOrNumber() || c == u' ' || c == u'.' || c == u'+' || c == u'-' || c == u'#' || c == u':' ||
           c == u'/';
}

bool IsNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return number.match(text).hasMatch();
}

// Reads the quoted text that starts at `pos` (on its opening quote); `pos` ends after the
// closing quote.
bool ReadQuoted(const QString& line, qsizetype& pos, bool escapes, QString& text, QString& error)
{
    const qsizetype start = pos;
    ++pos;
    while (pos < line.size()) {
        const QChar c = line[pos];
        if (c == u'\'') {
            if (pos + 1 < line.size() && line[pos + 1] == u'\'') {
                text += u'\'';
                pos += 2;
                continue;
            }
            ++pos;
            return true;
        }
        if (escapes && c == u'\\') {
            if (pos + 1 >= line.size())
                break;
            const QChar e = line[pos + 1];
            if (e == u'n')
                text += u'\n';
            else if (e == u'r')
                text += u'\r';
            else if (e == u'\\')
                text += u'\\';
            else {
                error = QStringLiteral("unknown escape \\%1 at column %2").arg(e).arg(pos + 1);
                return false;
            }
            pos += 2;
            continue;
        }
        text += c;
        ++pos;
    }
    error = QStringLiteral("the text that opens at column %1 is not closed").arg(start + 1);
    return false;
}

bool ClassifyPlain(const QString& plain, int version, qsizetype column, TransferToken& token, QString& error)
{
    for (QChar c : plain)
        if (!IsAllowedOutsideQuotes(c)) {
            error = QStringLiteral("character '%1' outside a text near column %2").arg(c).arg(column);
            return false;
        }
    const QString value = plain.trimmed();
    if (value.size() >= 2 && value.startsWith(u'#') && value.endsWith(u'#')) {
        token.kind = TransferToken::Kind::Date;
        token.text = value.mid(1, value.size() - 2);
        return true;
    }
    if (version >= TransferFormat::kExactVersion && value == kNullWord) {
        token.kind = TransferToken::Kind::Null;
        return true;
    }
    if (IsNumber(value)) {
        token.kind = TransferToken::Kind::Number;
        token.text = value;
        return true;
    }
    error = QStringLiteral("'%1' near column %2 is no value").arg(value, QString::number(column));
    return false;
}

} // namespace

namespace TransferValuesLine {

bool Split(const QString& line, int version, std::vector<TransferToken>& tokens, QString& error)
{
    tokens.clear();
    const bool escapes = version >= TransferFormat::kExactVersion;
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = pos;
        while (pos < line.size() && line[pos] == u' ')
            ++pos;
        TransferToken token;
        if (pos < line.size() && line[pos] == u'\'') {
            token.kind = TransferToken::Kind::Text;
            if (!ReadQuoted(line, pos, escapes, token.text, error))
                return false;
            while (pos < line.size() && line[pos] == u' ')
                ++pos;
            if (pos < line.size() && line[pos] != u',') {
                error = QStringLiteral("a text is followed by '%1' at column %2").arg(line[pos]).arg(pos + 1);
                return false;
            }
        } else {
            const qsizetype comma = line.indexOf(u',', pos);
            const qsizetype end = comma < 0 ? line.size() : comma;
            if (!ClassifyPlain(line.mid(start, end - start), version, start + 1, token, error))
                return false;
            pos = end;
        }
        tokens.push_back(std::move(token));
        if (pos >= line.size())
            return true;
        ++pos;   // the comma
    }
}

QString QuoteText(const QString& text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted += u'\'';
    for (QChar c : text) {
        if (c == u'\'')
            quoted += QLatin1String("''");
        else if (c == u'\\')
            quoted += QLatin1String("\\\\");
        else if (c == u'\n')
            quoted += QLatin1String("\\n");
        else if (c == u'\r')
            quoted += QLatin1String("\\r");
        else
            quoted += c;
    }
    quoted += u'\'';
    return quoted;
}

} // namespace TransferValuesLine
