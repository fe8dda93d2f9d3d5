/*
 * Turns RTF text into formatted paragraphs at a text cursor, in one pass. Parse walks the
 * characters, keeps a stack of states for the brace groups and has control words applied, which
 * change the state, open a destination or add text. AddText sends text to the font table, the
 * colour table or the pending run, and Flush writes that run to the document. Character formats
 * end with their group, while alignment, bullets and the two tables last beyond it.
 */
#include "platform/RtfReader.h"

#include "platform/RtfCodePage.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

bool IsLetter(QChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

int HexValue(QChar c)
{
    if (IsDigit(c))
        return c.unicode() - '0';
    if (c >= 'a' && c <= 'f')
        return c.unicode() - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// Destinations whose whole group is dropped. pntext holds the bullet as plain text, which would
// otherwise stand in the paragraph beside the list's own bullet.
const QStringList kSkipped = {"stylesheet", "info", "pict", "header", "footer", "headerl", "headerr",
                              "footerl", "footerr", "object", "listtable", "listoverridetable",
                              "rsidtbl", "generator", "pntext", "xmlnstbl", "themedata", "latentstyles"};

}

bool RtfReader::Read(const QString& rtf, QTextDocument& doc)
{
    doc.clear();
    if (rtf.isEmpty())
        return true;
    QTextCursor cursor(&doc);
    return Insert(rtf, cursor);
}

// A refused text leaves the cursor's document untouched. Otherwise the reader is reset first, so
// that fonts, colours and open groups of an earlier text cannot reach this one. The last paragraph
// needs no \par: EndParagraph(false) closes it without starting another.
bool RtfReader::Insert(const QString& rtf, QTextCursor& cursor)
{
    if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf")))
        return false;
    *this = RtfReader();
    m_in = rtf;
    m_cursor = &cursor;
    Parse();
    EndParagraph(false);
    m_cursor = nullptr;
    return true;
}

void RtfReader::Parse()
{
    while (m_pos < m_in.size()) {
        const QChar c = m_in.at(m_pos);
        if (c == '{') {
            ++m_pos;
            // A group starts as a copy of the state around it, so groups nested in a skipped
            // destination are skipped too; only the star is not inherited.
            m_stack.push_back(m_state);
            m_state.starred = false;
        } else if (c == '}') {
            ++m_pos;
            if (m_state.dest == Dest::FontTable)
                EndFontEntry();
            // A closing brace without an opening one ends the reading.
            if (m_stack.empty())
                return;
            Flush();
            m_state = m_stack.back();
            m_stack.pop_back();
        } else if (c == '\\') {
            ReadControl();
        } else {
            ++m_pos;
            if (c != '\r' && c != '\n')
                AddText(QString(c));
        }
    }
}

void RtfReader::ReadControl()
{
    ++m_pos;   // the backslash
    if (m_pos >= m_in.size())
        return;
    const QChar c = m_in.at(m_pos);
    if (IsLetter(c)) {
        Apply(ReadWord());
        return;
    }
    ++m_pos;
    if (c == '\'') {
        const int high = m_pos < m_in.size() ? HexValue(m_in.at(m_pos)) : -1;
        const int low = m_pos + 1 < m_in.size() ? HexValue(m_in.at(m_pos + 1)) : -1;
        // Without two hex digits the escape is dropped, and what follows it is read as ordinary
        // input.
        if (high < 0 || low < 0)
            return;
        m_pos += 2;
        AddByte(static_cast<unsigned char>(high * 16 + low));
    } else if (c == '*') {
        m_state.starred = true;
    } else if (c == '~') {
        AddText(QString(QChar(0x00A0)));
    } else if (c == '_') {
        AddText(QString(QChar(0x2011)));
    } else if (c == '\n' || c == '\r') {
        Apply(Word{QStringLiteral("par")});
    } else if (c == '\\' || c == '{' || c == '}') {
        AddText(QString(c));
    }
}

// For \fs24 followed by a space, the name is fs and the number 24; that one space is a delimiter,
// a second one would be text. A minus sign without digits is left in the input.
RtfReader::Word RtfReader::ReadWord()
{
    Word word;
    const int start = m_pos;
    while (m_pos < m_in.size() && IsLetter(m_in.at(m_pos)))
        ++m_pos;
    word.name = m_in.mid(start, m_pos - start);
    const bool negative = m_pos < m_in.size() && m_in.at(m_pos) == '-';
    const int digits = m_pos + (negative ? 1 : 0);
    int end = digits;
    // Nine digits at most: 999999999 still fits an int, so neither toInt nor the negation can
    // overflow.
    while (end < m_in.size() && IsDigit(m_in.at(end)) && end - digits < 9)
        ++end;
    if (end > digits) {
        word.hasParam = true;
        word.param = m_in.mid(digits, end - digits).toInt() * (negative ? -1 : 1);
        m_pos = end;
    }
    if (m_pos < m_in.size() && m_in.at(m_pos) == ' ')
        ++m_pos;
    return word;
}

// The order of the tests matters. The group of \*\pn stays starred, so BulletDef must be tested
// before the star, or its next word would turn the group into a skipped one and the bullet would
// be lost.
void RtfReader::Apply(const Word& word)
{
    const QString& w = word.name;
    if (m_state.dest == Dest::Skip)
        return;
    if (m_state.dest == Dest::BulletDef) {
        if (w == "pnlvlblt")
            m_bullet = true;
        return;
    }
    if (m_state.starred && w == "pn") {
        m_state.dest = Dest::BulletDef;
        return;
    }
    if (m_state.starred || kSkipped.contains(w)) {
        Flush();
        m_state.dest = Dest::Skip;
        return;
    }
    if (w == "fonttbl") {
        m_state.dest = Dest::FontTable;
    } else if (w == "colortbl") {
        m_state.dest = Dest::ColourTable;
    } else if (m_state.dest == Dest::FontTable) {
        if (w == "f")
            m_fontEntry = word.param;
    } else if (m_state.dest == Dest::ColourTable) {
        if (w == "red")
            m_red = word.param;
        else if (w == "green")
            m_green = word.param;
        else if (w == "blue")
            m_blue = word.param;
    } else if (w == "deff") {
        m_defaultFont = word.param;
        m_state.font = word.param;
    } else if (w == "uc") {
        m_state.unicodeSkip = qMax(0, word.param);
    } else if (w == "u") {
        m_skipChars = 0;
        AddText(QString(QChar(static_cast<char16_t>(word.param < 0 ? word.param + 65536 : word.param))));
        m_skipChars = m_state.unicodeSkip;
    } else if (!ApplyCharacterWord(word)) {
        ApplyParagraphWord(word);
    }
}

bool RtfReader::ApplyCharacterWord(const Word& word)
{
    const QString& w = word.name;
    const bool on = !word.hasParam || word.param != 0;
    if (w == "b")
        m_state.bold = on;
    else if (w == "i")
        m_state.italic = on;
    else if (w == "ul")
        m_state.underline = on;
    else if (w == "ulnone")
        m_state.underline = false;
    else if (w == "f")
        m_state.font = word.param;
    else if (w == "fs")
        m_state.halfPoints = word.hasParam && word.param > 0 ? word.param : 24;
    else if (w == "cf")
        m_state.colour = word.param;
    else if (w == "plain") {
        m_state.bold = m_state.italic = m_state.underline = false;
        m_state.font = m_defaultFont;
        m_state.halfPoints = 24;
        m_state.colour = 0;
    } else if (w == "tab")
        AddText(QStringLiteral("\t"));
    else if (w == "line")
        AddText(QString(QChar::LineSeparator));
    else if (w == "bullet")
        AddText(QString(QChar(0x2022)));
    else if (w == "emdash" || w == "endash")
        AddText(QString(QChar(w == "emdash" ? 0x2014 : 0x2013)));
    else if (w == "lquote" || w == "rquote")
        AddText(QString(QChar(w == "lquote" ? 0x2018 : 0x2019)));
    else if (w == "ldblquote" || w == "rdblquote")
        AddText(QString(QChar(w == "ldblquote" ? 0x201C : 0x201D)));
    else
        return false;
    return true;
}

// Alignment and bullet are kept outside State, so a closing brace does not undo them: the \pn
// group sets m_bullet and ends before the paragraph's text begins. \pard puts both back.
bool RtfReader::ApplyParagraphWord(const Word& word)
{
    const QString& w = word.name;
    if (w == "par") {
        EndParagraph(true);
    } else if (w == "pard") {
        m_align = Qt::AlignLeft;
        m_bullet = false;
    } else if (w == "ql" || w == "qr" || w == "qc" || w == "qj") {
        m_align = w == "ql" ? Qt::AlignLeft : w == "qr" ? Qt::AlignRight : w == "qc" ? Qt::AlignHCenter : Qt::AlignJustify;
    } else {
        return false;
    }
    return true;
}

void RtfReader::AddByte(unsigned char byte)
{
    if (m_state.dest == Dest::Skip || m_state.dest == Dest::BulletDef)
        return;
    AddText(QString(RtfCodePage::ToUnicode(byte)));
}

void RtfReader::AddText(const QString& text)
{
    switch (m_state.dest) {
    case Dest::Skip:
    case Dest::BulletDef:
        return;
    case Dest::FontTable:
        if (text == ";")
            EndFontEntry();
        else
            m_fontName += text;
        return;
    case Dest::ColourTable:
        if (text == ";") {
            // An entry with no component, such as the empty first one, is stored as an invalid
            // colour: it keeps the numbering of the later entries, and CurrentFormat sets no
            // colour for it.
            m_colours.push_back(m_red < 0 && m_green < 0 && m_blue < 0
                                    ? QColor()
                                    : QColor(qBound(0, m_red, 255), qBound(0, m_green, 255), qBound(0, m_blue, 255)));
            m_red = m_green = m_blue = -1;
        }
        return;
    case Dest::Text:
        break;
    }
    if (m_skipChars > 0) {   // the stand-in characters after a \uN escape
        --m_skipChars;
        return;
    }
    const QTextCharFormat format = CurrentFormat();
    // Text of one format gathers in one run; the old run must be written before m_runFormat is
    // replaced.
    if (format != m_runFormat)
        Flush();
    m_runFormat = format;
    m_run += text;
}

void RtfReader::Flush()
{
    if (m_run.isEmpty())
        return;
    m_cursor->insertText(m_run, m_runFormat);
    m_run = QString();
}

void RtfReader::EndFontEntry()
{
    // The number comes from the text, so it is bounded before it sizes the vector. -1 means no
    // entry is open, which makes a second call for one entry harmless.
    if (m_fontEntry >= 0 && m_fontEntry < 4096) {
        if (static_cast<int>(m_fonts.size()) <= m_fontEntry)
            m_fonts.resize(m_fontEntry + 1);
        m_fonts[m_fontEntry] = m_fontName.trimmed();
    }
    m_fontEntry = -1;
    m_fontName.clear();
}

// Alignment and bullet are applied when the paragraph ends, once its words are known. Consecutive
// bullet paragraphs join one list; a paragraph without a bullet clears m_list, so later bullets
// start a new one.
void RtfReader::EndParagraph(bool newBlock)
{
    Flush();
    QTextBlockFormat block = m_cursor->blockFormat();
    block.setAlignment(m_align);
    m_cursor->setBlockFormat(block);
    if (m_bullet) {
        if (m_list)
            m_list->add(m_cursor->block());
        else
            m_list = m_cursor->createList(QTextListFormat::ListDisc);
    } else {
        if (QTextList* list = m_cursor->currentList())
            list->remove(m_cursor->block());
        m_list = nullptr;
    }
    if (newBlock) {
        QTextBlockFormat next;
        next.setAlignment(m_align);
        m_cursor->insertBlock(next, CurrentFormat());
    }
}

QTextCharFormat RtfReader::CurrentFormat() const
{
    QTextCharFormat format;
    format.setFontWeight(m_state.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(m_state.italic);
    format.setFontUnderline(m_state.underline);
    format.setFontPointSize(m_state.halfPoints / 2.0);
    // An unknown font number or colour is left unset, so the document's own default shows.
    if (m_state.font >= 0 && m_state.font < static_cast<int>(m_fonts.size()) && !m_fonts[m_state.font].isEmpty())
        format.setFontFamilies({m_fonts[m_state.font]});
    if (m_state.colour > 0 && m_state.colour < static_cast<int>(m_colours.size()) && m_colours[m_state.colour].isValid())
        format.setForeground(m_colours[m_state.colour]);
    return format;
}
