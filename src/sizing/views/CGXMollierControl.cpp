#include "sizing/views/CGXMollierControl.h"

#include "sizing/CMollierPainter.h"
#include "sizing/MollierValueText.h"

#include <QPainter>

CGXMollierControl::CGXMollierControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CGXMollierControl::SetAttachedPoints(const PointList* points)
{
    m_attachedPoints = points;
    update();
}

QString CGXMollierControl::PointsToValue()
{
    if (!m_attachedPoints)
        return {};
    const QString text = MollierValueText::Write(*m_attachedPoints);
    m_attachedPoints = nullptr;
    update();
    return text;
}

void CGXMollierControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().window());
    painter.fillRect(rect().adjusted(3, 3, -3, -3), Qt::white);
    static const PointList kNoPoints;
    CMollierPainter::Paint(painter, QRectF(rect()), m_attachedPoints ? *m_attachedPoints : kNoPoints,
                           CMollierPainter::Setting::Window);
}
