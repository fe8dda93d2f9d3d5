#include "sizing/SizingCommit.h"

#include "offer/COffer.h"
#include "sizing/CasingClassReader.h"
#include "sizing/SizingForm.h"

namespace SizingCommit {

bool ApplySizing(const SizingForm& form, CDBCmdBase& catalogue, COffer& unit, QString& error)
{
    std::array<QString, 6> classes;
    if (!CasingClassReader::Read(catalogue, form.spessorePannelli, form.taglioTermico != 0, form.isolante, classes,
                                 error))
        return false;
    COfferteRigheRowAccessor row = unit.Row();
    UnitSizeData size = unit.SizeData();
    form.ApplyTo(row, size);
    size.casingClass = classes;
    unit.ApplyRowEdit(row, size);
    unit.FinishSizing();
    return true;
}

} // namespace SizingCommit
