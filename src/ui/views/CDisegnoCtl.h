#pragma once
// The preview of the unit drawing in the offer information sheet and the unit size page: a
// raised frame with the drawing fitted inside, scaled by the drawing zoom and the Y/X scale
// ratio and centred (PreviewPlacement). UI thread only.
#include "ui/CEMF.h"

#include <QFrame>
#include <QTemporaryDir>
#include <memory>

class COffer;
class UnitPictureWriter;

class CDisegnoCtl : public QFrame
{
    Q_OBJECT
public:
    explicit CDisegnoCtl(QWidget* parent = nullptr);

    // Shows the drawing of `path`, read again even when the same file was shown before
    // (the drawing is rewritten on disk at every rendering). False when it cannot be read.
    bool ShowDrawing(const QString& path);
    // Draws `unit` into a picture file in a folder of the control's own and shows it; false
    // with `error` when the picture cannot be written.
    bool RenderUnitDrawing(const COffer& unit, const UnitPictureWriter& writer, QString& error);
    // A zoom outside 1..100 becomes 100; a ratio of 0 or below becomes 1.
    void SetZoom(int zoom);
    void SetScaleRatio(double ratio);
    int Zoom() const { return m_zoom; }
    double ScaleRatio() const { return m_ratio; }
    QRect PictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CEMF m_picture;
    std::unique_ptr<QTemporaryDir> m_folder;
    int m_zoom = 100;
    double m_ratio = 1.0;
};
