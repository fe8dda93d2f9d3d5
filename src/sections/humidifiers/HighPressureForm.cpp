#include "sections/humidifiers/HighPressureForm.h"

#include "data/CLanguage.h"
#include "sections/humidifiers/CUmidifVapore.h"

HighPressureForm::HighPressureForm(const CUmidifVapore& section) : AtomiserForm(section, true), options(section.GetHighPressureOptions())
{
}

bool HighPressureForm::Calculate(QString& message)
{
    result.reset();
    if (!CalcOutlet()) {
        message = g_Language.GetText(kTextNoOutlet);
        return false;
    }
    CUmidifVapore::HighPressureSettings settings;
    settings.tempin = tempin;
    settings.umrel = umrel;
    settings.outletTemp = outletTemp;
    settings.outletRelHum = outletRelHum;
    settings.options = options;
    result = m_section.SizeHumiFogFor(settings);
    if (!result || result->code != HighPressureAtomiser::kOk) {
        message = result ? CUmidifVapore::AtomiserResultText(result->code) : g_Language.GetText(kTextNoOutlet);
        return false;
    }
    return true;
}

bool HighPressureForm::Commit(CUmidifVapore& section, QString& message)
{
    if (!CalcOutlet()) {
        message = g_Language.GetText(kTextNoOutlet);
        return false;
    }
    CommitStates(section);
    section.TakeHighPressureOptions(options);
    return true;
}
