/*
 * Runs the commands that open, save, reset, delete and resize the document's unit. Register hooks
 * them into the frame's command table and dispatcher; the new, open and reset commands ask
 * MayDropUnit before they give up unsaved changes. A load fills a fresh COffer through m_store,
 * and only a successful one reaches AdoptLoadedUnit, which puts it into the document. Loads, saves
 * and resets end in AfterUnitChanged, which brings the unit list, the status panes and the command
 * states in line with the unit. The sheets for starting, opening, describing and numbering a unit
 * are replaceable functions whose result decides whether the command goes on.
 */
#include "app/views/COfferCommands.h"

#include "app/AppGlobals.h"
#include "app/COvuDoc.h"
#include "data/CDatabases.h"
#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "offer/storage/COfferStore.h"
#include "offer/views/CDlgNumeroOfferta.h"
#include "pricing/views/CDlgSelGlossario.h"
#include "offer/views/CInfoOfferSheet.h"
#include "offer/views/COpenOfferDlg.h"
#include "platform/MessageSink.h"
#include "platform/WorkFeedback.h"
#include "pricing/UnitCosting.h"
#include "production/UnitProductionData.h"
#include "makers/CMakerEngines.h"
#include "sections/coils/AppCoilRatingEngine.h"
#include "sizing/MachineSizeReader.h"
#include "sizing/SizeFollowUp.h"
#include "sizing/UnitSizeReload.h"
#include "offer/OvuHints.h"
#include "ui/OvuMessages.h"
#include "ui/UnitPictureWriter.h"
#include "app/views/CMainFrame.h"
#include "ui/views/CFolderListBar.h"
#include "ui/views/CProgressBar.h"
#include "ui/views/CWaitDialog.h"
#include "app/views/CWorkspaceBar1.h"
#include "app/OfferCommandRules.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <utility>

namespace {

constexpr int kTextOpening = 12700;
constexpr int kTextLoadingUnit = 25040;
constexpr int kTextSwitchUnit = 25120;
constexpr int kTextDeleteUnit = 25130;
constexpr int kTextSaveChanges = 660010;
constexpr int kTextSaved = 660011;
constexpr int kTextTemplateSaved = 660013;
constexpr int kSavedMessageMs = 5000;

const QString kCannotOpen = QStringLiteral("Can't open selected offer");
constexpr int kTextPriceInvalid = 168010;

// "text\nitem ?", the question of the unit combo's switch and delete commands.
QString UnitQuestion(int textId, const QString& item)
{
    return g_Language.GetText(textId) + QLatin1Char('\n') + item + QStringLiteral(" ?");
}

} // namespace

COfferCommands::COfferCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases, QObject* parent)
    : QObject(parent), m_frame(frame), m_doc(doc), m_databases(databases),
      m_store(std::make_unique<COfferStore>(databases))
{
    // These defaults apply until a Set method replaces them. This one shows no dialog: it puts a
    // new unit into the document and returns true, so that OnFileNew carries on.
    m_startSheet = [](COvuDoc& d, QWidget*) {
        d.ReplaceOffer(nullptr);
        return true;
    };
    // Uses EmptyToFurtherUnit rather than ResetToFurtherUnit because OnStartWizard itself calls
    // AfterUnitChanged once the sheet returns true; otherwise the change would be announced twice.
    m_furtherUnitSheet = [this](COvuDoc&, QWidget*) {
        EmptyToFurtherUnit(Unit().m_bTemplateMode);
        return true;
    };
    m_infoSheet = [this](COffer& unit, int mode, QWidget* parent) {
        CInfoOfferSheet sheet(unit, mode, m_databases, g_Language, g_strLanguage, parent);
        return sheet.exec() == QDialog::Accepted;
    };
    // Returns the chosen offer's id, or -1 both when the dialog cannot open and when the user
    // cancels; the callers load nothing on -1.
    m_openSheet = [this](bool templateMode, QWidget* parent) -> qint64 {
        COpenOfferDlg dialog(m_databases.m_dbOfferte, m_databases.m_dbTemplate, g_Language, g_strUserName,
                             templateMode, parent);
        if (!dialog.Open() || dialog.exec() != QDialog::Accepted)
            return -1;
        return dialog.IdOffer();
    };
    m_numberDialog = [this](COffer& unit, QWidget* parent) {
        CDlgNumeroOfferta dialog(m_databases.m_dbOfferte, g_Language, QDate::currentDate().year(),
                                 unit.Header().PROGRS, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        unit.EditHeader([&dialog](COfferteRowAccessor& header) { header.PROGRS = dialog.Number(); });
        return true;
    };
    // Register evaluates the command rules at once, and they read the unit, so the document must
    // already hold one when this object is constructed.
    Register();
    RefreshUnitList();
}

COfferCommands::~COfferCommands() = default;

void COfferCommands::SetStartSheet(StartSheet sheet) { m_startSheet = std::move(sheet); }
void COfferCommands::SetFurtherUnitSheet(StartSheet sheet) { m_furtherUnitSheet = std::move(sheet); }
void COfferCommands::SetInfoSheet(InfoSheet sheet) { m_infoSheet = std::move(sheet); }
void COfferCommands::SetOpenSheet(OpenSheet sheet) { m_openSheet = std::move(sheet); }
void COfferCommands::SetNumberDialog(NumberDialog dialog) { m_numberDialog = std::move(dialog); }
void COfferCommands::SetProductionStart(ProductionStart start) { m_productionStart = std::move(start); }

// Fetched from the document at each call, because ReplaceOffer puts another unit there: a
// reference taken before a load or a new offer no longer means the open unit. The document must
// hold a unit whenever this is called.
COffer& COfferCommands::Unit() const { return *m_doc.GetOffer(); }

void COfferCommands::Register()
{
    CFrameCommands& c = m_frame.Commands();
    c.SetHandler(ID_FILE_NEW, [this] { OnFileNew(); });
    c.SetHandler(ID_START_WIZARD, [this] { OnStartWizard(); });
    c.SetHandler(ID_FILE_OPEN, [this] { OnFileOpen(); });
    c.SetHandler(ID_OFFER_COMBO, [this] { OnFileOpen(); });
    c.SetHandler(ID_OPEN_FROM_TEMPLATE_BAR, [this] { OnOpenFromTemplateBar(); });
    c.SetHandler(ID_FILE_SAVE, [this] { OnFileSave(); });
    c.SetHandler(ID_SAVE_AS_TEMPLATE, [this] { OnSaveAsTemplate(); });
    c.SetHandler(ID_DELETE_MACHINE, [this] { OnDeleteMachine(); });
    c.SetHandler(ID_RESET_UNIT, [this] { OnResetUnit(); });
    c.SetHandler(ID_RESET_UNIT_KEEP_ID, [this] { OnResetUnitKeepId(); });
    c.SetHandler(ID_TOGGLE_PRODUCTION_MODE, [this] { OnToggleProductionMode(); });
    c.SetHandler(ID_SELECT_GLOSSARY, [this] { OnSelectGlossary(); });
    c.SetHandler(ID_MACHINE_DATA, [this] { OnNextSize(); });
    // The frame enables a command only when it has a handler, so even a command that does nothing
    // needs this empty one.
    c.SetHandler(ID_EMPTY_COMMAND, [] {});
    m_frame.Dispatcher().SetHandler(WM_OVU_RELOAD_OFFER, [this](qint64 wParam, qint64) {
        OnReloadOffer(wParam == 1);
        return qint64{1};
    });
    int count = 0;
    const int* ruled = OfferCommandRules::Commands(count);
    for (int i = 0; i < count; ++i) {
        const int command = ruled[i];
        // The rule runs whenever the frame updates its command states and reads the unit and the
        // number of section views at that moment. A command for which OfferCommandRules gives no
        // verdict counts as enabled.
        c.SetRule(command, [this, command] {
            const OfferCommandState state{static_cast<int>(m_frame.SectionViews().size())};
            return OfferCommandRules::Enabled(command, Unit(), state).value_or(true);
        });
        // A reason of 0 means there is nothing to explain and gives an empty text; other values
        // are ids looked up in the current language.
        c.SetReason(command, [this, command] {
            const int text = OfferCommandRules::DisabledReason(command, Unit());
            return text != 0 ? g_Language.GetText(text) : QString();
        });
    }
    m_frame.Dispatcher().SetHandler(WM_OVU_NEW_OFFER, [this](qint64, qint64) {
        OnFileNew();
        return qint64(1);
    });
    m_frame.Dispatcher().SetHandler(WM_OVU_OPEN_OFFER_ID, [this](qint64 id, qint64) {
        OnFileOpen(id);
        return qint64(1);
    });
    // Qt emits activated only for a choice made by the user, so setCurrentIndex in
    // RestoreComboSelection does not come back here and ask again.
    connect(m_frame.OfferCombo(), &QComboBox::activated, this, &COfferCommands::OnOfferComboSelChange);
    m_frame.SetCloseGuard(this, [this] { return MayDropUnit(); });
    m_frame.UpdateCommandStates();
}

// True when the unit may be given up: it is unchanged, it was saved just now, or the user declined
// to save. A save that is cancelled in one of its dialogs or fails in the store gives false, just
// like Cancel, so the caller stops and the changes stay. A template is saved as a template,
// another unit into its offer.
bool COfferCommands::MayDropUnit()
{
    if (!m_doc.IsModified())
        return true;
    switch (MessageSink::Current().AskYesNoCancel(QString(), g_Language.GetText(kTextSaveChanges),
                                                  MessageSink::Choice::Cancel)) {
    case MessageSink::Choice::Yes:
        return SaveUnit(Unit().m_bTemplateMode);
    case MessageSink::Choice::No:
        return true;
    case MessageSink::Choice::Cancel:
        break;
    }
    return false;
}

void COfferCommands::OnFileNew()
{
    if (!MayDropUnit() || !m_startSheet(m_doc, &m_frame))
        return;
    // Set after the sheet, which may have put another unit into the document; Unit() then yields
    // that one.
    Unit().m_bTemplateMode = false;
    AfterUnitChanged();
}

void COfferCommands::OnStartWizard()
{
    if (MayDropUnit() && m_furtherUnitSheet(m_doc, &m_frame))
        AfterUnitChanged();
}

bool COfferCommands::OnFileOpen(qint64 idOffer)
{
    if (!MayDropUnit())
        return false;
    // An id of -1 asks the user through the sheet; any other, such as 57 from
    // WM_OVU_OPEN_OFFER_ID, is loaded directly. Unsaved changes have been settled by then in both
    // cases.
    const qint64 id = idOffer != -1 ? idOffer : m_openSheet(false, &m_frame);
    return id != -1 && LoadUnit(false, id, -1);
}

bool COfferCommands::OnOpenFromTemplateBar()
{
    if (!MayDropUnit())
        return false;
    const qint64 id = m_openSheet(true, &m_frame);
    return id != -1 && LoadUnit(true, id, -1);
}

// Loads into a separate COffer, so a failure leaves the document and its unit as they were; only
// the combo box, which may already show the new choice, has to be put back. On success the unit
// moves into the document and `fresh` is empty.
bool COfferCommands::LoadUnit(bool templateMode, qint64 idOffer, qint64 idRow)
{
    auto fresh = std::make_unique<COffer>();
    fresh->m_bTemplateMode = templateMode;
    UnitProductionData::Of(*fresh);   // the load reads the panels and production layout stored with the unit
    if (!LoadWithProgress(*fresh, idOffer, idRow)) {
        ShowError(kCannotOpen);
        RestoreComboSelection();
        return false;
    }
    AdoptLoadedUnit(std::move(fresh), templateMode);
    return true;
}

// Takes ownership of a loaded unit and makes it the document's. The size data is read while the
// unit is still outside the document, and a failure there only warns. Templates skip the
// recalculation and repricing; AfterUnitChanged comes last, so the frame shows the final values.
void COfferCommands::AdoptLoadedUnit(std::unique_ptr<COffer> fresh, bool templateMode)
{
    QString error;
    if (!UnitSizeReload::Read(m_databases.m_dbMacchine, *fresh, error))
        ShowWarning(error);   // the unit opens; what its size adds is missing until it is sized again
    m_doc.ReplaceOffer(std::move(fresh));
    Unit().RemeasureUnit();   // the header shows the unit's dimensions at once
    if (!templateMode)
        RecalculateLoaded();
    AfterUnitChanged();
}

bool COfferCommands::OpenDetachedUnit(CDatabases& source, qint64 idOffer, qint64 idRow)
{
    if (!MayDropUnit())
        return false;
    auto fresh = std::make_unique<COffer>();
    // LoadWithProgress reads through m_store, so a store over `source` takes its place for this
    // one load. The program's own store returns before the result is examined, so that the failure
    // path has it back too.
    std::unique_ptr<COfferStore> own = std::exchange(m_store, std::make_unique<COfferStore>(source));
    const bool loaded = LoadWithProgress(*fresh, idOffer, idRow);
    m_store = std::move(own);
    if (!loaded) {
        ShowError(QStringLiteral("Can't open selected template"));
        return false;
    }
    // Not linked to the archive it came from: a save makes it a new offer of the program's own.
    fresh->SetHeaderKey(-1);
    fresh->ForgetStoredRow();
    fresh->m_bNewOffer = true;
    fresh->m_bNewUnit = true;
    fresh->m_unitRows.clear();
    // Passing false has the unit recalculated, and priced again if it carried a price, as a unit
    // of an offer would be. Its keys are already cleared here, so the frame never shows the ids of
    // the source archive.
    AdoptLoadedUnit(std::move(fresh), false);
    return true;
}

// The load shows the wait dialog (its upper bar the share of sections read, its first line the
// unit's reference) and the status-bar bar with the name of the section being read. The load
// cannot be cancelled: Cancel only closes the dialog.
bool COfferCommands::LoadWithProgress(COffer& unit, qint64 idOffer, qint64 idRow)
{
    WorkFeedback feedback;
    CWaitDialog wait(feedback, g_Language.GetText(kTextOpening), QStringLiteral(""), &m_frame);
    CWaitDialog::Pump();
    CProgressBar bar(QString(), m_frame.statusBar());
    bar.SetRange(0, 100);
    m_store->SetProgress([&](int percent, const QString& text) {
        // Composed anew at each step because the unit is being filled while this callback runs:
        // its reference is there only once its row has been read.
        feedback.SetMessageText(g_Language.GetText(kTextLoadingUnit) + QLatin1Char(' ') + unit.Row().Riferimento);
        feedback.SetPercentComplete(percent, 0);
        // A step without a text keeps the last section name in the bar while the percentage moves
        // on.
        if (!text.isEmpty())
            bar.SetText(text);
        bar.SetPosition(percent);
        CWaitDialog::Pump();
    });
    const bool loaded = m_store->LoadUnit(unit, static_cast<int>(idOffer), static_cast<int>(idRow), true);
    // The callback refers to the feedback, the bar and the unit of this call, so the store must
    // not keep it after they are gone.
    m_store->SetProgress(nullptr);
    return loaded;
}

// The steps after a unit of an offer is loaded: the full recalculation, and the price again
// when the unit was saved with one, so that the same unit prices the same and can be saved.
void COfferCommands::RecalculateLoaded()
{
    // Read before the recalculation, so that it tells how the unit was saved: with a PREZZOPREC of
    // 1250.0 it is priced again, with 0.0 the method ends after the recalculation.
    const bool wasPriced = Unit().Row().PREZZOPREC > 0.0;
    if (m_frame.Dispatcher().HasHandler(WM_OVU_RECALC_ALL))
        m_frame.SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    if (!wasPriced)
        return;
    if (!UnitCosting::PriceUnit(Unit()))
        ShowWarning(g_Language.GetText(kTextPriceInvalid) + QLatin1Char('\n') + Unit().GetUnitPrice().error);
    m_doc.UpdateAllViews(nullptr, HINT_PRICE_CALCULATED);
}

// The unit row just read from the templates archive, loaded with its sections; with `refresh`
// it becomes a new unit row of the open offer (the next save inserts it) and the frame shows it.
bool COfferCommands::OnReloadOffer(bool refresh)
{
    if (!LoadUnit(true, Unit().Header().IDOffer, Unit().Row().IDOfferRighe))
        return false;
    // Taken only after LoadUnit, which has replaced the document's unit with the one just read.
    COffer& unit = Unit();
    unit.m_bTemplateMode = false;
    if (refresh) {
        unit.ForgetStoredRow();
        m_frame.UpdateInfoTexts();
        m_frame.update();
    }
    // The unit was loaded in template mode, which runs no full recalculation, so its air states
    // are updated here.
    unit.UpdateAirStates();
    return true;
}

bool COfferCommands::OnOfferComboSelChange(int index)
{
    QComboBox* combo = m_frame.OfferCombo();
    // Read before any question is asked: answering with a save refreshes the unit list, after
    // which the index may no longer point at the chosen row.
    const qint64 idRow = combo->itemData(index).toLongLong();
    const COffer& unit = Unit();
    if (index < 0 || idRow == unit.Row().IDOfferRighe)
        return false;
    // A modified unit asks whether to save it; an unchanged one asks whether to switch.
    const bool goOn = m_doc.IsModified()
                          ? MayDropUnit()
                          : MessageSink::Current().Ask(QString(), UnitQuestion(kTextSwitchUnit, combo->itemText(index)), true);
    // The combo box already shows the new choice when the signal arrives, so a refusal has to
    // select the open unit again.
    if (!goOn) {
        RestoreComboSelection();
        return false;
    }
    // The mode and the offer id are read again here, since a save during the question may have
    // changed them. On failure LoadUnit restores the combo box itself.
    return LoadUnit(Unit().m_bTemplateMode, Unit().Header().IDOffer, idRow);
}

void COfferCommands::RestoreComboSelection()
{
    QComboBox* combo = m_frame.OfferCombo();
    // For a unit whose row is not in the list findData gives -1, which leaves the combo box
    // without a selection.
    combo->setCurrentIndex(combo->findData(Unit().Row().IDOfferRighe));
}

bool COfferCommands::OnFileSave() { return SaveUnit(false); }

bool COfferCommands::OnSaveAsTemplate() { return SaveUnit(true); }

// Saves in a fixed order: info sheet, offer number, views, store. Cancelling the sheet ends it
// before the unit is marked as modified. After that, a cancelled number dialog or a failed store
// leaves the flag set, so MayDropUnit still asks about the changes later.
bool COfferCommands::SaveUnit(bool asTemplate)
{
    COffer& unit = Unit();
    if (!m_infoSheet(unit, asTemplate ? CInfoOfferSheet::SaveTemplateMode : CInfoOfferSheet::SaveMode, &m_frame))
        return false;
    m_doc.SetModifiedFlag(true);   // the sheet has written into the unit
    // Only the first save of a new offer asks for a number; templates and further units of a
    // stored offer go straight on.
    if (!asTemplate && unit.m_bNewOffer && !m_numberDialog(unit, &m_frame))
        return false;
    // Must precede the store, so that what the views still hold is in the unit when it is written.
    m_doc.UpdateAllViews(nullptr, HINT_STORE_VIEWS);
    if (!StoreWithProgress(unit, asTemplate))
        return false;   // the store has told the user; the unit keeps its changes
    m_doc.SetModifiedFlag(false);
    AfterUnitChanged();
    if (asTemplate && m_frame.Dispatcher().HasHandler(WM_OVU_SAVE_TEMPLATE_PICTURE))
        m_frame.SendMessage(WM_OVU_SAVE_TEMPLATE_PICTURE, 0, 0);   // the start sheet's template tree shows it
    m_frame.statusBar()->showMessage(g_Language.GetText(asTemplate ? kTextTemplateSaved : kTextSaved), kSavedMessageMs);
    if (!asTemplate)
        emit UnitSaved();
    return true;
}

bool COfferCommands::StoreWithProgress(COffer& unit, bool asTemplate)
{
    CProgressBar bar(QString(), m_frame.statusBar());
    // One step more than there are section views: with 8 of them the range is 0 to 9, and each
    // progress call advances the bar by one step whatever percentage it reports.
    bar.SetRange(0, static_cast<int>(m_frame.SectionViews().size()) + 1);
    m_store->SetProgress([&bar](int, const QString& text) {
        bar.SetText(text);
        bar.StepIt();
    });
    const bool saved = asTemplate ? m_store->SaveAsTemplate(unit) : m_store->Save(unit);
    m_store->SetProgress(nullptr);
    return saved;
}

bool COfferCommands::OnDeleteMachine()
{
    QComboBox* combo = m_frame.OfferCombo();
    if (!MessageSink::Current().Ask(QString(), UnitQuestion(kTextDeleteUnit, combo->currentText()), false))
        return false;
    COffer& unit = Unit();
    // Kept from before the deletion, since the picture's file name is formed from this id and the
    // unit's row may no longer carry it afterwards.
    const int deletedRow = unit.Row().IDOfferRighe;
    if (!m_store->DeleteUnit(unit))
        return false;
    if (unit.m_bTemplateMode)
        RemoveTemplatePicture(deletedRow);
    // An empty unit takes the place of the deleted one: in the same offer while it has units.
    const bool unitsRemain = !unit.m_unitRows.empty();
    // Kept for the empty unit that follows, which stays in the mode of the deleted one.
    // UnitDeleted is emitted for units of offers only, not for templates.
    const bool templateMode = unit.m_bTemplateMode;
    if (!templateMode)
        emit UnitDeleted(unitsRemain);
    if (unitsRemain)
        ResetToFurtherUnit(templateMode);
    else
        ResetToNewOffer(templateMode);
    return true;
}

// The picture of a deleted template unit goes with it; one that cannot be removed is reported.
void COfferCommands::RemoveTemplatePicture(int idRow)
{
    const QString path = QDir(CMainFrame::TemplatePictureFolder()).filePath(UnitPictureWriter::TemplateFileName(idRow));
    // A template without a picture is no error; only a file that exists and resists removal is
    // reported.
    if (QFile::exists(path) && !QFile::remove(path))
        ShowWarning(QStringLiteral("The template picture %1 could not be removed.").arg(QDir::toNativeSeparators(path)));
}

// Asks nothing: clearing the modified flag gives up any changes, so a caller who wants them kept
// must settle that first.
void COfferCommands::StartEmptyOffer()
{
    m_doc.SetModifiedFlag(false);
    ResetToNewOffer(false);
}

// Both reset commands ask about unsaved changes and leave an empty unit in template mode. This one
// starts a new header, while OnResetUnitKeepId keeps the offer's id.
void COfferCommands::OnResetUnit()
{
    if (MayDropUnit())
        ResetToNewOffer(true);
}

void COfferCommands::OnResetUnitKeepId()
{
    if (MayDropUnit())
        ResetToFurtherUnit(true);
}

void COfferCommands::ResetToNewOffer(bool templateMode)
{
    m_doc.ReplaceOffer(nullptr);
    Unit().m_bTemplateMode = templateMode;
    AfterUnitChanged();
}

void COfferCommands::ResetToFurtherUnit(bool templateMode)
{
    EmptyToFurtherUnit(templateMode);
    AfterUnitChanged();
}

// Empties the unit in place instead of replacing it, so references to it remain valid. The offer
// id is held aside across Reset and put back: a unit of offer 41 becomes an empty unit of offer
// 41. With m_bNewOffer false the next save asks for no number. Since ReplaceOffer is not called,
// the views are told here that the content has changed.
void COfferCommands::EmptyToFurtherUnit(bool templateMode)
{
    COffer& unit = Unit();
    const int idOffer = unit.Header().IDOffer;
    unit.Reset(false);
    unit.SetHeaderKey(idOffer);
    unit.m_bNewOffer = false;
    unit.m_bTemplateMode = templateMode;
    m_doc.SetModifiedFlag(false);
    m_doc.UpdateAllViews(nullptr, HINT_OFFER_REPLACED);
}

bool COfferCommands::OnToggleProductionMode()
{
    // Entering production mode needs a start function that is set and returns true; leaving is
    // always possible. The returned value is the mode after the call, so a refused start gives
    // false.
    if (!m_bProductionMode && !(m_productionStart && m_productionStart()))
        return false;
    m_bProductionMode = !m_bProductionMode;
    if (!m_bProductionMode)
        Unit().SetProductionMode(false);   // design lengths apply again
    m_frame.SendMessage(WM_OVU_SHOW_VIEW, m_bProductionMode ? VIEW_INDEX_PRODUCTION_PANEL : VIEW_INDEX_BLANK, 0);
    // The section palette and the folder pane take turns: exactly one of them is set visible in
    // each mode.
    m_frame.Palette()->setVisible(!m_bProductionMode);
    m_frame.FolderBar()->setVisible(m_bProductionMode);
    if (m_bProductionMode)
        m_frame.SendMessage(WM_OVU_TREE_REFRESH, 0, 0);   // the folder pane lists the production data
    return m_bProductionMode;
}

void COfferCommands::OnSelectGlossary()
{
    CDlgSelGlossario dialog(m_databases.m_dbGlossario, g_Language, true, &m_frame);
    dialog.exec();
}

// Moves the unit to its next size, then works through what depends on it: coils and fans, full
// recalculation, light recalculation, price. The order matters, as each step builds on the results
// of the one before. Returns false with the unit's size unchanged when the sizes cannot be read or
// none can be applied; a failed price only warns and still returns true.
bool COfferCommands::OnNextSize()
{
    std::vector<MachineSizeRow> sizes;
    QString error;
    if (!MachineSizeReader::Read(m_databases.m_dbMacchine, sizes, error)) {
        ShowError(error);
        return false;
    }
    // The views hand over their pending input before the size changes and reload afterwards;
    // otherwise they could later write values of the old size into the unit.
    m_doc.UpdateAllViews(nullptr, HINT_STORE_VIEWS);
    if (!Unit().ApplyNextSize(sizes))
        return false;
    m_doc.SetModifiedFlag(true);
    m_doc.UpdateAllViews(nullptr, HINT_RELOAD_VIEWS);
    // The coils are rated and the fans chosen again for the new size; the views show them.
    const QStringList followed =
        SizeFollowUp::Run(Unit(), AppCoilRatingEngine::Instance(), CMakerEngines::App(), {});
    m_doc.UpdateAllViews(nullptr, HINT_TEST_SIZE_SET);
    // With the automatic sections of the new size in place, the fans whose duty point they moved
    // are chosen again (the light recalculation).
    if (m_frame.Dispatcher().HasHandler(WM_OVU_RECALC_ALL))
        m_frame.SendMessage(WM_OVU_RECALC_ALL, 0, 0);
    if (m_frame.Dispatcher().HasHandler(WM_OVU_RECALC))
        m_frame.SendMessage(WM_OVU_RECALC, 0, 0);
    // Pricing is tried only when all sections are valid. The views are told in either case, so
    // they do not go on showing the price of the old size.
    const bool priced = Unit().AllSectionsValid() && UnitCosting::PriceUnit(Unit());
    m_doc.UpdateAllViews(nullptr, HINT_PRICE_CALCULATED);
    AfterUnitChanged();
    if (!priced) {
        // What the coil and fan engines answered, then every other section still not valid.
        QStringList lines{g_Language.GetText(kTextPriceInvalid)};
        lines << followed;
        for (const QString& line : Unit().DescribeInvalidSections()) {
            const QString place = line.section(QLatin1Char(':'), 0, 0);
            if (!followed.filter(place + QLatin1Char(':')).isEmpty())
                continue;
            lines << line;
        }
        // Only the heading is there, so neither an engine nor a section gave a reason; the
        // pricing's own error is shown instead.
        if (lines.size() == 1)
            lines << Unit().GetUnitPrice().error;
        ShowWarning(lines.join(QLatin1Char('\n')));
    }
    return true;
}

// The command states come last because their rules read the unit and count the section views,
// which handlers of WM_OVU_UNIT_CHANGED may have changed.
void COfferCommands::AfterUnitChanged()
{
    RefreshUnitList();
    if (m_frame.Dispatcher().HasHandler(WM_OVU_UNIT_CHANGED))
        m_frame.SendMessage(WM_OVU_UNIT_CHANGED, 0, 0);
    m_frame.UpdateCommandStates();
}

// Touches only the displays and sends no message, so the constructor can call it for the unit
// already in the document.
void COfferCommands::RefreshUnitList()
{
    const COffer& unit = Unit();
    m_frame.UpdateInfoTexts();
    m_frame.StatusPanes().SetCustomer(unit.Header().Cliente);
    m_frame.StatusPanes().SetOfferId(unit.Header().IDOffer);
}
