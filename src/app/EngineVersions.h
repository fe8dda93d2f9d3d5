#pragma once
// The versions that the program's own makers' engines report. The catalogue table
// [VERSIONE DLL] lists each makers' library by its file name with the version (and date) that
// the catalogue was made for; here every library is an engine linked into the program, so the
// check asks this table instead of reading a file on disk.
// Plain data; safe on any thread.
#include <QDate>
#include <QString>
#include <vector>

struct EngineVersion
{
    QString library;   // the library's name as the catalogue lists it, e.g. "EbmPapstFan.dll"
    QString version;   // four-part version text the engine reports
    QDate date;        // release date of the engine; invalid when it has none
};

namespace EngineVersions {

// The engines built into this program.
const std::vector<EngineVersion>& BuiltIn();

// The engine that a catalogue file name names, or nullptr. The name is matched without its
// folder and its extension and without regard to case, so "Plug_Fans\EbmPapstFan.dll",
// "EbmPapstFan.so" and "ebmpapstfan" all name the same engine.
const EngineVersion* Find(const std::vector<EngineVersion>& engines, const QString& fileName);

} // namespace EngineVersions
