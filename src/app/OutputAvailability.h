#pragma once
// Whether the print dialogs may offer "Export to PDF" and "Export to RTF". Both outputs are the
// program's own writers (the report model rendered to PDF, and its RTF writer), so they need no
// printer, spooler or converter: start-up sets both flags, and nothing clears them.
// Process-wide; set once on the UI thread at start-up, read by the print dialogs.

extern bool g_bPdfExportAvailable;
extern bool g_bRtfExportAvailable;

// Start-up's output set-up: both flags become true.
void InitDocumentOutput();
