#include "ui/views/CAutoRichEditCtrl.h"

#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QTextList>

CAutoRichEditCtrl::CAutoRichEditCtrl(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

QString CAutoRichEditCtrl::DefaultRTF()
{
    return QStringLiteral("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
                          "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fswiss\\fprq2 System;}}\n \\par \\par }");
}

bool CAutoRichEditCtrl::SetRTF(const QString& rtf, bool atSelection)
{
    RtfReader reader;
    if (!atSelection) {
        if (rtf.isEmpty()) {
            clear();
            return true;
        }
        QTextDocument parsed;
        parsed.setDefaultFont(document()->defaultFont());
        if (!reader.Read(rtf, parsed))
            return false;
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        all.removeSelectedText();
        all.insertFragment(QTextDocumentFragment(&parsed));
        return true;
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionStart());
    const bool ok = reader.Insert(rtf, cursor);
    setTextCursor(cursor);
    return ok;
}

QString CAutoRichEditCtrl::GetRTF() const
{
    RtfWriter writer;
    return writer.Write(*document());
}

void CAutoRichEditCtrl::Apply(const QTextCharFormat& format)
{
    mergeCurrentCharFormat(format);
}

void CAutoRichEditCtrl::ToggleBold()
{
    QTextCharFormat format;
    format.setFontWeight(currentCharFormat().fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
    Apply(format);
}

void CAutoRichEditCtrl::ToggleItalic()
{
    QTextCharFormat format;
    format.setFontItalic(!currentCharFormat().fontItalic());
    Apply(format);
}

void CAutoRichEditCtrl::ToggleUnderline()
{
    QTextCharFormat format;
    format.setFontUnderline(!currentCharFormat().fontUnderline());
    Apply(format);
}

void CAutoRichEditCtrl::SetColour(const QColor& colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    Apply(format);
}

void CAutoRichEditCtrl::SetFontSize(int points)
{
    if (points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    Apply(format);
}

void CAutoRichEditCtrl::SetFontName(const QString& face)
{
    QTextCharFormat format;
    format.setFontFamilies({face.left(kMaxFaceName)});
    Apply(format);
}

void CAutoRichEditCtrl::SetAlignment(Qt::Alignment alignment)
{
    setAlignment(alignment);
}

void CAutoRichEditCtrl::SetParagraphLeft() { SetAlignment(Qt::AlignLeft); }
void CAutoRichEditCtrl::SetParagraphRight() { SetAlignment(Qt::AlignRight); }
void CAutoRichEditCtrl::SetParagraphCenter() { SetAlignment(Qt::AlignHCenter); }

void CAutoRichEditCtrl::ToggleBullet()
{
    QTextCursor cursor = textCursor();
    if (QTextList* list = cursor.currentList(); list && list->format().style() == QTextListFormat::ListDisc) {
        const QTextBlock last = document()->findBlock(cursor.selectionEnd());
        for (QTextBlock b = document()->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
            if (QTextList* own = b.textList())
                own->remove(b);
            QTextCursor c(b);
            QTextBlockFormat format = b.blockFormat();
            format.setIndent(0);
            c.setBlockFormat(format);
            if (b == last)
                break;
        }
        return;
    }
    cursor.createList(QTextListFormat::ListDisc);
}

void CAutoRichEditCtrl::GetSystemFonts(QStringList& fonts)
{
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isScalable(family))
            fonts << family;
    }
}
