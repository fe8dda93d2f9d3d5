#pragma once
// The fan data sheet that a fan section's chart dialog prints: one page of the template
// "skventilatore.json". Its "/v" codes below 1000 are the unit's report values (the offer
// header, the unit's designation), codes of 1000 and more the fan section's data-sheet values
// (code - 1000, FanSheetValues: the rows of its data sheet in the offer); "/d" texts of the
// print language, "/Y" the chart of the section's chosen fan, "/S" the spectrum of its outlet
// sound power. Borrows the unit and the section; only reads them. UI thread (print language).
#include "platform/report/ReportValueSource.h"
#include "pricing/FanSheetValues.h"
#include "pricing/OfferReportValues.h"

class COffer;
class CVentMandata;
class WorkFeedback;
struct ReportDocument;

class FanChartSheet : public ReportValueSource
{
public:
    static constexpr int kSectionCodes = 1000;   // first code the fan section answers

    FanChartSheet(const COffer& unit, const CVentMandata& fan);

    QString Text(int id) const override;
    QString Value(int code, const QString& cellText) const override;
    ChartCell Chart(ChartKind kind, int number) const override;

    // The page from the templates in `templateFolder`, with the offer's page footer; false with
    // the message for the user when the template cannot be read. `progress`, when given, names
    // the page on its second line while it is made and takes one step once it is made.
    bool Build(const QString& templateFolder, ReportDocument& doc, QString& error,
               WorkFeedback* progress = nullptr) const;

    static const QString& TemplateName();

private:
    const COffer& m_unit;
    const CVentMandata& m_fan;
    OfferReportValues m_unitValues;
    FanSheetValues m_fanValues;
};
