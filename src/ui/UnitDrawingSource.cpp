#include "ui/UnitDrawingSource.h"

#include "data/StartupTables.h"
#include "offer/COffer.h"
#include "sections/core/RunEndRules.h"
#include "sections/core/SectionKind.h"

#include <QFileInfo>
#include <QHash>
#include <QSvgRenderer>

UnitDrawingInput UnitDrawingSource::Describe(const COffer& unit, const QString& pictureFolder)
{
    UnitDrawingInput input;
    input.posRipresa = unit.GetPosRipresa();
    if (input.posRipresa >= unit.GetSectionCount())
        input.posRipresa = -1;
    input.verticale = unit.Row().verticale != 0;
    input.splitIndex = FindFoldingPlenum(unit);
    input.splitAtPlenum = input.splitIndex != -1;
    for (int k = 0; k < unit.GetSectionCount(); ++k) {
        const CBaseSect* s = unit.GetSectionAt(k);
        DrawingSection d;
        d.kind = s->GetKind();
        d.pictureWidth = s->GetPictureWidth() > 0 ? s->GetPictureWidth() : 100;
        d.upper = s->IsOnTop();
        d.valid = s->IsValid();
        d.marked = s->GetMark();
        d.opensRun = s->IsOpeningEnabled() && RunEndRules::DrawsOpening(*s);
        d.closesRun = s->IsClosingEnabled() && RunEndRules::ClosesRun(*s);
        d.closesOnTop = d.closesRun && RunEndRules::ClosesOnTop(*s);
        input.sections.push_back(d);
    }
    QHash<QString, QSizeF> sizes;
    const PictureSizeOf sizeOf = [&sizes, &pictureFolder](const QString& name) {
        auto it = sizes.find(name);
        if (it == sizes.end())
            it = sizes.insert(name, NominalSize(SectionPictureNames::Resolve(pictureFolder, name)));
        return it.value();
    };
    for (int k = 0; k < unit.GetSectionCount(); ++k) {
        DrawingSection& d = input.sections[static_cast<size_t>(k)];
        d.pictureFile = PictureFile(unit, k, input, pictureFolder);
        d.overlays = unit.GetSectionAt(k)->GetPictureOverlays(sizeOf);
    }
    return input;
}

int UnitDrawingSource::FindFoldingPlenum(const COffer& unit)
{
    for (int k = 0; k < unit.GetSectionCount(); ++k) {
        const CBaseSect* s = unit.GetSectionAt(k);
        if (s->GetKind() == kPlenum && s->GetAccessoryValue(kFoldAccessory) == kFoldAtPlenumValue)
            return k;
    }
    return -1;
}

QString UnitDrawingSource::PictureFile(const COffer& unit, int index, const UnitDrawingInput& input,
                                       const QString& pictureFolder)
{
    const CBaseSect* s = unit.GetSectionAt(index);
    const std::optional<QString> base = SectionPictureNames::BaseNameOfKind(g_aInfoCfgSezione, s->GetKind());
    if (!base || base->isEmpty())
        return {};
    SectionPictureNames::SectionInput picture;
    picture.baseName = s->GetPictureBaseName(*base);
    picture.suffix = s->GetPictureSuffix();
    for (const CAccessorioInfo& chosen : s->Accessories()) {
        const auto value = s->AccessoryValues().constFind(chosen.IDValAccessorio);
        if (value != s->AccessoryValues().cend())
            picture.pictureTexts.push_back(value->FILE);
    }
    SectionPictureNames::Placement& place = picture.placement;
    place.position = index + 1;
    place.sectionCount = unit.GetSectionCount();
    place.splitIndex = input.splitIndex;
    place.splitAtPlenum = input.splitAtPlenum;
    place.stacked = input.verticale;
    place.levelSplitIndex = input.posRipresa;
    place.upper = s->IsOnTop();
    QString found;
    SectionPictureNames::LoadPicture(pictureFolder, picture, [&found](const QString& path) {
        if (!QFileInfo::exists(path))
            return false;
        found = path;
        return true;
    });
    // A combination of accessory parts the folder has no picture of shows the kind's own.
    const QString plain = SectionPictureNames::Resolve(pictureFolder, *base);
    if (found.isEmpty() && QFileInfo::exists(plain))
        found = plain;
    return found;
}

QSizeF UnitDrawingSource::NominalSize(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    const QSvgRenderer picture(path);
    return picture.isValid() ? QSizeF(picture.defaultSize()) : QSizeF();
}
