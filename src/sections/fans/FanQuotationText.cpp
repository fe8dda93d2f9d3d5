#include "sections/fans/FanQuotationText.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/coils/CoilPriceText.h"
#include "sections/core/SheetGrid.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanDescriptionTextIds.h"
#include "sections/fans/FanDescriptionValues.h"
#include "sections/fans/FanDriveAccessories.h"
#include "sections/fans/FanTextIds.h"

namespace {

using namespace FanDescriptionTextIds;

constexpr int kLabelColumn = 3, kPriceColumn = 18, kTypeColumn = 23, kDesignationColumn = 28, kCodeColumn = 40;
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
        m_grid.SetText(row, kCodeColumn, item->CodArt);
    }

private:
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

void DriveRows(const CVentMandata& fan, Rows& rows)
{
    const std::vector<const priceInfo*> drive = ItemsOf(fan, FanTextIds::kTextDriveItem);
    for (const priceInfo* item : drive)
        rows.Add(item->Testo2, item);
    const auto& d = fan.GetDrive();
    if (d && d->motorPulley.diameter > 0.0)
        rows.Add(QStringLiteral("%1 %2 %3").arg(g_Language.GetText(kTextDriveRatio), QString::number(d->ratio, 'f', 2),
                                                 QString::number(d->fanPulley.diameter / d->motorPulley.diameter, 'f', 2)));
}

} // namespace

void FanQuotationText::ShortDescription(const CVentMandata& fan, QStringList& lines)
{
    if (!fan.GetChosenFan())
        return;
    const int type = fan.GetFanType();
    const int kind = type == kForwardCurvedType ? kTextForwardShort : type == kBackwardCurvedType ? kTextBackwardShort : kTextPlugShort;
    lines << T(fan.IsReturnFan() ? kTextReturnFan : kTextSupplyFan) + QStringLiteral(" - ") + T(kind);
    QString motor = T(kTextMotorShort);
    const int motorType = fan.GetMotor() ? fan.GetMotor()->type : -1;
    if (motorType >= 0 && motorType <= 4)
        motor.replace(motor.indexOf(QLatin1String("(V1)")), 4, FanDescriptionValues::PoleText(motorType));
    const int power = motor.indexOf(QLatin1String("(V2)"));
    if (power >= 0)
        motor.replace(power, 4, QString::number(fan.GetMotorPower(), 'f', 2));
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
        rows.Add(QStringLiteral("Numero giri MOT: %1 - Numero giri VENT: %2").arg(static_cast<int>(motor->speed)).arg(fanSpeed));
    else
        rows.Add(QStringLiteral("Numero giri VENT: %1").arg(fanSpeed));
    const std::vector<const priceInfo*> fanItems = ItemsOf(fan, FanTextIds::kTextFanItem);
    if (plug || !fan.GetMotor()) {
        const int row = grid.RowCount();
        rows.Add(QStringLiteral("Vent. %1 + Mot %2 kw").arg(chosen->diameter).arg(fan.GetMotorPower(), 0, 'f', 2),
                 fanItems.empty() ? nullptr : fanItems.front());
        grid.SetText(row, kTypeColumn, chosen->series);
        grid.SetText(row, kDesignationColumn, chosen->designation);
    } else {
        const std::vector<const priceInfo*> motor = ItemsOf(fan, FanTextIds::kTextMotorItem);
        rows.Add(MotorRow(fan), motor.empty() ? nullptr : motor.front());
        for (const priceInfo* part : ItemsOf(fan, FanTextIds::kTextBaseItem)) {
            const bool rail = part->Testo2 == fan.GetMotor()->railPriceCode;
            rows.Add(g_Language.GetText(rail ? kTextRailCaption : FanTextIds::kTextBaseItem) + QStringLiteral(" ") + part->Testo2,
                     part);
        }
        DriveRows(fan, rows);
        rows.Add(chosen->series + QStringLiteral(" ") + chosen->designation, fanItems.empty() ? nullptr : fanItems.front());
    }
    for (int label : {FanTextIds::kTextInverterItem, FanTextIds::kTextIsolatorItem}) {
        const std::vector<const priceInfo*> items = ItemsOf(fan, label);
        if (!items.empty())
            rows.Add(items.front()->Testo2 + QStringLiteral(" ") + items.front()->Testo3, items.front());
    }
}
