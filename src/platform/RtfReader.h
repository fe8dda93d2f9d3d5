#pragma once
// Reads the RTF subset of the program's descriptions into a text document: font and colour
// tables, bold, italic, underline, font, size and colour of characters, paragraphs with left,
// right, centred or justified alignment and bullets, tabs, line breaks, \'hh bytes of code
// page 1252 and \uN escapes. Other destinations are skipped. The reader never looks past the
// end of its input: a cut text gives the part that was read. Headless; any thread.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <vector>

class QTextCursor;
class QTextDocument;
class QTextList;

class RtfReader
{
public:
    // Replaces the content of `doc` with `rtf`; an empty text leaves it empty.
    // False when the text does not start as an RTF document (the document is then empty).
    bool Read(const QString& rtf, QTextDocument& doc);
    // Inserts `rtf` at `cursor` (its paragraphs become paragraphs of the document).
    bool Insert(const QString& rtf, QTextCursor& cursor);

private:
    enum class Dest { Text, FontTable, ColourTable, BulletDef, Skip };
    struct State
    {
        Dest dest = Dest::Text;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int font = 0;
        int halfPoints = 24;
        int colour = 0;
        int unicodeSkip = 1;
        bool starred = false;
    };
    struct Word
    {
        QString name;
        bool hasParam = false;
        int param = 0;
    };

    void Parse();
    void ReadControl();
    Word ReadWord();
    void Apply(const Word& word);
    bool ApplyCharacterWord(const Word& word);
    bool ApplyParagraphWord(const Word& word);
    void AddText(const QString& text);
    void AddByte(unsigned char byte);
    void Flush();
    void EndParagraph(bool newBlock);
    void EndFontEntry();
    QTextCharFormat CurrentFormat() const;

    QString m_in;
    int m_pos = 0;
    QTextCursor* m_cursor = nullptr;
    State m_state;
    std::vector<State> m_stack;
    int m_skipChars = 0;
    QString m_run;
    QTextCharFormat m_runFormat;
    std::vector<QString> m_fonts;
    int m_fontEntry = -1;
    QString m_fontName;
    std::vector<QColor> m_colours;
    int m_red = -1, m_green = -1, m_blue = -1;
    int m_defaultFont = 0;
    Qt::Alignment m_align = Qt::AlignLeft;
    bool m_bullet = false;
    QTextList* m_list = nullptr;
};
