#include "sections/core/SectionLabour.h"

#include "data/CCatalogue.h"
#include "platform/NumberUtil.h"
#include "sections/core/CBaseSect.h"

#include <algorithm>

namespace {

constexpr size_t kPieces = 14;   // the number of pieces in a part's evaluated values

// The number of pieces of a part; 0 when it has none, or when its value list is too short
// to hold them (noted on the section).
double PiecesOf(CBaseSect& section, const CQuotaLamiera& part)
{
    if (part.Valori4.empty())
        return 0.0;
    if (part.Valori4.size() <= kPieces) {
        section.NotePriceProblem(
            QStringLiteral("sheet-metal part \"%1\" has %2 values, %3 needed").arg(part.Nome).arg(part.Valori4.size()).arg(kPieces + 1));
        return 0.0;
    }
    return part.Valori4[kPieces];
}

// The value of a condition formula: true when empty; empty when it has no usable value.
std::optional<bool> ConditionHolds(const CBaseSect& section, const QString& condition)
{
    if (condition.isEmpty())
        return true;
    const auto value = section.EvaluateFormula(condition);
    if (!value)
        return std::nullopt;
    return *value != 0.0;
}

} // namespace

std::optional<double> SectionLabour::SumAccessoryTotals(CBaseSect& section)
{
    if (!section.IsValid())
        return 0.0;
    double total = 0.0;
    for (tempi& row : section.m_aLabourTimes) {
        row.Minuti = 0.0;
        const auto holds = ConditionHolds(section, row.Condizione);
        if (!holds) {
            section.NotePriceProblem(QStringLiteral("labour condition \"%1\" has no usable value").arg(row.Condizione));
            return std::nullopt;
        }
        if (*holds && !row.Espressione.isEmpty()) {
            const auto minutes = section.EvaluateFormula(row.Espressione);
            if (!minutes) {
                section.NotePriceProblem(QStringLiteral("labour formula \"%1\" has no usable value").arg(row.Espressione));
                return std::nullopt;
            }
            row.Minuti = *minutes;
        }
        total += row.Minuti;
    }
    section.m_aSheetMetalTimes.clear();
    for (size_t i = 0; i < section.m_aSheetMetalParts.size(); ++i) {
        if (PiecesOf(section, section.m_aSheetMetalParts[i]) > 0.0)
            section.m_nLastPartIndex = static_cast<short>(i);
    }
    for (const CAccessorioInfo& accessory : section.m_mapAccessories)
        total += accessory.TEMPO;
    section.m_dLabourMinutes = total;
    return total / 60.0;
}

std::optional<double> SectionLabour::SheetMetalLabour(CBaseSect& section, bool record)
{
    const CCatalogue& catalogue = CCatalogue::Instance();
    const double labourPrice = CurrencyToDouble(catalogue.LabourPrice());
    if (!catalogue.HasLabourPrice() || labourPrice <= 0.0) {
        section.NotePriceProblem(QStringLiteral("the price list has no labour price \"MDP\""));
        return std::nullopt;
    }
    double result = 0.0;
    for (size_t i = 0; i < section.m_aSheetMetalParts.size(); ++i) {
        const CQuotaLamiera& part = section.m_aSheetMetalParts[i];
        const double pieces = PiecesOf(section, part);
        if (pieces <= 0.0 || part.TipoParte != 3)
            continue;
        section.m_nLastPartIndex = static_cast<short>(i);
        for (const ComponentTimeRow& row : CCatalogue::Instance().TempiComponenti().Rows()) {
            if (row.CODICE.compare(part.CodicePrezzo, Qt::CaseInsensitive) != 0)
                continue;
            const auto holds = ConditionHolds(section, row.COND);
            const auto perPiece = holds && *holds ? section.EvaluateFormula(row.ESPR) : std::optional<double>(0.0);
            if (!holds || !perPiece) {
                section.NotePriceProblem(QStringLiteral("component time \"%1\" of \"%2\" has no usable value")
                                             .arg(holds ? row.ESPR : row.COND, row.CODICE));
                return std::nullopt;
            }
            if (!*holds)
                continue;
            const double minutes = pieces * *perPiece;
            const double cost = row.MOLT * minutes * row.COSTOORA / labourPrice;
            result += cost;
            if (!record)
                continue;
            tempi labour;
            labour.IDSezione = section.GetKind();
            labour.Minuti = minutes;
            labour.IDCC = std::max(1, row.IDCC);
            section.m_aSheetMetalTimes.push_back(labour);
            auto& bom = section.m_aBomRows;
            const auto match = std::find_if(bom.begin(), bom.end(), [&](const elemdistbase& r) {
                return r.CodArt == part.CodicePrezzo && r.Qta == section.BomQuantity(pieces);
            });
            if (match != bom.end())
                match->Prezzo += MultiplyCurrency(catalogue.LabourPrice(), cost / 60.0 / pieces);
        }
    }
    return result / 60.0;
}
