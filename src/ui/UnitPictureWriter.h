#pragma once
// The unit drawing outside the window: the bitmap of a unit that printed data sheets and offers
// show ("disegno<row id>.bmp") and the picture a unit saved as a template keeps of itself
// ("Template<row id>.svg"), both written into a folder the caller names. The drawing is laid
// out as on screen, without status marks, and the picture is cut to what was drawn plus a
// margin. Files are replaced whole or not at all. UI thread only (QPainter on fonts).
#include "ui/UnitDrawingLayout.h"

#include <QImage>
#include <QString>

class COffer;

class UnitPictureWriter
{
public:
    static constexpr int kMargin = 10;          // px around the drawing

    // `pictureFolder` holds the section pictures; `rowHeight` is the height of a section row.
    UnitPictureWriter(const QString& pictureFolder, int rowHeight) : m_pictureFolder(pictureFolder), m_rowHeight(rowHeight) {}

    static QString DrawingFileName(int rowId) { return QStringLiteral("disegno%1.bmp").arg(rowId); }
    static QString TemplateFileName(int rowId) { return QStringLiteral("Template%1.svg").arg(rowId); }

    // The drawing of `input` on a white image just large enough for it (a 1 x 1 white image
    // for a unit without sections).
    QImage Render(const UnitDrawingInput& input, bool drawMarks = false) const;

    // Writes DrawingFileName(rowId of the unit) into `folder`, scaled by the unit's drawing zoom
    // and Y/X scale ratio; false with the message in
    // `error` when the folder is missing or the file cannot be written. `path` gets the file.
    bool WriteDrawingBitmap(const COffer& unit, const QString& folder, QString& path, QString& error) const;
    // Writes TemplateFileName(rowId of the unit) into `folder`, as a scalable picture.
    bool WriteTemplatePicture(const COffer& unit, const QString& folder, QString& path, QString& error) const;

private:
    // The layout of `input` moved so that everything drawn starts at the margin; `size` gets
    // the picture size.
    UnitDrawingResult Fit(const UnitDrawingInput& input, bool drawMarks, QSize& size) const;
    static bool CheckFolder(const QString& folder, QString& error);

    QString m_pictureFolder;
    int m_rowHeight;
};
