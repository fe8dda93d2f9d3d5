#include "sections/coils/CoilQuotationText.h"

#include "data/CLanguage.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/CoilGeometryLists.h"
#include "sections/coils/CoilListItem.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/core/QuotationTexts.h"

#include <QHash>

namespace {

constexpr int kTextHeatingCoil = 102140;
constexpr int kTextCoolingCoil = 102150;
constexpr int kTextHeatingProvision = 102145;
constexpr int kTextCoolingProvision = 102155;
constexpr int kTextOneRow = 102160;
constexpr int kTextRows = 98140;
constexpr int kTextWithEliminator = 102400;
constexpr int kTextTube = 99253;
constexpr int kTextFin = 99254;
constexpr int kTextFinThickness = 168280;   // "fins (V1) mm" of the data sheet
constexpr int kTextTubeP3012 = 47660;
constexpr int kTextTubeOther = 47220;
constexpr int kCoilItem = 1;
constexpr int kEliminatorItem = 0;
const QString kPlaceholder = QStringLiteral("(V1)");

// The drop eliminator's name in the description line, by its code.
int EliminatorTextOf(int code)
{
    static const QHash<int, int> texts{{2, 98150}, {3, 98160}, {4, 98170}, {6, 98180}, {16, 98152}, {17, 98181}};
    return texts.value(code, 0);
}

QString PrintText(int id) { return id > 0 ? g_PrintLanguage.GetText(id) : QString(); }

// Tube material texts by the material code of the tube item; fin material texts likewise.
int TubeMaterialText(int material)
{
    static const QHash<int, int> texts{{0, 99260}, {1, 99261}, {2, 99262}, {3, 99263}, {4, 99264}};
    return texts.value(material, 0);
}

int FinMaterialText(int material)
{
    static const QHash<int, int> texts{{1, 99265}, {2, 99266}, {3, 99260}, {4, 99261}};
    return texts.value(material, 0);
}

// The fin kind of a coil of another maker, by its position in the fin list (4 to 7 as 0 to 3).
int OtherMakerFinText(int finIndex, int geometry)
{
    switch (finIndex % 4) {
    case 0: return geometry == CoilGeometryLists::kP3012 ? 47172 : 47170;
    case 1: return 47180;
    case 2: return 47190;
    default: return 47200;
    }
}

void Put(SheetGrid& grid, int row, int column, const QString& text) { grid.SetText(row, column, text); }

} // namespace

QStringList CoilQuotationText::ShortDescription(const CBatteriaSect& coil)
{
    const bool heating = coil.GetMode() == CBatteriaSect::kHeatingMode;
    QStringList lines{heating ? KindLine(coil, kTextHeatingCoil, kTextHeatingProvision)
                              : KindLine(coil, kTextCoolingCoil, kTextCoolingProvision)};
    if (coil.GetMode() == CBatteriaSect::kCoolingMode && coil.Row().Separatore != 0)
        lines << EliminatorLine(EliminatorTextOf(coil.Row().Separatore));
    return lines;
}

QString CoilQuotationText::KindLine(const CBatteriaSect& coil, int suppliedText, int preparedText)
{
    const CoilSectionRow& r = coil.Row();
    return PrintText(r.PREDISP != 0 ? preparedText : suppliedText) + QStringLiteral(" %1 ").arg(r.Ranghi) +
           PrintText(r.Ranghi < 2 ? kTextOneRow : kTextRows);
}

QString CoilQuotationText::EliminatorLine(int eliminatorText)
{
    QString line = PrintText(kTextWithEliminator);
    const qsizetype at = line.indexOf(kPlaceholder);
    if (at >= 0)
        line.replace(at, kPlaceholder.size(), PrintText(eliminatorText));
    return line;
}

QString CoilQuotationText::TubeLine(const CBatteriaSect& coil)
{
    const CoilSectionRow& r = coil.Row();
    if (r.MARCA != CoilGeometryLists::kMakerZod) {
        const int kind = r.TipoBatt == CoilGeometryLists::kP3012 ? kTextTubeP3012 : kTextTubeOther;
        return QStringLiteral("%1 %2").arg(g_Language.GetText(kTextTube), g_PrintLanguage.GetText(kind));
    }
    const CoilListItem tube{0, r.SELTUBO < 0 ? 0 : r.SELTUBO};
    const QString material = TubeMaterialText(tube.Material()) ? g_Language.GetText(TubeMaterialText(tube.Material()))
                                                               : QString();
    const QString diameter = r.TipoBatt == CoilGeometryLists::kP3012 ? QStringLiteral("12.45") : QStringLiteral("16.45");
    return QStringLiteral("%1 %2 %3 x %4 mm")
        .arg(g_Language.GetText(kTextTube), material, diameter)
        .arg(coil.Product().SpessoreTubo, 0, 'f', 2);
}

QString CoilQuotationText::FinLine(const CBatteriaSect& coil)
{
    const CoilSectionRow& r = coil.Row();
    if (r.MARCA != CoilGeometryLists::kMakerZod)
        return g_Language.GetText(kTextFin) + QLatin1Char(' ') +
               g_Language.GetText(OtherMakerFinText(r.TipoAletta, r.TipoBatt));
    const CoilListItem fin{0, r.SELALETTA < 0 ? 0 : r.SELALETTA};
    const QString material = FinMaterialText(fin.Material()) ? g_Language.GetText(FinMaterialText(fin.Material()))
                                                             : QString();
    return QStringLiteral("%1 %2 %3 mm").arg(g_Language.GetText(kTextFin), material)
        .arg(coil.Product().SpessoreAletta, 0, 'f', 2);
}

QString CoilQuotationText::FinDescription(const CBatteriaSect& coil)
{
    const CoilSectionRow& r = coil.Row();
    if (r.MARCA != CoilGeometryLists::kMakerZod)
        return FinLine(coil);
    const CoilListItem fin{0, r.SELALETTA < 0 ? 0 : r.SELALETTA};
    const int material = FinMaterialText(fin.Material());
    QString text = g_PrintLanguage.GetText(kTextFinThickness);
    text.replace(QStringLiteral("(V1)"), QString::number(coil.Product().SpessoreAletta, 'f', 2));
    return text + QLatin1Char(' ') + (material ? g_Language.GetText(material) : QString());
}

void CoilQuotationText::QuotationRows(const CBatteriaSect& coil, SheetGrid& grid, int idValuta)
{
    const CoilSectionRow& r = coil.Row();
    const int first = grid.RowCount();
    grid.InsertRows(first, 6);
    const std::vector<priceInfo>& items = coil.PriceItems().Items();
    const QString price = r.PREDISP != 0 ? g_PrintLanguage.GetText(QuotationTexts::kCoilPreparedOnly)
                          : items.size() > kCoilItem
                              ? CoilPriceText::FormatAmount(items[kCoilItem].Prezzo, idValuta)
                              : QString();
    Put(grid, first, kLabelColumn, g_PrintLanguage.GetText(QuotationTexts::kCoil));
    Put(grid, first, kValueColumn, r.Sigla);
    Put(grid, first, kPriceColumn, price);
    Put(grid, first + 1, kLabelColumn, g_PrintLanguage.GetText(QuotationTexts::kCoilDepth));
    Put(grid, first + 1, kValueColumn, QString::number(r.Spessore));
    Put(grid, first + 2, kLabelColumn, TubeLine(coil));
    Put(grid, first + 3, kLabelColumn, FinLine(coil));
    Put(grid, first + 4, kLabelColumn, g_PrintLanguage.GetText(QuotationTexts::kCoilCount));
    Put(grid, first + 4, kCountColumn, QString::number(r.NBatt));
    Put(grid, first + 5, kLabelColumn, QuotationTexts::SheetMetalRow(QuotationTexts::kSheetMetalShort, coil.GetSheetMetalTotal()));
    coil.DescribeDropEliminator(grid, r.Separatore, r.PIEGHE, first + 5, kEliminatorItem,
                                coil.DropEliminatorPressureDrop());
}
