/*
 * Takes over the keyboard while a mask is active. keyPressEvent sends printable characters to
 * TypeChar and Backspace to its own handler, and both change the text through Overtype, which
 * keeps the shadow copy in step with the field. The mask rules judge a new character against that
 * shadow.
 */
#include "ui/views/CMaskEdit.h"

#include <QApplication>
#include <QKeyEvent>

CMaskEdit::CMaskEdit(QWidget* parent) : CEditH(parent)
{
}

void CMaskEdit::SetMaskedText(const QString& text)
{
    m_strBackTemplate = text;
    m_strShadow = text;
    setText(text);
}

void CMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_bUseMask) {
        CEditH::keyPressEvent(event);
        return;
    }
    // Undo is swallowed as well; these keys would otherwise edit the text without updating the
    // shadow.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Insert || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        event->accept();
        Backspace();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        event->accept();
        TypeChar(text.at(0));
        return;
    }
    CEditH::keyPressEvent(event);
}

void CMaskEdit::TypeChar(QChar c)
{
    int p = hasSelectedText() ? selectionStart() : cursorPosition();
    deselect();
    setCursorPosition(p);
    if (p >= m_rules.Length()) {
        Refuse(c, true);
        return;
    }
    // With a separator at position 2, a character typed there lands at 3 after the separator is
    // rewritten; one typed at 1 also writes the separator and leaves the caret at 3.
    if (m_rules.IsSeparator(p)) {
        Overtype(p, m_rules.Literal().at(p));
        ++p;
    }
    const MaskRules::Verdict verdict = m_rules.Check(c, p, m_strShadow);
    if (verdict != MaskRules::Verdict::Accept) {
        Refuse(c, verdict == MaskRules::Verdict::Refuse);
        return;
    }
    Overtype(p, c);
    ++p;
    if (m_rules.IsSeparator(p))
        Overtype(p, m_rules.Literal().at(p));
}

void CMaskEdit::Backspace()
{
    const int p = cursorPosition();
    if (hasSelectedText() || p < 1 || p > m_strShadow.size()) {
        Refuse(QChar(0x08), true);
        return;
    }
    if (!m_strBackTemplate.isEmpty() && p - 1 < m_strBackTemplate.size())
        Overtype(p - 1, m_strBackTemplate.at(p - 1));
    // Overtype leaves the caret at p, so it is moved back; without a template character, only the
    // caret moves.
    setCursorPosition(p - 1);
}

void CMaskEdit::Overtype(int position, QChar c)
{
    // A field never set has no text yet: the positions before the caret hold the template.
    const QString blank = m_rules.EmptyText();
    QString t = text();
    while (t.size() < position)
        t += t.size() < blank.size() ? blank.at(t.size()) : QChar(' ');
    if (position < t.size())
        t[position] = c;
    else if (t.size() < maxLength())
        t += c;
    else
        return;
    // The shadow may be shorter than the text, so it is padded separately before position is
    // written.
    while (m_strShadow.size() <= position)
        m_strShadow += m_strShadow.size() < blank.size() ? blank.at(m_strShadow.size()) : QChar(' ');
    m_strShadow[position] = c;
    setText(t);
    setCursorPosition(position + 1);
}

void CMaskEdit::Refuse(QChar c, bool audible)
{
    if (audible)
        QApplication::beep();
    emit CharRefused(c, audible);
}
