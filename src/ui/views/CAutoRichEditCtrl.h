#pragma once
// The rich-text field of descriptions: loads and returns RTF text (RtfReader / RtfWriter) and
// offers bold, italic, underline, colour, font, size, alignment and bullets on the selection
// (or on the text typed next). UI thread only.
#include <QStringList>
#include <QTextEdit>

class CAutoRichEditCtrl : public QTextEdit
{
    Q_OBJECT
public:
    explicit CAutoRichEditCtrl(QWidget* parent = nullptr);

    // Replaces the content, or with `atSelection` inserts at the caret (the selection collapsed
    // to its start). False when the text is not RTF (the content is then left unchanged).
    bool SetRTF(const QString& rtf, bool atSelection = false);
    QString GetRTF() const;
    static QString DefaultRTF();

    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void SetColour(const QColor& colour);
    void SetFontSize(int points);
    void SetFontName(const QString& face);   // at most 31 characters are kept
    void SetParagraphLeft();
    void SetParagraphRight();
    void SetParagraphCenter();
    void ToggleBullet();
    // Appends the families of the fonts installed here that can be scaled.
    static void GetSystemFonts(QStringList& fonts);

    static constexpr int kMaxFaceName = 31;

private:
    void Apply(const QTextCharFormat& format);
    void SetAlignment(Qt::Alignment alignment);
};
