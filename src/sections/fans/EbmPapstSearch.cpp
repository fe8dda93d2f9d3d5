#include "sections/fans/EbmPapstSearch.h"

#include "data/CPrezzi.h"
#include "makers/fans/EbmPapstLibrary.h"
#include "makers/fans/FanText.h"
#include "sections/fans/FanMakerCalls.h"

namespace {

using FanText::Format;

constexpr size_t kProductFields = 8;
constexpr size_t kDutyFields = 27;
constexpr double kSecondsPerHour = 3600.0;
constexpr double kWattsPerKilowatt = 1000.0;

enum DutyField { kSpeed = 0, kShaftW = 1, kInputW = 2, kStaticEta = 3, kTipSpeed = 4, kLwaInlet = 8,
                 kLwaOutlet = 9, kInletBands = 10, kOutletBands = 18, kTotalPressure = 26 };

std::optional<std::vector<double>> Numbers(const std::string& answer)
{
    std::vector<double> values;
    for (const std::string& field : FanText::Split(answer, ';')) {
        const auto n = FanText::Number(field);
        if (!n)
            return std::nullopt;
        values.push_back(*n);
    }
    if (values.size() < kDutyFields)
        return std::nullopt;
    return values;
}

// Sizes, weight and nozzle factor of an offered, active fan of the plug-fan table.
bool CompleteFromCatalogue(FanCandidate& c)
{
    CPrezzi q;
    if (!q.Open(QStringLiteral("SELECT LARGHEZZA, ALTEZZA, LUNGHEZZA, PESO, KFACTOR, DIAMETRO FROM [VENTILATORI EBM] "
                               "WHERE CODE = ? AND ATTIVO <> 0 AND OFFERTA <> 0"),
                CPrezzi::Catalogue, {c.article}))
        return false;
    const DbQuery& r = q.Query();
    c.width = r.GetInt(QStringLiteral("LARGHEZZA"));
    c.height = r.GetInt(QStringLiteral("ALTEZZA"));
    c.length = r.GetInt(QStringLiteral("LUNGHEZZA"));
    c.weight = r.GetDouble(QStringLiteral("PESO"));
    c.kFactor = r.GetDouble(QStringLiteral("KFACTOR"));
    c.diameter = r.GetInt(QStringLiteral("DIAMETRO"));
    return c.kFactor > 0.0;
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
    const std::vector<std::string> fields = FanText::Split(answer, ';');
    for (size_t i = 0; i + kProductFields <= fields.size(); i += kProductFields)
        if (!fields[i].empty())
            products.push_back({fields[i], fields[i + 1]});
    return products;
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
    if (c.speed <= 0.0 || c.flow <= 0.0 || c.shaftPower <= 0.0 || c.motorEfficiency <= 0.0)
        return std::nullopt;
    return c;
}

std::vector<FanCandidate> EbmPapstSearch::Search(EbmPapstLibrary& library, const FanDutyPoint& duty)
{
    std::vector<FanCandidate> fans;
    std::string answer;
    FanMakerCalls::Count();
    if (library.SearchProducts(BuildSearchRequest(duty), answer) <= 0)
        return fans;
    for (const Product& product : ParseProducts(answer)) {
        std::string dutyAnswer, technical;
        FanMakerCalls::Count();
        if (library.GetCalculationFanAlonePc(BuildDutyRequest(duty, product.code), dutyAnswer) != 0)
            continue;
        auto fan = ParseDuty(dutyAnswer, duty, product);
        FanMakerCalls::Count();
        if (!fan || library.GetTechnicalDataPc(product.code, technical) != 0)
            continue;
        // Technical data: supply; motor power W; current A; maximum speed rpm; type designation.
        const auto data = FanText::Split(technical, ';');
        if (data.size() > 4) {
            fan->motorPower = FanText::Number(data[1]).value_or(0.0) / kWattsPerKilowatt;
            fan->maxSpeed = FanText::Number(data[3]).value_or(0.0);
            fan->designation = QString::fromStdString(data[4]);
        }
        if (CompleteFromCatalogue(*fan))
            fans.push_back(*fan);
    }
    return fans;
}
