#pragma once
// The filter cells of one machine size (SEZIONI_FILTRANTI), read by column position: the
// IDFILTRO each filter kind uses at indexes 0 to 27 (columns 37 to 58 and 60 to 65), the blanking
// cap value TAPPO (column 59) and the two values kept for the absolute filters (18, 19).
#include <QString>
#include <array>

class DbQuery;

struct FilterSectionRow
{
    static constexpr int kIdCount = 28;

    int IDMACCHINA = 0;
    std::array<int, kIdCount> ids{};
    int TAPPO = 0;
    int absolute1 = 0;
    int absolute2 = 0;

    static QString SourceSql();
    static FilterSectionRow Read(const DbQuery& q);
};
