#pragma once
// The makers' selection engines of the run: the three fan makers' selectors, loaded once at
// start-up from their data folders. The engines are linked into the program, so none can be
// missing; only their data can, which start-up reports and the selections then find empty.
// Process-wide through App(); each engine guards its own calls, so the start-up probe may call
// from its worker thread while the UI thread selects.
#include "makers/fans/EbmPapstLibrary.h"
#include "makers/fans/GebhardtService.h"
#include "makers/fans/ZiehlAbeggSelector.h"

#include <QString>
#include <QStringList>

class CMakerEngines
{
public:
    static CMakerEngines& App();

    // Loads the fan data: `ebmDataFolder` for the plug-fan library (the profile's PATHEBM),
    // `fanDataFolder` for the other two, charts written into `chartFolder`. Returns the messages
    // of the data that could not be loaded ("EBM fan error, data file not found in ..." first).
    QStringList Load(const QString& ebmDataFolder, const QString& fanDataFolder, const QString& chartFolder);

    ZiehlAbeggSelector& FanSelect() { return m_fanSelect; }
    GebhardtService& FanService() { return m_fanService; }
    EbmPapstLibrary& PlugFans() { return m_plugFans; }

private:
    ZiehlAbeggSelector m_fanSelect;
    GebhardtService m_fanService;
    EbmPapstLibrary m_plugFans;
};
