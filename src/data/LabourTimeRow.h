#pragma once
// One labour-time row of [TEMPI MANODOPERA], in the order section kind, ORDINE.
#include <QString>
#include <optional>

class DbQuery;

struct LabourTimeRow
{
    int IDSEZIONE = 0;
    int IDCC = 0;                    // cost centre
    std::optional<QString> ESPR;     // minutes formula
    std::optional<QString> COND;     // condition formula

    static QString SourceSql();
    static LabourTimeRow Read(const DbQuery& q);
    // Gives every text of the row characters of its own (see OwnText).
    void OwnTexts();
};
