#pragma once
// The sizing sheet of the unit: in sizing mode the sizing page (flows, face velocity, climate,
// casing, size list), in treatment mode the treatment page (design air states). The pages edit
// forms copied from the document's unit; OK with every value accepted writes them into the unit,
// which keeps its sections; Cancel leaves the unit exactly as it was. After a confirmed sizing
// the caller applies ChosenMachine() to the sections and recalculates; after a confirmed
// treatment it recomputes the design air states. A modal dialog; borrows document, sessions, texts.
#include "sizing/ClimateTable.h"
#include "sizing/SizingForm.h"
#include "sizing/TreatmentForm.h"

#include <QDialog>

class CDatabases;
class CLanguage;
class IOvuDocument;
class CSelAHUDlgPage1;
class CSelAHUDlgPageTrat;

class CSelAHUDlgSheet : public QDialog
{
    Q_OBJECT
public:
    enum Mode { kSizing = 0, kTreatment = 1 };

    CSelAHUDlgSheet(IOvuDocument& doc, CDatabases& databases, const CLanguage& texts, int mode, QWidget* parent = nullptr);

    // Shows the sheet on the program's sessions and texts; true when the unit took its values.
    // `chosenMachine` receives the key of the chosen size in sizing mode.
    static bool Run(IOvuDocument& doc, int mode, QWidget* parent, int* chosenMachine = nullptr);

    // Reads the catalogue sizes and the climate lists; false (shown) when they cannot be read.
    bool Open();
    // The sheet's OK: checks the page and, when it accepts, commits into the unit and closes.
    void OnOK();
    int ChosenMachine() const { return m_nChosenMachine; }

    CSelAHUDlgPage1* SizingPage() const { return m_page1; }
    CSelAHUDlgPageTrat* TreatmentPage() const { return m_pageTrat; }

private:
    bool CommitSizing();
    bool CommitTreatment();

    IOvuDocument& m_doc;
    CDatabases& m_databases;
    const CLanguage& m_texts;
    const int m_nMode;
    int m_nChosenMachine = -1;
    ClimateTable m_climate;
    SizingForm m_sizing;
    TreatmentForm m_treatment;
    CSelAHUDlgPage1* m_page1 = nullptr;
    CSelAHUDlgPageTrat* m_pageTrat = nullptr;
};
