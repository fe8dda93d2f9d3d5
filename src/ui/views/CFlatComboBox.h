#pragma once
// The program's combo box: the style's flat look, raised while the mouse is over it or it has
// the focus; an owner may give the field its own background. Base of the database combo box
// and of CSelEdit. UI thread only.
#include <QColor>
#include <QComboBox>

class CFlatComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CFlatComboBox(QWidget* parent = nullptr);

    void SetBackColor(const QColor& colour);
    // The field takes the button-face colour.
    void ResetColors();
    bool HasCustomColors() const { return m_bCustomColors; }

private:
    bool m_bCustomColors = false;
};
