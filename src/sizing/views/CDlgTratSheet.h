#pragma once
// The air-treatment sheet: a modeless window with the winter page, the summer page and the
// Mollier chart of the current unit's treatment. It edits a working copy; OK checks every
// value and then writes the unit's design air states and treatment options and tells the views
// (start, reset, winter and summer treatment, both fans), Cancel leaves the unit as it was.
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
