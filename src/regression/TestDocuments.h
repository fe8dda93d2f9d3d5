#pragma once
// Where the documents of a regression test lie. A test writes them into the unit's test folder,
// "<base>/TEST/CL<customer>/OFFERID<offer>/", with its "DWG" and "PDF" folders (the names of the
// files: ReportFileName::Test...). The detail dialog opens the stored ones from the results
// folder: the folder named by the run's IDTEST, and in it "OFFERID<n>/PDF/", prepared outside
// the program; it finds a PDF by the prefixes below.
#include <QString>
#include <QStringList>

namespace TestDocuments {

// "<base>/TEST/CL<customer>/OFFERID<offer>" (the customer number "%.0f", -1 when absent).
QString TestFolder(const QString& base, double customer, int idOffer);
// Makes the test folder with its "DWG" and "PDF" folders; false when one cannot be made.
bool MakeTestFolders(const QString& testFolder);

// What "Open PDF - Offer" looks for: "OFFER<offer>-<row>-"; for customer 72
// "<user>OFFER<offer>-<row>-<air flow>".
QStringList OfferPdfPrefixes(int customer, const QString& user, int idOffer, int idRow, int airFlow);
// What "Open PDF - Price Detail" looks for: the name a test writes, "OFFER<offer>-<row>INT", or
// a stored "DettaglioPrezzi<offer>-<row>-"; for customer 72 "<user>OFFER<offer>-<row>-<air
// flow>-INT".
QStringList DetailPdfPrefixes(int customer, const QString& user, int idOffer, int idRow, int airFlow);
// The first PDF (by name) of the offer whose name holds one of `prefixes`; empty when there is
// none. The run's folder is the one named exactly by its IDTEST ("12" is not "125").
QString FindPdf(const QString& resultFolder, int idTest, int idOffer, const QStringList& prefixes);

} // namespace TestDocuments
