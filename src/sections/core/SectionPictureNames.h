#pragma once
// The file names of the pictures of the unit drawing: a section's own picture, built from its
// kind's base name (FILEGEN of SEZIONI), the parts its chosen accessory values add and its place
// in the unit; the end pictures of a run of sections; the damper, joint and grille pictures of
// the mixing boxes; and the status marks. Plain functions of small input records, so that the
// sections and the tests share them; loading and drawing the pictures stay with the callers.
// Names carry neither folder nor extension: Resolve and ResolveMark add both.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class SectionConfigTable;

class SectionPictureNames
{
public:
    static constexpr int kSlotCount = 10;
    static constexpr int kBaseNameLength = 25;

    // The parts that chosen accessory values put into the ten slots of a picture name.
    struct Parts
    {
        std::array<QString, kSlotCount> bySlot;
        bool anySet = false;     // at least one value named a slot (its part may be empty)
    };

    // Where a section lies in its unit; positions are 1-based, indices 0-based, -1 for none.
    struct Placement
    {
        int position = 1;
        int sectionCount = 1;
        int splitIndex = -1;          // the split section
        bool splitAtPlenum = false;
        bool stacked = false;         // the return part stands on the supply part
        int levelSplitIndex = -1;
        bool upper = false;           // on the upper deck
        int baseFrameType = 0;
    };

    // What the section's own picture name is built from.
    struct SectionInput
    {
        QString baseName;             // the kind's FILEGEN, as BaseName cuts it
        QStringList pictureTexts;     // picture texts of the chosen accessory values, map order
        Placement placement;
        QString suffix;               // appended where the section is not in a column ("Lampada")
    };

    // The mixing box whose damper pictures are drawn.
    struct DamperInput
    {
        int sectionKind = 6;          // 6, 7 or 8: one-, two- or three-damper box
        bool drawnWithItself = true;  // the box draws its own damper, not an embedded part's
        bool startsRun = false;
        bool fullHeight = false;      // a damper over the full height of the box
        bool recuperatorHole = false; // the opening of a heat-recovery section below it
    };

    // The chosen values (-1: none) of the mixing part's accessories that add joints and grilles.
    struct MixingPartInput
    {
        int kind = 6;
        int grille = -1;                      // accessory 22, rain-protection grille
        int joint = -1;                       // accessory 23, flexible joint
        int secondDamperJoint = -1;           // accessory 39, joint of the second damper
        int innerPartSecondDamperJoint = -1;  // accessory 39 of a two-damper box's embedded part
        int opening = -1;                     // accessory 268, opening execution
    };

    enum class StatusMark { Ok, Ko, KoLocked };

    // The kind's base name: its FILEGEN, at most 25 characters.
    static QString BaseName(const QString& filegen);
    // The base name of a kind from the catalogue's kinds; none for kind 0 or a kind the catalogue
    // lacks (the section then keeps the base name it had). An empty FILEGEN means no picture.
    static std::optional<QString> BaseNameOfKind(const SectionConfigTable& kinds, int kind);
    // A picture text is a name, one separator character and the slot digit; a non-digit slot is
    // 0. Empty texts name no slot; a later text overwrites an earlier one in the same slot.
    static Parts ReadParts(const QStringList& pictureTexts);
    // The base name followed by the slots 0 to 9 when any was set.
    static QString ComposeName(const QString& baseName, const Parts& parts);
    static bool IsAfterSplit(const Placement& placement);
    // The variants a section's own choices make of its kind's picture. Coils: a cooling coil
    // (kind 3) "FreddaPr" when only prepared, followed by "sep" with a drop eliminator; a heating
    // coil (kind 4) "CaldaPr" when only prepared; the recovery coil (kind 29) "FreddaRec", "Pr",
    // "sep"; other kinds keep `kindBase`. Fans: "vent" for a housed fan, "rdpvent" for a plug
    // fan whose designation holds "RDP", else "ventplugFan". A fitted germicidal lamp adds the
    // suffix "Lampada" to the picture of a cooling or heating coil.
    static QString CoilBaseName(int kind, const QString& kindBase, bool prepared, bool dropEliminator);
    static QString FanBaseName(bool plugFan, const QString& designation, bool ecMotor);
    static QString LampSuffix(int kind, bool lampFitted);
    // The names to load in order: with "vert" first for a section after a split not made at a
    // plenum (the column over a split fan), then without. Empty for an empty base name.
    static QStringList Candidates(const SectionInput& input);
    // Loads the candidates' paths in `folder` through `load` until one loads; answers the file
    // name (with extension) tried last, empty when there was nothing to try.
    static QString LoadPicture(const QString& folder, const SectionInput& input,
                               const std::function<bool(const QString& path)>& load);
    // The vertical source offset of the section's pictures: 11 or 0.
    static int SourceOffsetY(const Placement& placement);

    static QString OpeningName();
    static QString ClosingName(const Placement& placement);
    // The closing panel standing on top of a column ("chiudeVert") or at the end of a row.
    static QString ClosingName(bool onTopOfColumn);
    // The damper drawn over the box (with the recuperator hole, the opening beside the recovery).
    static QString TopDamperName(const DamperInput& input);
    // The damper drawn beside the box.
    static QString SideDamperName(const DamperInput& input);
    static std::optional<QString> TopJointName(const MixingPartInput& part);
    static std::optional<QString> GrilleName(const MixingPartInput& part);
    static std::optional<QString> SideJointName(const MixingPartInput& part);

    static StatusMark ChooseMark(bool valid, bool marked);
    static QString StatusMarkName(StatusMark mark);

    // The pictures shipped with the program: share/pictures/ of the installation folder.
    static QString DefaultFolder(const QString& installationFolder);
    static QString Resolve(const QString& folder, const QString& name);
    // The status marks are bitmaps of the share folder's bmp/ folder, beside the pictures folder
    // `folder`: "bmp/sectok.bmp", "bmp/sectko.bmp", "bmp/sectkol.bmp".
    static QString ResolveMark(const QString& folder, StatusMark mark);

private:
    static QString WithSeparator(const QString& folder);
    static bool HasFullFaceOpening(const MixingPartInput& part);
};
