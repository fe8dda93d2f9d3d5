#pragma once
// The printed price detail of a unit: the lines of its last costing (sections, then priced
// structure items) under the offer's number and the unit's reference, then the total and the
// weight, built from the report templates "DettaglioPrezziHead.json", "DettaglioPrezziGruppo.json"
// (one per group), "DettaglioPrezzi.json" (one per line) and "DettaglioPrezziFoot.json" in the
// print language, and written as PDF, RTF, .xlsx or text into the output folders. It answers
// the templates' value codes itself (see the kValue constants); it only reads the price.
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
    bool AppendGroup(ReportBuilder& builder, int captionId, const std::vector<UnitPrice::Line>& lines,
                     QString& error);

    const UnitPrice& m_price;
    Offer m_offer;
    Folders m_folders;
    const UnitPrice::Line* m_line = nullptr;   // the line the line template reads
    QString m_groupCaption;
};
