#include "app/OutputAvailability.h"

bool g_bPdfExportAvailable = false;
bool g_bRtfExportAvailable = false;

void InitDocumentOutput()
{
    g_bPdfExportAvailable = true;
    g_bRtfExportAvailable = true;
}
