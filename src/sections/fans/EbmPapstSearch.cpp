#include "sections/fans/EbmPapstSearch.h"

#include "makers/fans/EbmPapstLibrary.h"
#include "makers/fans/FanText.h"
#include "platform/TextFieldReaders.h"
#include "sections/fans/FanMakerCalls.h"
#include "sections/fans/PlugFanCatalogue.h"
#include "sections/core/UnitSizeClass.h"

#include <QStringList>

namespace {

using FanText::Format;

constexpr size_t kProductFields = 8;
constexpr size_t kDutyFields = 27;
constexpr size_t kTechnicalFields = 5;
constexpr size_t kWallFields = 18;
constexpr size_t kWallDetailFields = 40;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kWattsPerKilowatt = 1000.0;

enum DutyField { kSpeed = 0, kShaftW = 1, kInputW = 2, kStaticEta = 3, kTipSpeed = 4, kLwaInlet = 8,
                 kLwaOutlet = 9, kInletBands = 10, kOutletBands = 18, kTotalPressure = 26 };

// Up to `count` ";"-separated fields from `pos` on; fewer when the text ends first.
QStringList NextFields(const QString& text, qsizetype& pos, size_t count)
{
    static const QString separator = QStringLiteral(";");
    QStringList fields;
    while (static_cast<size_t>(fields.size()) < count && pos < text.size())
        fields << NextField(text, pos, separator);
    return fields;
}

// The fields of an answer whose numbers may carry a decimal comma.
QStringList AnswerFields(const std::string& answer, size_t count)
{
    qsizetype pos = 0;
    return NextFields(QString::fromStdString(answer).replace(QLatin1Char(','), QLatin1Char('.')), pos, count);
}

std::optional<std::vector<double>> Numbers(const std::string& answer)
{
    const QStringList fields = AnswerFields(answer, kDutyFields);
    if (static_cast<size_t>(fields.size()) < kDutyFields)
        return std::nullopt;
    std::vector<double> values;
    for (const QString& field : fields) {
        const auto n = FanText::Number(field.toStdString());
        if (!n)
            return std::nullopt;
        values.push_back(*n);
    }
    return values;
}

// A product the plug-fan catalogue offers, completed with its sizes, outlet, weight, motor,
// block variant and nozzle factor (a factor of 0 gives no nozzle pressure); false for a product
// the catalogue lacks or does not offer.
bool CompleteFromCatalogue(FanCandidate& c, const QString& type)
{
    const std::optional<PlugFanRow> row = PlugFanCatalogue::EbmProduct(c.article, type);
    if (!row || !row->offered)
        return false;
    if (!row->type.isEmpty())
        c.designation = row->type;
    c.width = row->width;
    c.height = row->height;
    c.length = row->length;
    c.outletWidth = c.outletHeight = row->outlet;
    c.weight = row->weight;
    c.motorPower = row->motorPower > 0.0 ? row->motorPower : c.motorPower;
    c.blockVariant = row->blockVariant;
    c.catalogueValue = row->catalogueValue;
    c.supply.startTime = row->startTime;
    c.supply.motorMaxFrequency = row->motorMaxFrequency;
    c.supply.temperatureRange = row->temperatureRange;
    c.kFactor = row->kFactor;
    c.nozzlePressure = FanCandidate::NozzlePressure(c.flow, c.kFactor);
    c.diameter = row->diameter;
    return true;
}

// Phases and nominal voltage by the supply text of the technical data: a later match replaces
// an earlier one ("240" three-phase 230 V, "277" single-phase 230 V, "380" three-phase 400 V,
// "200" single-phase 200 V).
void ReadSupply(const QString& text, FanSupply& s)
{
    static const struct { const char* mark; double voltage; double phases; } kSupplies[] = {
        {"240", 230.0, 3.0}, {"277", 230.0, 1.0}, {"380", 400.0, 3.0}, {"200", 200.0, 1.0}};
    for (const auto& supply : kSupplies)
        if (text.contains(QLatin1String(supply.mark))) {
            s.nominalVoltage = supply.voltage;
            s.phases = supply.phases;
        }
}

} // namespace

std::string EbmPapstSearch::BuildSearchRequest(const FanDutyPoint& duty)
{
    const double margin = std::max(0.0, duty.motorMargin);
    return Format("%.0f", duty.FlowPerFan()) + ";" + Format("%.0f", duty.SelectionPressure()) + ";"
        + Format("%.2f", margin) + ";" + Format("%.2f", duty.Density()) + ";" + Format("%.0f", duty.partWidth) + ";"
        + Format("%.0f", duty.partHeight) + ";" + Format("%.2f", margin) + ";;ebmpapst;0;F;40000;F";
}

std::vector<EbmPapstSearch::Product> EbmPapstSearch::ParseProducts(const std::string& answer)
{
    std::vector<Product> products;
    const QString text = QString::fromStdString(answer);
    for (qsizetype pos = 0; pos < text.size();) {
        const QStringList fields = NextFields(text, pos, kProductFields);
        if (static_cast<size_t>(fields.size()) == kProductFields && !fields[0].isEmpty())
            products.push_back({fields[0].toStdString(), fields[1].toStdString()});
    }
    return products;
}

std::string EbmPapstSearch::BuildWallRequest(const FanDutyPoint& duty)
{
    const std::string fans = std::to_string(duty.fanCount);
    return Format("%.0f", duty.flow) + ";" + Format("%.0f", duty.SelectionPressure()) + ";100000;" + std::string(12, ';')
        + std::to_string(duty.standby) + ";" + Format("%.0f", duty.partWidth) + ";" + Format("%.0f", duty.partHeight)
        + ";T;" + fans + ";" + fans + ";" + fans + ";;F;T;T;" + Format("%.2f", duty.Density()) + ";0;"
        + Format("%.2f", duty.temperature) + ";F;40000;;;;2;0;";
}

std::vector<EbmPapstSearch::WallProduct> EbmPapstSearch::ParseWallProducts(const std::string& answer)
{
    constexpr size_t kRowsField = 14, kColumnsField = 15;
    std::vector<WallProduct> products;
    const QString text = QString::fromStdString(answer).replace(QLatin1Char(','), QLatin1Char('.'));
    qsizetype pos = 0;
    QStringList code = NextFields(text, pos, 1);
    while (!code.isEmpty() && pos < text.size()) {
        const QStringList wall = NextFields(text, pos, kWallFields);
        const QStringList details = NextFields(text, pos, kWallDetailFields);
        ++pos;   // the line feed before the type text
        const QStringList type = NextFields(text, pos, 1);
        if (static_cast<size_t>(wall.size()) < kWallFields || static_cast<size_t>(details.size()) < kWallDetailFields
            || type.isEmpty())
            break;
        const WallProduct p{{code[0].trimmed().toStdString(), type[0].trimmed().toStdString()},
                            wall[kRowsField].toInt(), wall[kColumnsField].toInt()};
        if (!p.product.code.empty())
            products.push_back(p);
        code = NextFields(text, pos, 1);
    }
    return products;
}

int EbmPapstSearch::WallColumns(int fans, int rows, int columns)
{
    constexpr int kFourFans = 4;
    return fans == kFourFans && rows == 2 && columns == 3 ? 2 : columns;
}

std::string EbmPapstSearch::BuildDutyRequest(const FanDutyPoint& duty, const std::string& code)
{
    // The library reads the density with a decimal comma.
    const std::string density = FanText::Replace(Format("%.1f", duty.Density()), ".", ",");
    return code + ";;;" + density + ";;23;" + Format("%.4f", duty.SelectionPressure()) + ";"
        + Format("%.4f", duty.FlowPerFan() / kSecondsPerHour) + ";;";
}

std::optional<FanCandidate> EbmPapstSearch::ParseDuty(const std::string& answer, const FanDutyPoint& duty,
                                                      const Product& product)
{
    const auto v = Numbers(answer);
    if (!v)
        return std::nullopt;
    FanCandidate c;
    c.maker = FanMaker::EbmPapst;
    c.article = QString::fromStdString(product.code);
    c.designation = QString::fromStdString(product.type);
    c.series = c.designation.left(3);
    c.flow = duty.FlowPerFan();
    c.speed = (*v)[kSpeed];
    c.shaftPower = (*v)[kShaftW] / kWattsPerKilowatt;
    c.makerInputPower = (*v)[kInputW] / kWattsPerKilowatt;
    c.staticEfficiency = (*v)[kStaticEta];
    c.tipSpeed = (*v)[kTipSpeed];
    c.lwaInlet = (*v)[kLwaInlet];
    c.lwaOutlet = (*v)[kLwaOutlet];
    for (size_t i = 0; i < c.octavesInlet.size(); ++i) {
        c.octavesInlet[i] = (*v)[kInletBands + i];
        c.octavesOutlet[i] = (*v)[kOutletBands + i];
    }
    c.staticPressure = duty.SelectionPressure();
    c.totalPressure = (*v)[kTotalPressure];
    c.dynamicPressure = c.totalPressure - c.staticPressure;
    c.motorPower = c.makerInputPower;
    c.motorEfficiency = c.makerInputPower > 0.0 ? c.shaftPower / c.makerInputPower * 100.0 : 0.0;
    // In the units of size class 3 the fan takes 7 % more power than it does on its own.
    constexpr double kRaisedPower = 1.07;
    if (duty.sizeClass == UnitSizeClass::kLarge)
        c.shaftPower *= kRaisedPower;
    if (c.speed <= 0.0 || c.flow <= 0.0 || c.shaftPower <= 0.0 || c.motorEfficiency <= 0.0)
        return std::nullopt;
    return c;
}

namespace {

// The candidate of one product at the duty point with its technical data; empty when it does
// not run there or its data are missing.
std::optional<FanCandidate> RateProduct(EbmPapstLibrary& library, const FanDutyPoint& duty, const EbmPapstSearch::Product& product)
{
    std::string dutyAnswer, technical;
    FanMakerCalls::Count();
    if (library.GetCalculationFanAlonePc(EbmPapstSearch::BuildDutyRequest(duty, product.code), dutyAnswer) != 0)
        return std::nullopt;
    auto fan = EbmPapstSearch::ParseDuty(dutyAnswer, duty, product);
    FanMakerCalls::Count();
    if (!fan || library.GetTechnicalDataPc(product.code, technical) != 0)
        return std::nullopt;
    // Technical data: supply; motor power W; current A; maximum speed rpm; type designation.
    const QStringList data = AnswerFields(technical, kTechnicalFields);
    if (static_cast<size_t>(data.size()) == kTechnicalFields) {
        fan->motorPower = FanText::Number(data[1].toStdString()).value_or(0.0) / kWattsPerKilowatt;
        fan->maxSpeed = FanText::Number(data[3].toStdString()).value_or(0.0);
        fan->designation = data[4];
        ReadSupply(data[0], fan->supply);
        fan->supply.nominalCurrent = FanText::Number(data[2].toStdString()).value_or(0.0);
        fan->supply.motorMaxSpeed = fan->maxSpeed;
    }
    return fan;
}

std::vector<EbmPapstSearch::WallProduct> SearchWalls(EbmPapstLibrary& library, const FanDutyPoint& duty)
{
    std::string answer;
    FanMakerCalls::Count();
    if (library.CalculateFanGrid(EbmPapstSearch::BuildWallRequest(duty), answer) <= 0)
        return {};
    std::vector<EbmPapstSearch::WallProduct> walls = EbmPapstSearch::ParseWallProducts(answer);
    for (EbmPapstSearch::WallProduct& wall : walls)
        wall.columns = EbmPapstSearch::WallColumns(duty.fanCount, wall.rows, wall.columns);
    return walls;
}

std::vector<EbmPapstSearch::WallProduct> SearchSingle(EbmPapstLibrary& library, const FanDutyPoint& duty)
{
    std::string answer;
    FanMakerCalls::Count();
    if (library.SearchProducts(EbmPapstSearch::BuildSearchRequest(duty), answer) <= 0)
        return {};
    std::vector<EbmPapstSearch::WallProduct> products;
    for (const EbmPapstSearch::Product& product : EbmPapstSearch::ParseProducts(answer))
        products.push_back({product, 0, 0});
    return products;
}

} // namespace

std::vector<FanCandidate> EbmPapstSearch::Search(EbmPapstLibrary& library, const FanDutyPoint& duty)
{
    std::vector<FanCandidate> fans;
    const std::vector<WallProduct> found = duty.fanCount > 1 ? SearchWalls(library, duty) : SearchSingle(library, duty);
    for (const WallProduct& w : found) {
        std::optional<FanCandidate> fan = RateProduct(library, duty, w.product);
        if (!fan || !CompleteFromCatalogue(*fan, QString::fromStdString(w.product.type)))
            continue;
        fan->wallRows = w.rows;
        fan->wallColumns = w.columns;
        fans.push_back(*fan);
    }
    return fans;
}
