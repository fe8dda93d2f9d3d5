#pragma once
// The three-by-three page footer of the printed documents: the page and the page count ("Page
// $p/$n"), the program and its version, the time of printing; the manufacturer's three contact
// lines; "Off. N° ..." with the offer number, the unit's reference and the offer date. Texts in
// the print language. Stateless; UI thread (the print language).
#include <QDateTime>
#include <QString>
#include <array>

struct ReportDocument;

namespace ReportFooter {

void Fill(ReportDocument& doc, const QString& offerNumber, const QString& reference, const QDateTime& offerDate);
// The last footer column of a unit: "Off. N° ...", its reference, the offer date.
std::array<QString, 3> UnitLines(const QString& offerNumber, const QString& reference, const QDateTime& offerDate);

} // namespace ReportFooter
