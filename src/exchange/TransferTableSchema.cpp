#include "exchange/TransferTableSchema.h"

namespace {
const QString kTimeStampColumn = QStringLiteral("SSMA_TimeStamp");
}

int TransferTableSchema::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

std::vector<int> TransferTableSchema::ListedColumns() const
{
    std::vector<int> listed;
    for (size_t i = 0; i < columns.size(); ++i) {
        const int index = static_cast<int>(i);
        if (index == keyColumn || columns[i].kind == TransferKind::LongText || columns[i].name == kTimeStampColumn)
            continue;
        listed.push_back(index);
    }
    return listed;
}
