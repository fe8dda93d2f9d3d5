#pragma once
// The frame's print commands: the data sheet of the unit in memory, previewed ("Anteprima di
// stampa") or printed ("Stampa...", to the print preview's printer or to a PDF or RTF file),
// and the whole offer ("Stampa offerta completa", and its preview on the toolbar): every unit
// of the offer in list order followed by the price summary, with the dialog's offer discounts
// given to the printed units; the price detail of the unit ("Dettaglio prezzi", a toolbar
// button), previewed; the standard print command prints the last preview again.
// Before a print the open section view stores what was typed in it, the unit is recalculated
// and priced, and the view shows its section again; the other units of the offer are loaded into objects of their own,
// recalculated and priced there, so the unit in memory stays the one the user works on. The
// report pass itself never changes a unit. Files land in the PDF or RTF folder under names
// cleaned from the offer's texts (with Options ASKNAME the user names each file); an existing
// file is replaced only when the user says so. Every print takes the profile's page margins and
// offers the choices of the last print again.
// The dialogs are replaceable (tests drive them). A child of the frame; UI thread only.
#include "offer/PrintChoices.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CDatabases;
class CMainFrame;
class COffer;
class COfferStore;
class COvuDoc;
class OfferPrintJob;
class ReportDocument;
class QWidget;
struct ReportDocument;

class CPrintCommands : public QObject
{
    Q_OBJECT
public:
    // Asks the print options: for the unit (`preview` the preview, else the print) or the whole
    // offer; empty when the user cancelled.
    using ChoiceDialog = std::function<std::optional<PrintChoices>(COffer& unit, bool wholeOffer, bool preview,
                                                                   QWidget* parent)>;
    // Shows a built report on screen.
    using Preview = std::function<void(const ReportDocument& doc, QWidget* parent)>;
    // Asks the name of a file to print into, `proposed` offered; empty when the user cancelled.
    using FileNameDialog = std::function<QString(const QString& proposed, QWidget* parent)>;

    CPrintCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases, QString pictureFolder, int rowHeight);
    ~CPrintCommands() override;

    void SetChoiceDialog(ChoiceDialog dialog) { m_choices = std::move(dialog); }
    void SetPreview(Preview preview) { m_preview = std::move(preview); }
    void SetFileNameDialog(FileNameDialog dialog) { m_fileName = std::move(dialog); }

    // The unit's data sheet; false when nothing was shown or written.
    bool PrintUnit(bool preview);
    // The whole offer; false when nothing was shown or written.
    bool PrintAllOffer(bool preview);
    // The price detail of the unit after its full recalculation and pricing: previewed
    // (`preview`) or written as PDF into the PDF folder; false when nothing was shown or written.
    bool ShowPriceDetail(bool preview);
    // The document last previewed (unit data sheet, whole offer or price detail), printed this time; false
    // when nothing was previewed yet or nothing was written.
    bool Reprint();
    // Whether the print job last set up is the price detail: the production drawing's print
    // then prints the price detail instead.
    bool IsPriceDetailJob() const { return m_lastPreview == LastPreview::PriceDetail; }
    // The file the last print wrote; empty after a preview.
    const QString& LastFile() const { return m_lastFile; }

private:
    void Register();
    std::optional<PrintChoices> AskChoices(COffer& unit, bool wholeOffer, bool preview);
    bool PriceCurrentUnit();
    bool LoadOtherUnits(const PrintChoices& choices, std::vector<std::unique_ptr<COffer>>& units);
    bool PrintAllPriced(COffer& current, const PrintChoices& choices);
    bool Output(const std::vector<COffer*>& units, const PrintChoices& choices, bool wholeOffer);
    // Writes a report file by `write` at `proposed`, or where the user names it when the Options
    // ask for the file name, after asking before an existing file is replaced; false (reported)
    // when the path is unusable, the user declined or writing failed.
    bool WriteFile(const QString& proposed, const std::function<bool(const QString& path, QString& error)>& write);
    bool BuildReport(OfferPrintJob& job, const std::vector<COffer*>& units, const PrintChoices& choices,
                     ReportDocument& doc, QString& error);

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    CDatabases& m_databases;
    std::unique_ptr<COfferStore> m_store;
    QString m_pictureFolder;
    int m_rowHeight;
    ChoiceDialog m_choices;
    Preview m_preview;
    FileNameDialog m_fileName;
    QString m_lastFile;
    enum class LastPreview { None, UnitSheet, WholeOffer, PriceDetail };
    LastPreview m_lastPreview = LastPreview::None;
};
