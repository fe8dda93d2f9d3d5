#include "platform/charts/FanChartText.h"

#include <QStringList>

namespace {

QString Number(double v)
{
    return QString::number(v, 'f', 2);
}

class Fields
{
public:
    explicit Fields(const QString& text) : m_fields(text.split(QLatin1Char(';'))) {}
    QString Text() { return m_next < m_fields.size() ? m_fields[m_next++] : QString(); }
    double Real() { return Text().toDouble(); }
    long long Whole() { return Text().toLongLong(); }

private:
    QStringList m_fields;
    qsizetype m_next = 0;
};

} // namespace

std::optional<QString> FanChartText::Write(const FanChart& chart)
{
    QString out = QString::number(chart.curves.size()) + QLatin1Char(';');
    for (const FanChartCurve& c : chart.curves) {
        if (c.text.contains(QLatin1Char(';')) || c.points.empty())
            return std::nullopt;
        out += QStringList{Number(c.value), Number(c.flowMin), Number(c.flowMax), QString::number(c.colour),
                           QString::number(c.kind), QString::number(c.flag ? 1 : 0),
                           QString::number(c.showLabel ? 1 : 0), QString::number(c.labelPos), c.text,
                           QString::number(c.points.size())}
                   .join(QLatin1Char(';'))
            + QLatin1Char(';');
        for (const QPointF& p : c.points)
            out += Number(p.x()) + QLatin1Char(';') + Number(p.y()) + QLatin1Char(';');
    }
    return out + (chart.logScale ? QStringLiteral("1;") : QStringLiteral("0;"));
}

FanChart FanChartText::Read(const QString& text)
{
    FanChart chart;
    Fields f(text);
    const long long count = f.Whole();
    for (long long i = 0; i < count; ++i) {
        FanChartCurve c;
        c.value = f.Real();
        c.flowMin = f.Real();
        c.flowMax = f.Real();
        c.colour = static_cast<unsigned>(f.Whole());
        c.kind = static_cast<int>(f.Whole());
        c.flag = f.Whole() != 0;
        c.showLabel = f.Whole() != 0;
        c.labelPos = static_cast<int>(f.Whole());
        c.text = f.Text();
        const long long points = f.Whole();
        for (long long p = 0; p < points; ++p) {
            const double x = f.Real();
            c.points.emplace_back(x, f.Real());
        }
        chart.curves.push_back(c);
    }
    chart.logScale = f.Whole() != 0;
    return chart;
}
