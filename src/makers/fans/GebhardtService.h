#pragma once
// Our stand-in for the second maker's selection service and its client library. The call shapes
// are kept: settings (polynomials on or off, motor maker, single fan), one 34-argument calculation
// that returns the length of its result text, the result text itself and the curve buffers of the
// last calculation made with polynomials on. No process is started: the service runs in-process.
//
// Result text: one record per fan, records separated by ";;", fields by ";", key and value by a
// tab. Fields are written in an order in which the first plain-substring occurrence of every key
// is its own field (TYP first, DREHZAHL before NENNDREHZAHL, PW before MAX_PW, BAUGROESSE before
// BAUGROESSE_POLZAHL), values hold no "," or ";", decimals use a point, and the text ends with
// ";" so that the last value is closed by a separator too. The direct-driven "RDP" fans come
// without a maximum speed (NV_MAX), as the maker's service gives none. An empty result (length 0)
// means no fan. With polynomials on the curve buffers describe the first fan of the result; with a
// single fan set (its designation) only that fan is calculated, so a chart gets its own curves.
// Thread-safe: one mutex guards every entry point.
#include "makers/fans/FanCatalogue.h"
#include "makers/fans/GebhardtGraphs.h"

#include <QString>
#include <mutex>
#include <span>
#include <string>

class GebhardtService
{
public:
    static constexpr size_t kArgumentCount = 34;

    // Loads "gebhardt.json" from `dataFolder`; false with `error` filled when it cannot.
    bool Open(const QString& dataFolder, QString& error);

    int IsWebserviceRunning();                      // 1 once the fan data is loaded
    void SetWebserviceCalculatePolynomials(int on);
    void SetWebserviceMother(const std::string& motorMaker);
    void SetWebserviceSingleFan(const std::string& designation);
    // `arguments` are the 34 arguments in order as texts (the first, the caller's buffer, and the
    // second, its size, are not read). Returns the length of the result text; 0 for no fan or for
    // arguments the service does not accept (wrong count, units or numbers).
    int Blackbox(std::span<const std::string> arguments);
    std::string GetWebserviceLastResult();
    GebhardtGraphs::Buffer GetWebserviceGraphRpm(int which);
    GebhardtGraphs::Buffer GetWebserviceGraphEta(int which);
    GebhardtGraphs::Buffer GetWebserviceGraphPower(int which);
    GebhardtGraphs::Buffer GetWebserviceGraphSound(int which);
    std::array<float, 20> GetWebserviceGraphLimits(int which);

private:
    std::mutex m_mutex;
    FanCatalogue m_catalogue;
    bool m_bOpen = false;
    bool m_bPolynomials = false;
    std::string m_strMother, m_strSingleFan, m_strResult;
    GebhardtGraphs m_graphs;
};
