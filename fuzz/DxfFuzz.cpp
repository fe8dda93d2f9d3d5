// Reads arbitrary text as a DXF file, as "Visualizza" opens any file the user picks: the group
// codes, the sections, the tables, the blocks and every graphic the reader knows, then the
// extents of what it read (text metrics included). No file is needed.
// Aborts when an invariant breaks: a drawing read without an error text set on failure.
#include "platform/cad/DxfReader.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);   // fonts for the text extents
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString error;
    QStringList warnings;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::unique_ptr<CadDrawing> drawing = DxfReader::FromText(text, error, &warnings);
    if (!drawing) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    drawing->Extents();
    return 0;
}
