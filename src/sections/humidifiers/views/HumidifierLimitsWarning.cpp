#include "sections/humidifiers/views/HumidifierLimitsWarning.h"

#include "data/CLanguage.h"
#include "sections/humidifiers/CUmidificatore.h"

#include <QMessageBox>

bool HumidifierLimitsWarning::Check(QWidget* parent, const CUmidificatore& section)
{
    if (section.WithinTemperatureLimits())
        return true;
    QMessageBox::warning(parent, section.GetName(), g_Language.GetText(kTextOutsideLimits));
    return false;
}
