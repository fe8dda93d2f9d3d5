#include "pricing/FanChartSheet.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/WorkFeedback.h"
#include "platform/charts/PolylineCell.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportDocument.h"
#include "pricing/ReportFooter.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanChartTextIds.h"

namespace {
constexpr int kTextTemplateMissing = 169010;   // "Unable to open the report template %1"
const QString kPageText = QStringLiteral("Pag. 1");   // the progress text while the page is made

OfferReportValues UnitValuesFor(const COffer& unit, const CVentMandata& fan)
{
    OfferReportValues values(unit, OfferReportValues::Options{});
    values.SetSection(&fan);
    return values;
}
} // namespace

FanChartSheet::FanChartSheet(const COffer& unit, const CVentMandata& fan)
    : m_unit(unit), m_fan(fan), m_unitValues(UnitValuesFor(unit, fan)), m_fanValues(fan)
{
}

const QString& FanChartSheet::TemplateName()
{
    static const QString name = QStringLiteral("skventilatore.json");
    return name;
}

QString FanChartSheet::Text(int id) const { return g_PrintLanguage.GetText(id); }

QString FanChartSheet::Value(int code, const QString& cellText) const
{
    return code < kSectionCodes ? m_unitValues.Value(code, cellText) : m_fanValues.Value(code - kSectionCodes, cellText);
}

ReportValueSource::ChartCell FanChartSheet::Chart(ChartKind kind, int number) const
{
    if (kind == ChartKind::SoundSpectrum) {
        const FanSound::Bands outlet = m_fan.GetSoundOutlet();
        return PolylineCell::Spectrum(std::vector<double>(outlet.begin(), outlet.end()));
    }
    return kind == ChartKind::FanCurves ? m_unitValues.Chart(kind, number) : ChartCell{};
}

bool FanChartSheet::Build(const QString& templateFolder, ReportDocument& doc, QString& error,
                          WorkFeedback* progress) const
{
    if (progress)
        progress->SetMessageText(QString(), kPageText);
    ReportBuilder builder(templateFolder, *this);
    QString detail;
    if (!builder.AppendTemplate(TemplateName(), detail)) {
        error = g_Language.GetText(kTextTemplateMissing).arg(detail);
        return false;
    }
    doc = builder.Document();
    doc.title = g_PrintLanguage.GetText(FanChartTextIds::kTextCaption) + QLatin1Char(' ') + m_unit.Row().Riferimento;
    ReportFooter::Fill(doc, m_unit.Header().PROGRS, m_unit.Row().Riferimento, m_unit.Header().DataOfferta);
    if (progress)
        progress->StepIt();
    return true;
}
