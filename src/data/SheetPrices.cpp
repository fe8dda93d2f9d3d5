#include "data/SheetPrices.h"

#include "data/StartupTables.h"

#include <cmath>
#include <initializer_list>

namespace {
constexpr double kSameThickness = 1e-6;   // mm

struct Sheet
{
    double thickness;   // mm
    const char* code;
};

const char* CodeOf(double thickness, std::initializer_list<Sheet> sheets)
{
    for (const Sheet& sheet : sheets)
        if (std::abs(sheet.thickness - thickness) < kSameThickness)
            return sheet.code;
    return nullptr;
}

const char* PriceEntry(double thickness, int material)
{
    switch (material) {
    case 1:
        return CodeOf(thickness, {{0.6, "LAMZN06"}, {0.8, "LAMZN08"}, {1.0, "LAMZN10"}, {1.2, "LAMZN125"},
                                  {1.25, "LAMZN125"}, {1.5, "LAMZN15"}, {2.0, "LAMZN20"}, {2.5, "LAMZN25"},
                                  {3.0, "LAMZN30"}});
    case 2:
        return "LAMAL20";
    case 3:
        return CodeOf(thickness, {{0.8, "LAMINOX10"}, {1.0, "LAMINOX10"}, {1.2, "LAMINOX15"}, {1.5, "LAMINOX15"},
                                  {2.0, "LAMINOX20"}, {3.0, "LAMINOX30"}});
    case 4:
        return CodeOf(thickness, {{0.8, "LAMINOX31610"}, {1.0, "LAMINOX31610"}, {1.2, "LAMINOX31615"},
                                  {1.5, "LAMINOX31615"}, {2.0, "LAMINOX31620"}, {3.0, "LAMINOX31620"}});
    case 5:
    case 6:
        return "LAMPREV15";
    case 8:
        return CodeOf(thickness, {{0.6, "LAMZM06"}, {0.8, "LAMZM08"}, {1.0, "LAMZM10"}, {1.2, "LAMZM125"},
                                  {1.25, "LAMZM125"}, {1.5, "LAMZM15"}, {2.0, "LAMZM20"}, {2.5, "LAMZM25"},
                                  {3.0, "LAMZM30"}});
    case 10:
        return "LAMPREPLAST";
    default:
        return nullptr;
    }
}

const char* ArticleEntry(double thickness, int material)
{
    switch (material) {
    case 1:
        return CodeOf(thickness, {{0.6, "LAMZN06"}, {0.8, "LAMZN08"}, {1.0, "LAMZN10"}, {1.25, "LAMZN125"},
                                  {1.5, "LAMZN15"}, {2.0, "LAMZN20"}, {2.5, "LAMZN25"}, {3.0, "LAMZN30"}});
    case 2:
        return "LAMAL20";
    case 3:
        return CodeOf(thickness, {{0.8, "LAMINOX10"}, {1.0, "LAMINOX10"}, {1.5, "LAMINOX15"}, {2.0, "LAMINOX20"}});
    case 4:
        return CodeOf(thickness, {{0.8, "LAMINOX31610"}, {1.0, "LAMINOX31610"}, {1.5, "LAMINOX31615"},
                                  {2.0, "LAMINOX31620"}});
    case 5:
    case 6:
        return "LAMPREV15";
    case 8:
        // 2.5 mm is the second entry coded LAMZM20.
        return CodeOf(thickness, {{0.6, "LAMZM06"}, {0.8, "LAMZM08"}, {1.0, "LAMZM10"}, {1.2, "LAMZM125"},
                                  {1.25, "LAMZM125"}, {1.5, "LAMZM15"}, {2.0, "LAMZM20"}, {2.5, "LAMZM20"},
                                  {3.0, "LAMZM30"}});
    case 10:
        return "LAMPREPLAST";
    default:
        return nullptr;
    }
}

const SheetMetalPrice* EntryOf(double thickness, int material)
{
    const char* code = PriceEntry(thickness < 0.0 ? SheetPrices::kDefaultThickness : thickness, material);
    if (!code)
        return nullptr;
    const auto& codes = SheetMetalCodes();
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == QLatin1String(code))
            return g_sheetMetalPrices[i].code.isEmpty() ? nullptr : &g_sheetMetalPrices[i];
    return nullptr;
}
} // namespace

std::optional<Currency> SheetPrices::Price(double thickness, int material)
{
    const SheetMetalPrice* entry = EntryOf(thickness, material);
    if (!entry)
        return std::nullopt;
    return entry->currency;
}

QString SheetPrices::PriceCode(double thickness, int material)
{
    const char* code = PriceEntry(thickness < 0.0 ? kDefaultThickness : thickness, material);
    return code ? QString::fromLatin1(code) : QString();
}

QString SheetPrices::ArticleCode(double thickness, int material)
{
    const char* code = ArticleEntry(thickness, material);
    return QString::fromLatin1(code ? code : kNoCode);
}
