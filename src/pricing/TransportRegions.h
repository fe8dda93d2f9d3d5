#pragma once
// The transport regions of the price list (PREZZI_TRANSPORTO) that the offer header offers:
// key and text, in key order. Borrows the price-list session; UI thread.
#include <QPair>
#include <QString>
#include <vector>

class CDBCmdBase;

namespace TransportRegions {

constexpr int kDefaultRegion = 1;   // the region a new offer's header preselects

using Item = QPair<int, QString>;   // IDTRASPORTO, text

// False and `error` when the table cannot be read; `regions` is then left empty.
bool Read(CDBCmdBase& prices, std::vector<Item>& regions, QString& error);

} // namespace TransportRegions
