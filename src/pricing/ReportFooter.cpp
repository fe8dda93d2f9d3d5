#include "pricing/ReportFooter.h"

#include "BuildInfo.h"
#include "data/CLanguage.h"
#include "platform/Profile.h"
#include "platform/report/ReportDocument.h"

namespace {
constexpr int kTextContactFirst = 169020;   // the manufacturer's three contact lines
constexpr int kTextPage = 195110;           // "Page $p/$n" in the print language
} // namespace

void ReportFooter::Fill(ReportDocument& doc, const QString& offerNumber, const QString& reference, const QDateTime& offerDate)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The one version the program shows everywhere: its release, as the profile keeps it.
    const QString release = Profile::App().GetProfileString(QStringLiteral("Settings"), QStringLiteral("Version"),
                                                            QStringLiteral(OVU_RELEASE_TEXT));
    doc.footer[0] = {g_PrintLanguage.GetText(kTextPage), QStringLiteral("OVU ") + release,
                     QStringLiteral("%1-%2-%3 %4:%5").arg(now.date().day()).arg(now.date().month()).arg(now.date().year())
                         .arg(now.time().hour()).arg(now.time().minute())};
    for (int line = 0; line < ReportDocument::kFooterLines; ++line)
        doc.footer[1][static_cast<size_t>(line)] = g_PrintLanguage.GetText(kTextContactFirst + line);
    doc.footer[2] = UnitLines(offerNumber, reference, offerDate);
}

std::array<QString, 3> ReportFooter::UnitLines(const QString& offerNumber, const QString& reference,
                                               const QDateTime& offerDate)
{
    return {QStringLiteral("Off. N° %1").arg(offerNumber), reference,
            offerDate.isValid() ? offerDate.toString(QStringLiteral("dd-MM-yyyy")) : QString()};
}
