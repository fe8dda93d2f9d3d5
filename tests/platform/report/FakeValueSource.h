#pragma once
// A printed object for the report tests: "/d" n gives "T<n>", "/v" n the value set for n
// (empty when none), pictures from a fixed folder, chart cells whose value text names the kind
// and number ("<kind>;<number>;") and whose control draws one diagonal line for any text;
// a number in `emptyCharts` gives a chart without data (no control).
#include "platform/report/ReportChart.h"
#include "platform/report/ReportValueSource.h"

#include <QHash>
#include <QSet>
#include <QPainter>

class DiagonalChart : public ReportChart
{
public:
    void Paint(QPainter& painter, const QRectF& area, const QString& valueText) const override
    {
        if (valueText.isEmpty())
            return;
        painter.setPen(Qt::blue);
        painter.drawLine(area.bottomLeft(), area.topRight());
    }
};

class FakeValueSource : public ReportValueSource
{
public:
    QString Text(int id) const override { return QStringLiteral("T%1").arg(id); }
    QString Value(int code, const QString&) const override { return values.value(code); }
    QString PictureFolder() const override { return QStringLiteral("/pictures/"); }
    QString UnitDrawingFile() const override { return QStringLiteral("/tmp/disegno7.png"); }
    bool PrintMollier() const override { return mollier; }
    ChartCell Chart(ChartKind kind, int number) const override
    {
        if (emptyCharts.contains(number))
            return {};
        return {std::make_shared<DiagonalChart>(), QStringLiteral("%1;%2;").arg(static_cast<int>(kind)).arg(number)};
    }

    QHash<int, QString> values;
    bool mollier = false;
    QSet<int> emptyCharts;   // chart numbers that have no data
};
