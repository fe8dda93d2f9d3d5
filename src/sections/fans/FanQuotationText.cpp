#include "sections/fans/FanQuotationText.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/core/QuotationTexts.h"
#include "sections/core/SheetGrid.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDescriptionTextIds.h"
#include "sections/fans/FanDescriptionValues.h"
#include "sections/fans/FanDriveAccessories.h"
#include "sections/fans/FanPriceCodes.h"
#include "sections/fans/FanTextIds.h"

#include <algorithm>
#include <tuple>

namespace {

using namespace FanDescriptionTextIds;

constexpr int kLabelColumn = 3, kPriceColumn = 18, kTypeColumn = 23, kDesignationColumn = 28, kCodeColumn = 40;
constexpr int kListCaptionColumn = 22, kListPriceColumn = 25, kDiscountCaptionColumn = 30, kDiscountColumn = 35;
constexpr int kForwardCurvedType = 146;
constexpr int kBackwardCurvedType = 147;

QString T(int id) { return g_PrintLanguage.GetText(id); }

// The section's price items of one cost-summary label, in their order.
std::vector<const priceInfo*> ItemsOf(const CVentMandata& fan, int label)
{
    std::vector<const priceInfo*> items;
    for (const priceInfo& item : fan.PriceItems().Items())
        if (item.CodiceRiepilogo == label)
            items.push_back(&item);
    return items;
}

// The rows appended after the grid's last row. A priced row shows its item's amount in the
// offer's currency, and its unit price beside it when the item counts more than one (where
// CBaseSect::FormatUnitPrice puts it).
class Rows
{
public:
    Rows(SheetGrid& grid, int idValuta) : m_grid(grid), m_idValuta(idValuta) {}

    void Add(const QString& text) { Add(text, nullptr); }
    void Add(const QString& text, const priceInfo* item)
    {
        const int row = m_grid.RowCount();
        m_grid.InsertRows(row);
        m_grid.SetText(row, kLabelColumn, text);
        if (!item)
            return;
        m_grid.SetText(row, kPriceColumn, CoilPriceText::FormatAmount(MultiplyCurrency(item->Prezzo, item->Qta), m_idValuta));
        if (item->Qta != 1.0)
            m_grid.SetText(row, kUnitPriceColumn,
                           T(QuotationTexts::kUnitPrice).arg(CoilPriceText::FormatAmount(item->Prezzo, m_idValuta)));
        m_grid.SetText(row, kCodeColumn, item->CodArt);
    }

private:
    static constexpr int kUnitPriceColumn = 30;
    SheetGrid& m_grid;
    int m_idValuta;
};

QString MotorRow(const CVentMandata& fan)
{
    const FanMotor& motor = *fan.GetMotor();
    const bool inverter = FanDriveAccessories::PowerColumn(fan.GetAccessoryValue(FanDriveAccessories::kInverterAccessory)).has_value();
    return QStringLiteral("Motore %1 kW %2 %3 poli IE3")
        .arg(inverter ? QStringLiteral("Siemens") : QStringLiteral("Standard"), QString::number(motor.power, 'f', 2),
             FanDescriptionValues::PoleText(motor.type));
}

// The motor's list price (the item's second price) and its discount beside its net price: the
// net amount is the list price less the discount of the motor's price class.
void MotorListPrice(SheetGrid& grid, int row, const priceInfo& item, double discount, int idValuta)
{
    if (item.Prezzo.IsInvalidPrice())
        return;
    grid.SetText(row, kListCaptionColumn, QStringLiteral("Listino"));
    grid.SetText(row, kListPriceColumn, CoilPriceText::FormatAmount(MultiplyCurrency(item.Prezzo2, item.Qta), idValuta));
    grid.SetText(row, kDiscountCaptionColumn, QStringLiteral("Sconto"));
    grid.SetText(row, kDiscountColumn, QString::number(discount * 100.0, 'f', 2) + QStringLiteral("%"));
}

void DriveRows(const CVentMandata& fan, Rows& rows)
{
    const auto& d = fan.GetDrive();
    if (!d)
        return;
    const std::vector<const priceInfo*> drive = ItemsOf(fan, FanTextIds::kTextDriveItem);
    const auto item = [&drive](const QString& code) -> const priceInfo* {
        const auto it = std::find_if(drive.begin(), drive.end(), [&code](const priceInfo* i) { return i->Testo2 == code; });
        return it == drive.end() ? nullptr : *it;
    };
    const auto I = [](int id) { return g_Language.GetText(id); };
    // Each pulley with the taper bush for the shaft it sits on.
    const double motorShaft = fan.GetMotor() ? fan.GetMotor()->shaft : 0.0;
    const double fanShaft = fan.GetChosenFan()->shaftDiameter;
    const std::tuple<int, const Pulley*, double> pulleys[] = {{FanTextIds::kTextMotorPulley, &d->motorPulley, motorShaft},
                                                              {FanTextIds::kTextFanPulley, &d->fanPulley, fanShaft}};
    for (const auto& [label, pulley, bore] : pulleys) {
        rows.Add(I(label) + QStringLiteral(" ") + pulley->priceCode, item(pulley->priceCode));
        const QString bush = FanPriceCodes::BushCode(pulley->bush, bore);
        if (!bush.isEmpty())
            rows.Add(QStringLiteral("%1 %2-%3").arg(I(FanTextIds::kTextBush), pulley->bush).arg(bore, 0, 'f', 0), item(bush));
    }
    rows.Add(I(FanTextIds::kTextBelt) + QStringLiteral(" ") + d->beltCode, item(d->beltCode));
    if (d->motorPulley.diameter > 0.0)
        rows.Add(QStringLiteral("%1 %2 %3").arg(I(kTextDriveRatio), QString::number(d->ratio, 'f', 2),
                                                 QString::number(d->fanPulley.diameter / d->motorPulley.diameter, 'f', 2)));
}

// The anti-vibration mounts (none under a small ebm-papst fan on its own frame): rubber or
// springs, their number and height.
void MountsRow(const CVentMandata& fan, Rows& rows)
{
    constexpr int kMountAccessory = 217, kRubberMounts = 578;
    for (const priceInfo* item : ItemsOf(fan, FanTextIds::kTextMountsItem)) {
        const bool rubber = fan.GetAccessoryValue(kMountAccessory) == kRubberMounts;
        rows.Add(QStringLiteral("Ammortizzatori %1 N°%2 h=%3 mm")
                     .arg(rubber ? QStringLiteral("in gomma") : QStringLiteral("a molla"))
                     .arg(fan.GetSizeInfo().mounts)
                     .arg(fan.GetSizeInfo().mountHeight),
                 item);
    }
}

// The inverter by its power and kind, then the isolator switch by its power.
void SwitchgearRows(const CVentMandata& fan, Rows& rows)
{
    using namespace FanDriveAccessories;
    const std::vector<const priceInfo*> inverter = ItemsOf(fan, FanTextIds::kTextInverterItem);
    if (fan.GetInverter() && !inverter.empty()) {
        const int kind = fan.GetAccessoryValue(kInverterAccessory);
        const QString protection = kind == kInverterIp20   ? QStringLiteral(" IP20")
                                   : kind == kInverterIp51 ? QStringLiteral(" IP51")
                                                           : QStringLiteral(" Sezionato");
        rows.Add(QStringLiteral("Inverter per potenza fino a %1").arg(fan.GetInverter()->rating, 0, 'f', 2) + protection,
                 inverter.front());
    }
    const std::vector<const priceInfo*> isolator = ItemsOf(fan, FanTextIds::kTextIsolatorItem);
    if (fan.GetIsolator() && !isolator.empty())
        rows.Add(QStringLiteral("Sezionatore per potenza fino a %1").arg(fan.GetIsolator()->rating, 0, 'f', 2),
                 isolator.front());
}

// The further insulation: its area and price per m², with its amount.
void InsulationRow(const CVentMandata& fan, Rows& rows)
{
    for (const priceInfo* item : ItemsOf(fan, FanTextIds::kTextInsulationItem))
        rows.Add(QStringLiteral("Ulteriore Isolamento mq %1 €/mq %2")
                     .arg(QString::number(item->Qta, 'f', 2), FormatCurrency(item->Prezzo)),
                 item);
}

} // namespace

void FanQuotationText::ShortDescription(const CVentMandata& fan, QStringList& lines)
{
    if (!fan.GetChosenFan())
        return;
    const int type = fan.GetFanType();
    const int kind = type == kForwardCurvedType ? kTextForwardShort : type == kBackwardCurvedType ? kTextBackwardShort : kTextPlugShort;
    lines << T(fan.IsReturnFan() ? kTextReturnFan : kTextSupplyFan) + QStringLiteral(" - ") + T(kind);
    // The motor's poles by its type, else as its catalogue row names them; a motor without a
    // pole count (an EC motor) prints its power alone, never the placeholder.
    QString poles = fan.GetMotor() ? FanDescriptionValues::PoleText(fan.GetMotor()->type) : QString();
    if (poles.isEmpty() && fan.GetMotor())
        poles = fan.GetMotor()->polesText;
    const QString power = QString::number(fan.GetMotorPower(), 'f', 2);
    if (poles.isEmpty()) {
        lines << power + QStringLiteral(" kW");
        return;
    }
    QString motor = T(kTextMotorShort);
    motor.replace(QLatin1String("(V1)"), poles);
    motor.replace(QLatin1String("(V2)"), power);
    lines << motor;
}

void FanQuotationText::QuotationRows(const CVentMandata& fan, SheetGrid& grid, int idValuta)
{
    const auto& chosen = fan.GetChosenFan();
    if (!chosen)
        return;
    const FanSectionSettings& set = fan.GetSettings();
    const bool plug = fan.GetFanType() == FanDutyPoint::kPlugFan;
    Rows rows(grid, idValuta);
    if (set.fanCount > 1) {
        const bool wall = chosen->maker != FanMaker::Gebhardt || plug;
        rows.Add(QStringLiteral("%1: N°%2").arg(T(wall ? kTextFanWall : kTextFansInParallel).toUpper()).arg(set.fanCount));
    }
    if (set.standby > 0)
        rows.Add(T(kTextStandbyFan).toUpper() + (set.standby >= 2 ? QStringLiteral(" Num: 2") : QString()));
    const int fanSpeed = static_cast<int>(chosen->speed);
    if (const auto& motor = fan.GetMotor())
        rows.Add(QStringLiteral("Numero giri MOT: %1 - Numero giri VENT: %2").arg(static_cast<int>(motor->DriveSpeed())).arg(fanSpeed));
    else
        rows.Add(QStringLiteral("Numero giri VENT: %1").arg(fanSpeed));
    if (fan.HasDoubleMotor())
        rows.Add(QStringLiteral("Con doppio motore in stand-by"));
    const std::vector<const priceInfo*> fanItems = ItemsOf(fan, FanTextIds::kTextFanItem);
    const bool belt = !plug && fan.GetMotor();
    if (!belt) {
        const int row = grid.RowCount();
        rows.Add(QStringLiteral("Vent. %1 + Mot %2 kw").arg(chosen->diameter).arg(fan.GetMotorPower(), 0, 'f', 2),
                 fanItems.empty() ? nullptr : fanItems.front());
        grid.SetText(row, kTypeColumn, chosen->series);
        grid.SetText(row, kDesignationColumn, chosen->designation);
    } else {
        const std::vector<const priceInfo*> motor = ItemsOf(fan, FanTextIds::kTextMotorItem);
        const int motorRow = grid.RowCount();
        rows.Add(MotorRow(fan), motor.empty() ? nullptr : motor.front());
        if (!motor.empty())
            MotorListPrice(grid, motorRow, *motor.front(), fan.GetMotor()->Discount(), idValuta);
        for (const priceInfo* part : ItemsOf(fan, FanTextIds::kTextBaseItem)) {
            const bool rail = part->Testo2 == fan.GetMotor()->railPriceCode;
            rows.Add(g_Language.GetText(rail ? kTextRailCaption : FanTextIds::kTextBaseItem) + QStringLiteral(" ") + part->Testo2,
                     part);
        }
        DriveRows(fan, rows);
    }
    MountsRow(fan, rows);
    InsulationRow(fan, rows);
    if (belt)
        rows.Add(chosen->series + QStringLiteral(" ") + chosen->designation, fanItems.empty() ? nullptr : fanItems.front());
    SwitchgearRows(fan, rows);
    for (const priceInfo* dampers : ItemsOf(fan, FanTextIds::kTextStandbyDamperItem))
        rows.Add(QStringLiteral("Serrande On-OFF N°%1 %2").arg(dampers->Qta, 0, 'f', 0).arg(dampers->Testo2), dampers);
    // The casing's internal sheet metal, as the price formulas last measured it, and a blank row.
    if (const QString sheetMetal = QuotationTexts::SheetMetalRow(kTextInternalSheetMetal, fan.GetSheetMetalTotal());
        !sheetMetal.isEmpty())
        rows.Add(sheetMetal);
    rows.Add(QString());
}
