#pragma once
// Where the read-only data that ship with the program lie, seen from the installation folder
// (the program's own folder): the share folder (pictures, report templates, fan and coil data,
// toolbar pictures) and the demo archive. In the build tree they stand beside the program
// ("share/", "demo-archive/"; its test programs look one level up); installed, the program is in
// <prefix>/bin and both are in <prefix>/share/ovu/. Folder paths use "/" and end with "/".
#include <QString>

namespace InstallLayout
{
QString ShareFolder(const QString& installationFolder);
QString DemoArchiveFolder(const QString& installationFolder);
} // namespace InstallLayout
