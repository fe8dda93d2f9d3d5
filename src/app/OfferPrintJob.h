#pragma once
// One print of the offer as the print commands run it, without a window: the drawing of
// every unit, and its production sheet when asked for, written into a temporary folder of the
// job (deleted with it), each production sheet also saved as DXF when asked for, the report of
// the units in order (OfferReport), the file it goes to in the PDF or RTF folder, and
// writing it there whole. The units are only read. Lives for one command; UI thread.
#include "offer/PrintChoices.h"
#include "pricing/PriceDetailReport.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

class COffer;
class OfferReport;
struct ReportDocument;

class OfferPrintJob
{
public:
    // `folders` as ReportOutputFolders resolves them; the section pictures of the unit drawing
    // come from `pictureFolder`, drawn at `rowHeight` per section row.
    OfferPrintJob(PriceDetailReport::Folders folders, QString pictureFolder, int rowHeight);

    // The report of `units` (one: the unit's data sheet; more: the whole offer with the price
    // summary when chosen). False with a message for the user; `doc` is then left as it was.
    bool Build(const std::vector<COffer*>& units, const PrintChoices& choices, ReportDocument& doc,
               QString& error);
    // The file of the chosen output (empty for the preview, and when the offer's texts would
    // lead out of the output folder); for a unit a regression test computes, its test folder's
    // file.
    QString OutputPath(const COffer& first, bool wholeOffer, const PrintChoices& choices, const QString& user) const;
    // What the last Build could not do although the report was made (a production sheet that
    // could not be saved), one message for the user each.
    const QStringList& Problems() const { return m_problems; }
    // Writes `doc` to `path` as the chosen output; false with a message for the user.
    static bool Write(const ReportDocument& doc, const PrintChoices& choices, const QString& path, QString& error);
    // Where saved production sheets go: "<folder><customer>-Off<year><number>/"; by default the
    // user's DWG folder.
    void SetCadSheetFolder(const QString& folder) { m_cadSheetFolder = folder; }
    // The user the printed files are named for (Options UserName).
    void SetUser(const QString& user) { m_user = user; }
    // The file a saved production sheet of `unit` takes in `folder`; for a unit a regression test
    // computes, in its test folder under the test's name for `user`.
    static QString SavedCadSheetPath(const COffer& unit, const QString& folder, const QString& user);

private:
    bool BuildUnits(OfferReport& report, const std::vector<COffer*>& units, const PrintChoices& choices,
                    QString& error);
    QString WriteDrawing(const COffer& unit, QString& error) const;
    // The production sheet of `unit` as a picture for its "/Z" page (when `picture`), saved as
    // DXF (when `save`); the picture's path, empty when none was asked for or the sheet could
    // not be made (then the page is left out and the print goes on). A priced unit's modules
    // take their drawing records first.
    QString WriteCadSheet(COffer& unit, bool picture, bool save);

    PriceDetailReport::Folders m_folders;
    QString m_pictureFolder;
    int m_rowHeight;
    QTemporaryDir m_drawings;
    QString m_cadSheetFolder;
    QString m_user;
    QStringList m_problems;
};
