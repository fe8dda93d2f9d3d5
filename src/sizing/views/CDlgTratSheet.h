#pragma once
// The air-treatment sheet: a modeless window with the winter page, the summer page and the
// Mollier chart of the current unit's treatment. It edits a working copy and previews its
// design without touching the unit; OK checks every value, tells the user which coils the
// treatment rates again (their designations and prices) and, once confirmed, writes the unit's
// design air states and treatment options, designs the coils and tells the views (start, reset,
// winter and summer treatment, both fans); Cancel leaves the unit as it was.
// When the document takes another unit the sheet closes without writing. UI thread only.
#include "sizing/AirTreatmentSheetModel.h"
#include "ui/CDocView.h"

#include <QDialog>

class CDlgTratGraph;
class CDlgTratPage1;
class CDlgTratPage2;
class IOvuDocument;
class CTreatmentPage;
class QTabWidget;

class CDlgTratSheet : public QDialog, public CDocView
{
    Q_OBJECT
public:
    static constexpr int kTextCoilsNotRated = 21474;
    static constexpr int kTextCoilsChange = 21486;
    static constexpr int kTextApplyTreatment = 21487;

    CDlgTratSheet(IOvuDocument& doc, QWidget* parent = nullptr);
    ~CDlgTratSheet() override;

    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;
    void accept() override;

    AirTreatmentSheetModel& Model() { return m_model; }
    CDlgTratPage1* WinterPage() const { return m_pWinter; }
    CDlgTratPage2* SummerPage() const { return m_pSummer; }
    CDlgTratGraph* ChartPage() const { return m_pGraph; }
    QTabWidget* Tabs() const { return m_pTabs; }

private:
    void OnTabChanged(int index);
    void RefreshPages();
    // Tells the user which coils the treatment rates again, with their designations and prices,
    // and asks whether to apply it; true when it may be applied (nothing to tell included).
    bool ConfirmChanges();
    void NotifyViews();
    CTreatmentPage* PageAt(int index) const;

    IOvuDocument& m_doc;
    AirTreatmentSheetModel m_model;
    QTabWidget* m_pTabs = nullptr;
    CDlgTratPage1* m_pWinter = nullptr;
    CDlgTratPage2* m_pSummer = nullptr;
    CDlgTratGraph* m_pGraph = nullptr;
    int m_nCurrentTab = 0;
};
