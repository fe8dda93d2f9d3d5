#include "production/ReinforcementEdit.h"

#include "offer/COffer.h"
#include "production/ProductionCasing.h"
#include "production/ProductionSession.h"
#include "production/UnitPanelisation.h"
#include "production/UnitProductionData.h"

#include <algorithm>
#include <cmath>

namespace {

double ProfileOr(double profile, double series) { return profile > 0.0 ? profile : series; }

UnitProductionData* PanelisedData(COffer& unit, QString& error)
{
    UnitProductionData* data = UnitProductionData::Find(unit) ? &UnitProductionData::Of(unit) : nullptr;
    if (!data || !data->IsPanelised() || data->modules.empty()) {
        error = QStringLiteral("La macchina non è pannellizzata: il basamento non è stato cambiato.");
        return nullptr;
    }
    return data;
}

bool ValidModule(const UnitProductionData& data, int module, QString& error)
{
    if (module >= 0 && module < static_cast<int>(data.modules.size()))
        return true;
    error = QStringLiteral("Il modulo %1 non esiste: il basamento non è stato cambiato.").arg(module + 1);
    return false;
}

} // namespace

std::vector<ReinforcementEdit::Row> ReinforcementEdit::Rows(const UnitProductionData& data)
{
    std::vector<Row> rows;
    for (size_t m = 0; m < data.modules.size(); ++m) {
        const std::vector<infoRinforzo>& bars = data.modules[m].reinforcements;
        for (size_t i = 0; i < bars.size(); ++i) {
            if (bars[i].active)
                rows.push_back({static_cast<int>(m), static_cast<int>(i), bars[i]});
        }
    }
    return rows;
}

QPointF ReinforcementEdit::OuterSize(const infoPannelliSezione& module, double seriesProfile)
{
    const double start = ProfileOr(module.startProfile, seriesProfile);
    return {module.length + start + ProfileOr(module.endProfile, seriesProfile), module.width + 2.0 * start};
}

ReinforcementEdit::Span ReinforcementEdit::SpanAt(const infoPannelliSezione& module, double seriesProfile, QPointF at)
{
    const QPointF outer = OuterSize(module, seriesProfile);
    Span span{kRailInset, outer.x() - kRailInset, kRailInset, outer.y() - kRailInset};
    for (const infoRinforzo& bar : module.reinforcements) {
        if (!bar.active)
            continue;
        // a bar bounds the span when it runs past the point: across the unit for the left and
        // right ends, along it for the lower and upper ones
        const double along = bar.vertical ? at.y() : at.x();
        const double from = bar.vertical ? bar.y : bar.x;
        if (along < from || along > from + bar.length)
            continue;
        const double place = bar.vertical ? bar.x : bar.y;
        const double point = bar.vertical ? at.x() : at.y();
        double& before = bar.vertical ? span.left : span.lower;
        double& after = bar.vertical ? span.right : span.upper;
        if (place <= point)
            before = std::max(before, place);
        else
            after = std::min(after, place);
    }
    return span;
}

infoRinforzo* ReinforcementEdit::Find(COffer& unit, int module, int index, QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data || !ValidModule(*data, module, error))
        return nullptr;
    std::vector<infoRinforzo>& bars = data->modules[static_cast<size_t>(module)].reinforcements;
    if (index < 0 || index >= static_cast<int>(bars.size())) {
        error = QStringLiteral("Il rinforzo %1 del modulo %2 non esiste: nulla è stato cambiato.")
                    .arg(index + 1)
                    .arg(module + 1);
        return nullptr;
    }
    return &bars[static_cast<size_t>(index)];
}

bool ReinforcementEdit::Rebuild(COffer& unit, QString&)
{
    UnitProductionData& data = UnitProductionData::Of(unit);
    data.reinforcementsEdited = true;
    for (infoPannelliSezione& module : data.modules) {
        for (size_t i = 0; i < module.reinforcements.size(); ++i)
            module.reinforcements[i].index = static_cast<int>(i);
    }
    UnitPanelisation(unit).CalcModuleProfiles();
    ProductionSession::KeepLayout(unit);
    return true;
}

bool ReinforcementEdit::Add(COffer& unit, int module, const Span& span, bool vertical, QString& error)
{
    UnitProductionData* data = PanelisedData(unit, error);
    if (!data || !ValidModule(*data, module, error))
        return false;
    const double width = span.right - span.left;
    const double height = span.upper - span.lower;
    if (width <= 0.0 || height <= 0.0) {
        error = QStringLiteral("Lo spazio scelto nel basamento è vuoto: nessun rinforzo è stato aggiunto.");
        return false;
    }
    infoPannelliSezione& target = data->modules[static_cast<size_t>(module)];
    const auto active = std::find_if(target.reinforcements.begin(), target.reinforcements.end(),
                                     [](const infoRinforzo& r) { return r.active; });
    infoRinforzo bar = active != target.reinforcements.end() ? *active
                       : target.reinforcements.empty()       ? infoRinforzo()
                                                             : target.reinforcements.front();
    bar.active = true;
    bar.vertical = vertical;
    bar.texts = {};
    bar.module = module;
    bar.index = -1;
    bar.length = vertical ? height : width;
    bar.x = vertical ? span.left + width / 2.0 : span.left;
    bar.y = vertical ? span.lower : span.lower + height / 2.0;
    target.reinforcements.push_back(bar);
    return Rebuild(unit, error);
}

bool ReinforcementEdit::Edit(COffer& unit, const Row& row, QString& error)
{
    infoRinforzo* bar = Find(unit, row.module, row.index, error);
    if (!bar)
        return false;
    if (row.bar.length <= 0.0) {
        error = QStringLiteral("Un rinforzo deve essere lungo più di 0 mm: nulla è stato cambiato.");
        return false;
    }
    bar->x = row.bar.x;
    bar->y = row.bar.y;
    bar->length = row.bar.length;
    return Rebuild(unit, error);
}

bool ReinforcementEdit::Remove(COffer& unit, int module, int index, QString& error)
{
    infoRinforzo* bar = Find(unit, module, index, error);
    if (!bar)
        return false;
    // kept inactive, so that the module keeps its edited list (stored too) without it
    bar->active = false;
    return Rebuild(unit, error);
}

bool ReinforcementEdit::CarryWithOmega(infoPannelliSezione& module, double at, double dx)
{
    constexpr double kSamePlace = 1e-3;   // mm
    const auto bar = std::find_if(module.reinforcements.begin(), module.reinforcements.end(), [&](const infoRinforzo& r) {
        return r.active && r.vertical && r.x > -1.0 && std::abs(r.x - at) < kSamePlace;
    });
    if (bar == module.reinforcements.end() || dx == 0.0)
        return false;
    bar->x += dx;
    return true;
}
