#pragma once
// The documents a regression test writes of a recomputed unit into its test folder
// (COffer::m_strTestFolder, made here with its DWG and PDF folders): its production sheet as DXF
// (there is no DWG writer), its data sheet and its internal cost detail as PDF, under the
// test's names (ReportFileName::Test...). The unit is priced by the caller and only read.
// UI thread (texts, fonts).
#include "pricing/PriceDetailReport.h"

#include <QString>
#include <QStringList>

class COffer;

class TestDocumentWriter
{
public:
    struct Which
    {
        bool cadSheet = false;
        bool unitSheet = false;
        bool costDetail = false;
    };

    // `folders` as ReportOutputFolders resolves them; the unit drawing's pictures from
    // `pictureFolder` at `rowHeight`; the files named for `user`, printed in `language`.
    TestDocumentWriter(PriceDetailReport::Folders folders, QString pictureFolder, int rowHeight, QString user,
                       QString language, QString dumpFolder);

    // Writes what `which` asks; false when one document could not be written (the others are
    // still written), its reason in Problems().
    bool Write(COffer& unit, const Which& which);
    const QStringList& Problems() const { return m_problems; }

private:
    bool WriteUnitSheet(COffer& unit, bool unitSheet, bool cadSheet);
    bool WriteCostDetail(const COffer& unit);

    PriceDetailReport::Folders m_folders;
    QString m_pictureFolder;
    int m_rowHeight;
    QString m_user;
    QString m_language;
    QString m_dumpFolder;
    QStringList m_problems;
};
