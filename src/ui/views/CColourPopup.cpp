#include "ui/views/CColourPopup.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>
#include <QToolTip>

using ColourTable::Cell;

CColourPopup::CColourPopup(const QColor& initial, const QPoint& at, int pickerHeight)
    : QWidget(nullptr, Qt::Popup), m_chosen(ColourTable::Find(initial)), m_clrInitial(initial), m_clrChosen(initial)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    Place(at, pickerHeight);
}

void CColourPopup::Place(const QPoint& at, int pickerHeight)
{
    const QFontMetrics metrics(font());
    const QString more = QStringLiteral("More...");
    const int moreHeight = 2 * kMargin + metrics.height() + 2 * kMargin + 2;
    const int gridWidth = 2 * kMargin + kBox * ColourTable::kColumns;
    const int width = std::max(gridWidth, 2 * kMargin + metrics.horizontalAdvance(more));
    const int height = 2 * kMargin + kBox * ColourTable::kRows + moreHeight + kMargin;
    m_rcMore = QRect(kMargin, kMargin, width - 2 * kMargin, moreHeight);
    QRect window(at, QSize(width, height));
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (window.right() > area.right())
            window.moveLeft(window.left() - (window.right() - area.right()));
        if (window.left() < area.left())
            window.moveLeft(area.left());
        if (window.bottom() > area.bottom())
            window.moveTop(window.top() - height - pickerHeight);
    }
    setGeometry(window);
}

QRect CColourPopup::CellRect(const Cell& cell) const
{
    if (!cell.IsColour())
        return cell.IsMore() ? m_rcMore : QRect();
    const int top = cell.row * kBox + kMargin + m_rcMore.height() + kMargin;
    return QRect(cell.column * kBox + kMargin, top, kBox, kBox);
}

Cell CColourPopup::CellAt(const QPoint& point) const
{
    if (m_rcMore.contains(point))
        return {-2, -2};
    const int y = point.y() - kMargin - m_rcMore.height() - kMargin;
    const int x = point.x() - kMargin;
    if (x < 0 || y < 0)
        return {};
    const Cell cell{y / kBox, x / kBox};
    return cell.row < ColourTable::kRows && cell.column < ColourTable::kColumns ? cell : Cell{};
}

void CColourPopup::SetCurrent(const Cell& cell)
{
    m_current = cell;
    update();
    QColor colour = m_clrInitial;
    if (cell.IsColour()) {
        colour = ColourTable::Colour(cell.row, cell.column);
        m_clrChosen = colour;
    }
    emit SelChange(colour);
}

void CColourPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QStyleOptionButton more;
    more.initFrom(this);
    more.rect = m_rcMore;
    more.text = QStringLiteral("More...");
    more.state |= m_current.IsMore() ? QStyle::State_Raised | QStyle::State_MouseOver : QStyle::State_None;
    style()->drawControl(QStyle::CE_PushButton, &more, &painter, this);
    for (int r = 0; r < ColourTable::kRows; ++r) {
        for (int c = 0; c < ColourTable::kColumns; ++c) {
            const Cell cell{r, c};
            const QRect box = CellRect(cell);
            if (cell == m_chosen || cell == m_current) {
                painter.fillRect(box, cell == m_chosen && !(cell == m_current) ? palette().color(QPalette::Midlight)
                                                                                 : palette().color(QPalette::Button));
                painter.setPen(cell == m_current ? palette().color(QPalette::Highlight) : palette().color(QPalette::Dark));
                painter.drawRect(box.adjusted(0, 0, -1, -1));
            }
            const QRect swatch = box.adjusted(kMargin + 1, kMargin + 1, -kMargin - 1, -kMargin - 1);
            painter.fillRect(swatch, ColourTable::Colour(r, c));
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        }
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool CColourPopup::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Cell cell = CellAt(help->pos());
        if (cell.IsColour())
            QToolTip::showText(help->globalPos(), ColourTable::Name(cell.row, cell.column), this, CellRect(cell));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void CColourPopup::mouseMoveEvent(QMouseEvent* event)
{
    const Cell cell = CellAt(event->position().toPoint());
    if ((cell.IsColour() || cell.IsMore()) && !(cell == m_current))
        SetCurrent(cell);
    QWidget::mouseMoveEvent(event);
}

void CColourPopup::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint()))
        End(false);
}

void CColourPopup::mouseReleaseEvent(QMouseEvent* event)
{
    End(rect().contains(event->position().toPoint()));
}

void CColourPopup::keyPressEvent(QKeyEvent* event)
{
    using ColourTable::Move;
    switch (event->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: End(true); return;
    case Qt::Key_Escape: End(false); return;
    case Qt::Key_Left: SetCurrent(ColourTable::Moved(m_current, Move::Left)); return;
    case Qt::Key_Right: SetCurrent(ColourTable::Moved(m_current, Move::Right)); return;
    case Qt::Key_Up: SetCurrent(ColourTable::Moved(m_current, Move::Up)); return;
    case Qt::Key_Down: SetCurrent(ColourTable::Moved(m_current, Move::Down)); return;
    default: QWidget::keyPressEvent(event);
    }
}

void CColourPopup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!m_ended)   // closed by the system (another window took the mouse): a cancel
        End(false);
}

void CColourPopup::End(bool choose)
{
    if (m_ended)
        return;
    m_ended = true;
    QColor colour = m_clrInitial;
    if (choose && m_current.IsMore()) {
        const QColor picked = QColorDialog::getColor(m_clrInitial, this);
        colour = picked.isValid() ? picked : m_clrInitial;
    } else if (choose) {
        colour = m_clrChosen;
    }
    emit Ended(colour, choose);
    close();
}
