#pragma once
// A picture of a STEP model: its parts meshed with OpenCASCADE, the triangles seen from above
// the inlet corner in an isometric projection, shaded by their slope and drawn far to near in
// the parts' own colours with QPainter (offscreen).
#include <QImage>
#include <QString>

// The picture of the model in `path`, `width` x `height` pixels; a null image when the file
// cannot be read.
QImage StepModelPicture(const QString& path, int width, int height);
