#include "sections/core/SectionPictureNames.h"

#include "data/SectionConfigTable.h"
#include "platform/InstallLayout.h"

#include <QDir>

#include <algorithm>

namespace
{
constexpr int kOneDamperBox = 6;
constexpr int kTwoDamperBox = 7;
constexpr int kThreeDamperBox = 8;
constexpr int kGrilleFitted = 53;        // accessory 22
constexpr int kJointFitted = 55;         // accessory 23
constexpr int kSecondJointFitted = 89; // accessory 39
constexpr int kFullFaceOpening = 713;    // accessory 268
constexpr int kRaisedSourceOffset = 11;
constexpr int kCoolingCoilKind = 3;
constexpr int kHeatingCoilKind = 4;
constexpr int kRecoveryCoilKind = 29;
const QString kPictureExtension = QStringLiteral(".svg");
const QString kMarkFolder = QStringLiteral("../bmp/");   // beside the pictures folder
const QString kMarkExtension = QStringLiteral(".bmp");
const QString kVertical = QStringLiteral("vert");
}

QString SectionPictureNames::BaseName(const QString& filegen)
{
    return filegen.left(kBaseNameLength);
}

std::optional<QString> SectionPictureNames::BaseNameOfKind(const SectionConfigTable& kinds, int kind)
{
    if (kind == 0)
        return std::nullopt;
    const infoCfgSezione* row = kinds.Find(kind);
    if (!row)
        return std::nullopt;
    return BaseName(row->FILEGEN);
}

SectionPictureNames::Parts SectionPictureNames::ReadParts(const QStringList& pictureTexts)
{
    Parts parts;
    for (const QString& text : pictureTexts) {
        if (text.isEmpty())
            continue;
        const QChar last = text.back();
        const int slot = last.isDigit() ? last.digitValue() : 0;
        parts.bySlot[slot] = text.left(std::max(0, int(text.size()) - 2));
        parts.anySet = true;
    }
    return parts;
}

QString SectionPictureNames::ComposeName(const QString& baseName, const Parts& parts)
{
    QString name = baseName;
    if (parts.anySet) {
        for (const QString& part : parts.bySlot)
            name += part;
    }
    return name;
}

bool SectionPictureNames::IsAfterSplit(const Placement& placement)
{
    return placement.splitIndex != -1 && placement.position - 1 > placement.splitIndex;
}

QStringList SectionPictureNames::Candidates(const SectionInput& input)
{
    if (input.baseName.isEmpty())
        return {};
    const QString name = ComposeName(input.baseName, ReadParts(input.pictureTexts));
    if (IsAfterSplit(input.placement) && !input.placement.splitAtPlenum)
        return {name + kVertical, name};
    if (!input.suffix.isEmpty())
        return {name + input.suffix, name};
    return {name};
}

QString SectionPictureNames::LoadPicture(const QString& folder, const SectionInput& input,
                                         const std::function<bool(const QString& path)>& load)
{
    QString tried;
    for (const QString& name : Candidates(input)) {
        tried = name + kPictureExtension;
        if (load(Resolve(folder, name)))
            break;
    }
    return tried;
}

QString SectionPictureNames::CoilBaseName(int kind, const QString& kindBase, bool prepared, bool dropEliminator)
{
    const QString separator = dropEliminator ? QStringLiteral("sep") : QString();
    switch (kind) {
    case kCoolingCoilKind:
        return (prepared ? QStringLiteral("FreddaPr") : kindBase) + separator;
    case kHeatingCoilKind:
        return prepared ? QStringLiteral("CaldaPr") : kindBase;
    case kRecoveryCoilKind:
        return QStringLiteral("FreddaRec") + (prepared ? QStringLiteral("Pr") : QString()) + separator;
    default:
        return kindBase;
    }
}

QString SectionPictureNames::FanBaseName(bool plugFan, const QString& designation, bool ecMotor)
{
    if (!plugFan)
        return QStringLiteral("vent");
    if (designation.contains(QStringLiteral("RDP")))
        return QStringLiteral("rdpvent");
    return ecMotor ? QStringLiteral("ventplugFanEC") : QStringLiteral("ventplugFan");
}

QString SectionPictureNames::LampSuffix(int kind, bool lampFitted)
{
    const bool lampKind = kind == kCoolingCoilKind || kind == kHeatingCoilKind;
    return lampKind && lampFitted ? QStringLiteral("Lampada") : QString();
}

int SectionPictureNames::SourceOffsetY(const Placement& placement)
{
    const bool raised = (placement.splitAtPlenum && IsAfterSplit(placement))
                        || (placement.stacked && placement.position <= placement.levelSplitIndex)
                        || placement.upper || placement.baseFrameType == 1;
    return raised ? kRaisedSourceOffset : 0;
}

QString SectionPictureNames::OpeningName()
{
    return QStringLiteral("apre");
}

// The closing panel of the last section of a unit folded up over a split fan stands on top of
// the column; every other closing panel stands at the right end of its run.
QString SectionPictureNames::ClosingName(const Placement& placement)
{
    const bool endOfColumn = placement.splitIndex != -1 && !placement.splitAtPlenum
                             && placement.position == placement.sectionCount
                             && placement.position - 1 != placement.splitIndex;
    return ClosingName(endOfColumn);
}

QString SectionPictureNames::ClosingName(bool onTopOfColumn)
{
    return onTopOfColumn ? QStringLiteral("chiudeVert") : QStringLiteral("chiude");
}

QString SectionPictureNames::TopDamperName(const DamperInput& input)
{
    if (input.recuperatorHole)
        return QStringLiteral("serrsupRecForo");
    QString name = input.fullHeight ? QStringLiteral("salverticaleTOT") : QStringLiteral("salverticale");
    if ((input.sectionKind == kOneDamperBox && !input.startsRun)
        || (input.sectionKind == kTwoDamperBox && !input.drawnWithItself))
        name += QStringLiteral("BLU");
    else if (input.sectionKind == kThreeDamperBox && input.drawnWithItself)
        name += QStringLiteral("GIALLO");
    return name;
}

QString SectionPictureNames::SideDamperName(const DamperInput& input)
{
    if (input.recuperatorHole)
        return input.startsRun ? QStringLiteral("serrsupRecForoVertSx") : QStringLiteral("serrsupRecForoVertDx");
    QString name = input.fullHeight ? QStringLiteral("salorizzontaletot") : QStringLiteral("salorizzontale");
    if ((input.sectionKind == kOneDamperBox && !input.startsRun)
        || (input.sectionKind == kTwoDamperBox && !input.drawnWithItself))
        name += QStringLiteral("BLU");
    return name;
}

std::optional<QString> SectionPictureNames::TopJointName(const MixingPartInput& part)
{
    const bool fitted = (part.kind == kOneDamperBox && part.joint == kJointFitted)
                        || (part.kind == kTwoDamperBox
                            && (part.joint == kJointFitted || part.innerPartSecondDamperJoint == kSecondJointFitted))
                        || (part.kind == kThreeDamperBox && part.secondDamperJoint == kSecondJointFitted);
    if (!fitted)
        return std::nullopt;
    return HasFullFaceOpening(part) ? QStringLiteral("giuntoTOT") : QStringLiteral("giunto");
}

std::optional<QString> SectionPictureNames::GrilleName(const MixingPartInput& part)
{
    const bool fitted = (part.kind == kOneDamperBox || part.kind == kTwoDamperBox) && part.grille == kGrilleFitted;
    if (!fitted)
        return std::nullopt;
    return HasFullFaceOpening(part) ? QStringLiteral("grigliapTOT") : QStringLiteral("grigliap");
}

std::optional<QString> SectionPictureNames::SideJointName(const MixingPartInput& part)
{
    const bool fitted = (part.kind == kOneDamperBox || part.kind == kTwoDamperBox) && part.joint == kJointFitted;
    if (!fitted)
        return std::nullopt;
    return HasFullFaceOpening(part) ? QStringLiteral("giuntovTOT") : QStringLiteral("giuntov");
}

SectionPictureNames::StatusMark SectionPictureNames::ChooseMark(bool valid, bool marked)
{
    if (valid)
        return StatusMark::Ok;
    return marked ? StatusMark::KoLocked : StatusMark::Ko;
}

QString SectionPictureNames::StatusMarkName(StatusMark mark)
{
    switch (mark) {
    case StatusMark::Ok:
        return QStringLiteral("sectok");
    case StatusMark::KoLocked:
        return QStringLiteral("sectkol");
    case StatusMark::Ko:
        break;
    }
    return QStringLiteral("sectko");
}

QString SectionPictureNames::DefaultFolder(const QString& installationFolder)
{
    return InstallLayout::ShareFolder(installationFolder) + QStringLiteral("pictures/");
}

QString SectionPictureNames::Resolve(const QString& folder, const QString& name)
{
    return WithSeparator(folder) + name + kPictureExtension;
}

QString SectionPictureNames::ResolveMark(const QString& folder, StatusMark mark)
{
    return QDir::cleanPath(WithSeparator(folder) + kMarkFolder + StatusMarkName(mark) + kMarkExtension);
}

QString SectionPictureNames::WithSeparator(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

bool SectionPictureNames::HasFullFaceOpening(const MixingPartInput& part)
{
    return part.kind == kOneDamperBox && part.opening == kFullFaceOpening;
}
