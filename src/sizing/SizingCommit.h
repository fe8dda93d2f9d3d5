#pragma once
// Confirming the sizing page: the form's values, the chosen size and the casing classes of its
// panel and insulation go into the unit, which keeps its sections; the face velocities and the
// site pressure follow. Nothing changes when the casing classes cannot be read. UI thread.
#include <QString>

class CDBCmdBase;
class COffer;
class SizingForm;

namespace SizingCommit {

// Call after form.Check() accepted the form. False and `error` when the catalogue cannot be read.
bool ApplySizing(const SizingForm& form, CDBCmdBase& catalogue, COffer& unit, QString& error);

} // namespace SizingCommit
