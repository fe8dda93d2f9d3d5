// Reads arbitrary text as the stored exchanger solution of a heat-recovery section
// (SEZIONE_RECUP_SOLUZIONE.SOLUZIONE), which a transfer file carries from another installation:
// once as a plate exchanger's and once as a rotary wheel's solution, then writes it back.
// Aborts when a record read from a text does not survive its own round trip.
#include "makers/recovery/PlateExchangerSolution.h"
#include "makers/recovery/WheelSolution.h"
#include "sections/recovery/RecoverySolutionJson.h"

#include <cstdint>
#include <cstdlib>

namespace {

template <class Record>
void RoundTrip(const QString& text)
{
    Record record;
    if (!RecoverySolutionJson::Read(text, record))
        return;
    const QString written = RecoverySolutionJson::Write(record);
    Record again;
    if (!RecoverySolutionJson::Read(written, again))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    RoundTrip<PlateExchangerSolution>(text);
    RoundTrip<WheelSolution>(text);
    return 0;
}
