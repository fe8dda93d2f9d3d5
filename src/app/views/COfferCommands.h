#pragma once
// The frame's commands that decide which unit the document holds: New, Open (also from the
// template archive and by offer id), switching to another unit of the offer in the frame's
// unit combo box, Save and Save as template through the offer information sheet, deleting the
// unit, the empty template units, the next size, production mode and the glossary; and the enable rules of
// those commands. A unit opened from the offers is recalculated, and priced when it was saved
// priced. Whoever would drop the unit asks first when it holds unsaved changes (Yes
// saves and goes on, No drops the changes, Cancel stays), closing the program included.
// A unit is always loaded into a fresh object that replaces the document's unit only once it
// is complete, so a failed load leaves the unit as it was; a save is reported done only after
// its commit, and a failed save leaves the unit modified.
// The dialogs are replaceable (tests drive them; the start sheet comes from the size wizard).
// The new-unit command sizes a further unit of the open offer through a sheet of its own.
// Registers itself on the frame it is built for; borrows frame, document and sessions, and
// must outlive neither. UI thread only.
#include <QObject>
#include <functional>
#include <memory>

class CDatabases;
class CMainFrame;
class COffer;
class COfferStore;
class COvuDoc;
class QWidget;

class COfferCommands : public QObject
{
    Q_OBJECT
public:
    // Prepares the document's unit for a new offer (or a new unit of it) and says whether the
    // user went on. The default of New puts a fresh unit in place; the default of the new-unit
    // command empties the unit, keeping its offer.
    using StartSheet = std::function<bool(COvuDoc&, QWidget*)>;
    // Shows the offer information sheet in `mode` (2 save, 4 save as template) for `unit`;
    // true when the user pressed OK (the sheet has written into the unit).
    using InfoSheet = std::function<bool(COffer& unit, int mode, QWidget*)>;
    // Lets the user choose an offer; its id, -1 when cancelled.
    using OpenSheet = std::function<qint64(bool templateMode, QWidget*)>;
    // Asks the number of a new offer into the unit's header (PROGRS); false when cancelled.
    using NumberDialog = std::function<bool(COffer& unit, QWidget*)>;
    // Starts what production mode needs (the drawing server); false refuses the mode.
    using ProductionStart = std::function<bool()>;

    COfferCommands(CMainFrame& frame, COvuDoc& doc, CDatabases& databases, QObject* parent = nullptr);
    ~COfferCommands() override;

    void SetStartSheet(StartSheet sheet);
    // The sheet of the new-unit command (a further unit of the open offer).
    void SetFurtherUnitSheet(StartSheet sheet);
    void SetInfoSheet(InfoSheet sheet);
    void SetOpenSheet(OpenSheet sheet);
    void SetNumberDialog(NumberDialog dialog);
    void SetProductionStart(ProductionStart start);
    CDatabases& Databases() const { return m_databases; }

    void OnFileNew();
    // A new unit in the open offer through the further-unit sheet.
    void OnStartWizard();
    // Opens the first unit of offer `idOffer` (-1: asks which); false when nothing changed.
    bool OnFileOpen(qint64 idOffer = -1);
    bool OnOpenFromTemplateBar();
    // Switches to the unit of the combo box item `index`; false when the unit stayed.
    bool OnOfferComboSelChange(int index);
    bool OnFileSave();
    bool OnSaveAsTemplate();
    bool OnDeleteMachine();
    void OnResetUnit();
    void OnResetUnitKeepId();
    // Switches between design and production mode; the mode now in force.
    bool OnToggleProductionMode();
    void OnSelectGlossary();
    // The next catalogue size (F4), then the full recalculation; false when there is none.
    bool OnNextSize();
    // WM_OVU_RELOAD_OFFER: the unit row of the templates archive the unit names, loaded with
    // its sections; with `refresh` it becomes a new unit of the offer. False when it failed.
    bool OnReloadOffer(bool refresh);

    // Opens unit row `idRow` of offer `idOffer` read through `source` (another offers archive:
    // the regression test's) in place of the unit held, as a new unit of a new offer: a later
    // save stores it in the program's own archive, never back into `source`. False (the user
    // told) when it cannot be read; the unit held then stays.
    bool OpenDetachedUnit(CDatabases& source, qint64 idOffer, qint64 idRow);

    // Asks to save a modified unit: true when the caller may drop it (saved or discarded).
    bool MayDropUnit();
    // An empty new offer without the start wizard; the unit held is dropped (the caller decided).
    void StartEmptyOffer();
    bool IsProductionMode() const { return m_bProductionMode; }
    // The information bar, the unit combo box and the status panes from the document's unit.
    void RefreshUnitList();

signals:
    // A unit of the offers archive was saved (not a template).
    void UnitSaved();
    // A unit was deleted from the offers archive; `unitsRemain` when its offer still has units.
    void UnitDeleted(bool unitsRemain);

private:
    void Register();
    bool SaveUnit(bool asTemplate);
    // The store's save with the status bar's progress bar, gone again when it returns.
    bool StoreWithProgress(COffer& unit, bool asTemplate);
    // The store's load with the wait dialog and the status bar's progress bar.
    bool LoadWithProgress(COffer& unit, qint64 idOffer, qint64 idRow);
    void RemoveTemplatePicture(int idRow);
    bool LoadUnit(bool templateMode, qint64 idOffer, qint64 idRow);
    void RecalculateLoaded();
    // The steps after a load: the size data, the unit in the document, the recalculation.
    void AdoptLoadedUnit(std::unique_ptr<COffer> fresh, bool templateMode);
    void RestoreComboSelection();
    // An empty unit of a new offer, or an empty further unit of the open offer, in place of
    // the unit held (its changes are dropped: the caller has asked).
    void ResetToNewOffer(bool templateMode);
    void ResetToFurtherUnit(bool templateMode);
    void EmptyToFurtherUnit(bool templateMode);
    void AfterUnitChanged();
    COffer& Unit() const;

    CMainFrame& m_frame;
    COvuDoc& m_doc;
    CDatabases& m_databases;
    std::unique_ptr<COfferStore> m_store;
    StartSheet m_startSheet;
    StartSheet m_furtherUnitSheet;
    InfoSheet m_infoSheet;
    OpenSheet m_openSheet;
    NumberDialog m_numberDialog;
    ProductionStart m_productionStart;
    bool m_bProductionMode = false;
};
