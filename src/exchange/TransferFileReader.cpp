#include "exchange/TransferFileReader.h"

#include "exchange/TransferFormat.h"
#include "exchange/TransferValuesLine.h"
#include "platform/RtfCodePage.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

using Outcome = TransferFileReader::Outcome;

const QLatin1String kNotValid("Not a valid file");
const QLatin1String kTagId("ID");
const QLatin1String kTagVersion("VERSION");
const QLatin1String kTagUser("USER");
const QLatin1String kTagTable("TABLE");
const QLatin1String kTagIdField("IDFIELD");
const QLatin1String kTagIdValue("IDVALUE");
const QLatin1String kTagUnit("MACCHINA");
const QLatin1String kTagMemo("MEMO");
// More rows than this in one block cannot come from one offer.
constexpr qint64 kMaxRowsPerBlock = 1000000;

struct Tag
{
    QString name;
    QString value;   // between the first "=" and the next "]", blanks kept
};

bool ParseTag(const QString& line, Tag& tag)
{
    if (!line.startsWith(u'['))
        return false;
    const qsizetype eq = line.indexOf(u'=');
    const qsizetype close = eq < 0 ? -1 : line.indexOf(u']', eq);
    if (close < 0)
        return false;
    tag.name = line.mid(1, eq - 1).trimmed();
    tag.value = line.mid(eq + 1, close - eq - 1);
    return true;
}

QString LeftTrimmed(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.mid(start);
}

bool IsColumnName(const QString& name)
{
    static const QRegularExpression word(QStringLiteral("^[A-Za-z0-9_]+$"));
    return word.match(name).hasMatch();
}

// The lines of the text, one after the other, with the number of the current one.
class LineCursor
{
public:
    explicit LineCursor(const QString& text) : m_lines(text.split(u'\n'))
    {
        if (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();   // the line feed that ends the last line
        for (QString& line : m_lines)
            if (line.endsWith(u'\r'))
                line.chop(1);
    }
    bool AtEnd() const { return m_next >= m_lines.size(); }
    const QString& Peek() const { return m_lines[m_next]; }
    QString Take() { return m_lines[m_next++]; }
    int LineNumber() const { return static_cast<int>(m_next); }   // 1-based number of the line just taken

private:
    QStringList m_lines;
    qsizetype m_next = 0;
};

class Grammar
{
public:
    Grammar(const QString& text, TransferDocument& document, QString& error)
        : m_lines(text), m_doc(document), m_error(error)
    {
    }

    Outcome Run()
    {
        Tag tag;
        if (m_lines.AtEnd() || !ParseTag(m_lines.Take(), tag) || tag.name != kTagId ||
            (m_doc.version = TransferFormat::AcceptedVersion(tag.value)) == 0) {
            m_error = QStringLiteral("The file is not an offer transfer file of a known version");
            return Outcome::NotTransferFile;
        }
        if (!TakeTag(kTagVersion, tag))
            return Outcome::Invalid;
        m_doc.release = tag.value.trimmed();
        if (!TakeTag(kTagUser, tag))
            return Outcome::Invalid;
        m_doc.user = LeftTrimmed(tag.value);
        if (!ReadBlock(m_doc.offer))
            return Outcome::Invalid;
        if (m_doc.offer.table != QLatin1String("OFFERTE") || m_doc.offer.rows.size() != 1)
            return Fail(QStringLiteral("the file does not start with the one offer row"));
        while (!m_lines.AtEnd())
            if (!ReadUnit())
                return Outcome::Invalid;
        return Outcome::Read;
    }

private:
    Outcome Fail(const QString& what)
    {
        m_error = QStringLiteral("%1: line %2: %3").arg(kNotValid).arg(m_lines.LineNumber()).arg(what);
        return Outcome::Invalid;
    }

    bool TakeTag(QLatin1String name, Tag& tag)
    {
        if (m_lines.AtEnd()) {
            Fail(QStringLiteral("the file ends where a %1 line was expected").arg(name));
            return false;
        }
        if (!ParseTag(m_lines.Take(), tag) || tag.name != name) {
            Fail(QStringLiteral("a %1 line was expected").arg(name));
            return false;
        }
        return true;
    }

    bool NextIsTag(QLatin1String name) const
    {
        Tag tag;
        return !m_lines.AtEnd() && ParseTag(m_lines.Peek(), tag) && tag.name == name;
    }

    bool TakeKey(QLatin1String name, qint64& key)
    {
        Tag tag;
        if (!TakeTag(name, tag))
            return false;
        bool ok = false;
        key = tag.value.trimmed().toLongLong(&ok);
        if (!ok)
            Fail(QStringLiteral("the %1 line holds no number").arg(name));
        return ok;
    }

    bool ReadUnit()
    {
        TransferUnit unit;
        if (!TakeKey(kTagUnit, unit.key))
            return false;
        while (NextIsTag(kTagTable)) {
            TransferBlock block;
            if (!ReadBlock(block))
                return false;
            unit.blocks.push_back(std::move(block));
        }
        if (!m_lines.AtEnd() && !NextIsTag(kTagUnit)) {
            m_lines.Take();
            Fail(QStringLiteral("a TABLE or MACCHINA line was expected"));
            return false;
        }
        m_doc.units.push_back(std::move(unit));
        return true;
    }

    bool ReadBlock(TransferBlock& block)
    {
        Tag tag;
        if (!TakeTag(kTagTable, tag))
            return false;
        block.table = LeftTrimmed(tag.value);
        block.line = m_lines.LineNumber();
        if (NextIsTag(kTagIdField)) {
            TakeTag(kTagIdField, tag);
            block.idField = tag.value.trimmed();
            if (!IsColumnName(block.idField)) {
                Fail(QStringLiteral("the key column is no column name"));
                return false;
            }
        }
        qint64 count = 0;
        if (!ReadCount(count) || !ReadColumns(block))
            return false;
        for (qint64 i = 0; i < count; ++i) {
            TransferRow row;
            if (!TakeKey(kTagIdValue, row.key) || !ReadValues(row) || !ReadMemos(row))
                return false;
            block.rows.push_back(std::move(row));
        }
        return true;
    }

    bool ReadCount(qint64& count)
    {
        if (m_lines.AtEnd()) {
            Fail(QStringLiteral("the file ends where the row count was expected"));
            return false;
        }
        bool ok = false;
        count = m_lines.Take().trimmed().toLongLong(&ok);
        if (!ok || count < 0 || count > kMaxRowsPerBlock) {
            Fail(QStringLiteral("the row count is no count"));
            return false;
        }
        return true;
    }

    bool ReadColumns(TransferBlock& block)
    {
        if (m_lines.AtEnd()) {
            Fail(QStringLiteral("the file ends where the column list was expected"));
            return false;
        }
        block.columns = m_lines.Take().split(u',');
        for (const QString& name : block.columns)
            if (!IsColumnName(name)) {
                Fail(QStringLiteral("'%1' is no column name").arg(name));
                return false;
            }
        return true;
    }

    bool ReadValues(TransferRow& row)
    {
        if (m_lines.AtEnd()) {
            Fail(QStringLiteral("the file ends where a row's values were expected"));
            return false;
        }
        row.values = m_lines.Take();
        row.line = m_lines.LineNumber();
        return true;
    }

    bool ReadMemos(TransferRow& row)
    {
        Tag tag;
        while (NextIsTag(kTagMemo)) {
            TakeTag(kTagMemo, tag);
            const QString column = tag.value.trimmed();
            if (!IsColumnName(column)) {
                Fail(QStringLiteral("the long-text column is no column name"));
                return false;
            }
            QString text;
            const bool read = m_doc.version >= TransferFormat::kExactVersion ? ReadExactMemo(text) : ReadLegacyMemo(text);
            if (!read)
                return false;
            row.memos.emplace_back(column, text);
        }
        return true;
    }

    // Version 015: one quoted literal on one line.
    bool ReadExactMemo(QString& text)
    {
        std::vector<TransferToken> tokens;
        QString error;
        if (m_lines.AtEnd() || !TransferValuesLine::Split(m_lines.Take(), m_doc.version, tokens, error) ||
            tokens.size() != 1 || tokens.front().kind != TransferToken::Kind::Text) {
            Fail(QStringLiteral("the long text is no quoted text %1").arg(error));
            return false;
        }
        text = tokens.front().text;
        return true;
    }

    // Before 015: the text as stored between quotes, over as many lines as it holds, up to the
    // first line (after the opening quote) that ends in a quote. The line breaks are kept.
    bool ReadLegacyMemo(QString& text)
    {
        if (m_lines.AtEnd() || !m_lines.Peek().startsWith(u'\'')) {
            Fail(QStringLiteral("the long text does not open with a quote"));
            return false;
        }
        QString joined = m_lines.Take();
        while (joined.size() < 2 || !joined.endsWith(u'\'')) {
            if (m_lines.AtEnd()) {
                Fail(QStringLiteral("the long text is not closed"));
                return false;
            }
            joined += u'\n' + m_lines.Take();
        }
        text = joined.mid(1, joined.size() - 2);
        return true;
    }

    LineCursor m_lines;
    TransferDocument& m_doc;
    QString& m_error;
};

bool FirstLineIsTransferTag(const QString& text)
{
    Tag tag;
    const QString first = text.left(text.indexOf(u'\n'));
    return ParseTag(first.endsWith(u'\r') ? first.chopped(1) : first, tag) && tag.name == kTagId &&
           TransferFormat::AcceptedVersion(tag.value) != 0;
}

} // namespace

namespace TransferFileReader {

Outcome ReadText(const QString& text, TransferDocument& document, QString& error)
{
    document = TransferDocument{};
    return Grammar(text, document, error).Run();
}

Outcome ReadBytes(const QByteArray& bytes, TransferDocument& document, QString& error)
{
    static const QByteArray utf16Mark("\xFF\xFE", 2);
    const QByteArray body = bytes.startsWith(utf16Mark) ? bytes.mid(utf16Mark.size()) : bytes;
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    const QString wide = utf16.decode(body);
    if (FirstLineIsTransferTag(wide)) {
        if (utf16.hasError() || body.size() % 2 != 0) {
            error = QStringLiteral("%1: the file is cut short or not UTF-16 text throughout").arg(kNotValid);
            return Outcome::Invalid;
        }
        return ReadText(wide, document, error);
    }
    // Files of older versions: 8-bit text, in the Western Windows code page (1252) of the writing
    // installation; a file that is valid UTF-8 throughout (edited with a tool of this system) is
    // taken as such.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString narrow = utf8.decode(bytes);
    return ReadText(utf8.hasError() ? RtfCodePage::ToUnicode(bytes) : narrow, document, error);
}

Outcome ReadFile(const QString& path, TransferDocument& document, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 cannot be opened: %2").arg(path, file.errorString());
        return Outcome::NotTransferFile;
    }
    if (file.size() > TransferFormat::kMaxFileBytes) {
        error = QStringLiteral("%1 is too large for an offer transfer file (%2 MB; at most %3 MB)")
                    .arg(path)
                    .arg(file.size() / (1024 * 1024))
                    .arg(TransferFormat::kMaxFileBytes / (1024 * 1024));
        return Outcome::Invalid;
    }
    return ReadBytes(file.readAll(), document, error);
}

} // namespace TransferFileReader
