#include "pricing/ComponentList.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "pricing/CasingCost.h"
#include "production/ProductionCasing.h"
#include "production/ProfiliDim.h"
#include "production/UnitProductionData.h"

#include <algorithm>

namespace {
constexpr int kTextModule = 207070;         // "Modulo (V1)   Sezioni (V2)"
constexpr int kTextModuleName = 207071;     // "Sigla: (V1)"
constexpr int kTextModuleSize = 207072;     // "Dimensioni B:(V1) H:(V2) L:(V3)"
constexpr int kTextCorners = 207073;        // "N°(V1) angoli (V2)"
constexpr int kTextFrameProfiles = 207074;  // "N°(V1) profili (V2) (V3) mm"
constexpr int kTextOmega = 207075;          // "(V1) - N°1 omega (V2) (V3) mm ((V4)-(V5) (V6))"
constexpr int kTextPanel = 207076;          // "(V1) - N°1 pannello (V2) x (V3) mm"
constexpr int kTextDoor = 207077;           // "porta"
constexpr int kTextBaseCorners = 207078;    // "N° (V1) angoli per basamento"
constexpr int kTextBaseReinforcements = 207079;   // "N° (V1) rinforzi per basamento"
constexpr int kTextBasePiece = 207080;      // "N°(V1) profili per basamento (V2) mm"
constexpr int kTextBaseReinforcement = 207081;    // "N°(V1) rinforzi per basamento (V2) mm"
constexpr int kTextProfileTotals = 207082;  // "Profili"
constexpr int kTextProfileLine = 207083;    // "(V1)  N° (V2)  (V3) mm"
constexpr int kTextPanelTotals = 207084;    // "Pannelli"
constexpr int kTextPanelLine = 207085;      // "N° (V1)  (V2) x (V3) mm  (V4) (V5)"
constexpr int kTextRoof = 217010;           // "Copertura"
constexpr int kTextRoofSheet = 217011;      // "N° (V1)  lamiera di copertura (V2) x (V3) mm"
constexpr int kTextPallets = 217012;        // "N° (V1)  pallet"
constexpr int kCornerPieces = 8;
constexpr int kProfilesPerEdge = 4;
constexpr int kBaseFrameCorners = 4;
constexpr int kFloorWall = 6;
constexpr int kNoBaseFrame = 1;
constexpr int kSeriesWithShorterProfiles = 3;
constexpr double kShorterProfile = 10.0;     // mm a series-3 frame profile is shorter
constexpr double kOmegaAllowance = 40.0;     // mm an ordinary omega profile is shorter than its run
const QChar kFirstLetter = QLatin1Char('A');

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString Filled(int id, std::initializer_list<QString> values)
{
    QString text = g_Language.GetText(id);
    int placeholder = 1;
    for (const QString& value : values)
        text.replace(QStringLiteral("(V%1)").arg(placeholder++), value);
    return text;
}

QChar LetterOf(size_t index) { return QChar(kFirstLetter.unicode() + static_cast<char16_t>(index)); }

// The cut list's code of an omega profile of `type` (its line kind 3 + 10 × type).
QString OmegaCode(const UnitProductionData& data, int type)
{
    const int kind = ProfiliDim::kOmega + 10 * type;
    const auto line = std::find_if(data.cutList.begin(), data.cutList.end(), [kind](const ProfiliDim& l) { return l.kind == kind; });
    return line == data.cutList.end() ? QString() : line->code;
}

void AddModule(std::vector<ComponentList::Row>& rows, const COffer& unit, const UnitProductionData& data, size_t index)
{
    const infoPannelliSezione& module = data.modules[index];
    const QChar letter = LetterOf(index);
    const auto& structure = unit.GetStructurePrices().StructureComponents;
    const std::optional<ProductionCasing> casing = ProductionCasing::Of(unit);
    const double profileWidth = casing ? casing->profileWidth : 0.0;
    const int sections = module.firstSection < 0 ? 0 : static_cast<int>(module.sections.size());
    rows.push_back({Filled(kTextModule, {QString(letter), QString::number(sections)}), {}});
    if (!module.name.isEmpty())
        rows.push_back({Filled(kTextModuleName, {module.name}), {}});
    rows.push_back({Filled(kTextModuleSize, {Number(module.width, 1), Number(module.height, 1),
                                             Number(module.length + 2.0 * profileWidth, 1)}),
                    {}});
    rows.push_back({Filled(kTextCorners, {QString::number(kCornerPieces), structure[CasingCost::kCornerRow].Codice}), {}});
    const double shorter = unit.Row().Serie == kSeriesWithShorterProfiles ? kShorterProfile : 0.0;
    const double offset = casing ? casing->FrameOffset() : 0.0;
    for (double length : {module.width - shorter, module.height - 2.0 * offset - shorter, module.length - shorter})
        if (length > 0.0)
            rows.push_back({Filled(kTextFrameProfiles, {QString::number(kProfilesPerEdge), structure[CasingCost::kFrameRow].Codice,
                                                        Number(length, 2)}),
                            {}});
    for (const infoPareteSezione& wall : module.walls) {
        if (!module.IsWallShown(wall.NumParete))
            continue;
        const QChar wallLetter = LetterOf(static_cast<size_t>(wall.NumParete - 1));
        for (const infoOmega& omega : wall.Omega) {
            const bool ordinary = omega.TIPOPROFILO == 0;
            rows.push_back({Filled(kTextOmega, {QString(wallLetter), OmegaCode(data, omega.TIPOPROFILO),
                                                Number(ordinary ? omega.LUNGHEZZA - kOmegaAllowance : omega.LUNGHEZZA, 2),
                                                Number(omega.POSXOMEGA, 0), Number(omega.POSYOMEGA, 0),
                                                omega.ORIZZONTALE ? QStringLiteral("O") : QStringLiteral("V")}),
                            {}});
        }
        int number = 0;
        for (const svilPann& panel : wall.Sviluppi) {
            if (panel.bEmpty || panel.x == 0.0 || panel.y == 0.0)
                continue;
            QString text = Filled(kTextPanel, {QString(wallLetter), Number(panel.x, 0), Number(panel.y, 0)});
            if (panel.bDoor != 0)
                text += QStringLiteral(" - ") + g_Language.GetText(kTextDoor);
            rows.push_back({text, QStringLiteral("%1%2%3").arg(letter).arg(wallLetter).arg(++number)});
        }
    }
    if (unit.Row().Basamento.value_or(kNoBaseFrame) == kNoBaseFrame || !module.IsWallShown(kFloorWall))
        return;
    rows.push_back({Filled(kTextBaseCorners, {QString::number(kBaseFrameCorners)}), {}});
    rows.push_back({Filled(kTextBaseReinforcements, {QString::number(2 * module.reinforcements.size())}), {}});
    for (const infoBasamento& piece : module.baseFrame)
        rows.push_back({Filled(piece.Traverso ? kTextBaseReinforcement : kTextBasePiece,
                               {QString::number(piece.Numero), Number(piece.Lunghezza, 0)}),
                        {}});
}
// The roof's sheets and pallets, one sheet over the unit's modules and one over its technical
// compartment, as the costing priced them.
void AddRoof(std::vector<ComponentList::Row>& rows, const UnitPrice::RoofDetail& roof)
{
    rows.push_back({g_Language.GetText(kTextRoof), {}});
    for (const UnitPrice::RoofSheet& sheet : roof.sheets)
        rows.push_back({Filled(kTextRoofSheet, {QString::number(1), Number(sheet.width, 0), Number(sheet.length, 0)}), {}});
    if (roof.pallets > 0)
        rows.push_back({Filled(kTextPallets, {QString::number(roof.pallets)}), {}});
}
} // namespace

std::vector<ComponentList::Row> ComponentList::Of(const COffer& unit, const UnitPrice& price)
{
    std::vector<Row> rows;
    const UnitProductionData* data = UnitProductionData::Find(unit);
    if (!data || !data->IsPanelised())
        return rows;
    for (size_t m = 0; m < data->modules.size(); ++m)
        AddModule(rows, unit, *data, m);
    if (price.casingDetail.roof)
        AddRoof(rows, *price.casingDetail.roof);
    const int units = std::max<int>(1, unit.Row().NMACCHINE);
    rows.push_back({g_Language.GetText(kTextProfileTotals), {}});
    for (const ProfiliDim& line : data->cutList)
        if (line.kind == ProfiliDim::kFrame || line.kind == ProfiliDim::kOmega)
            rows.push_back({Filled(kTextProfileLine, {line.code, QString::number(line.count * units), Number(line.total, 2)}), {}});
    rows.push_back({g_Language.GetText(kTextPanelTotals), {}});
    for (const PannelliDim& line : data->panelList)
        rows.push_back({Filled(kTextPanelLine, {QString::number(line.count * units), Number(line.x, 0), Number(line.y, 0),
                                                line.flag != 0 ? QStringLiteral("*") : QString(), line.code}),
                        {}});
    return rows;
}
