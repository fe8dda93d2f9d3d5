#pragma once
// Writes a text document as RTF in the subset that RtfReader reads back: one font table entry
// per face used, a colour table of the colours used, bold, italic, underline, size and colour
// runs, paragraph alignment and bullets. Characters outside ASCII are written as \'hh when
// code page 1252 has them and as \uN escapes otherwise, so no character is lost.
// Headless; any thread.
#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;

class RtfWriter
{
public:
    QString Write(const QTextDocument& doc);

    static QString EscapeText(const QString& text);

private:
    struct Run
    {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int font = 0;
        int halfPoints = 24;
        int colour = 0;
    };

    void CollectTables(const QTextDocument& doc);
    Run RunOf(const QTextCharFormat& format) const;
    QString Changes(const Run& run);
    QString BlockStart(const QTextBlock& block) const;
    QString Header() const;
    QString FamilyOf(const QTextCharFormat& format) const;
    double PointsOf(const QTextCharFormat& format) const;

    QStringList m_fonts;
    std::vector<QColor> m_colours;
    QString m_defaultFamily;
    double m_defaultPoints = 12.0;
    Run m_current;
};
