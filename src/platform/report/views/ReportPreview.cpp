#include "platform/report/views/ReportPreview.h"

#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPainter.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

void ReportPreview::Exec(const ReportDocument& doc, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc.title);
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("reportPreview"));
    dialog.setWindowTitle(doc.title);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&doc](QPrinter* target) { Render(doc, *target); });
    dialog.exec();
}

int ReportPreview::Render(const ReportDocument& doc, QPrinter& printer)
{
    printer.setFullPage(true);
    return ReportPainter::PaintDocument(doc, printer);
}
