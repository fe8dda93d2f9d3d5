#pragma once
// The catalogue formula names a fan section answers beside its sizes and panel conditions: the
// figures (PFBR the maker's plug-fan family, SCHEDAMOD the outside terminal box, LPORTA the door
// length, LALTO the fan's height, ALTBAS the height of the fan on its stand, COND1 and COND2 the fan's series and outlet, SCONTO1 the housed
// fan's cost factor, DIAM the impeller with its 711 exception) and the text variables that name
// price-list articles by the fan (=@GIUNTOZ@ the flexible joint, =@WRING@ the inverter wiring,
// =@EPOXYVERN60@, =@EPOXYVERN120@ and =@EPOXYVERN80@ the coatings, =@ACCFLOWGRID@ the flow grid
// of a third-maker fan, =@MINUTERIAINOX@ the stainless small parts). Stateless; reads the
// section.
#include <QString>
#include <optional>

class CVentMandata;

namespace FanFormulaNames {

// Empty for a name these rules do not answer. `name` in capitals.
std::optional<double> Number(const CVentMandata& fan, const QString& name);
// Empty for a text these rules do not answer.
std::optional<QString> Text(const CVentMandata& fan, const QString& text);

} // namespace FanFormulaNames
