#pragma once
// The numeric field: only digits, the minus sign and (where the owner allows it) the decimal
// point can be typed; a typed "," is entered as ".". Editing and moving keys work as usual.
// UI thread only.
#include "ui/views/CEditH.h"

class CEditHNum : public CEditH
{
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* parent = nullptr);

    void SetAllowPoint(bool allow) { m_bAllowPoint = allow; }
    bool AllowPoint() const { return m_bAllowPoint; }
    // A point or minus was typed since the field took the focus (counted while points are allowed).
    bool PointTyped() const { return m_bPointTyped; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_bPointTyped = false;
    bool m_bAllowPoint = false;
};
