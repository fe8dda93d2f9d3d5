#include "pricing/CostBreakdownReport.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "platform/report/ReportBuilder.h"
#include "platform/report/ReportDocument.h"
#include "pricing/ReportFileName.h"
#include "offer/COffer.h"

namespace {
constexpr int kTextTemplateMissing = 169010;
constexpr int kTextTitle = 79210;
const QString kDetailHead = QStringLiteral("DistintaBaseHead.json");
const QString kDetailLine = QStringLiteral("DistintaBase.json");
const QString kSummaryHead = QStringLiteral("RiepilogoCostiHead.json");
const QString kSummaryLine = QStringLiteral("RiepilogoCosti.json");
const QString kNoCategory = QStringLiteral("AAA - nessuna categoria");
enum DetailColumn { kGroup, kDescription, kUnit, kQuantity, kPrice, kAmount, kCode };
enum SummaryColumn { kItem, kInternal, kExternal };

QString Quantity(double quantity) { return QString::number(RoundTo(2, quantity), 'f', 2); }
} // namespace

CostBreakdownReport::CostBreakdownReport(std::vector<CostBreakdown::DetailRow> detail, Offer offer, QString templates)
    : m_summary(false), m_detail(std::move(detail)), m_offer(std::move(offer)), m_templates(std::move(templates))
{
}

CostBreakdownReport::CostBreakdownReport(std::vector<CostBreakdown::SummaryRow> summary, Offer offer, QString templates)
    : m_summary(true), m_summaryRows(std::move(summary)), m_offer(std::move(offer)), m_templates(std::move(templates)),
      m_internal(CostBreakdown::InternalTotal(m_summaryRows)), m_external(CostBreakdown::ExternalTotal(m_summaryRows))
{
}

QString CostBreakdownReport::ReferenceLine() const
{
    return QStringLiteral("Riferimento Offerta : N° %1 - %2 - %3").arg(m_offer.number, m_offer.customer, m_offer.reference);
}

QString CostBreakdownReport::SummaryCaption(int column, const Currency& internal, const Currency& external)
{
    const auto amount = [](const Currency& c) { return QString::number(CurrencyToDouble(c), 'f', 2); };
    switch (column) {
    case kItem: return QStringLiteral("Voce di costo, TOTALE COSTI: € %1").arg(amount(internal + external));
    case kInternal: return QStringLiteral("Costi interni, Totale: € %1").arg(amount(internal));
    case kExternal: return QStringLiteral("Costi esterni, Totale: € %1").arg(amount(external));
    default: return QString();
    }
}

QString CostBreakdownReport::Text(int id) const { return g_PrintLanguage.GetText(id); }

QString CostBreakdownReport::Value(int code, const QString&) const
{
    if (code == kValueReference)
        return ReferenceLine();
    if (code >= kValueSummaryFirst && code <= kValueSummaryFirst + kExternal)
        return SummaryValue(code - kValueSummaryFirst);
    if (code >= kValueSummaryCaptionFirst && code < kValueSummaryFirst)
        return SummaryCaption(code - kValueSummaryCaptionFirst, m_internal, m_external);
    if (code >= kValueDetailFirst && code <= kValueDetailFirst + kCode)
        return DetailValue(code - kValueDetailFirst);
    qWarning("cost breakdown: unknown value code %d in a report template", code);
    return QString();
}

QString CostBreakdownReport::DetailValue(int column) const
{
    if (m_current < 0 || m_current >= static_cast<int>(m_detail.size()))
        return QString();
    const CostBreakdown::DetailRow& row = m_detail[static_cast<size_t>(m_current)];
    switch (column) {
    case kGroup: return row.group;
    case kDescription: return row.description;
    case kUnit: return row.unit;
    case kQuantity: return Quantity(row.quantity);
    case kPrice: return FormatCurrency(row.price);
    case kAmount: return FormatCurrency(row.amount);
    case kCode: return row.code;
    default: return QString();
    }
}

QString CostBreakdownReport::SummaryValue(int column) const
{
    if (m_current < 0 || m_current >= static_cast<int>(m_summaryRows.size()))
        return QString();
    const CostBreakdown::SummaryRow& row = m_summaryRows[static_cast<size_t>(m_current)];
    switch (column) {
    case kItem: return row.costItemId == 0 ? kNoCategory : g_PrintLanguage.GetText(row.costItemId);
    case kInternal: return FormatCurrency(row.internalCost);
    case kExternal: return FormatCurrency(row.externalCost);
    default: return QString();
    }
}

bool CostBreakdownReport::AppendLines(ReportBuilder& builder, int count, const QString& head, const QString& line,
                                      QString& error)
{
    ReportDocument& doc = builder.Document();
    doc.landscapeRows.insert(0);
    if (!builder.AppendTemplate(head, error))
        return false;
    ReportGrid lineGrid;
    for (m_current = 0; m_current < count; ++m_current) {
        if (m_current > 0 && m_current % kRowsPerPage == 0) {
            builder.AddPageBreak(false);
            doc.landscapeRows.insert(doc.grid.RowCount());
            ReportGrid headGrid;
            if (!builder.LoadExpanded(head, headGrid, error))
                return false;
            builder.AppendBlock(headGrid, false);
        }
        if (!builder.LoadExpanded(line, lineGrid, error))
            return false;
        builder.AppendBlock(lineGrid, false);
    }
    m_current = -1;
    return true;
}

bool CostBreakdownReport::Build(ReportDocument& doc, QString& error)
{
    ReportBuilder builder(m_templates, *this);
    QString detail;
    const bool built = m_summary ? AppendLines(builder, static_cast<int>(m_summaryRows.size()), kSummaryHead, kSummaryLine, detail)
                                 : AppendLines(builder, static_cast<int>(m_detail.size()), kDetailHead, kDetailLine, detail);
    if (!built) {
        error = g_Language.GetText(kTextTemplateMissing).arg(detail);
        return false;
    }
    doc = builder.Document();
    doc.title = g_PrintLanguage.GetText(kTextTitle) + QLatin1Char(' ') + m_offer.reference;
    return true;
}

QString CostBreakdownReport::OutputPath(const QString& folder) const
{
    QString number = m_offer.number;
    COffer::MakeFileNameSafe(number, false);
    return ReportFileName::Inside(folder, QStringLiteral("DistintaBase-%1.PDF").arg(number));
}
