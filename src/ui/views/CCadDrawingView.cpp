#include "ui/views/CCadDrawingView.h"

#include "platform/cad/CadRenderer.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr double kMargin = 10.0;        // px around the fitted drawing
constexpr double kPickTolerance = 4.0;  // px
constexpr int kDragThreshold = 4;       // px before a press becomes a window

} // namespace

CCadDrawingView::CCadDrawingView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CadDrawingView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setMinimumSize(200, 150);
}

void CCadDrawingView::SetDrawing(std::unique_ptr<CadDrawing> drawing)
{
    m_drawing = std::move(drawing);
    m_extents = m_drawing ? m_drawing->Extents() : CadExtents();
    m_picked = 0;
    ZoomToExtents();
}

void CCadDrawingView::ZoomToExtents()
{
    m_zoom = 1.0;
    m_centre = m_extents.IsEmpty() ? QPointF() : m_extents.Centre();
    update();
}

QTransform CCadDrawingView::Map(QSizeF size) const
{
    return CadRenderer::FitTransform(m_extents, QRectF(QPointF(), size), kMargin, m_zoom, &m_centre);
}

QPointF CCadDrawingView::WindowToWorld(QPointF device) const { return Map(size()).inverted().map(device); }

QPointF CCadDrawingView::WorldToWindow(QPointF world) const { return Map(size()).map(world); }

void CCadDrawingView::SetZoom(double zoom, QPointF aboutDevice)
{
    if (zoom == m_zoom)
        return;
    // The drawing point under the cursor stays under it.
    const QPointF fixed = WindowToWorld(aboutDevice);
    m_zoom = zoom;
    m_centre += fixed - WindowToWorld(aboutDevice);
    update();
}

void CCadDrawingView::ZoomIn(QPointF aboutDevice)
{
    const double factor = kZoomStep * std::min(1.0 / m_zoom, 1.0);
    if (factor < kZoomInLimit)
        ZoomToExtents();
    else
        SetZoom(1.0 / factor, aboutDevice);
}

void CCadDrawingView::ZoomOut(QPointF aboutDevice)
{
    const double factor = std::max(1.0 / m_zoom, 1.0) / kZoomStep;
    if (factor > kZoomOutLimit)
        ZoomToExtents();
    else
        SetZoom(1.0 / factor, aboutDevice);
}

const CadEntity* CCadDrawingView::PickAt(QPointF device) const
{
    if (!m_drawing)
        return nullptr;
    const QPointF a = WindowToWorld(device - QPointF(kPickTolerance, kPickTolerance));
    const QPointF b = WindowToWorld(device + QPointF(kPickTolerance, kPickTolerance));
    const CadExtents probe(a, b);
    const CadEntity* best = nullptr;
    double bestArea = 0.0;
    for (const auto& e : m_drawing->Entities()) {
        const CadLayer* layer = m_drawing->Layer(e->Layer());
        if (layer && layer->hidden)
            continue;
        const CadExtents box = m_drawing->Extents(*e);
        const double area = box.Width() * box.Height();
        if (box.Intersects(probe) && (!best || area < bestArea)) {
            best = e.get();
            bestArea = area;
        }
    }
    return best;
}

std::set<int> CCadDrawingView::Highlighted() const
{
    std::set<int> ids;
    if (m_picked)
        ids.insert(m_picked);
    if (m_drawing) {
        for (const CadEntity* e : m_drawing->Selection())
            ids.insert(e->Id());
    }
    return ids;
}

void CCadDrawingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_drawing)
        CadRenderer::Paint(painter, *m_drawing, Map(size()), Highlighted());
    if (m_dragging) {
        painter.setPen(QPen(CadRenderer::kHighlight, 1.0, Qt::DashLine));
        painter.drawRect(QRect(m_pressAt, m_dragTo).normalized());
    }
}

QImage CCadDrawingView::Render(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (m_drawing) {
        QPainter painter(&image);
        CadRenderer::Paint(painter, *m_drawing, Map(size), Highlighted());
    }
    return image;
}

void CCadDrawingView::Print(QPrinter& printer) const
{
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    if (!m_drawing || !painter.isActive())
        return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    CadRenderer::Paint(painter, *m_drawing, CadRenderer::FitTransform(m_extents, QRectF(QPointF(), page.size()), 0.0));
}

void CCadDrawingView::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        ZoomIn(event->position());
    else if (event->angleDelta().y() < 0)
        ZoomOut(event->position());
    event->accept();
}

void CCadDrawingView::keyPressEvent(QKeyEvent* event)
{
    const QPointF middle(width() / 2.0, height() / 2.0);
    if (event->key() == Qt::Key_Plus)
        ZoomIn(middle);
    else if (event->key() == Qt::Key_Minus)
        ZoomOut(middle);
    else if (event->key() == Qt::Key_Home)
        ZoomToExtents();
    else
        QWidget::keyPressEvent(event);
}

void CCadDrawingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressAt = m_dragTo = event->position().toPoint();
    m_dragging = false;
}

void CCadDrawingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(event->position());
    event->accept();
}

void CCadDrawingView::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextRequested(event->pos(), event->globalPos());
    event->accept();
}

void CCadDrawingView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_dragTo = event->position().toPoint();
    m_dragging = (m_dragTo - m_pressAt).manhattanLength() > kDragThreshold;
    update();
}

void CCadDrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_drawing)
        return;
    m_drawing->ClearSelection();
    if (m_dragging) {
        m_dragging = false;
        m_picked = 0;
        m_drawing->SelectWindow(CadExtents(WindowToWorld(m_pressAt), WindowToWorld(event->position())));
    } else {
        const CadEntity* hit = PickAt(event->position());
        m_picked = hit ? hit->Id() : 0;
        emit Picked(m_picked);
    }
    update();
}
