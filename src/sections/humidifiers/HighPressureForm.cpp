#include "sections/humidifiers/HighPressureForm.h"

#include "data/CLanguage.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include <QHash>

HighPressureForm::HighPressureForm(const CUmidifVapore& section) : AtomiserForm(section, true), options(section.GetHighPressureOptions())
{
}

QString HighPressureForm::ResultText(double code)
{
    static const QHash<int, int> texts{{HighPressureAtomiser::kSizeOutside, 30350},
                                       {HighPressureAtomiser::kNoHumidification, 30356},
                                       {HighPressureAtomiser::kNoAir, 30356},
                                       {HighPressureAtomiser::kBeyondClasses, 30260},
                                       {HighPressureAtomiser::kSectionShort, 30270},
                                       {HighPressureAtomiser::kBadCircuits, 30280}};
    const int id = texts.value(static_cast<int>(code), 0);
    // A code without a text of its own is still shown, by its number.
    return id > 0 ? g_Language.GetText(id) : QStringLiteral("(%1)").arg(code);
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
        message = result ? ResultText(result->code) : g_Language.GetText(kTextNoOutlet);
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
