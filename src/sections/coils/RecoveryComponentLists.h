#pragma once
// The component lists a run-around recovery coil offers for each of its two coils, by coil
// series (the section's maker code): the geometries, tubes, fins, fin pitches and frames. The
// metric series 1 (and the second maker, which takes its lists) has tube and fin lists that
// depend on the geometry; series 9 ("6030V", "3329S") and series 88 (inch tubes, pitches by
// inch) come with rows of older versions. Tube and fin entries carry the packed choice
// (material << 16 | thickness µm). Pure functions; any thread.
#include "sections/coils/CoilListItem.h"

#include <QString>
#include <vector>

class RecoveryComponentLists
{
public:
    static constexpr int kSeries9 = 9;
    static constexpr int kSeries88 = 88;

    struct Entry
    {
        QString text;
        int data = 0;
        bool operator==(const Entry&) const = default;
    };
    struct Pitch
    {
        QString text;
        double value = 0.0;   // mm, or fins by inch for series 88
    };

    static std::vector<Entry> Geometries(int series);
    // Text id with "(V1)" for the thickness (series 1 fins) and the packed choice.
    static std::vector<CoilListItem> Tubes(int series, int geometry);
    static std::vector<CoilListItem> Fins(int series, int geometry, double pitch);
    static std::vector<Pitch> Pitches(int series, int geometry);
    // Text ids of the frame types; the position is the frame type.
    static std::vector<int> Frames(int series);
    // A glycol kind of the loop: its text id and the kind stored (0 ethylene and 2 propylene by
    // mass, 1 ethylene and 3 propylene by volume).
    struct GlycolKind
    {
        int textId = 0;
        int kind = 0;
    };
    // Series 88 gives glycol by volume, the others by mass.
    static std::vector<GlycolKind> GlycolKinds(int series);
    // Text ids of the header sizes a series-88 coil may have; the position is the size stored.
    static std::vector<int> HeaderSizes();
    // The frame a coil with tubes of `tubeCode` needs: tube code 2 takes frame 1 and tube code 3
    // frame 2, unless the chosen frame is already 1 or 2; other tubes keep the chosen frame.
    static int FrameForTube(int tubeCode, int frame);
    // The entry's text: the fin texts of series 1 show their thickness in place of "(V1)".
    static QString Text(const CoilListItem& item, int series);

    // Positions in a coil's fin and pitch lists; -1 for no selection.
    struct FinChoice
    {
        int fin = -1;
        int pitch = -1;
        bool operator==(const FinChoice&) const = default;
    };
    // The fin (and pitch) a coil can build once its fin, tube or pitch changed: thick fins for
    // wide pitches and steel tubes, thin fins (at most 4 mm pitch) for the second fin material
    // on P60 and P3012, 0.25 mm fins on P40 at wide pitches; series 9 thick fins beyond 3.2 mm.
    // `tubeCode` is the material of the chosen tube.
    static FinChoice ApplyFinRules(int series, int geometry, const std::vector<Pitch>& pitches,
                                   const std::vector<CoilListItem>& fins, FinChoice chosen, int tubeCode);
};
