#include "sections/humidifiers/CompressedAirForm.h"

#include "data/CLanguage.h"
#include "makers/humidifiers/AtomiserHeads.h"

bool CompressedAirForm::Calculate(QString& message)
{
    if ((1.0 + fattsic / 100.0) * portata > AtomiserHeads::kMaxWater || !CalcOutlet()) {
        message = g_Language.GetText(kTextRefused);
        return false;
    }
    return true;
}

bool CompressedAirForm::Commit(CUmidifVapore& section, QString& message)
{
    if (!Calculate(message))
        return false;
    CommitStates(section);
    return true;
}
