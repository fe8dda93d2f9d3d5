#include "platform/report/SheetAddress.h"

namespace {
constexpr int kLetters = 26;
}

QString SheetAddress::ColumnLetters(int column)
{
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / kLetters)
        letters.prepend(QChar(u'A' + (c - 1) % kLetters));
    return letters;
}

QString SheetAddress::CellAddress(int column, int row)
{
    if (column <= 0 || row <= 0)
        return QString();
    return ColumnLetters(column) + QString::number(row);
}
