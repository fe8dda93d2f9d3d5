#include "production/CatalogueBlockPlacer.h"

#include "platform/NumberUtil.h"

#include <QDir>

#include <cmath>

namespace {

// Quarter turns either way, for which modes 0 and 2 place no omega.
bool IsQuarterTurn(double rotation)
{
    return (rotation > 1.5 && rotation < 1.6) || (rotation > -1.6 && rotation < -1.5);
}

double OmegaDy(int mode, double rotation, double ys, const CadExtents& box)
{
    const double yA = box.Min().y();
    const double yB = box.Max().y();
    const bool onLowerEdge = ys == RoundTo(4, yA) && rotation != 0.0;
    switch (mode) {
    case 0: return rotation < 0.0 ? yB - ys : 0.0;
    case 1: return ys - yA;
    case 3: return onLowerEdge ? 0.0 : ys - yB;
    case 4: return ys - yA - box.Height();
    case 5:
        if (onLowerEdge)
            return 0.0;
        return rotation > 0.0 && ys == 0.0 ? -yA : yB - ys;
    default: return 0.0;
    }
}

} // namespace

CatalogueBlockPlacer::CatalogueBlockPlacer(CadDrawing& drawing, CadBlockLibrary& libraries, FindBlockFile findBlockFile,
                                           QString drawingFolder, int yShift, Report report)
    : m_drawing(drawing), m_libraries(libraries), m_findBlockFile(std::move(findBlockFile)),
      m_folder(std::move(drawingFolder)), m_yShift(yShift), m_report(std::move(report))
{
}

QString CatalogueBlockPlacer::LibraryPath(const QString& fileName) const
{
    const QString folder = QDir::cleanPath(QDir(m_folder).absolutePath());
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + fileName);
    if (fileName.isEmpty() || QDir::isAbsolutePath(fileName) || !path.startsWith(folder + QLatin1Char('/')))
        return {};
    return path;
}

void CatalogueBlockPlacer::ReportProblems(const QStringList& problems) const
{
    if (m_report) {
        for (const QString& problem : problems)
            m_report(problem);
    }
}

CadEntity* CatalogueBlockPlacer::Place(const CatalogueBlockRequest& request, const DrawingFileRow& row)
{
    const QString path = LibraryPath(row.NOMEFILE);
    if (path.isEmpty()) {
        ReportProblems({QStringLiteral("Il file %1 del blocco %2 non è nella cartella dei disegni").arg(row.NOMEFILE, request.name)});
        return nullptr;
    }
    QStringList problems;
    const bool loaded = m_libraries.ImportBlock(m_drawing, path, request.name, problems) != nullptr;
    if (!loaded)
        problems << QStringLiteral("Errore nell'inserimento del blocco %1").arg(request.name);
    ReportProblems(problems);
    if (!loaded)
        return nullptr;
    return m_drawing.InsertBlock(request.name, {request.x, request.y + m_yShift}, request.scale, request.rotation);
}

CadEntity* CatalogueBlockPlacer::InsertCatalogueBlock(const CatalogueBlockRequest& request)
{
    if (request.name.isEmpty())
        return nullptr;
    const DrawingFileRow* row = m_findBlockFile(request.name);
    if (!row) {
        ReportProblems({QStringLiteral("Blocco %1 non trovato nell'elenco dei blocchi nella tabella FILEDWG").arg(request.name)});
        return nullptr;
    }
    CadEntity* reference = Place(request, *row);
    if (!reference)
        return nullptr;
    if (!row->LAYER.isEmpty())
        reference->SetLayer(row->LAYER);
    const QPointF corner = m_drawing.Extents(*reference).Min();
    const double dx = request.x - corner.x();
    const double dy = request.y + m_yShift - corner.y();
    if (dx != 0.0 || dy != 0.0)
        reference->Move(dx, dy);
    return reference;
}

CadEntity* CatalogueBlockPlacer::InsertOmegaBlock(const CatalogueBlockRequest& request, int mode, const OmegaPanel* panel)
{
    if (IsQuarterTurn(request.rotation) && (mode == 0 || mode == 2))
        return nullptr;
    const DrawingFileRow* row = m_findBlockFile(request.name);
    if (!row) {
        ReportProblems({QStringLiteral("Blocco %1 non trovato nell'elenco dei blocchi nel file %2").arg(request.name, QString())});
        return nullptr;
    }
    CadEntity* reference = Place(request, *row);
    if (!reference || row->LAYER.isEmpty())
        return reference;
    const double ys = request.y + m_yShift;
    const CadExtents box = m_drawing.Extents(*reference);
    double dx = request.x - box.Min().x();
    if (mode == 2 && request.rotation < 0.0)
        dx -= box.Width();
    reference->Move(dx, OmegaDy(mode, request.rotation, ys, box));
    reference->SetLayer(row->LAYER);
    if (panel && !panel->empty && panel->door == 0 && panel->drawPanel) {
        const double w = mode == 1 || mode == 5 ? panel->halfThickness : 0.0;
        panel->drawPanel(request.x - panel->width + panel->clearance, ys + w, request.rotation, panel->width, mode);
    }
    return reference;
}
