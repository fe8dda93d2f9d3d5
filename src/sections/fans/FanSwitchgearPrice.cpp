#include "sections/fans/FanSwitchgearPrice.h"

#include "data/CPrezzi.h"
#include "sections/fans/FanDriveAccessories.h"

namespace {

using namespace FanDriveAccessories;

struct InverterColumns
{
    const char* price;
    const char* model;
    const char* text;
};

InverterColumns ColumnsOf(int kind, double rating)
{
    constexpr double kIp21From = 22.0;   // kW
    switch (kind) {
    case kInverterIp51: return {"PREZZOIP51", "MODELLOIP51", "Inverter IP51 potenza %1 kw"};
    case kInverterWithIsolator: return {"PREZZOSEZ", "MODELLOSEZ", "Inverter Sezionato potenza %1 kw"};
    case kInverterIp66: return {"PREZZOIP66", "MODELLOIP66", "Inverter IP66 potenza %1 kw"};
    default:
        return {"PREZZOIP20", "MODELLOIP20",
                rating >= kIp21From ? "Inverter IP21 potenza %1 kw" : "Inverter IP20 potenza %1 kw"};
    }
}

// A price the row leaves empty is no price.
Currency PriceOf(const DbQuery& row, const QString& column)
{
    const int index = row.ColumnIndex(column);
    return index > 0 && !row.IsNull(index) ? row.GetCurrency(index) : Currency::Invalid();
}

QString Power(double kw) { return QString::number(kw, 'f', 2); }

priceInfo Item(const QString& text, double quantity)
{
    priceInfo item(Currency::Invalid());
    item.Testo2 = text;
    item.Qta = quantity;
    return item;
}

} // namespace

priceInfo FanSwitchgearPrice::Inverter(const FanPart& inverter, int kind, double quantity)
{
    const InverterColumns columns = ColumnsOf(kind, inverter.rating);
    priceInfo item = Item(QString::fromLatin1(columns.text).arg(Power(inverter.rating)), quantity);
    item.CodArt = QLatin1String(kInverterCode);
    item.Valore1 = inverter.weight;
    CPrezzi q;
    if (q.Open(QStringLiteral("SELECT * FROM [PREZZI INVERTER] WHERE IDINVERTER = ?"), CPrezzi::Prices, {inverter.id})) {
        item.Prezzo = PriceOf(q.Query(), QLatin1String(columns.price));
        item.Testo3 = q.Query().GetString(QLatin1String(columns.model));
    }
    return item;
}

std::vector<priceInfo> FanSwitchgearPrice::Isolator(const FanPart& isolator, bool twoSpeedMotor, double quantity)
{
    priceInfo item = Item(QStringLiteral("Sezionatore potenza %1 kw").arg(Power(isolator.rating)), quantity);
    item.Valore1 = isolator.weight;
    CPrezzi q;
    if (!q.Open(QStringLiteral("SELECT * FROM [PREZZI SEZIONATORE] WHERE IDSEZIONATORE = ?"), CPrezzi::Prices,
                {isolator.id}))
        return {item};
    const DbQuery& row = q.Query();
    const QString suffix = twoSpeedMotor ? QStringLiteral("_2V") : QString();
    item.Prezzo = PriceOf(row, twoSpeedMotor ? QStringLiteral("PREZZO2V") : QStringLiteral("PREZZO"));
    item.Testo3 = row.GetString(twoSpeedMotor ? QStringLiteral("MODELLO2V") : QStringLiteral("MODELLO"));
    std::vector<priceInfo> items{item};
    for (const QString& part : {QStringLiteral("PARTE1"), QStringLiteral("PARTE2")}) {
        priceInfo piece(Currency::FromDouble(0.0));
        piece.Testo2 = row.GetString(part + suffix);
        piece.Qta = quantity;
        items.push_back(piece);
    }
    items.back().CodArt = QLatin1String(kIsolatorCode);
    return items;
}
