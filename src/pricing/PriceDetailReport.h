#pragma once
// The printed price detail of a unit, for internal use: the cost lines of its last costing
// (sections, priced structure items, the labour) under the offer's number and the unit's
// reference, then how the cost becomes the unit price (the cost, the price multiplier, the list
// price rounded up to tens, the extra price lines, the discounts, the net price and, for an
// offer in another currency, the conversion), then the total and the weight; so every line of
// the sheet can be reconciled with the total. Built from the report templates
// "DettaglioPrezziHead.json", "DettaglioPrezziGruppo.json" (one per group),
// "DettaglioPrezzi.json" (one per line) and "DettaglioPrezziFoot.json" in the print language,
// and written as PDF, RTF, .xlsx or text into the output folders. It answers the templates'
// value codes itself (see the kValue constants); it only reads the price.
// UI thread (the print language, fonts).
#include "offer/UnitPrice.h"
#include "platform/report/ReportValueSource.h"

#include <QDateTime>
#include <QString>

class COffer;
class ReportBuilder;
struct ReportDocument;

class PriceDetailReport : public ReportValueSource
{
public:
    enum class Format { Pdf, Rtf, Xlsx, Text };

    // Value codes of the price-detail templates.
    static constexpr int kValueLineLabel = 1;
    static constexpr int kValueLineAmount = 2;
    static constexpr int kValueGroupCaption = 3;
    static constexpr int kValueTotal = 4;
    static constexpr int kValueWeight = 5;
    static constexpr int kValueOfferNumber = 6;
    static constexpr int kValueReference = 7;

    struct Offer
    {
        QString number;          // the offer number as shown (PROGRS)
        QString reference;       // the unit's Riferimento
        QDateTime date;          // the offer date
        QString user;            // Options UserName
        int position = 1;        // POSMACCHINA
        int machineId = 0;       // IDMacchina
        int idOffer = -1;        // IDOffer; -1 an unsaved offer
    };
    struct Folders
    {
        QString templates;       // Path ReportPath
        QString pdf;             // Path PDFPath
        QString rtf;             // Path RTFPATH
        QString exports;         // the EXPORT folder (.xlsx and text)
    };

    PriceDetailReport(const UnitPrice& price, Offer offer, Folders folders);
    // The offer data of `unit`'s price detail, printed for `user`.
    static Offer OfferOf(const COffer& unit, const QString& user);
    const Offer& GetOffer() const { return m_offer; }
    const Folders& GetFolders() const { return m_folders; }

    // Fills `doc`; false with a message for the user naming the template that is missing or
    // malformed (nothing is built then).
    bool Build(ReportDocument& doc, QString& error);
    // The file of `format`; empty when the offer's texts would lead out of the folder.
    QString OutputPath(Format format) const;
    // Writes `doc` as `format` to `path`; false with a message for the user.
    static bool Write(Format format, const ReportDocument& doc, const QString& path, QString& error);

    QString Text(int id) const override;
    QString Value(int code, const QString& cellText) const override;

private:
    // A line of the sheet: its label and the text of its value (an amount, a factor).
    struct Row
    {
        QString label;
        QString value;
    };
    bool AppendGroup(ReportBuilder& builder, int captionId, const std::vector<Row>& rows, QString& error);
    static std::vector<Row> RowsOf(const std::vector<UnitPrice::Line>& lines);
    std::vector<Row> LabourRows() const;
    // From the cost to the unit price.
    std::vector<Row> BuildUpRows() const;

    const UnitPrice& m_price;
    Offer m_offer;
    Folders m_folders;
    const Row* m_row = nullptr;   // the line the line template reads
    QString m_groupCaption;
};
