#include "platform/report/ReportValueSource.h"

QString ReportValueSource::PictureFile(const QString&, const QString& name) const
{
    return name.isEmpty() ? QString() : PictureFolder() + name;
}

ReportValueSource::ChartCell ReportValueSource::Chart(ChartKind, int) const { return {}; }
