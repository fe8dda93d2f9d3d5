#pragma once
// Writes a report as an RTF document from the same pages as the PDF: one RTF section per page
// (its orientation and its own footer, so "Page p/n" is the page's), each row a table row with
// the cells' widths, frames, fills, alignment and fonts; spans become merged cells; pictures
// and charts are embedded as PNG pictures; rich-text cells keep their text. Texts are escaped
// by RtfWriter (code page 1252, \u escapes). The file is written whole or not at all.
// UI thread (charts and SVG pictures are rendered).
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

struct ReportCell;
struct ReportDocument;
struct ReportPage;
struct ReportStyle;

class ReportRtfWriter
{
public:
    static constexpr double kTwipsPerMm = 1440.0 / 25.4;
    static constexpr int kPictureDpi = 150;

    explicit ReportRtfWriter(const ReportDocument& doc);

    QString Render();
    // False with `error` naming the file when it cannot be written.
    bool Write(const QString& path, QString& error);

private:
    QString Header() const;
    QString SectionStart(const ReportPage& page, int index, int pages) const;
    QString Row(int row, const ReportPage& page) const;
    QString CellDefinition(int row, int column, const ReportPage& page, int right) const;
    QString CellContent(const ReportCell& cell) const;
    QString Picture(const ReportCell& cell, double widthMm, double heightMm) const;
    int FontIndex(const ReportStyle& style) const;
    int ColourIndex(const QColor& colour) const;   // 1-based as RTF counts them
    const ReportCell* AnchorOf(int row, int column) const;

    const ReportDocument& m_doc;
    QStringList m_fonts;
    std::vector<QColor> m_colours;
};
