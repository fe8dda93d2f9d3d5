#include "pricing/BaseFrameCost.h"

#include "platform/NumberUtil.h"
#include "sections/core/CarpentrySheetBuilder.h"

namespace {
constexpr int kCornersPerModule = 4;
constexpr int kBracketsPerModule = 4;
constexpr int kBracketsPerReinforcement = 2;

int RowIndex(int row) { return row - BaseFrameCost::kProfileRow; }

bool TakesBrackets(const BaseFrameCost::Inputs& in)
{
    return in.basamento == BaseFrameCost::kHeavyBaseFrame ||
           (in.basamento == BaseFrameCost::kStandardBaseFrame && in.machineId >= BaseFrameCost::kLargeSizeFrom);
}

// Quantity, weight, cost and minutes of `count` pieces of `row`.
void CountPieces(BaseFrameCost::Result& result, int index, const BaseFrameCost::Row& row, int count)
{
    const auto i = static_cast<size_t>(RowIndex(index));
    result.quantity[i] = count;
    result.weight[i] = row.weightPerUnit * count;
    result.cost[i] = MultiplyCurrency(row.price, count);
    result.structureMinutes += row.assemblyMinutes * count;
    result.extraMinutes += row.otherMinutes * count;
}
} // namespace

double BaseFrameCost::SheetWeight(int material, double thickness)
{
    return CarpentrySheetBuilder::Density(material) * thickness;
}

BaseFrameCost::Result BaseFrameCost::Calc(const Inputs& in)
{
    Result result;
    if (in.basamento == kNoBaseFrame)
        return result;
    const auto profile = static_cast<size_t>(RowIndex(kProfileRow));
    result.sheetThickness = in.supplyBase > kWideSupplyBase ? kThickSheet : kThinSheet;
    int modules = 0;
    int reinforcements = 0;
    bool first = true;
    for (const std::vector<Piece>& pieces : in.modules) {
        modules += pieces.empty() ? 0 : 1;
        for (const Piece& piece : pieces) {
            reinforcements += piece.reinforcement ? 1 : 0;
            if (in.byMetre) {
                result.length += piece.measure;
                result.weight[profile] += piece.measure * in.profile.weightPerUnit;
                result.cost[profile] += MultiplyCurrency(in.profile.price, piece.measure);
                continue;
            }
            const int material = piece.material == -1 ? in.innerMaterial : piece.material;
            const double kg = piece.measure * SheetWeight(material, result.sheetThickness);
            const std::optional<Currency> price =
                in.sheetPrice ? in.sheetPrice(result.sheetThickness, material) : std::nullopt;
            if (!price) {
                if (!result.missingMaterial)
                    result.missingMaterial = material;
                continue;
            }
            if (first)
                result.sheetPrice = *price;
            first = false;
            result.weight[profile] += kg;
            result.cost[profile] += MultiplyCurrency(*price, kg);
        }
    }
    result.quantity[profile] = in.byMetre ? result.length : result.weight[profile];
    result.baseFrameMinutes = reinforcements * in.minutesPerReinforcement;
    result.structureMinutes += result.baseFrameMinutes;
    CountPieces(result, kCornerRow, in.corner, kCornersPerModule * modules);
    const int brackets = TakesBrackets(in) ? kBracketsPerReinforcement * reinforcements + kBracketsPerModule * modules : 0;
    CountPieces(result, kBracketRow, in.bracket, brackets);
    for (const Currency& cost : result.cost)
        result.total += cost;
    return result;
}
