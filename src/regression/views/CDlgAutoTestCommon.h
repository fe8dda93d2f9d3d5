#pragma once
// The auto-test dialog "Calcolo automatico progetti": chooses the run's mode (the regression
// test over the test offers, the documents of the open offer, the open unit over the sizes)
// and options, runs it with a progress dialog and Cancel, can switch the computer off after a
// regression run, shows the customer's
// valid test with the deviations of the new run in colour and the list of runs, makes a run the
// valid test, compares an earlier run, adds the open offer to the test offers and checks the
// filter frames of the catalogue. Double-clicking a unit of the valid test opens its detail.
// The work is AutoTestSession's; this dialog shows it and forwards. UI thread.
#include "regression/AutoTestSession.h"

#include <QDialog>

class CDBCmdBase;
class IAutoTestFrame;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;

class CDlgAutoTestCommon : public QDialog
{
    Q_OBJECT
public:
    // `catalogue`: the program's catalogue session; `frame`: the main window's side.
    CDlgAutoTestCommon(AutoTestSession::Settings settings, CDBCmdBase& catalogue, IAutoTestFrame& frame,
                       QWidget* parent = nullptr);

    AutoTestSession& Session() { return m_session; }
    int CurrentTestId() const { return m_nCurrentTestId; }
    int ValidTestId() const { return m_nValidTestId; }
    QString StatusText() const;
    // The options of the controls.
    RegressionOptions Options() const;

public slots:
    void OnRunTest();
    void OnCompareTest();
    void OnAddOfferToTest();
    void OnFilterFrameTest();
    void OnVerifyResults();
    void OnResultGridNotify(const QModelIndex& index);

private:
    void BuildControls();
    void OnMode(QCheckBox* clicked);
    void FillRuns();
    void FillValidGrid();
    void SetStatus(const QString& text);
    void RunRegression();
    // "Spegni il PC al termine del test": asks, then has the desktop switch the computer off.
    void ShutdownIfAsked();

    AutoTestSession m_session;
    CDBCmdBase& m_catalogue;
    IAutoTestFrame& m_frame;
    int m_nCurrentTestId = -1;
    int m_nValidTestId = -1;
    bool m_opened = false;

    QLineEdit* m_testPath = nullptr;
    QLineEdit* m_resultPath = nullptr;
    QCheckBox* m_modeOfferTest = nullptr;
    QCheckBox* m_modePrintDocs = nullptr;
    QCheckBox* m_modeCurrentUnit = nullptr;
    QCheckBox* m_allSizes = nullptr;
    QCheckBox* m_flowFromCoil = nullptr;
    QCheckBox* m_makeDwg = nullptr;
    QCheckBox* m_makeOfferPdf = nullptr;
    QCheckBox* m_makeDetailPdf = nullptr;
    QCheckBox* m_makeSheetList = nullptr;
    QCheckBox* m_verifyResults = nullptr;
    QCheckBox* m_saveResults = nullptr;
    QCheckBox* m_shutdown = nullptr;
    QDoubleSpinBox* m_velocityFrom = nullptr;
    QDoubleSpinBox* m_velocityTo = nullptr;
    QSpinBox* m_filterOfferFrom = nullptr;
    QSpinBox* m_filterUnitId = nullptr;
    QSpinBox* m_filterOfferTo = nullptr;
    QSpinBox* m_validTestEdit = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_elapsed = nullptr;
    QLabel* m_unitLabel = nullptr;
    QPlainTextEdit* m_runLog = nullptr;   // the last run's messages: why a unit was not priced
    QPushButton* m_addOffer = nullptr;
    QTableView* m_validGrid = nullptr;
    QTableView* m_runList = nullptr;
    QStandardItemModel* m_validModel = nullptr;
    QStandardItemModel* m_runModel = nullptr;
};
