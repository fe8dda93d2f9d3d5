#pragma once
// The check that the program, its databases and its makers' engines belong to one release, and
// the state of the version dialog that shows it. The dialog (views/CDlgCheckVersion) only
// shows what this class holds and forwards its buttons here.
//
// Status of the dialog: 0 everything that blocks matches; 1..998 (the number of rows shown when
// the offers database was found behind, i.e. 3) the offers database must and can be upgraded;
// 999 the check failed in a way the upgrade cannot mend, or the user closed the dialog; -1 the
// reference copy of the offers database could not be opened. With 999 and -1 the program must
// not go on: the offers database is not at its version.
// Borrows the sessions (the offers session is closed and reopened around an upgrade).
// UI thread only.
#include "BuildInfo.h"
#include "app/EngineVersions.h"
#include "app/OffersMigrations.h"

#include <QString>
#include <functional>
#include <vector>

class CDBCmdBase;

struct VersionRow
{
    QString item;       // "Database MACCHINE.MDB", "Library file %s"
    QString expected;   // the program's version, the catalogue's expected one, or a date
    QString found;      // the version found (or an error text such as "-21"), or a date
    bool match = false;
};

// What the dialog shows besides the rows: the label's text id (0 = empty) and the buttons.
struct VersionDialogState
{
    int labelTextId = 0;
    bool updateVisible = false;     // "Update Database"
    bool updateEnabled = true;
    bool continueVisible = true;    // "Continue...", captioned "Cancel" when continueIsCancel
    bool continueEnabled = true;
    bool continueIsCancel = false;
    bool closeVisible = false;      // "Close"
};

class VersionCheck
{
public:
    // Text ids of the dialog's texts in the language tables.
    static constexpr int kTextItem = 4001100;
    static constexpr int kTextExpected = 4001150;
    static constexpr int kTextFound = 4001200;
    static constexpr int kTextUpdateNeeded = 4001300;
    static constexpr int kTextUpdating = 4001400;
    static constexpr int kTextCannotUpdate = 4001500;       // message box
    static constexpr int kTextCannotUpdateLabel = 400160;
    static constexpr int kTextUpdateFailed = 4001700;
    static constexpr int kTextNoReferenceCopy = 4001800;

    static constexpr int kStatusCannotMend = 999;
    static constexpr int kStatusNoReferenceCopy = -1;

    struct Setup
    {
        CDBCmdBase* macchine = nullptr;
        CDBCmdBase* language = nullptr;
        CDBCmdBase* offerte = nullptr;
        CDBCmdBase* prezzi = nullptr;
        QString referenceCopy;                  // offers database installed with the program
        QString programVersion = QStringLiteral(OVU_VERSION_TEXT);
        QString databaseVersion = QStringLiteral(OVU_DB_VERSION_TEXT);   // the upgrade's target
        QString uiLanguage = QStringLiteral("Italiano");   // Options Language
        std::vector<EngineVersion> engines = EngineVersions::BuiltIn();
        std::vector<OffersMigrationStep> migrations = OffersMigrations::BuiltIn();
        std::function<QString(int)> textOf;     // text of an id in the interface language
    };

    // Shows the dialog for `check` (view-only or not) and returns when the dialog has ended.
    using DialogRunner = std::function<void(VersionCheck& check, bool viewOnly)>;

    explicit VersionCheck(Setup setup);

    // The program's version: all four parts with `full`, else its first three ("2.0.1").
    QString ProgramVersion(bool full) const;
    // Full stored versions of the catalogue and price databases, after a fill.
    const QString& CatalogueVersion() const { return m_catalogueVersion; }
    const QString& PricesVersion() const { return m_pricesVersion; }

    // Compares every item. With `withRows` the rows are kept for the dialog and the status is
    // returned; without, the number of mismatching items (start-up shows the dialog when > 0).
    int FillVersionGrid(bool withRows);
    const std::vector<VersionRow>& Rows() const { return m_rows; }

    // -20 when the program has no version ("Warning: Version database is empty."); 0 with
    // `full` (only the version text was wanted); otherwise runs the dialog and returns -1 when
    // it ended with status 999 or -1 (the program must end), else 0.
    int CheckVersion(bool full, bool viewOnly, const DialogRunner& runDialog);

    // The dialog's life: filled when it opens, then its buttons.
    void Open(bool viewOnly);
    void OnUpdateDatabase();
    void OnClose();
    int Status() const { return m_status; }
    int Result() const;
    const VersionDialogState& State() const { return m_state; }
    QString Text(int id) const;
    // Called whenever the state changes while a button is being handled (the dialog redraws,
    // e.g. to show "updating" before the upgrade runs).
    void SetChangeListener(std::function<void()> listener) { m_onChange = std::move(listener); }

private:
    void AddRow(bool withRows, VersionRow row, int& mismatches);
    int CheckOffers(bool withRows, int& mismatches);
    bool CanUpgradeOffers() const;
    int ReferenceCopyStatus() const;
    void FillLibraryRows(bool withRows, int& mismatches);
    void ApplyStatusAfterUpgrade();
    void RefuseToContinue(int labelTextId);
    bool ReopenOffers(const QString& file, bool readOnly);
    void Changed() const;

    Setup m_setup;
    std::vector<VersionRow> m_rows;
    QString m_catalogueVersion;
    QString m_pricesVersion;
    int m_status = 0;
    VersionDialogState m_state;
    std::function<void()> m_onChange;
};
