#pragma once
// The unit drawing's section status pictures: OkPicture (a valid section), KoPicture (an invalid
// one) and KoLockedPicture (an invalid one whose status mark is set), the bitmaps "sectok.bmp",
// "sectko.bmp" and "sectkol.bmp" of the share folder's bmp/ folder. Each set is loaded once per
// folder for the whole run and shared by every drawing; a bitmap that cannot be loaded is
// reported once, when the set is loaded, and then draws nothing. Thread-safe to obtain; drawing
// follows QPainter's rules.
#include "sections/core/SectionPictureNames.h"
#include "ui/CDib.h"

#include <QRectF>
#include <QString>
#include <memory>

class QPainter;

class SectionStatusPictures
{
public:
    // The set of the pictures folder `pictureFolder` (its marks are in ../bmp/).
    static std::shared_ptr<const SectionStatusPictures> ForPictureFolder(const QString& pictureFolder);

    explicit SectionStatusPictures(const QString& pictureFolder);

    // Draws the picture of `mark` stretched into `rect`; nothing when that bitmap did not load.
    void Draw(QPainter& painter, SectionPictureNames::StatusMark mark, const QRectF& rect) const;

private:
    const CDib& Picture(SectionPictureNames::StatusMark mark) const;
    static CDib Load(const QString& pictureFolder, SectionPictureNames::StatusMark mark);

    CDib OkPicture;
    CDib KoPicture;
    CDib KoLockedPicture;
};
