#include "platform/report/ReportValueSource.h"

QString ReportValueSource::PictureFile(const QString&, const QString& name) const
{
    return name.isEmpty() ? QString() : PictureFolder() + name;
}

std::shared_ptr<const ReportChart> ReportValueSource::Chart(ChartKind) const { return nullptr; }
