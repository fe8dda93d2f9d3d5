#pragma once
// An offer transfer file as the reader found it, before anything is checked against the
// archive: the header values, the offer block and, per unit, its table blocks with their rows.
// Values lines are kept as text; the import splits them by the file's version. Plain data.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct TransferRow
{
    qint64 key = 0;                                   // the IDVALUE of the row (sending archive)
    QString values;                                   // the values line
    std::vector<std::pair<QString, QString>> memos;   // long-text column and its text
    int line = 0;                                     // 1-based line of the values, for messages
};

struct TransferBlock
{
    QString table;
    QString idField;          // empty when the block has no IDFIELD line
    QStringList columns;
    std::vector<TransferRow> rows;
    int line = 0;             // line of the TABLE tag
};

struct TransferUnit
{
    qint64 key = 0;           // the unit's row key in the sending archive (MACCHINA)
    std::vector<TransferBlock> blocks;
};

struct TransferDocument
{
    int version = 0;
    QString release;
    QString user;             // leading blanks removed
    TransferBlock offer;
    std::vector<TransferUnit> units;

    int TableCount() const
    {
        int count = 0;
        for (const TransferUnit& unit : units)
            count += static_cast<int>(unit.blocks.size());
        return count;
    }
};
