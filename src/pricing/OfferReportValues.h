#pragma once
// The value codes of the printed offer ("/v" n in the report templates) for one unit: the
// offer header, the unit's designation, air flows, dimensions, casing, the EN 13053 classes,
// the Ecodesign figures (SFPint and its limit, the heat-recovery efficiency, each fan's power
// and SFP category), the sound power spectra, the prices and the price-summary records; and the
// texts ("/d"), the pictures ("/b", "/w") and the charts ("/M", "/Y") the templates show.
// The report pass only reads: no code stores anything back into the unit (a designation
// completed by the panel thickness is printed, the unit keeps its own).
// Borrows the unit; the section and summary being printed are set by the offer report as it
// goes. UI thread (the print language).
#include "platform/report/ReportValueSource.h"
#include "pricing/PrintedModule.h"
#include "pricing/SalePrices.h"
#include "pricing/cip1.h"
#include "offer/pnt.h"

#include <QString>
#include <memory>
#include <vector>

class CBaseSect;
class COffer;
class CVentMandata;

class OfferReportValues : public ReportValueSource
{
public:
    // Codes of the offer and the unit.
    static constexpr int kValueOrderNumber = 1;
    static constexpr int kValueOfferDate = 2;
    static constexpr int kValueAttention = 4;
    static constexpr int kValueUnitReference = 5;
    static constexpr int kValueOfferReference = 6;
    static constexpr int kValueCustomer = 7;
    static constexpr int kValueDesignation = 8;
    static constexpr int kValueSupplyFlow = 9;
    static constexpr int kValueReturnFlow = 10;
    static constexpr int kValueLength = 13;
    static constexpr int kValueWidth = 14;
    static constexpr int kValueHeight = 15;
    static constexpr int kValueWeight = 16;
    static constexpr int kValueValidity = 24;
    static constexpr int kValueTransport = 25;
    static constexpr int kValueDelivery = 26;
    static constexpr int kValuePayment = 27;
    static constexpr int kValueUnitPrice = 29;
    static constexpr int kValueSupplyVelocity = 57;
    static constexpr int kValueReturnVelocity = 58;
    static constexpr int kValueOptionPrice = 290;
    // Codes of the current summary record and of all records.
    static constexpr int kValueSummaryReference = 512;
    static constexpr int kValueSummaryDesignation = 513;
    static constexpr int kValueSummaryQuantity = 514;
    static constexpr int kValueSummaryNetPrice = 515;
    static constexpr int kValueSummaryPrice = 516;
    static constexpr int kValueTotalQuantity = 517;
    static constexpr int kValueTotalPrice = 518;
    static constexpr int kValueSummaryAmount = 519;
    static constexpr int kValueSummaryTransport = 5160;
    // Sound: band b (0-7) of spectrum g (0-4) is code 1900 + 8g + b; the dB(A) totals 2000 + g.
    static constexpr int kValueSoundBands = 1900;
    static constexpr int kValueSoundTotals = 2000;
    static constexpr int kBands = 8;
    static constexpr int kSpectra = 5;
    // Ecodesign and EN 13053.
    static constexpr int kValueSfpSupplyCategory = 3007;
    static constexpr int kValueSfpExhaustCategory = 3008;
    static constexpr int kValueSupplyVelocityClass = 3018;
    static constexpr int kValueReturnVelocityClass = 3019;
    static constexpr int kValueSupplyPowerClass = 3020;
    static constexpr int kValueReturnPowerClass = 3021;
    static constexpr int kValueEcodesignVerdict = 3017;
    static constexpr int kValueSfpInt = 9104;
    static constexpr int kValueRecoveryEfficiency = 9107;
    static constexpr int kValueSupplyFanPower = 9114;
    static constexpr int kValueReturnFanPower = 9115;
    static constexpr int kValueSupplyFanPressure = 9118;
    static constexpr int kValueReturnFanPressure = 9119;
    static constexpr int kValueSupplySfp = 9126;
    static constexpr int kValueReturnSfp = 9127;
    // The section being printed: position and name, one of its description lines, its price.
    static constexpr int kValueSectionTitle = 4000;
    static constexpr int kValueSectionLine = 4001;
    static constexpr int kValueSectionPrice = 4002;
    // A priced line of the unit (an extra price line, a glossary item): its price.
    static constexpr int kValueLinePrice = 4003;
    // The casing with its assembly at its sale price (SalePrices).
    static constexpr int kValueCasingPrice = 4004;
    static constexpr int kValueEuroventClass = 3013;

    struct Options
    {
        bool printPrices = true;
        bool printMollier = true;
        QString pictureFolder;        // "/b" pictures (ends with "/")
        QString drawingFile;          // the unit drawing of "/w"; empty: none
        QString cadDrawingFile;       // the production sheet of "/Z"; empty: none
        QString currencySymbol = QStringLiteral("\u20AC");
    };

    OfferReportValues(const COffer& unit, Options options);

    QString Text(int id) const override;
    QString Value(int code, const QString& cellText) const override;
    QString PictureFolder() const override { return m_options.pictureFolder; }
    // "/b" cells naming the energy class ("Energia": the class picture of a Eurovent certified
    // unit), the certification mark ("eurovent") or the Ecodesign mark ("eco.bmp": met or
    // not); any other name is the picture of that name.
    QString PictureFile(const QString& cellText, const QString& name) const override;
    QString UnitDrawingFile() const override { return m_options.drawingFile; }
    QString CadDrawingFile() const override { return m_options.cadDrawingFile; }
    bool PrintMollier() const override { return m_options.printMollier; }
    // "/M" the unit's treatment lines, "/Y" the chart of the section's fan, "/S"n the sound
    // spectrum n (1 to 5, the groups of the sound values).
    ChartCell Chart(ChartKind kind, int number) const override;

    // The section, line and summary the templates read now (null / empty / -1: none); a section
    // printed again shows no price.
    void SetSection(const CBaseSect* section, bool priced = true)
    {
        m_section = section;
        m_sectionPriced = priced;
    }
    void SetLine(const QString& line, const Currency& price = Currency::Invalid())
    {
        m_line = line;
        m_linePrice = price;
    }
    void SetSummaries(const std::vector<cip1>* summaries, int current);
    // The modules of a panelised unit (none: not panelised) and the one printed now (-1 none).
    void SetModules(std::vector<PrintedModule> modules) { m_modules = std::move(modules); }
    const std::vector<PrintedModule>& Modules() const { return m_modules; }
    void SetCurrentModule(int index) { m_currentModule = index; }

    // The summary record of the unit for the price summary.
    cip1 Summary() const;
    int IdValuta() const;
    // The first fan of the supply part (`returnSide` false) or of the return part; null when none.
    const CVentMandata* Fan(bool returnSide) const;
    std::vector<const CBaseSect*> Sections() const;
    // The customer's figures of the unit's price: the only amounts of it that are printed.
    const SalePrices& Sale() const { return m_sale; }

private:
    QString CodeValue(int code, const QString& cellText) const;
    QString SfpIntText(const CVentMandata* supply, const CVentMandata* exhaust) const;
    QString OfferValue(int code) const;
    QString UnitValue(int code) const;
    QString PriceValue(int code) const;
    QString SummaryValue(int code) const;
    QString EcodesignValue(int code) const;
    QString SoundValue(int code) const;
    // The unit's treatment lines as the psychrometric chart draws them: per season outdoor air,
    // mixture and (when there is one) the outlet state.
    PointList DesignStatePoints() const;
    ChartCell SoundSpectrum(int number) const;
    QString SectionValue(int code) const;
    QString Designation() const;
    QString Money(const Currency& amount) const;
    double FaceVelocity(bool returnSide) const;
    bool HasUpperLine() const;
    double LowerLineLength() const;
    double LowerLineHeight() const;
    QString PowerClass(bool returnSide) const;

    const COffer& m_unit;
    Options m_options;
    SalePrices m_sale;
    const CBaseSect* m_section = nullptr;
    bool m_sectionPriced = true;
    QString m_line;
    Currency m_linePrice = Currency::Invalid();
    const std::vector<cip1>* m_summaries = nullptr;
    int m_currentSummary = -1;
    std::vector<PrintedModule> m_modules;
    int m_currentModule = -1;
};
