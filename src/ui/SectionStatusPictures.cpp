/*
 * Keeps one immutable set of three bitmaps per pictures folder in a process-wide table.
 * ForPictureFolder builds a set on first request through the constructor, which loads each mark;
 * Draw later only selects a bitmap and paints it.
 */
#include "ui/SectionStatusPictures.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QtDebug>

std::shared_ptr<const SectionStatusPictures> SectionStatusPictures::ForPictureFolder(const QString& pictureFolder)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<const SectionStatusPictures>> loaded;
    // Held while a new set loads, so two threads asking for the same folder cannot both load it.
    // The key is the folder text as given: two spellings of one folder make two sets.
    const QMutexLocker lock(&mutex);
    auto it = loaded.find(pictureFolder);
    if (it == loaded.end())
        it = loaded.insert(pictureFolder, std::make_shared<const SectionStatusPictures>(pictureFolder));
    return it.value();
}

SectionStatusPictures::SectionStatusPictures(const QString& pictureFolder)
    : OkPicture(Load(pictureFolder, SectionPictureNames::StatusMark::Ok)),
      KoPicture(Load(pictureFolder, SectionPictureNames::StatusMark::Ko)),
      KoLockedPicture(Load(pictureFolder, SectionPictureNames::StatusMark::KoLocked))
{
}

CDib SectionStatusPictures::Load(const QString& pictureFolder, SectionPictureNames::StatusMark mark)
{
    const QString path = SectionPictureNames::ResolveMark(pictureFolder, mark);
    CDib picture;
    if (!picture.LoadFromFile(path))
        qWarning().noquote() << QStringLiteral("Section status picture %1 cannot be loaded: its marks are not drawn").arg(path);
    return picture;
}

void SectionStatusPictures::Draw(QPainter& painter, SectionPictureNames::StatusMark mark, const QRectF& rect) const
{
    Picture(mark).Draw(painter, rect);
}

const CDib& SectionStatusPictures::Picture(SectionPictureNames::StatusMark mark) const
{
    switch (mark) {
    case SectionPictureNames::StatusMark::Ok:
        return OkPicture;
    case SectionPictureNames::StatusMark::KoLocked:
        return KoLockedPicture;
    case SectionPictureNames::StatusMark::Ko:
        // Leaves the switch for the shared return, so a value outside the enumeration also gets
        // KoPicture.
        break;
    }
    return KoPicture;
}
