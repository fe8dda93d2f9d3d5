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
    // The entry's text: the fin texts of series 1 show their thickness in place of "(V1)".
    static QString Text(const CoilListItem& item, int series);
};
