#pragma once
// The pop-up of the colour picker: a "More..." button above a grid of the 40 named colours
// (their names are the cells' tooltips). The mouse or the arrow keys highlight a cell, which
// is reported at once (SelChange); Enter or a click inside chooses, Escape or a click outside
// cancels with the colour it opened with; "More..." opens the system colour dialog. It ends
// with Ended exactly once and then deletes itself. UI thread only.
#include "ui/ColourTable.h"

#include <QColor>
#include <QWidget>

class CColourPopup : public QWidget
{
    Q_OBJECT
public:
    // Opens at `at` (screen); `pickerHeight` lets it open above the picker near the screen bottom.
    CColourPopup(const QColor& initial, const QPoint& at, int pickerHeight);

    ColourTable::Cell Current() const { return m_current; }
    ColourTable::Cell Chosen() const { return m_chosen; }
    QRect CellRect(const ColourTable::Cell& cell) const;
    QRect MoreRect() const { return m_rcMore; }

signals:
    void SelChange(const QColor& colour);
    void Ended(const QColor& colour, bool chosen);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Place(const QPoint& at, int pickerHeight);
    void SetCurrent(const ColourTable::Cell& cell);
    ColourTable::Cell CellAt(const QPoint& point) const;
    void End(bool choose);

    static constexpr int kMargin = 2;
    static constexpr int kBox = 18;

    ColourTable::Cell m_current;
    ColourTable::Cell m_chosen;
    QColor m_clrInitial;
    QColor m_clrChosen;
    QRect m_rcMore;
    bool m_ended = false;
};
