#include "sections/fans/PlugFanCompletion.h"

#include "sections/fans/FanHousingSizes.h"
#include "sections/fans/PlugFanCatalogue.h"

#include <array>
#include <utility>

namespace {

// The first maker's articles whose installation length its answer does not give right, mm, in
// the order they are tested.
constexpr std::array<std::pair<const char*, int>, 6> kZiehlAbeggLengths = {
    {{"163660", 880}, {"163661", 885}, {"163662", 925}, {"163663", 980}, {"163664", 885}, {"163665", 885}}};

void CompleteGebhardt(FanCandidate& fan, bool ec, QStringList& messages)
{
    QString key;
    // The maker's answer gives no installation length: the plug-fan table gives it with the
    // sizes that go with it. A fan that comes with its own (a stored record) keeps its sizes.
    if (fan.length > 0) {
    } else if (const std::optional<PlugFanRow> row = PlugFanCatalogue::Gebhardt(fan.designation, key)) {
        fan.height = row->height;
        fan.outletWidth = fan.outletHeight = row->outlet;
        fan.length = row->length;
        fan.catalogueValue = row->catalogueValue;
        fan.supply.startTime = row->startTime;
        fan.supply.motorMaxFrequency = row->motorMaxFrequency;
        fan.supply.temperatureRange = row->temperatureRange;
    } else {
        // Without its row the fan is as long as its housing (A), when the size table has one.
        const std::optional<FanHousing> housing = FanHousingSizes::Gebhardt(fan.diameter);
        fan.length = housing ? housing->a : 0;
        if (fan.length < 1)
            messages << QString::fromLatin1(PlugFanCompletion::kTextFanInfoNotFound).arg(key);
    }
    fan.kFactor = PlugFanCatalogue::GebhardtKFactor(fan.designation, ec);
}

void CompleteEbmPapst(FanCandidate& fan)
{
    const std::optional<PlugFanRow> row = PlugFanCatalogue::ByCode(fan.article);
    fan.kFactor = row ? row->kFactor : 0.0;
}

} // namespace

namespace PlugFanCompletion {

int ZiehlAbeggLength(const QString& article)
{
    for (const auto& [number, length] : kZiehlAbeggLengths)
        if (article.contains(QLatin1String(number)))
            return length;
    return 0;
}

void Complete(FanCandidate& fan, bool ec, QStringList& messages)
{
    if (fan.beltDriven)
        return;
    switch (fan.maker) {
    case FanMaker::Gebhardt:
        CompleteGebhardt(fan, ec, messages);
        break;
    case FanMaker::EbmPapst:
        CompleteEbmPapst(fan);
        break;
    case FanMaker::ZiehlAbegg:
        // The maker's own nozzle factor and pressure stay; six articles take their own length.
        if (const int length = ZiehlAbeggLength(fan.article); length > 0)
            fan.length = length;
        return;
    }
    fan.nozzlePressure = FanCandidate::NozzlePressure(fan.flow, fan.kFactor);
}

} // namespace PlugFanCompletion
