#include "data/FilterSectionRow.h"

#include "platform/DbQuery.h"

namespace {

constexpr int kMachineColumn = 1;
constexpr int kAbsoluteColumn1 = 18;
constexpr int kAbsoluteColumn2 = 19;
constexpr int kFirstIdColumn = 37;       // ids 0 to 21
constexpr int kTappoColumn = 59;
constexpr int kSecondIdColumn = 60;      // ids 22 to 27
constexpr int kIdsBeforeTappo = 22;

} // namespace

QString FilterSectionRow::SourceSql() { return QStringLiteral("SELECT * FROM SEZIONI_FILTRANTI ORDER BY IDMACCHINA"); }

FilterSectionRow FilterSectionRow::Read(const DbQuery& q)
{
    FilterSectionRow r;
    r.IDMACCHINA = q.GetInt(kMachineColumn);
    for (int i = 0; i < kIdCount; ++i) {
        const int column = i < kIdsBeforeTappo ? kFirstIdColumn + i : kSecondIdColumn + i - kIdsBeforeTappo;
        r.ids[static_cast<size_t>(i)] = q.GetInt(column);
    }
    r.TAPPO = q.GetInt(kTappoColumn);
    r.absolute1 = q.GetInt(kAbsoluteColumn1);
    r.absolute2 = q.GetInt(kAbsoluteColumn2);
    return r;
}
