#pragma once
// The edits of a module's base-frame reinforcements in production mode: the rows of the
// control panel's reinforcement grid, a row edited, a reinforcement taken out, and one added
// across the free span of the base frame picked in the drawing's base-frame plan. Every edit
// rebuilds the frame structure (base-frame pieces, the unit's base-frame list) and takes the
// layout as the one the next save stores; from then on the module keeps its reinforcements
// instead of the computed ones. Indexes outside the unit's modules or reinforcements change
// nothing and say why. UI thread only.
#include "production/infoRinforzo.h"

#include <QPointF>
#include <QString>

#include <vector>

class COffer;
class UnitProductionData;
struct infoPannelliSezione;

class ReinforcementEdit
{
public:
    // The free span of the base frame around a point of the floor plan, mm from the module's
    // outer start corner: between the reinforcements across the unit beside it (left, right)
    // and those along it below and above it (lower, upper); where there is none, 40 mm inside
    // the frame's outer edges.
    struct Span
    {
        double left = 0.0;
        double right = 0.0;
        double lower = 0.0;
        double upper = 0.0;
        bool operator==(const Span&) const = default;
    };
    // One row of the reinforcement grid: an active reinforcement of module `module`, `index` its
    // place in the module's list.
    struct Row
    {
        int module = -1;
        int index = -1;
        infoRinforzo bar;
    };

    // The drawing's tags of the base-frame plan (with the panel places' module tag): the
    // outline of a module's base frame, and a reinforcement with its index in the module's list.
    static constexpr const char* kBaseFrameTag = "BASAMENTO";
    static constexpr const char* kReinforcementTag = "RINFORZO";
    static constexpr double kRailInset = 40.0;   // mm: the rails' width, where a span ends without a bar

    // The active reinforcements of every module, in module and list order.
    static std::vector<Row> Rows(const UnitProductionData& data);
    // The module's outer length and width in the floor plan, mm.
    static QPointF OuterSize(const infoPannelliSezione& module, double seriesProfile);
    static Span SpanAt(const infoPannelliSezione& module, double seriesProfile, QPointF at);
    // A reinforcement across (`vertical`) or along the span, through its middle, from one end of
    // the span to the other: a copy of the module's first active reinforcement (its first one,
    // or a new bar when it has none) with the new place.
    static bool Add(COffer& unit, int module, const Span& span, bool vertical, QString& error);
    // The reinforcement of `row` takes its position and length.
    static bool Edit(COffer& unit, const Row& row, QString& error);
    // The reinforcement is no longer built (it stays in the module's list, inactive).
    static bool Remove(COffer& unit, int module, int index, QString& error);

    // A floor omega profile moved along the unit by `dx` takes the reinforcement across the
    // unit that sits under it, at `at` mm of the floor plan (its centre line): the first active
    // one there moves with it. True when one moved.
    static bool CarryWithOmega(infoPannelliSezione& module, double at, double dx);

private:
    static infoRinforzo* Find(COffer& unit, int module, int index, QString& error);
    static bool Rebuild(COffer& unit, QString& error);
};
