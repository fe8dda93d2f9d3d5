#include "sections/fans/FanSectionRow.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/DbRow.h"

#include <QStringList>

#include <algorithm>

namespace {

// Option bits of the "dittamotore" column.
constexpr int kInverterBit = 1;
constexpr int kIsolatorBit = 2;
constexpr int kBaseFrameBit = 4;
constexpr int kWithStandby = 1;   // TIPOVENT: the fans have stand-by fans

// The maker codes a stored row may name.
bool IsStoredMaker(int code)
{
    for (FanMaker maker : {FanMaker::Gebhardt, FanMaker::ZiehlAbegg, FanMaker::EbmPapst})
        if (code == static_cast<int>(maker))
            return true;
    return false;
}

// Octave columns, 8000 Hz first as the table orders them: "Db" the outlet, "Dc" the inlet.
const QStringList kBandSuffixes = {"8000", "4000", "2000", "1000", "_500", "_250", "_125", "__63"};

// Column list: settings, split, identity, duty point, results, own motor, sizes, catalogue motor;
// the names of the Column places, in their order.
enum Column {
    kIdOfferRighe, kIdSezOfferta, kPalavaColumn, kUsefulStatic, kExtraPressure, kMotorMargin, kTemperature, kMaker,
    kFanCount, kStandbyCount, kOptions, kArrangement, kReversed, kSelectedRow, kMotorType,
    kArticle, kDesignation, kSeries,
    kDutyFlow, kDutyPressure,
    kDiameter, kSpeed, kMaxSpeed, kFlow, kStaticPressure, kDynamicPressure, kTotalPressure, kShaftPower,
    kMakerInputPower, kStaticEfficiency, kTipSpeed,
    kLwaOutlet, kLwaInlet, kFanMotorPower, kMotorEfficiency, kWeight, kWidth, kHeight, kLength, kMakerPrice, kDrive,
    kMotorPower, kMotorPoles
};

const QStringList kScalarColumns = {
    "IDOfferRighe", "IDSezOfferta", "Palava", "staticautile", "extrapress", "incrpotenza", "temp", "MARCAVENT",
    "NWALL", "NUMSTANDBY", "dittamotore", "TIPOVENT", "orientamento", "rigaselezionata", "tipo",
    "CodInterno", "modello", "NomVent",
    "Portfu", "Pstafu",   // duty point asked: whole flow, selection pressure
    "Phifun", "Nfunzi", "Maxqui", "Ptfu20", "Psfu20", "Pdynfu", "Ptotfu", "KWfunz", "Kwmcal", "Etafun", "Ufunzi",
    "DbAfun", "DcAfun", "Kwmoto", "Cuscfu", "KWfu20", "Dbfunz", "Dcfunz", "giri1", "kw1", "TelStd",
    "kw", "poli"};

QVariant Value(const std::optional<FanCandidate>& fan, double FanCandidate::*member)
{
    return fan ? QVariant((*fan).*member) : QVariant();
}

QVariantList FanValues(const FanSectionRow& r)
{
    const auto& f = r.fan;
    const auto text = [&](QString FanCandidate::*member) { return f ? QVariant((*f).*member) : QVariant(); };
    return {text(&FanCandidate::article), text(&FanCandidate::designation), text(&FanCandidate::series),
            r.dutyFlow, r.dutyPressure,
            f ? QVariant(f->diameter) : QVariant(), Value(f, &FanCandidate::speed), Value(f, &FanCandidate::maxSpeed),
            Value(f, &FanCandidate::flow), Value(f, &FanCandidate::staticPressure), Value(f, &FanCandidate::dynamicPressure),
            Value(f, &FanCandidate::totalPressure), Value(f, &FanCandidate::shaftPower),
            Value(f, &FanCandidate::makerInputPower), Value(f, &FanCandidate::staticEfficiency),
            Value(f, &FanCandidate::tipSpeed), Value(f, &FanCandidate::lwaOutlet), Value(f, &FanCandidate::lwaInlet),
            Value(f, &FanCandidate::motorPower), Value(f, &FanCandidate::motorEfficiency), Value(f, &FanCandidate::weight),
            f ? QVariant(f->width) : QVariant(), f ? QVariant(f->height) : QVariant(),
            f ? QVariant(f->length) : QVariant(), Value(f, &FanCandidate::makerPrice),
            f ? QVariant(f->beltDriven ? QStringLiteral("BELT") : QStringLiteral("DIRECT")) : QVariant(),
            r.motorPower, r.motorPoles > 0 ? QVariant(QString::number(r.motorPoles)) : QVariant()};
}

QString TooLong(const FanSectionRow& r)
{
    if (!r.fan)
        return QString();
    const std::pair<const QString*, int> texts[] = {{&r.fan->article, FanSectionRow::kMaxArticle},
                                                    {&r.fan->designation, FanSectionRow::kMaxDesignation},
                                                    {&r.fan->series, FanSectionRow::kMaxSeries}};
    for (const auto& [text, limit] : texts)
        if (text->size() > limit)
            return QStringLiteral("the fan text \"%1\" is longer than %2 characters").arg(*text).arg(limit);
    return QString();
}

void ReadFan(const DbQuery& q, const DbRow& row, FanCandidate& f)
{
    f.article = row.GetString(kArticle);
    f.designation = row.GetString(kDesignation);
    f.series = row.GetString(kSeries);
    f.diameter = row.GetInt(kDiameter);
    f.speed = row.GetDouble(kSpeed);
    f.maxSpeed = row.GetDouble(kMaxSpeed);
    f.flow = row.GetDouble(kFlow);
    f.staticPressure = row.GetDouble(kStaticPressure);
    f.dynamicPressure = row.GetDouble(kDynamicPressure);
    f.totalPressure = row.GetDouble(kTotalPressure);
    f.shaftPower = row.GetDouble(kShaftPower);
    f.makerInputPower = row.GetDouble(kMakerInputPower);
    f.staticEfficiency = row.GetDouble(kStaticEfficiency);
    f.tipSpeed = row.GetDouble(kTipSpeed);
    f.lwaOutlet = row.GetDouble(kLwaOutlet);
    f.lwaInlet = row.GetDouble(kLwaInlet);
    f.motorPower = row.GetDouble(kFanMotorPower);
    f.motorEfficiency = row.GetDouble(kMotorEfficiency);
    f.weight = row.GetDouble(kWeight);
    f.width = row.GetInt(kWidth);
    f.height = row.GetInt(kHeight);
    f.length = row.GetInt(kLength);
    f.makerPrice = row.GetDouble(kMakerPrice);
    f.beltDriven = row.GetString(kDrive) == QLatin1String("BELT");
    // Each band's outlet and inlet column, 63 Hz first.
    static const QStringList bands = [] {
        QStringList names;
        for (auto suffix = kBandSuffixes.crbegin(); suffix != kBandSuffixes.crend(); ++suffix)
            names << QStringLiteral("Db") + *suffix << QStringLiteral("Dc") + *suffix;
        return names;
    }();
    const DbRow sound(q, bands);
    for (size_t i = 0; i < f.octavesOutlet.size(); ++i) {
        f.octavesOutlet[i] = sound.GetDouble(static_cast<int>(2 * i));
        f.octavesInlet[i] = sound.GetDouble(static_cast<int>(2 * i + 1));
    }
}

// The insert of the scalar columns and then each band's outlet and inlet sound, built once.
const QString& InsertSql()
{
    static const QString sql = [] {
        QStringList columns = kScalarColumns;
        for (const QString& suffix : kBandSuffixes)
            columns << QStringLiteral("Db") + suffix << QStringLiteral("Dc") + suffix;
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        return QStringLiteral("INSERT INTO SEZIONE_VENTILATORI (%1) VALUES (%2)").arg(columns.join(", "), marks.join(", "));
    }();
    return sql;
}

} // namespace

bool FanSectionRow::Write(CDBCmdBase& db, int idOfferRighe, int idSezOfferta, QString& error) const
{
    error = TooLong(*this);
    if (!error.isEmpty())
        return false;
    const int options = (settings.inverter ? kInverterBit : 0) | (settings.isolator ? kIsolatorBit : 0)
        | (settings.baseFrame ? kBaseFrameBit : 0);
    const int arrangement = settings.standby > 0 ? kWithStandby : 0;
    QVariantList values = {idOfferRighe, idSezOfferta, kPalava, qRound(settings.usefulStatic), settings.extraPressure,
                           qRound(settings.motorMargin), settings.temperature, static_cast<int>(settings.maker),
                           settings.fanCount, std::max(1, settings.standby), options, arrangement, reversed ? 1 : 0,
                           fan ? std::max(1, selectedRow) : -1, motorType};
    values += FanValues(*this);
    for (qsizetype s = 0; s < kBandSuffixes.size(); ++s) {
        const size_t band = static_cast<size_t>(kBandSuffixes.size() - 1 - s);
        values << (fan ? QVariant(fan->octavesOutlet[band]) : QVariant())
               << (fan ? QVariant(fan->octavesInlet[band]) : QVariant());
    }
    if (db.ExecuteSQL(InsertSql(), values))
        return true;
    error = db.LastError();
    return false;
}

bool FanSectionRow::Read(CDBCmdBase& db, int idSezOfferta, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM SEZIONE_VENTILATORI WHERE IDSezOfferta = ?"), {idSezOfferta})) {
        error = QStringLiteral("the fan row cannot be read: ") + db.LastError();
        return false;
    }
    if (q.IsEOF())
        return true;
    const DbRow row(q, kScalarColumns);
    const int maker = row.GetInt(kMaker);
    if (!IsStoredMaker(maker)) {
        error = QStringLiteral("the fan row names maker %1, which this program does not know").arg(maker);
        return false;
    }
    settings.usefulStatic = row.GetDouble(kUsefulStatic);
    if (settings.usefulStatic == 0.0)
        settings.usefulStatic = FanSectionSettings::kDefaultUsefulStatic;
    settings.extraPressure = row.GetDouble(kExtraPressure);
    settings.motorMargin = row.GetDouble(kMotorMargin);
    settings.temperature = row.IsNull(kTemperature) ? FanSectionSettings::kDefaultTemperature : row.GetDouble(kTemperature);
    settings.maker = static_cast<FanMaker>(maker);
    settings.fanCount = std::max(1, row.GetInt(kFanCount));
    settings.standby = row.GetInt(kArrangement) == kWithStandby ? std::max(1, row.GetInt(kStandbyCount)) : 0;
    const int options = row.GetInt(kOptions);
    settings.inverter = (options & kInverterBit) != 0;
    settings.isolator = (options & kIsolatorBit) != 0;
    settings.baseFrame = (options & kBaseFrameBit) != 0;
    motorType = row.IsNull(kMotorType) ? -1 : row.GetInt(kMotorType);
    reversed = row.GetInt(kReversed) != 0;
    dutyFlow = row.GetDouble(kDutyFlow);
    dutyPressure = row.GetDouble(kDutyPressure);
    motorPower = row.GetDouble(kMotorPower);
    motorPoles = row.GetString(kMotorPoles).toInt();
    fan.reset();
    selectedRow = row.GetInt(kSelectedRow);
    if (selectedRow < 0)
        return true;
    FanCandidate f;
    f.maker = settings.maker;
    ReadFan(q, row, f);
    // Rows of earlier releases keep a selected row number but no fan.
    if (!f.Title().isEmpty())
        fan = f;
    return true;
}
