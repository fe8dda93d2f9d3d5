#pragma once
// The printed cost breakdown of a unit, in landscape pages: in detail mode every priced item
// (group, description, unit, quantity, price, amount, article code), in summary mode one line
// per cost item with its internal and external cost under the column totals; each page begins
// with the offer's number, customer and the unit's reference. Built from the report templates
// "DistintaBaseHead.json" / "DistintaBase.json" and "RiepilogoCostiHead.json" /
// "RiepilogoCosti.json" in the print language and written as PDF. It only reads the rows.
// UI thread (the print language, fonts).
#include "platform/report/ReportValueSource.h"
#include "pricing/CostBreakdown.h"

#include <QString>
#include <vector>

class ReportBuilder;
struct ReportDocument;

class CostBreakdownReport : public ReportValueSource
{
public:
    static constexpr int kValueReference = 1;
    static constexpr int kValueDetailFirst = 10;    // 10 ... 16: the cells of a detail line
    static constexpr int kValueSummaryCaptionFirst = 20;   // 20 ... 22: the summary captions
    static constexpr int kValueSummaryFirst = 23;   // 23 ... 25: the cells of a summary line
    static constexpr int kRowsPerPage = 32;         // lines of a landscape page below its head

    struct Offer
    {
        QString number;      // the offer number as shown
        QString customer;
        QString reference;   // the unit's Riferimento
    };

    // Detail mode.
    CostBreakdownReport(std::vector<CostBreakdown::DetailRow> detail, Offer offer, QString templates);
    // Summary mode.
    CostBreakdownReport(std::vector<CostBreakdown::SummaryRow> summary, Offer offer, QString templates);

    // Fills `doc`; false with a message for the user naming the template that is missing.
    bool Build(ReportDocument& doc, QString& error);
    // The report's PDF in `folder`: "DistintaBase-" + the offer number + ".PDF"; empty when the
    // offer's number would lead out of the folder.
    QString OutputPath(const QString& folder) const;

    // The line "Riferimento Offerta : N° ... - ... - ..." of every page.
    QString ReferenceLine() const;
    // The three summary captions with their totals.
    static QString SummaryCaption(int column, const Currency& internal, const Currency& external);

    QString Text(int id) const override;
    QString Value(int code, const QString& cellText) const override;

private:
    bool AppendLines(ReportBuilder& builder, int count, const QString& head, const QString& line, QString& error);
    QString DetailValue(int column) const;
    QString SummaryValue(int column) const;

    bool m_summary;
    std::vector<CostBreakdown::DetailRow> m_detail;
    std::vector<CostBreakdown::SummaryRow> m_summaryRows;
    Offer m_offer;
    QString m_templates;
    Currency m_internal;
    Currency m_external;
    int m_current = -1;   // the line being expanded
};
