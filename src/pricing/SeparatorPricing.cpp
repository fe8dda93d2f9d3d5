#include "pricing/SeparatorPricing.h"

#include "data/CPrezzi.h"
#include "data/StartupTables.h"
#include "platform/NumberUtil.h"
#include "sections/core/PanelDivisionInfo.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kHeavyDamperType = 6;
constexpr int kHeavyDamperMaterial = 20;

// `value` rounded half up to a multiple of `step`.
int RoundToStep(int value, int step) { return (value + step / 2) / step * step; }

// The value of a discount column of [SCONTI] (1-based, as the price rules name them).
double Discount(int column) { return g_adSconti[static_cast<size_t>(column - 1)]; }

int RoundedSteps(int value, int origin, int step)
{
    return origin + step * static_cast<int>(std::floor((value - origin) / static_cast<double>(step) + 0.5));
}

} // namespace

Currency SeparatorPricing::CalcSeparatorPrice(int listCode, int type, QString& text, const PanelDivisionInfo* damper,
                                              double height, double width) const
{
    const bool separator = height <= -1.0 && height >= -5.0 && width == -1.0;
    const GridQuery query = separator ? SeparatorQuery(listCode, type, static_cast<int>(-height), text)
                                      : DamperQuery(listCode, type, damper, height, width);
    return PriceFromGrid(query, height < 0.0 && width < 0.0);
}

SeparatorPricing::GridQuery SeparatorPricing::SeparatorQuery(int listCode, int type, int section, QString& text) const
{
    CPrezzi catalogue(m_databases);
    int h = m_row.alt1 + 80;
    int w = m_row.base1 + 80;
    if (catalogue.Open(QStringLiteral("SELECT b, h, codice FROM [SEPARATORI] WHERE IDMACCHINA = ? AND SEZ = ?"),
                       CPrezzi::Catalogue, {m_row.IDMacchina, section})) {
        const double b = catalogue.GetDouble(1);
        const double hh = catalogue.GetDouble(2);
        text = FormatMinDecimals(1, b) + "x" + FormatMinDecimals(1, hh);
        w = static_cast<int>(b);
        h = static_cast<int>(hh);
    }
    GridQuery q;
    q.table = QStringLiteral("[PREZZI SEPARATORI]");
    q.typeColumn = QStringLiteral("PIEGHE");
    if (h > 1500) {
        h /= 2;
        q.count = 2;
    }
    if (w > 3000) {
        w /= 2;
        q.count *= 2;
    }
    q.height = std::max(RoundToStep(h, 50), 550);
    q.width = std::max(RoundToStep(w, 50), 500);
    q.mat = listCode;
    q.typeValue = (listCode == 10 || listCode == 11) ? std::min(type, 2) : type;
    if (listCode == 3)
        q.discount = Discount(13);
    return q;
}

SeparatorPricing::GridQuery SeparatorPricing::DamperQuery(int listCode, int type, const PanelDivisionInfo* damper,
                                                          double height, double width) const
{
    GridQuery q;
    q.table = QStringLiteral("[PREZZI CAMERA DI MISCELA]");
    q.typeColumn = QStringLiteral("IDLISTINO");
    q.typeValue = type;
    q.mat = type == 2 ? 0 : listCode;
    if (type < 2 || type == 3) {
        int w = static_cast<int>(width);
        if (w > 3000) {
            q.count = 2;
            w /= 2;
        }
        q.width = RoundToStep(w, 100);
        int a = static_cast<int>(height);
        if (q.mat == 1 || q.mat == 3 || q.mat == 5) {
            a = RoundToStep(a, 100) + 10;
            q.discount = Discount(q.mat == 3 ? 25 : 22);
        }
        const int extraMaterial = m_row.EXTRAMATSERRANDE.value_or(0);
        if ((q.mat == 1 || q.mat == 4) && (extraMaterial == 1 || extraMaterial == 2))
            q.discount = extraMaterial == 1 ? -2.5 : -3.2;
        if ((q.mat == 5 || q.mat == 2) && type == 1)
            a += 10;
        if (q.mat == 4)
            a = RoundedSteps(a, 160, 150);
        if (q.mat == 2)
            a = RoundedSteps(a, 195, 185) + (type == 1 ? 10 : 0);
        q.height = a;
    } else {
        int h = static_cast<int>(height);
        if (h > 2050) {
            h /= 2;
            q.count = 2;
        }
        const int k = h / 100;
        q.height = k <= 4 ? 450 : 100 * k + 50;
        int w = static_cast<int>(width);
        if (w > 2000) {
            w /= 2;
            q.count *= 2;
        }
        q.width = std::max(RoundToStep(w, 100), 400);
        q.discount = Discount(23);
    }
    if (damper && damper->m_nDamperType == kHeavyDamperType) {
        q.mat = kHeavyDamperMaterial;
        q.discount = 0.0;
    }
    return q;
}

Currency SeparatorPricing::PriceFromGrid(const GridQuery& query, bool separator) const
{
    m_strLastError.clear();
    const std::vector<double>& row = GridRow(query);
    // Widths below 500 mm are read from the 500 mm column, as the price grids have always been
    // read (the narrower damper columns stay unused).
    const int dd = std::max(query.width, 500);
    const int column = separator ? (dd - 499) / 50 + 5 : (dd - 199) / 100 + 5;
    if (row.empty()) {
        m_strLastError = QStringLiteral("the price grid %1 has no row for material %2, %3 %4 and height %5 mm")
                             .arg(query.table).arg(query.mat).arg(query.typeColumn).arg(query.typeValue)
                             .arg(query.height);
        qWarning().noquote() << m_strLastError;
        return Currency::Invalid();
    }
    const double value = column >= 1 && column <= static_cast<int>(row.size()) ? row[static_cast<size_t>(column - 1)] : 0.0;
    const Currency price = DoubleToCurrency(value * query.count);
    return MultiplyCurrency(price, 1.0 - query.discount);
}

const std::vector<double>& SeparatorPricing::GridRow(const GridQuery& query) const
{
    const GridKey key{query.table, query.typeColumn, query.mat, query.typeValue, query.height};
    const auto found = m_gridRows.find(key);
    if (found != m_gridRows.end())
        return found->second;
    std::vector<double> row;
    CPrezzi prices(m_databases);
    if (prices.Open(QStringLiteral("SELECT * FROM %1 WHERE MAT = ? AND %2 = ? AND ALTEZZA = ?")
                        .arg(query.table, query.typeColumn),
                    CPrezzi::Prices, {query.mat, query.typeValue, query.height}))
        for (int column = 1; column <= prices.ColumnCount(); ++column)
            row.push_back(prices.GetDouble(column));
    return m_gridRows.emplace(key, std::move(row)).first->second;
}
