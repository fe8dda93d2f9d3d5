#pragma once
// Our stand-in for the first fan maker's selection library (its entry number 5): one JSON request
// text in, one JSON answer text out, both UTF-16. Commands: "search" (fans that meet a duty point,
// one flat object per fan, every value a string and the last member an unquoted INDEX, so that a
// plain key scanner finds each value) and "get_chart" (writes a chart picture and answers its path).
// Thread-safe: one mutex guards every call (the start-up probe may call from a worker thread while
// the selection calls from the UI thread). The account of the request is never kept or logged.
#include "makers/fans/FanCatalogue.h"

#include <QString>
#include <mutex>
#include <string>

struct ZaRequest;

class ZiehlAbeggSelector
{
public:
    // Loads "ziehl-abegg.json" from `dataFolder`; charts are written into `chartFolder`, which must
    // exist. False with `error` filled otherwise.
    bool Open(const QString& dataFolder, const QString& chartFolder, QString& error);

    // The answer: "" for a request that is not a JSON object or names an unknown command,
    // "[]" for a search that finds nothing, "ERROR_JSONG" for a chart that cannot be made.
    std::u16string Call(std::u16string_view request);

private:
    std::string Search(const ZaRequest& request) const;
    std::string Chart(const ZaRequest& request);

    std::mutex m_mutex;
    FanCatalogue m_catalogue;
    QString m_chartFolder;
    int m_nChartSerial = 0;
};
