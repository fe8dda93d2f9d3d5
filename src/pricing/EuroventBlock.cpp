#include "pricing/EuroventBlock.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "pricing/EuroventClass.h"

namespace {
constexpr int kTextHeading = 180000;
constexpr int kTextDesignHeading = 180500;
constexpr int kTextInputsHeading = 180010;
constexpr int kTextFirstInput = 180020;            // then one text every 10 for inputs 2 to 14
constexpr int kTextStep = 10;
constexpr int kListedInputs = 14;
constexpr int kTextAirRatio = 180160;
constexpr int kTextPowersHeading = 180170;
constexpr int kTextReferencePower = 180180;
constexpr int kTextClassHeading = 180190;
constexpr int kTextClassIndex = 180220;
constexpr int kTextCriterion = 180230;
constexpr int kFirstNoteText = 180240;            // notes on the criteria, to 180270
constexpr int kLastNoteText = 180270;
constexpr int kTextClass = 180280;                // "(V1)" the class
constexpr int kTextHeatRecoveryWeight = 180290;
constexpr int kTextFirstFigure = 180300;          // the other nine figures, one text every 10
constexpr int kMaxDecimals = 2;
constexpr size_t kAirRatio = 14;                  // indexes into the inputs
constexpr size_t kSupplyHeater = 15;
constexpr size_t kExhaustHeater = 16;
constexpr size_t kReferencePower = 0;             // indexes into the figures
constexpr size_t kCriterion = 1;
constexpr size_t kClassIndex = 2;
constexpr size_t kHeatRecoveryWeight = 3;
constexpr int kRecoveryCriterion = 1;
constexpr int kTextYes = 195117;
constexpr int kTextNo = 195118;
constexpr int kTextSupplyHeaterCorrection = 195119;
constexpr int kTextExhaustHeaterCorrection = 195120;

QString Number(double value) { return FormatMinDecimals(kMaxDecimals, value); }

QString Text(int id) { return g_Language.GetText(id); }

void AddInputs(std::vector<EuroventBlock::Row>& rows, const std::array<double, 18>& inputs)
{
    rows.push_back({Text(kTextInputsHeading), QString(), true});
    for (int i = 0; i < kListedInputs; ++i)
        rows.push_back({Text(kTextFirstInput + i * kTextStep), Number(inputs[static_cast<size_t>(i)])});
    const double ratio = inputs[kAirRatio];
    rows.push_back({Text(kTextAirRatio), QStringLiteral("%1 (%2%)").arg(ratio, 0, 'f', 2).arg(ratio * 100.0, 0, 'f', 0)});
    const auto yesNo = [](double correction) { return Text(correction != 0.0 ? kTextYes : kTextNo); };
    rows.push_back({Text(kTextSupplyHeaterCorrection), yesNo(inputs[kSupplyHeater])});
    rows.push_back({Text(kTextExhaustHeaterCorrection), yesNo(inputs[kExhaustHeater])});
}

void AddFigures(std::vector<EuroventBlock::Row>& rows, const std::array<double, 13>& figures, int euroventClass)
{
    rows.push_back({Text(kTextPowersHeading), QString(), true});
    rows.push_back({Text(kTextReferencePower), Number(figures[kReferencePower])});
    rows.push_back({Text(kTextClassHeading), QString(), true});
    rows.push_back({Text(kTextClassIndex), Number(figures[kClassIndex])});
    rows.push_back({Text(kTextCriterion), Number(figures[kCriterion])});
    for (int id = kFirstNoteText; id <= kLastNoteText; id += kTextStep)
        rows.push_back({Text(id), QString()});
    QString classText = Text(kTextClass);
    classText.replace(QStringLiteral("(V1)"), QString::fromLatin1(EuroventClass::ClassText(euroventClass)).trimmed());
    rows.push_back({classText, QString()});
    if (euroventClass < EuroventClass::kClassE) {
        const bool counted = static_cast<int>(figures[kCriterion]) == kRecoveryCriterion;
        rows.push_back({Text(kTextHeatRecoveryWeight), counted ? Number(figures[kHeatRecoveryWeight]) : QStringLiteral("-")});
    }
    for (size_t i = kHeatRecoveryWeight + 1; i < figures.size(); ++i)
        rows.push_back({Text(kTextFirstFigure + static_cast<int>(i - kHeatRecoveryWeight - 1) * kTextStep), Number(figures[i])});
}
} // namespace

std::vector<EuroventBlock::Row> EuroventBlock::Rows(const UnitPrice& price, int evaluation)
{
    const int euroventClass = evaluation == kFirst ? price.euroventClass : price.euroventDesignClass;
    if (euroventClass < 0)
        return {};
    std::vector<Row> rows;
    QString heading = Text(kTextHeading);
    if (evaluation == kDesignClimate)
        heading += QLatin1Char(' ') + Text(kTextDesignHeading);
    rows.push_back({heading, QString(), true});
    const size_t e = static_cast<size_t>(evaluation);
    AddInputs(rows, price.euroventInputs[e]);
    AddFigures(rows, price.euroventFigures[e], euroventClass);
    return rows;
}
