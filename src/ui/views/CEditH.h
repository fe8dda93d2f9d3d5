#pragma once
// The program's text field: owner-chosen background and text colours, the whole text selected
// when it takes the focus, and a length limit (255 characters, the width of the text columns
// the fields are stored in). UI thread only.
#include <QColor>
#include <QLineEdit>

class CEditH : public QLineEdit
{
    Q_OBJECT
public:
    explicit CEditH(QWidget* parent = nullptr);

    void SetDefaultColors();
    void SetBackColor(const QColor& colour);
    void SetTextColor(const QColor& colour);
    void SetMaxLength(int length) { setMaxLength(length); }
    // The field keeps the arrow cursor instead of the text cursor.
    void KeepCursor();

    bool HasCustomBack() const { return m_bCustomBack; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_bCustomBack = false;
};
