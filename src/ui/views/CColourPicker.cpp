#include "ui/views/CColourPicker.h"

#include "ui/views/CColourPopup.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CColourPicker::CColourPicker(QWidget* parent) : QPushButton(parent)
{
    m_clrBack = palette().color(QPalette::Button);
    m_clrText = palette().color(QPalette::ButtonText);
    connect(this, &QPushButton::clicked, this, &CColourPicker::OpenPopup);
}

void CColourPicker::SetColour(const QColor& colour)
{
    (m_nEditTarget == 1 ? m_clrText : m_clrBack) = colour;
    update();
}

void CColourPicker::OpenPopup()
{
    m_bPopupOpen = true;
    update();
    m_popup = new CColourPopup(GetColour(), mapToGlobal(rect().bottomLeft()), height());
    connect(m_popup, &CColourPopup::SelChange, this, &CColourPicker::OnPopupChange);
    connect(m_popup, &CColourPopup::Ended, this, &CColourPicker::OnPopupEnd);
    m_popup->show();
    emit DropDown(GetColour());
}

void CColourPicker::OnPopupChange(const QColor& colour)
{
    if (m_bLiveTrack)
        SetColour(colour);
    emit SelChange(colour);
}

void CColourPicker::OnPopupEnd(const QColor& colour, bool chosen)
{
    m_bPopupOpen = false;
    SetColour(colour);
    emit CloseUp(colour);
    if (chosen)
        emit SelOk(colour);
    else
        emit SelCancel(colour);
}

QSize CColourPicker::sizeHint() const
{
    const QSize base = QPushButton::sizeHint();
    return {std::max(base.width(), 2 * base.height()), base.height()};
}

void CColourPicker::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (m_bPopupOpen)
        option.state |= QStyle::State_Sunken;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const int arrow = height() / 2;
    const QRect swatch = rect().adjusted(4, 4, -arrow - 6, -4);
    painter.fillRect(swatch, m_clrBack);
    painter.setPen(m_clrText);
    painter.drawText(swatch, Qt::AlignCenter, text());
    QStyleOption arrowOption = option;
    arrowOption.rect = QRect(width() - arrow - 4, (height() - arrow) / 2, arrow, arrow);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrowOption);
}
