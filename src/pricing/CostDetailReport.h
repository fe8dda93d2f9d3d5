#pragma once
// The printed cost detail of a unit's costing, for internal use: the costing's detail grid
// (CostDetailGrid) laid out as the layout file on the template "emptydmp.json" of the report
// folder (DetailLayoutFile), which is written into the dump folder, read back as the page and
// deleted again; landscape, as wide as the grid's columns. UI thread (texts, fonts).
#include <QString>

class COffer;
struct ReportDocument;
struct UnitPrice;

class CostDetailReport
{
public:
    // False with the reason (the template or the dump file that cannot be used).
    static bool Build(const COffer& unit, const UnitPrice& price, const QString& templateFolder,
                      const QString& dumpFolder, ReportDocument& doc, QString& error);
};
