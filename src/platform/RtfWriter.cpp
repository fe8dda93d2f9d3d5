/*
 * Writes a text document as RTF. A first pass collects the fonts and colours, because the body
 * names them by their number in the header's tables; a second pass writes each block's paragraph
 * words, then its fragments as format changes and escaped text. m_current holds the format last
 * written and runs on through the whole body, so an unchanged format costs no words.
 */
#include "platform/RtfWriter.h"

#include "platform/RtfCodePage.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

QString RtfWriter::Write(const QTextDocument& doc)
{
    m_defaultFamily = doc.defaultFont().family();
    // A font sized in pixels has a point size of -1; 12 points are used then.
    m_defaultPoints = doc.defaultFont().pointSizeF() > 0 ? doc.defaultFont().pointSizeF() : 12.0;
    CollectTables(doc);
    m_current = Run{};
    QString body;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block != doc.begin())
            body += QStringLiteral("\\par\n");
        body += BlockStart(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            body += Changes(RunOf(fragment.charFormat()));
            body += EscapeText(fragment.text());
        }
    }
    return Header() + body + QStringLiteral("}");
}

// Font 0 is the default family, the one \deff0 names, even if no fragment uses it. Others follow
// in order of first use.
void RtfWriter::CollectTables(const QTextDocument& doc)
{
    m_fonts = QStringList{m_defaultFamily};
    m_colours.clear();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!m_fonts.contains(FamilyOf(format)))
                m_fonts << FamilyOf(format);
            if (format.foreground().style() != Qt::NoBrush) {
                const QColor colour = format.foreground().color();
                if (std::find(m_colours.begin(), m_colours.end(), colour) == m_colours.end())
                    m_colours.push_back(colour);
            }
        }
    }
}

QString RtfWriter::Header() const
{
    QString header = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl");
    for (int i = 0; i < m_fonts.size(); ++i)
        header += QStringLiteral("{\\f%1\\fnil %2;}").arg(i).arg(EscapeText(m_fonts.at(i)));
    header += QStringLiteral("}");
    if (!m_colours.empty()) {
        // The empty entry before the first semicolon is colour 0, so collected colours count from
        // 1.
        header += QStringLiteral("{\\colortbl ;");
        for (const QColor& c : m_colours)
            header += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
        header += QStringLiteral("}");
    }
    return header + QStringLiteral("\n");
}

QString RtfWriter::FamilyOf(const QTextCharFormat& format) const
{
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() || families.first().isEmpty() ? m_defaultFamily : families.first();
}

double RtfWriter::PointsOf(const QTextCharFormat& format) const
{
    return format.fontPointSize() > 0 ? format.fontPointSize() : m_defaultPoints;
}

// Needs the tables collected from the same document, where each fragment's family and colour is
// found. 10.5 points become 21 half-points, and the second collected colour becomes 2.
RtfWriter::Run RtfWriter::RunOf(const QTextCharFormat& format) const
{
    Run run;
    run.bold = format.fontWeight() >= QFont::DemiBold;
    run.italic = format.fontItalic();
    run.underline = format.fontUnderline();
    run.font = static_cast<int>(m_fonts.indexOf(FamilyOf(format)));
    run.halfPoints = qRound(PointsOf(format) * 2);
    if (format.foreground().style() != Qt::NoBrush) {
        const auto it = std::find(m_colours.begin(), m_colours.end(), format.foreground().color());
        run.colour = static_cast<int>(it - m_colours.begin()) + 1;
    }
    return run;
}

// A change to bold and 14 points gives \b\fs28 and a space. The space ends the last word: without
// it, a text starting with 5 would turn \b into \b5. Without a change none is written, since it
// would count as text.
QString RtfWriter::Changes(const Run& run)
{
    QString words;
    if (run.bold != m_current.bold)
        words += run.bold ? QStringLiteral("\\b") : QStringLiteral("\\b0");
    if (run.italic != m_current.italic)
        words += run.italic ? QStringLiteral("\\i") : QStringLiteral("\\i0");
    if (run.underline != m_current.underline)
        words += run.underline ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone");
    if (run.font != m_current.font)
        words += QStringLiteral("\\f%1").arg(run.font);
    if (run.halfPoints != m_current.halfPoints)
        words += QStringLiteral("\\fs%1").arg(run.halfPoints);
    if (run.colour != m_current.colour)
        words += QStringLiteral("\\cf%1").arg(run.colour);
    m_current = run;
    return words.isEmpty() ? words : words + QLatin1Char(' ');
}

QString RtfWriter::BlockStart(const QTextBlock& block) const
{
    // \pard resets paragraph properties only, so m_current stays true across blocks.
    QString start = QStringLiteral("\\pard");
    const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignRight)
        start += QStringLiteral("\\qr");
    else if (align & Qt::AlignHCenter)
        start += QStringLiteral("\\qc");
    else if (align & Qt::AlignJustify)
        start += QStringLiteral("\\qj");
    else
        start += QStringLiteral("\\ql");
    // The pntext group is the bullet for readers that do not know \pn; RtfReader skips it and
    // takes the bullet from \pnlvlblt. Lists of every style are written this way.
    if (block.textList())
        start += QStringLiteral("{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360");
    return start + QLatin1Char(' ');
}

QString RtfWriter::EscapeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (c == '\\' || c == '{' || c == '}')
            out += QLatin1Char('\\') + c;
        else if (c == '\t')
            out += QStringLiteral("\\tab ");
        else if (u == QChar::LineSeparator)
            out += QStringLiteral("\\line ");
        else if (u == 0x00A0)
            out += QStringLiteral("\\~");
        else if (u >= 0x20 && u < 0x80)
            out += c;
        else if (u < 0x20 || u == 0x7F)
            continue;
        else if (const auto byte = RtfCodePage::FromUnicode(c))
            out += QStringLiteral("\\'%1").arg(static_cast<int>(*byte), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1?").arg(static_cast<qint16>(u));
    }
    return out;
}
