/*
 * Has ReportPainter draw the document through a QPdfWriter into a temporary file, which takes the
 * target's name at commit(); each failure returns before that.
 */
#include "platform/report/ReportPdfWriter.h"

#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPainter.h"

#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

namespace {
bool Fail(const QString& path, const QString& why, QString& error)
{
    error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), why);
    return false;
}
} // namespace

bool ReportPdfWriter::Write(const ReportDocument& doc, const QString& path, QString& error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(path, file.errorString(), error);
    {
        // The inner block destroys the writer before commit() closes the file it points to, so the
        // PDF's output has ended by then.
        QPdfWriter pdf(&file);
        pdf.setResolution(kResolution);
        pdf.setTitle(doc.title);
        pdf.setCreator(QStringLiteral("OVU"));
        if (ReportPainter::PaintDocument(doc, pdf) == 0)
            return Fail(path, QStringLiteral("the PDF output cannot be started"), error);
    }
    if (!file.commit())
        return Fail(path, file.errorString(), error);
    return true;
}
