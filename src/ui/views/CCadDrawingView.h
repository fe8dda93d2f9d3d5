#pragma once
// Shows a drawing of the drawing model: fitted to its extents at first, zoomed with the wheel
// or the + and - keys by steps of 0.95 about the cursor (between 0.57 and 3.2 times the fitted
// size), Home fits again; a click picks the graphic under the cursor, a drag with the left
// button selects the graphics that lie wholly in the window; picked and selected graphics are
// drawn highlighted; a right click (or the menu key) asks its owner for a context menu. Prints the drawing on one landscape page, fitted to its extents.
// The drawing is owned by the view. UI thread only.
#include "platform/cad/CadDrawing.h"

#include <QPoint>
#include <QWidget>

#include <memory>
#include <set>

class QPrinter;

class CCadDrawingView : public QWidget
{
    Q_OBJECT
public:
    // One zoom step multiplies the camera's zoom factor (the inverse of Zoom()) by 0.95 going
    // in, from at most 1, and divides it by 0.95 going out, from at least 1. A step that would
    // take the factor below 0.57 (the 11th in from 1) or above 3.2 (the 23rd out) fits the
    // drawing to the window again instead.
    static constexpr double kZoomStep = 0.95;
    static constexpr double kZoomInLimit = 0.57;
    static constexpr double kZoomOutLimit = 3.2;

    explicit CCadDrawingView(QWidget* parent = nullptr);

    void SetDrawing(std::unique_ptr<CadDrawing> drawing);
    CadDrawing* Drawing() const { return m_drawing.get(); }
    double Zoom() const { return m_zoom; }   // magnification over the fitted drawing
    void ZoomIn(QPointF aboutDevice);
    void ZoomOut(QPointF aboutDevice);
    void ZoomToExtents();
    // Drawing and device coordinates of this view.
    QPointF WindowToWorld(QPointF device) const;
    QPointF WorldToWindow(QPointF world) const;
    // The graphic whose extents hold the point (a few pixels' tolerance), the smallest when
    // several do; null when none.
    const CadEntity* PickAt(QPointF device) const;
    void Print(QPrinter& printer) const;
    QImage Render(QSize size) const;   // the drawing as this view shows it, at `size`

signals:
    void Picked(int id);   // 0 when a click hit nothing
    // A context menu is asked for at `device` (view pixels); `global` is where it opens.
    void ContextRequested(QPointF device, QPoint global);
    // A double click of the left button at `device` (view pixels).
    void DoubleClicked(QPointF device);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QTransform Map(QSizeF size) const;
    void SetZoom(double zoom, QPointF aboutDevice);
    std::set<int> Highlighted() const;

    std::unique_ptr<CadDrawing> m_drawing;
    CadExtents m_extents;          // of the drawing, taken when it was set
    double m_zoom = 1.0;           // 1 = the extents fill the view
    QPointF m_centre;              // drawing point at the middle of the view
    int m_picked = 0;
    QPoint m_pressAt;
    QPoint m_dragTo;
    bool m_dragging = false;
};
