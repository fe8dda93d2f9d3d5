/*
 * Compares the stored versions of four databases and the maker libraries with what the program
 * expects, and turns the result into the rows, status and button state of the version dialog.
 * FillVersionGrid() does the comparing. Open() and ApplyStatusAfterUpgrade() translate its status
 * into button state, and the button handlers change both. Only the offers database decides the
 * status; other mismatches are shown or counted but do not block. Result() reduces the final
 * status to go on or stop, so it has meaning only once the dialog has ended.
 */
#include "app/VersionCheck.h"

#include "app/DbVersion.h"
#include "app/OffersUpgrade.h"
#include "app/VersionText.h"
#include "platform/CDBCmdBase.h"
#include "platform/DataSource.h"
#include "platform/MessageSink.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QSqlQuery>

namespace {

const QString kCaption = QStringLiteral("VERSION CHECKING");

// A date of the [VERSIONE DLL] table: a date or date-time text or value; 0, empty or null is none.
QDate DateOf(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    // Only the first ten characters are read, so "2024-03-05 10:30:00" gives 5 March 2024, while
    // "0" or an empty text gives an invalid date.
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// Library dates match on day, month and two-digit year.
QString DayText(const QDate& date) { return date.toString(QStringLiteral("dd MM yy")); }

} // namespace

VersionCheck::VersionCheck(Setup setup) : m_setup(std::move(setup)) {}

QString VersionCheck::ProgramVersion(bool full) const
{
    return full ? m_setup.programVersion : VersionText::CutBeforeThirdDot(m_setup.programVersion);
}

QString VersionCheck::Text(int id) const { return m_setup.textOf ? m_setup.textOf(id) : QString(); }

void VersionCheck::Changed() const
{
    // The listener is optional, and calling an empty std::function would throw.
    if (m_onChange)
        m_onChange();
}

// Counts the mismatch whether or not rows are kept, so both modes of FillVersionGrid() share one
// path. The count comes first because the row is moved away afterwards.
void VersionCheck::AddRow(bool withRows, VersionRow row, int& mismatches)
{
    if (!row.match)
        ++mismatches;
    if (withRows)
        m_rows.push_back(std::move(row));
}

// The result has two meanings: with rows it is the dialog status, without them the number of
// mismatches. The order of the items matters, because CheckOffers() returns the number of rows
// present at its turn.
int VersionCheck::FillVersionGrid(bool withRows)
{
    m_rows.clear();
    int mismatches = 0;
    const QString program = ProgramVersion(false);
    // An error text such as "-21" in place of a version is shown as found and never matches,
    // because SameRelease() accepts only real versions.
    auto database = [&](const QString& item, const CDBCmdBase* session) {
        const QString found = GetDbVersion(session, false);
        AddRow(withRows, {item, program, found, VersionText::SameRelease(found, program)}, mismatches);
    };
    database(QStringLiteral("Database MACCHINE.MDB"), m_setup.macchine);
    m_catalogueVersion = GetDbVersion(m_setup.macchine, true);
    database(QStringLiteral("Database LANGUAGE.MDB"), m_setup.language);
    const int status = CheckOffers(withRows, mismatches);
    // Can happen only with rows, as CheckOffers() gives 0 without them. The price and library rows
    // are then left out.
    if (status == kStatusNoReferenceCopy)
        return status;
    database(QStringLiteral("Database PREZZI.MDB"), m_setup.prezzi);
    m_pricesVersion = GetDbVersion(m_setup.prezzi, true);
    FillLibraryRows(withRows, mismatches);
    return withRows ? status : mismatches;
}

// The offers row. Behind, with rows: the status becomes the number of rows shown, then 999 when
// the reference copy is behind too or no upgrade leads from the stored version to the program's,
// or -1 when the reference copy cannot be opened. Without rows only the mismatch is counted, so
// that start-up shows the dialog (which then tells what blocks).
int VersionCheck::CheckOffers(bool withRows, int& mismatches)
{
    const QString program = ProgramVersion(false);
    const QString found = GetDbVersion(m_setup.offerte, false);
    const bool match = VersionText::SameRelease(found, program);
    AddRow(withRows, {QStringLiteral("Database OFFERTE.MDB"), program, found, match}, mismatches);
    if (match || !withRows)
        return 0;
    const int reference = ReferenceCopyStatus();
    if (reference == kStatusNoReferenceCopy)
        return reference;
    if (reference == kStatusCannotMend || !CanUpgradeOffers())
        return kStatusCannotMend;
    // The catalogue, language and offers rows are present by now, so this gives 3: above 0, which
    // enables the upgrade, and clear of 999.
    return int(m_rows.size());
}

// -1 when the reference copy cannot be opened, 999 when it is not at the program's version, else 0.
int VersionCheck::ReferenceCopyStatus() const
{
    DataSource source;
    QString error;
    if (!OpenDataSource(m_setup.referenceCopy, source, error)) {
        qWarning().noquote() << "reference copy of the offers database:" << error;
        return kStatusNoReferenceCopy;
    }
    // The reference copy is only compared, so it is opened read-only.
    source.readOnly = true;
    CDBCmdBase reference(QStringLiteral("offzap"));
    if (!reference.OpenSession(source))
        return kStatusNoReferenceCopy;
    const bool same = VersionText::SameRelease(GetDbVersion(&reference, false), ProgramVersion(false));
    return same ? 0 : kStatusCannotMend;
}

// The upgrade can mend only an SQLite offers database whose stored version a chain of known
// steps leads to the program's database version.
bool VersionCheck::CanUpgradeOffers() const
{
    const CDBCmdBase* offers = m_setup.offerte;
    if (!offers || !offers->IsOpen() || offers->Dialect() != SqlDialect::SQLite)
        return false;
    // The path is looked up from the full stored version, not from the three-part release that the
    // rows compare.
    return OffersMigrations::FindPath(m_setup.migrations, GetDbVersion(offers, true), m_setup.databaseVersion)
        .has_value();
}

// One row per library of the catalogue's [VERSIONE DLL] (column 2 file, 3 version, 4 date).
// A table that cannot be read for want of permission is reported and adds no row.
void VersionCheck::FillLibraryRows(bool withRows, int& mismatches)
{
    const CDBCmdBase* catalogue = m_setup.macchine;
    if (!catalogue || !catalogue->IsOpen())
        return;
    // The columns are read by position, counted from 0 in value(), so the table's column order
    // matters.
    QSqlQuery query(catalogue->Database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM [VERSIONE DLL]"))) {
        const QString code = DbVersion::ErrorTextOf(query.lastError());
        if (code == DbVersion::kPermissionDenied)
            ShowError(QStringLiteral("Unable to read MACCHINE.MDB, permission denied"), kCaption);
        else if (code != DbVersion::kNoTable)
            ShowWarning(QStringLiteral("Unable to read [VERSIONE DLL]: %1").arg(query.lastError().text()), kCaption);
        return;
    }
    while (query.next()) {
        const QString file = query.value(1).toString();
        const QString expected = query.value(2).toString();
        // A library with no known engine gets an empty found version, which equals nothing, so its
        // row stays a mismatch.
        const EngineVersion* engine = EngineVersions::Find(m_setup.engines, file);
        const QString found = engine ? engine->version : QString();
        VersionRow row{QStringLiteral("Library file %1").arg(file), expected, found,
                       VersionText::IsEqual(expected, found)};
        const QDate expectedDate = DateOf(query.value(3));
        const QDate engineDate = engine ? engine->date : QDate();
        // Dates are the second chance when the versions differ. With 1.2 expected and 1.3 found,
        // both dated 5 March 2024, the row shows 05/03/24 on both sides and matches. If either
        // date is absent, the versions stay in the row and the mismatch stands.
        if (!row.match && expectedDate.isValid() && engineDate.isValid()) {
            row.expected = expectedDate.toString(QStringLiteral("dd/MM/yy"));
            row.found = engineDate.toString(QStringLiteral("dd/MM/yy"));
            row.match = DayText(expectedDate) == DayText(engineDate);
        }
        AddRow(withRows, std::move(row), mismatches);
    }
}

int VersionCheck::CheckVersion(bool full, bool viewOnly, const DialogRunner& runDialog)
{
    if (!VersionText::Parse(m_setup.programVersion)) {
        ShowWarning(QStringLiteral("Warning: Version database is empty."), kCaption);
        return -20;
    }
    if (full)
        return 0;
    // The dialog must have ended when this returns, because Result() reads the status its handlers
    // left behind.
    runDialog(*this, viewOnly);
    return Result();
}

int VersionCheck::Result() const
{
    // A status of 1 to 998 gives 0 here; what holds the user back in that case is the disabled
    // continue button.
    return m_status == kStatusCannotMend || m_status == kStatusNoReferenceCopy ? -1 : 0;
}

// Turns the continue button into an enabled "Cancel" and blocks a further upgrade. It leaves
// m_status alone, so a caller that must stop the program needs 999 or -1 there.
void VersionCheck::RefuseToContinue(int labelTextId)
{
    m_state.labelTextId = labelTextId;
    m_state.updateEnabled = false;
    m_state.continueEnabled = true;
    m_state.continueIsCancel = true;
}

void VersionCheck::Open(bool viewOnly)
{
    m_state = VersionDialogState{};
    m_status = FillVersionGrid(true);
    // 999 is above 0 as well, so the update button also appears when no upgrade is possible;
    // pressing it explains why.
    if (m_status > 0) {
        m_state.updateVisible = true;
        m_state.continueEnabled = false;
        m_state.labelTextId = kTextUpdateNeeded;
    } else if (m_status == kStatusNoReferenceCopy) {
        RefuseToContinue(kTextNoReferenceCopy);
    }
    // Only the buttons change for viewing; the status and label stay as the check found them.
    if (viewOnly) {
        m_state.updateVisible = false;
        m_state.continueVisible = false;
        m_state.closeVisible = true;
    }
}

void VersionCheck::OnUpdateDatabase()
{
    // Tested before the range check below, which 999 would pass and so start an upgrade that has
    // no path.
    if (m_status == kStatusCannotMend) {
        ShowWarning(Text(kTextCannotUpdate), kCaption);
        RefuseToContinue(kTextCannotUpdateLabel);
        Changed();
        return;
    }
    if (m_status < 1 || !m_setup.offerte)
        return;
    m_state.labelTextId = kTextUpdating;
    // Announced before the work begins, since the upgrade runs on this same thread and the label
    // could not change during it.
    Changed();
    // Taken before the session closes: the file is needed for the upgrade and the reopening, the
    // read-only flag to restore the session as it was.
    const DataSource source = m_setup.offerte->Source();
    m_setup.offerte->Close();
    const OffersUpgrade upgrade(source.file, m_setup.uiLanguage, m_setup.databaseVersion, m_setup.migrations);
    const bool upgraded = upgrade.UpgradeOffersDatabase();
    // Reopened even after a failed upgrade, so that the program gets its offers session back if
    // possible.
    const bool reopened = ReopenOffers(source.file, source.readOnly);
    if (!upgraded || !reopened) {
        // When only the reopening failed, ReopenOffers() has already shown an error, so the label
        // stays empty.
        RefuseToContinue(upgraded ? 0 : kTextUpdateFailed);
        m_status = kStatusCannotMend;
        Changed();
        return;
    }
    ApplyStatusAfterUpgrade();
    Changed();
}

bool VersionCheck::ReopenOffers(const QString& file, bool readOnly)
{
    DataSource source;
    QString error;
    bool ok = OpenDataSource(file, source, error);
    if (ok) {
        source.readOnly = readOnly;
        ok = m_setup.offerte->OpenSession(source);
    }
    if (!ok)
        ShowError(QStringLiteral("Unable to open OFFERTE MDB"));
    return ok;
}

// Checks everything again instead of trusting the upgrade's success. Continue is enabled only at
// status 0; a status still above 0 keeps it disabled and asks for the update again.
void VersionCheck::ApplyStatusAfterUpgrade()
{
    m_status = FillVersionGrid(true);
    m_state.labelTextId = 0;
    // Must come before the test for below 1, which -1 would also meet and so let the user
    // continue.
    if (m_status == kStatusNoReferenceCopy) {
        RefuseToContinue(kTextNoReferenceCopy);
    } else if (m_status < 1) {
        m_state.updateEnabled = false;
        m_state.continueEnabled = true;
    } else {
        m_state.labelTextId = kTextUpdateNeeded;
    }
}

// Closing counts as refusing: with 999, Result() gives -1.
void VersionCheck::OnClose() { m_status = kStatusCannotMend; }
