#include "ui/views/CCadDrawingWindow.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/DxfWriter.h"
#include "ui/views/CCadDrawingView.h"

#include <QAction>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr int kTextSave = 171003;
constexpr int kTextDxfFilter = 171004;
constexpr int kTextNotSaved = 171005;

QString KindName(CadEntityKind kind)
{
    switch (kind) {
    case CadEntityKind::Group: return QStringLiteral("gruppo");
    case CadEntityKind::Line: return QStringLiteral("linea");
    case CadEntityKind::Polyline: return QStringLiteral("polilinea");
    case CadEntityKind::Circle: return QStringLiteral("cerchio");
    case CadEntityKind::Arc: return QStringLiteral("arco");
    case CadEntityKind::Insert: return QStringLiteral("blocco");
    case CadEntityKind::Text: return QStringLiteral("testo");
    case CadEntityKind::Hatch: return QStringLiteral("tratteggio");
    case CadEntityKind::Dimension: return QStringLiteral("quota");
    case CadEntityKind::Leader: return QStringLiteral("richiamo");
    }
    return {};
}

} // namespace

CCadDrawingWindow::CCadDrawingWindow(std::unique_ptr<CadDrawing> drawing, const QString& title, QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("CadDrawingWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    resize(900, 640);
    m_pView = new CCadDrawingView(this);
    m_pView->SetDrawing(std::move(drawing));
    setCentralWidget(m_pView);
    QToolBar* bar = addToolBar(QStringLiteral("Disegno"));
    bar->setObjectName(QStringLiteral("CadDrawingBar"));
    QAction* fit = bar->addAction(QStringLiteral("Adatta alla finestra"), m_pView, &CCadDrawingView::ZoomToExtents);
    fit->setObjectName(QStringLiteral("FitAction"));
    QAction* print = bar->addAction(QStringLiteral("Stampa..."), this, &CCadDrawingWindow::PrintWithDialog);
    print->setObjectName(QStringLiteral("PrintAction"));
    QAction* save = bar->addAction(g_Language.GetText(kTextSave), this, &CCadDrawingWindow::SaveWithDialog);
    save->setObjectName(QStringLiteral("SaveDxfAction"));
    connect(m_pView, &CCadDrawingView::Picked, this, &CCadDrawingWindow::ShowPicked);
    statusBar()->showMessage(QStringLiteral("Rotella: zoom; clic: scelta; trascinamento: selezione a finestra"));
}

void CCadDrawingWindow::PrintWithDialog()
{
    if (m_printRoute && m_printRoute())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_pView->Print(printer);
}

void CCadDrawingWindow::SetSaveTarget(const QString& folder, const QString& fileName)
{
    m_saveFolder = folder;
    m_saveName = fileName;
}

void CCadDrawingWindow::SaveWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(this, g_Language.GetText(kTextSave).remove(QStringLiteral("...")),
                                                      ProposedPath(), g_Language.GetText(kTextDxfFilter));
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveTo(path, error))
        ShowError(g_Language.GetText(kTextNotSaved).arg(error));
}

bool CCadDrawingWindow::SaveTo(const QString& path, QString& error) const
{
    const CadDrawing* drawing = m_pView->Drawing();
    if (!drawing) {
        error = path;
        return false;
    }
    return DxfWriter::Write(*drawing, path, error);
}

void CCadDrawingWindow::ShowPicked(int id)
{
    const CadEntity* e = m_pView->Drawing() ? m_pView->Drawing()->Find(id) : nullptr;
    if (!e) {
        statusBar()->clearMessage();
        return;
    }
    QString text = QStringLiteral("%1, layer %2").arg(KindName(e->Kind()), e->Layer());
    if (e->Kind() == CadEntityKind::Insert)
        text += QStringLiteral(": ") + e->BlockName();
    else if (!e->TextValue().isEmpty())
        text += QStringLiteral(": ") + e->TextValue();
    statusBar()->showMessage(text);
}
