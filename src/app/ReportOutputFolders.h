#pragma once
// The folders the printed documents use: the report templates (Path ReportPath; the
// installation's share/rpt/ when the value is empty or names a folder that is gone, as an
// old profile's absolute path may), the PDF and RTF output folders (Path PDFPath and
// RTFPATH, by default PDF and RTF in the data folder) and the EXPORT folder.
// UI thread.
#include "pricing/PriceDetailReport.h"

class Profile;
class WorkingFolders;

class ReportOutputFolders
{
public:
    static PriceDetailReport::Folders Resolve(const Profile& profile, const WorkingFolders& folders);
};
