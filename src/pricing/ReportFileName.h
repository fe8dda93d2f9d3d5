#pragma once
// Names of the files that printed documents are written to. Every part that comes from the
// offer or the user (user name, offer number, unit reference) is cleaned by
// COffer::MakeFileNameSafe, and the path is refused when it would not stay inside its folder.
// Headless; any thread.
#include <QString>

class ReportFileName
{
public:
    // The price detail of a unit: folder + user + offer number + unit letter +
    // "DettaglioPrezzi-" + machine id + "." + extension. Empty when the name would leave
    // `folder`.
    static QString PriceDetail(const QString& folder, QString user, QString offerNumber, int position,
                               int machineId, const QString& extension);
    // The data sheet of one unit: folder + user + "-" + offer number + "-" + reference ("PRZ"
    // added for the price summary alone) + "." + extension. Empty when it would leave `folder`.
    static QString UnitSheet(const QString& folder, QString user, QString offerNumber, QString reference,
                             bool summaryOnly, const QString& extension);
    // The whole offer: folder + user + "-" + offer number ("PRZ" added for the price summary
    // alone) + "." + extension. Empty when it would leave `folder`.
    static QString WholeOffer(const QString& folder, QString user, QString offerNumber, bool summaryOnly,
                              const QString& extension);
    // The fan data sheet of a fan section: folder + user + offer year + "-" + offer number +
    // "VENT1.PDF", or "dVENT2.PDF" for a fan of the return part. Empty when it would leave `folder`.
    static QString FanChart(const QString& folder, QString user, int year, QString offerNumber, bool returnPart);
    // The documents a regression test writes for a unit into its test folder `testFolder`
    // (TestDocuments::TestFolder): the data sheet "PDF/<user>OFFER<offer>-<row>-<air flow>-PRZ.<ext>", the
    // whole offer "PDF/<user>OFFERCMP<offer>.<ext>", the internal price detail
    // "PDF/OFFER<offer>-<row>INT.<ext>" and the production sheet
    // "DWG/<user><unit letter>CAD<offer>-<row>-<air flow>.dxf". Empty when the name would leave
    // the folder.
    static QString TestUnitSheet(const QString& testFolder, QString user, int idOffer, int idRow, int airFlow,
                                 const QString& extension);
    static QString TestWholeOffer(const QString& testFolder, QString user, int idOffer, const QString& extension);
    static QString TestPriceDetail(const QString& testFolder, int idOffer, int idRow, const QString& extension);
    static QString TestCadSheet(const QString& testFolder, QString user, int position, int idOffer, int idRow,
                                int airFlow);
    // `name` inside `folder`, or empty when the cleaned name would point outside it.
    static QString Inside(const QString& folder, const QString& name);
};
