#pragma once
// The printed offer: the data sheet of one unit, or every unit of an offer one after the
// other followed by the price summary. For each unit, in this order: the offer header (first
// unit only), the unit page (designation, air flows and face velocities with their EN 13053
// classes, dimensions, casing, weight, the unit drawing), the casing construction (profiles,
// panels, sheets, base frame, drain trays, site and design climate), the sound page (octave spectra and
// dB(A) totals), the module blocks of a panelised unit (number, length, weight), one block per section (position and name, its description lines and its
// sale price when prices are printed, its data sheet where its kind has one and the further
// sheets it names, a fan section with its fan curves; a heat recovery in every module it stands
// in, with that module's sheet, described and priced in the module of its whole sheet), with prices the casing and its assembly
// at their sale price, the extra price lines and glossary items, the certification block of a Eurovent unit, the Ecodesign block (verdict,
// SFPint and limit, heat-recovery efficiency, each fan's power, pressure and SFP category), the psychrometric
// chart page (landscape), the production sheet page ("DWG.json", landscape) when the unit has
// one; then a page break. The price summary lists every unit's reference,
// designation, quantity and price, the totals, and closes at the foot of its page.
// Templates come from the report folder ("OffertaHead.json", "FoglioStampaEuro.json", ...);
// a missing or malformed one stops the report with a message naming the file, and nothing is
// kept. Reads the units only (a report pass never changes a unit). UI thread (texts, fonts).
#include "platform/report/ReportBuilder.h"
#include "pricing/OfferReportValues.h"
#include "pricing/cip1.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class COffer;
class CRecuperatoreSect;

class OfferReport
{
public:
    // The Ecodesign block of a compliant unit, and of a certified unit of the ordinary
    // application (TIPOUTA 0); the other units take the non-compliant block.
    static bool ShowsEcodesignBlock(const COffer& unit);
    static constexpr int kSummaryFootRows = ReportBuilder::kSummaryFootRows;

    // The pictures of a unit: its drawing ("/w") and its production sheet ("/Z"); empty: none.
    struct UnitPictures
    {
        QString drawing;
        QString cadSheet;
    };

    struct Options
    {
        bool printPrices = true;
        bool printMollier = true;     // the psychrometric chart page of each unit
        bool priceSummary = true;     // the price summary after the units
        bool summaryOnly = false;     // no unit pages: the price summary alone
        QString pictureFolder;        // "/b" pictures
    };

    OfferReport(QString templateFolder, Options options);
    ~OfferReport();

    // Appends the pages of `unit` with its `pictures`; `modules` the
    // modules of a panelised unit, each printed as a block before its sections (none: the
    // sections follow each other). False with a message for the user naming the template that
    // is missing or malformed.
    bool AddUnit(const COffer& unit, const UnitPictures& pictures, std::vector<PrintedModule> modules, QString& error);
    // The report so far with the price summary (when asked for) and the footer of the first
    // unit's offer; false with a message as AddUnit.
    bool Finish(ReportDocument& doc, QString& error);

    const std::vector<cip1>& Summaries() const { return m_summaries; }

private:
    bool AddSections(const COffer& unit, QString& error);
    // `module` the module it prints in, null after the modules.
    bool AddSection(const CBaseSect& section, const PrintedModule* module, OfferReportValues& values, QString& error);
    static int HomeModule(const CBaseSect& section, const std::vector<PrintedModule>& modules);
    bool AddRecoveryPiece(const CRecuperatoreSect& recovery, const PrintedModule& module, int homeModule,
                          QString& error);
    static QString TemplateName(QString layout);
    bool AppendDataSheet(const CBaseSect& section, QString& error);
    bool AppendExtraDataSheets(const CBaseSect& section, QString& error);
    bool AppendPartSheets(const CBaseSect& section, QString& error);
    bool AppendSectionSheet(const CBaseSect& section, const QString& name, QString& error);
    bool AddPricedLines(const COffer& unit, QString& error);
    bool AddPriceSummary(QString& error);
    bool Append(const QString& name, QString& error);
    // A block the unit's pages close with (the certification and the Ecodesign blocks): one that
    // cannot be read is told and the print goes on without it.
    void AppendFooterBlock(const QString& name);
    bool AppendLandscapePage(const QString& name, QString& error);

    QString m_folder;
    Options m_options;
    std::unique_ptr<OfferReportValues> m_values;   // of the unit being printed
    std::unique_ptr<ReportValueSource> m_relay;    // the builder's source: m_values
    std::unique_ptr<ReportBuilder> m_builder;
    std::vector<cip1> m_summaries;
    QString m_offerNumber;
    QString m_firstReference;
    QDateTime m_offerDate;
};
