#include "production/ParametricPanel.h"

#include "platform/cad/CadProperties.h"

#include <QVariantList>

#include <cmath>

namespace {

constexpr double kSingleLimit = 70.0;   // mm of double panel thickness: "PAN" up to it

} // namespace

QString ParametricPanel::SymbolName(double doublePanelThickness)
{
    return doublePanelThickness > kSingleLimit ? QStringLiteral("PAN50") : QStringLiteral("PAN");
}

void ParametricPanel::SetSymbolLength(CadProperties& properties, double length)
{
    const QString value = QString::asprintf("%.1f mm", length);
    for (int i = 0; i < properties.Count(); ++i) {
        const auto& [name, table] = properties.At(i);
        if (!name.contains(QLatin1String(kParameters), Qt::CaseInsensitive))
            continue;
        QVariantList rows = table.toList();
        bool changed = false;
        for (QVariant& row : rows) {
            QVariantList cells = row.toList();
            if (cells.size() >= 2 && cells[0].toString() == QLatin1String(kLength)) {
                cells[1] = value;
                row = cells;
                changed = true;
            }
        }
        if (changed)
            properties.Set(name, rows);
    }
}

double ParametricPanel::SymbolLength(const CadProperties& properties)
{
    for (const QVariant& row : properties.Value(QString::fromLatin1(kParameters)).toList()) {
        const QVariantList cells = row.toList();
        if (cells.size() >= 2 && cells[0].toString() == QLatin1String(kLength))
            return cells[1].toString().section(QLatin1Char(' '), 0, 0).toDouble();
    }
    return 0.0;
}

ParametricPanel::ParametricPanel(CadDrawing& drawing, CatalogueBlockPlacer& placer, double doublePanelThickness)
    : m_drawing(drawing), m_placer(placer), m_symbol(SymbolName(doublePanelThickness))
{
}

CadEntity* ParametricPanel::Insert(QPointF corner, double length, double rotation)
{
    length = std::abs(length);
    if (length == 0.0)
        return nullptr;
    CadEntity* symbol = m_placer.InsertCatalogueBlock({m_symbol, 0.0, 0.0});
    if (!symbol)
        return nullptr;
    // the symbol's own parameters: its length as drawn in the template
    const double own = m_drawing.Extents(*symbol).Width();
    CadProperties& properties = symbol->Properties();
    properties.Set(QString::fromLatin1(kParameters),
                   QVariantList{QVariantList{QString::fromLatin1(kLength), QString::asprintf("%.1f mm", own)}});
    SetSymbolLength(properties, length);
    // drawn to its length, then turned with its face
    QTransform map;
    map.rotateRadians(rotation);
    map.scale(own > 0.0 ? SymbolLength(properties) / own : 1.0, 1.0);
    symbol->Transform(map);
    const QPointF at = m_drawing.Extents(*symbol).Min();
    symbol->Move(corner.x() - at.x(), corner.y() - at.y());
    if (m_drawing.Layer(QString::fromLatin1(kLayer)))
        symbol->SetLayer(QString::fromLatin1(kLayer));
    return symbol;
}
