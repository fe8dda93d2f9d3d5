/*
 * Turns the paginated report into one RTF string and saves it. The constructor collects the fonts
 * and colours of the grid's styles, because the RTF text refers to them by their place in a table;
 * Render() then writes the header with both tables and, for each page, a section followed by its
 * rows. A row grows as two strings side by side, definitions and contents, since the row's
 * definition goes before its text. The document is held by reference and the tables are not
 * refreshed, so it must outlive the writer and gain no font or colour before Render().
 */
#include "platform/report/ReportRtfWriter.h"

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "platform/ScopedDefaultLocale.h"
#include "platform/report/ReportCellImage.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPagination.h"
#include "platform/report/ReportPainter.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kTwipsPerPoint = 20.0;
constexpr int kCellGapTwips = 34;   // 0.6 mm padding each side

// Rounds to the nearest twip instead of cutting: 210 mm is 11905.5 twips and gives 11906.
int Twips(double mm) { return static_cast<int>(std::lround(mm * ReportRtfWriter::kTwipsPerMm)); }

// The widths are in twips, so Thin is half a point, Medium one and Thick two. An empty result
// means no frame, which CellDefinition tests before writing the edges.
QString BorderWord(ReportStyle::Border border)
{
    switch (border) {
    case ReportStyle::Border::None: return QString();
    case ReportStyle::Border::Medium: return QStringLiteral("\\brdrs\\brdrw20");
    case ReportStyle::Border::Thick: return QStringLiteral("\\brdrs\\brdrw40");
    case ReportStyle::Border::Double: return QStringLiteral("\\brdrdb\\brdrw10");
    case ReportStyle::Border::Dash: return QStringLiteral("\\brdrdash\\brdrw10");
    case ReportStyle::Border::Dot: return QStringLiteral("\\brdrdot\\brdrw10");
    case ReportStyle::Border::DashDot: return QStringLiteral("\\brdrdashd\\brdrw10");
    case ReportStyle::Border::DashDotDot: return QStringLiteral("\\brdrdashdd\\brdrw10");
    case ReportStyle::Border::Thin: break;
    }
    return QStringLiteral("\\brdrs\\brdrw10");
}

QString AlignWord(ReportStyle::HAlign align)
{
    return align == ReportStyle::HAlign::Centre ? QStringLiteral("\\qc")
         : align == ReportStyle::HAlign::Right  ? QStringLiteral("\\qr")
                                                : QStringLiteral("\\ql");
}

QString VAlignWord(ReportStyle::VAlign align)
{
    return align == ReportStyle::VAlign::Top    ? QStringLiteral("\\clvertalt")
         : align == ReportStyle::VAlign::Bottom ? QStringLiteral("\\clvertalb")
                                                : QStringLiteral("\\clvertalc");
}

QString Escaped(const QString& text)
{
    // Line breaks are replaced after the escaping; the other way round the backslash of \line
    // would itself be escaped and show up as text. The blank ends the control word and is not
    // printed.
    return RtfWriter::EscapeText(text).replace(QLatin1Char('\n'), QLatin1String("\\line "));
}
} // namespace

ReportRtfWriter::ReportRtfWriter(const ReportDocument& doc) : m_doc(doc)
{
    // Black goes first so that it is colour 1, the one ColourIndex falls back to. Invalid colours,
    // such as the fill of an unfilled style, are passed over below.
    m_colours.push_back(Qt::black);
    for (const ReportStyle& style : doc.grid.Styles()) {
        if (!m_fonts.contains(style.family))
            m_fonts << style.family;
        for (const QColor& colour : {style.colour, style.fill})
            if (colour.isValid() && std::find(m_colours.begin(), m_colours.end(), colour) == m_colours.end())
                m_colours.push_back(colour);
    }
}

// The position is the N of \fN in Header()'s font table. A family the constructor has not
// collected would give -1.
int ReportRtfWriter::FontIndex(const ReportStyle& style) const { return static_cast<int>(m_fonts.indexOf(style.family)); }

int ReportRtfWriter::ColourIndex(const QColor& colour) const
{
    const auto it = std::find(m_colours.begin(), m_colours.end(), colour);
    return it == m_colours.end() ? 1 : static_cast<int>(it - m_colours.begin()) + 1;
}

QString ReportRtfWriter::Header() const
{
    // The first brace opens the whole document and stays open here; Render() closes it after the
    // last page.
    QString header = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
    for (qsizetype i = 0; i < m_fonts.size(); ++i)
        header += QStringLiteral("{\\f%1\\fswiss %2;}").arg(i).arg(RtfWriter::EscapeText(m_fonts.at(i)));
    // The lone semicolon is entry 0, the reader's automatic colour. That is why ColourIndex adds
    // 1: m_colours[0], black, is \cf1.
    header += QStringLiteral("}{\\colortbl ;");
    for (const QColor& c : m_colours)
        header += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    header += QStringLiteral("}{\\info{\\title %1}}\n").arg(RtfWriter::EscapeText(m_doc.title));
    return header;
}

QString ReportRtfWriter::SectionStart(const ReportPage& page, int index, int pages) const
{
    const double mmPerPoint = ReportPagination::kMmPerPoint;
    const int shortSide = Twips(ReportPagination::kPageShortSide);
    const int longSide = Twips(ReportPagination::kPageLongSide);
    // \sect ends the section before it, so the first page starts without one.
    QString text = index > 0 ? QStringLiteral("\\sect") : QString();
    // A landscape page swaps width and height and also carries the orientation word. The margins
    // are held in points and pass through mm for Twips(); the footer stands half the bottom margin
    // above the page's edge.
    text += QStringLiteral("\\sectd\\sbkpage\\pgwsxn%1\\pghsxn%2%3\\marglsxn%4\\margrsxn%5\\margtsxn%6\\margbsxn%7\\footery%8\n")
                .arg(page.landscape ? longSide : shortSide)
                .arg(page.landscape ? shortSide : longSide)
                .arg(page.landscape ? QStringLiteral("\\lndscpsxn") : QString())
                .arg(Twips(m_doc.margins.left * mmPerPoint))
                .arg(Twips(m_doc.margins.right * mmPerPoint))
                .arg(Twips(m_doc.margins.top * mmPerPoint))
                .arg(Twips(m_doc.margins.bottom * mmPerPoint))
                .arg(Twips(m_doc.margins.bottom * mmPerPoint / 2));
    // \fs counts half points: the 7-point footer is written as \fs14.
    text += QStringLiteral("{\\footer\\pard\\plain\\f0\\fs%1 ").arg(static_cast<int>(ReportPainter::kFooterPoints * 2));
    for (int line = 0; line < ReportDocument::kFooterLines; ++line) {
        QStringList columns;
        for (int column = 0; column < ReportDocument::kFooterColumns; ++column)
            columns << Escaped(m_doc.FooterText(column, line, index + 1, pages, page.firstRow));
        text += columns.join(QStringLiteral("\\tab ")) + QStringLiteral("\\par ");
    }
    return text + QStringLiteral("}\n");
}

// Searches left and up from a covered position, as a span starts at its top left cell, for an
// uncovered cell that reaches over it. An anchor at row 2, column 1 spanning 3 rows and 2 columns
// answers for row 4, column 2, because 2 + 3 > 4 and 1 + 2 > 2. The result is nullptr when no span
// reaches the position, and callers must test for it.
const ReportCell* ReportRtfWriter::AnchorOf(int row, int column) const
{
    for (int r = row; r >= 0; --r)
        for (int c = column; c >= 0; --c) {
            const ReportCell* cell = m_doc.grid.CellAt(r, c);
            if (!cell->covered && r + cell->rowSpan > row && c + cell->colSpan > column)
                return cell;
        }
    return nullptr;
}

QString ReportRtfWriter::CellDefinition(int row, int column, const ReportPage& page, int right) const
{
    const ReportCell* cell = m_doc.grid.CellAt(row, column);
    const ReportCell* anchor = cell->covered ? AnchorOf(row, column) : cell;
    // A covered position takes its anchor's style, so frame and fill run on through the merged
    // block; without an anchor style 0 serves.
    const ReportStyle& style = m_doc.grid.Style(anchor ? anchor->style : 0);
    QString text;
    // Row() steps across a cell's whole width, so the covered positions met here lie below their
    // anchor. In the page's first row there is no row above in this section to merge with, hence
    // no merge word.
    if (cell->covered && row > page.firstRow)
        text += QStringLiteral("\\clvmrg");
    else if (!cell->covered && cell->rowSpan > 1)
        text += QStringLiteral("\\clvmgf");
    text += VAlignWord(style.vAlign);
    const QString border = BorderWord(style.border);
    if (!border.isEmpty())
        for (const char* edge : {"t", "l", "b", "r"})
            text += QStringLiteral("\\clbrdr%1%2").arg(QLatin1String(edge), border);
    if (style.fill.isValid())
        text += QStringLiteral("\\clcbpat%1").arg(ColourIndex(style.fill));
    // \cellx gives the cell's right edge, not its width, and completes the definition, so it comes
    // last. Columns of 20 and 30 mm end at 1134 and 2835.
    return text + QStringLiteral("\\cellx%1").arg(right);
}

QString ReportRtfWriter::Picture(const ReportCell& cell, double widthMm, double heightMm) const
{
    const ScopedDefaultLocale language(m_doc.locale);   // the chart's numbers in the document's language
    const QImage image = ReportCellImage::RenderAt(cell, QSizeF(widthMm, heightMm), kPictureDpi);
    // The caller still writes the cell's end mark, so a picture that cannot be rendered leaves an
    // empty cell and the row stays whole.
    if (image.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Fits the image into the cell without distorting it: 300 x 200 pixels in a box of 60 x 60 mm
    // get a goal of 60 x 40 mm. The goal sizes are twips, \picw and \pich pixels.
    const QSizeF goal = QSizeF(image.size()).scaled(QSizeF(widthMm, heightMm), Qt::KeepAspectRatio);
    return QStringLiteral("{\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4 %5}")
        .arg(image.width()).arg(image.height()).arg(Twips(goal.width())).arg(Twips(goal.height()))
        .arg(QString::fromLatin1(png.toHex()));
}

QString ReportRtfWriter::CellContent(const ReportCell& cell) const
{
    const ReportStyle& style = m_doc.grid.Style(cell.style);
    // The braces keep font and colour from leaking into the next cell. Sizes are half points
    // again, rounded: 7.5 points become \fs15.
    QString text = QStringLiteral("\\pard\\intbl%1{\\f%2\\fs%3\\cf%4%5%6 ")
                       .arg(AlignWord(style.hAlign))
                       .arg(FontIndex(style))
                       .arg(static_cast<int>(std::lround(style.points * 2)))
                       .arg(ColourIndex(style.colour))
                       .arg(style.bold ? QStringLiteral("\\b") : QString())
                       .arg(style.italic ? QStringLiteral("\\i") : QString());
    if (cell.kind == ReportCell::Kind::RichText) {
        QTextDocument rich;
        // The formatting inside the cell is dropped and the cell's own style applies. Text that
        // cannot be read as RTF is written as it stands.
        text += Escaped(RtfReader().Read(cell.text, rich) ? rich.toPlainText() : cell.text);
    } else if (cell.kind == ReportCell::Kind::Text) {
        text += Escaped(cell.text.trimmed().isEmpty() ? QString() : cell.text);
    }
    return text + QStringLiteral("}");
}

QString ReportRtfWriter::Row(int row, const ReportPage& page) const
{
    const ReportGrid& grid = m_doc.grid;
    // The minus sign makes the row height exact. A positive one would be a minimum, and rows
    // growing with their text could overrun the page that the pagination has cut.
    QString definition = QStringLiteral("\\trowd\\trgaph%1\\trleft0\\trrh-%2")
                             .arg(kCellGapTwips).arg(Twips(grid.RowHeight(row)));
    QString content;
    // Cells end at the page's printed width: one across it is narrowed (its text wraps), those
    // beyond it are not written.
    const double printable = ReportPagination::PrintableRight(m_doc, page.landscape) -
                             m_doc.margins.left * ReportPagination::kMmPerPoint;
    double right = 0.0;
    for (int column = 0; column < grid.ColumnCount() && right < printable;) {
        const ReportCell* cell = grid.CellAt(row, column);
        const ReportCell* anchor = cell->covered ? AnchorOf(row, column) : cell;
        const int span = anchor ? anchor->colSpan : 1;
        double width = 0.0;
        for (int c = column; c < column + span && c < grid.ColumnCount(); ++c)
            width += grid.ColumnWidth(c);
        // With 180 mm printable and 150 used, a 50 mm cell is narrowed to 30; the edge then
        // reaches 180 and the loop ends.
        width = std::min(width, printable - right);
        right += width;
        // The running edge is rounded, not the single width, so rounding errors do not add up
        // across the row.
        definition += CellDefinition(row, column, page, Twips(right));
        // A covered position still needs an empty body, because each \cellx must be matched by a
        // \cell.
        QString body = cell->covered ? QStringLiteral("\\pard\\intbl{}") : CellContent(*cell);
        if (!cell->covered && (cell->kind == ReportCell::Kind::Picture || cell->kind == ReportCell::Kind::Chart)) {
            double height = 0.0;
            // Counts just the rows on this page: a picture over rows 8 to 11 on a page with endRow
            // 10 gets the height of rows 8 and 9.
            for (int r = row; r < std::min(row + cell->rowSpan, page.endRow); ++r)
                height += grid.RowHeight(r);
            body = QStringLiteral("\\pard\\intbl\\qc ") + Picture(*cell, width, height);
        }
        content += body + QStringLiteral("\\cell\n");
        // At least one column is taken, or a span of 0 would keep the loop here for ever.
        column += std::max(span, 1);
    }
    return definition + QLatin1Char('\n') + content + QStringLiteral("\\row\n");
}

QString ReportRtfWriter::Render()
{
    const std::vector<ReportPage> pages = ReportPagination::Paginate(m_doc);
    QString text = Header();
    for (size_t i = 0; i < pages.size(); ++i) {
        text += SectionStart(pages[i], static_cast<int>(i), static_cast<int>(pages.size()));
        for (int row = pages[i].firstRow; row < pages[i].endRow; ++row)
            text += Row(row, pages[i]);
        // A plain paragraph ends the table before the next section or the closing brace.
        text += QStringLiteral("\\pard\\par\n");
    }
    return text + QStringLiteral("}\n");
}

bool ReportRtfWriter::Write(const QString& path, QString& error)
{
    QSaveFile file(path);
    // The steps run in order and stop at the first failure; without commit() the target is not
    // replaced. toLatin1() turns characters beyond Latin-1 into question marks, so texts must have
    // been escaped while rendering.
    if (!file.open(QIODevice::WriteOnly) || file.write(Render().toLatin1()) < 0 || !file.commit()) {
        error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}
