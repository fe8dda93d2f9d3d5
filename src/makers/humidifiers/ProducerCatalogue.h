#pragma once
// The steam producers of the catalogue (PRODUTTORI), read once per call on a catalogue session.
#include "makers/humidifiers/ProducerRow.h"

#include <QString>
#include <optional>
#include <vector>

class CDBCmdBase;

namespace ProducerCatalogue {

// Every producer row, by family and output, the single brand's two smallest outputs marked as
// made for 230 V as well; empty with `error` when the table cannot be read.
std::optional<std::vector<ProducerRow>> ReadAll(CDBCmdBase& catalogue, QString& error);
// The first row of `family` whose output is at least `output` kg/h (exactly `output` with `exact`).
std::optional<ProducerRow> Find(const std::vector<ProducerRow>& rows, int family, double output, bool exact);

} // namespace ProducerCatalogue
