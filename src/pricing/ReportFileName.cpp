#include "pricing/ReportFileName.h"

#include "offer/COffer.h"
#include "offer/UnitPlaceLetters.h"

#include <QDir>

namespace {
const QString kSummarySuffix = QStringLiteral("PRZ");
const QString kTestPdfFolder = QStringLiteral("PDF");
const QString kTestDrawingFolder = QStringLiteral("DWG");
} // namespace

QString ReportFileName::PriceDetail(const QString& folder, QString user, QString offerNumber, int position,
                                    int machineId, const QString& extension)
{
    COffer::MakeFileNameSafe(user, false);
    COffer::MakeFileNameSafe(offerNumber, false);
    return Inside(folder, QStringLiteral("%1%2%3DettaglioPrezzi-%4.%5")
                              .arg(user, offerNumber, UnitPlaceLetters::Of(position)).arg(machineId).arg(extension));
}

QString ReportFileName::UnitSheet(const QString& folder, QString user, QString offerNumber, QString reference,
                                  bool summaryOnly, const QString& extension)
{
    for (QString* part : {&user, &offerNumber, &reference})
        COffer::MakeFileNameSafe(*part, false);
    return Inside(folder, QStringLiteral("%1-%2-%3%4.%5")
                              .arg(user, offerNumber, reference, summaryOnly ? kSummarySuffix : QString(), extension));
}

QString ReportFileName::WholeOffer(const QString& folder, QString user, QString offerNumber, bool summaryOnly,
                                   const QString& extension)
{
    COffer::MakeFileNameSafe(user, false);
    COffer::MakeFileNameSafe(offerNumber, false);
    return Inside(folder, QStringLiteral("%1-%2%3.%4").arg(user, offerNumber, summaryOnly ? kSummarySuffix : QString(), extension));
}

QString ReportFileName::FanChart(const QString& folder, QString user, int year, QString offerNumber, bool returnPart)
{
    COffer::MakeFileNameSafe(user, false);
    COffer::MakeFileNameSafe(offerNumber, false);
    return Inside(folder, QStringLiteral("%1%2-%3%4")
                              .arg(user).arg(year).arg(offerNumber, returnPart ? QStringLiteral("dVENT2.PDF") : QStringLiteral("VENT1.PDF")));
}

QString ReportFileName::TestUnitSheet(const QString& testFolder, QString user, int idOffer, int idRow, int airFlow,
                                      const QString& extension)
{
    COffer::MakeFileNameSafe(user, false);
    return Inside(QDir(testFolder).filePath(kTestPdfFolder),
                  QStringLiteral("%1OFFER%2-%3-%4-PRZ.%5").arg(user).arg(idOffer).arg(idRow).arg(airFlow).arg(extension));
}

QString ReportFileName::TestWholeOffer(const QString& testFolder, QString user, int idOffer, const QString& extension)
{
    COffer::MakeFileNameSafe(user, false);
    return Inside(QDir(testFolder).filePath(kTestPdfFolder), QStringLiteral("%1OFFERCMP%2.%3").arg(user).arg(idOffer).arg(extension));
}

QString ReportFileName::TestPriceDetail(const QString& testFolder, int idOffer, int idRow, const QString& extension)
{
    return Inside(QDir(testFolder).filePath(kTestPdfFolder), QStringLiteral("OFFER%1-%2INT.%3").arg(idOffer).arg(idRow).arg(extension));
}

QString ReportFileName::TestCadSheet(const QString& testFolder, QString user, int position, int idOffer, int idRow,
                                     int airFlow)
{
    COffer::MakeFileNameSafe(user, false);
    return Inside(QDir(testFolder).filePath(kTestDrawingFolder), QStringLiteral("%1%2CAD%3-%4-%5.dxf")
                                                               .arg(user, UnitPlaceLetters::Of(position))
                                                               .arg(idOffer)
                                                               .arg(idRow)
                                                               .arg(airFlow));
}

QString ReportFileName::Inside(const QString& folder, const QString& name)
{
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || !path.startsWith(base + QLatin1Char('/')))
        return QString();
    return path;
}
