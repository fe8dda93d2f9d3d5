#pragma once
// The makers' engines of the run: the coil rating data and the three fan makers' selectors,
// loaded once at start-up from their data folders. The engines are linked into the program, so none can be
// missing; only their data can, which start-up reports and the selections then find empty.
// Process-wide through App(); each engine guards its own calls, so the start-up probe may call
// from its worker thread while the UI thread selects.
#include "makers/coil/CoilCatalogue.h"
#include "makers/fans/EbmPapstLibrary.h"
#include "makers/fans/GebhardtService.h"
#include "makers/fans/ZiehlAbeggSelector.h"

#include <QString>
#include <QStringList>

class CMakerEngines
{
public:
    static CMakerEngines& App();

    // Loads the engines' data from the installation's share/ folder (`shareFolder`, ending with
    // "/"): coil families from coil/, fans from fans/; the plug-fan library reads `ebmDataFolder`
    // (the profile's PATHEBM); fan charts are written into `chartFolder`. Returns the messages of
    // the data that could not be loaded ("EBM fan error, data file not found in ..." first).
    QStringList Load(const QString& shareFolder, const QString& ebmDataFolder, const QString& chartFolder);

    const CoilCatalogue& Coils() const { return m_coils; }
    ZiehlAbeggSelector& FanSelect() { return m_fanSelect; }
    GebhardtService& FanService() { return m_fanService; }
    EbmPapstLibrary& PlugFans() { return m_plugFans; }
    // The fan data of a maker ("ZA", "GEB", "EBM") as shipped, for the curves of a chosen fan
    // (reading them is no call to the maker's library); null for another name.
    const FanCatalogue* FanData(const std::string& maker) const;

private:
    CoilCatalogue m_coils;
    ZiehlAbeggSelector m_fanSelect;
    GebhardtService m_fanService;
    EbmPapstLibrary m_plugFans;
    FanCatalogue m_zaData, m_gebData, m_ebmData;
};
