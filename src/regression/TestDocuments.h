#pragma once
// Where the stored documents of a test run lie: in the results folder, the folder named by the
// run's IDTEST, and in it "OFFERID<n>/PDF/" with the PDFs of the offer's units, named from the
// prefixes below. The folders are prepared outside the program.
#include <QString>

namespace TestDocuments {

QString OfferPdfPrefix(int idOffer, int idRow);    // "OFFER<offer>-<row>-"
QString DetailPdfPrefix(int idOffer, int idRow);   // "DettaglioPrezzi<offer>-<row>-"
// The first PDF (by name) of the offer whose name holds `prefix`; empty when there is none.
// The run's folder is the one named exactly by its IDTEST ("12" is not "125").
QString FindPdf(const QString& resultFolder, int idTest, int idOffer, const QString& prefix);

} // namespace TestDocuments
