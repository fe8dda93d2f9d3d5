#pragma once
// The fan selection page of a fan section's view: the duty point (the part's air flow and the
// unit's internal drops, with the useful static pressure, extra allowance, temperature and motor
// margin the user sets), the maker, the fan-wall and stand-by options, the inverter, isolator and
// base-frame options; Search lists the maker's candidates in
// the results grid with their values and list prices, Choose copies the picked one into the
// section, the chart shows the chosen fan's curves and the fan chart button opens its dialog
// (CDlgVentGraph). The settings go into the section as they are edited. Search lists the
// candidates without touching the chosen fan; a change of maker, fan wall, arrangement or
// stand-by fans, of the fan type or the outlet in the accessory grid (and of the first maker's
// motor kind) runs the selection again, which chooses the row chosen last (CVentMandata::
// SelectAgain). Showing the page (a reopened unit) never runs a selection. Widgets carry object
// names for tests.
// Owned by its view; UI thread only.
#include "sections/fans/FanSectionSettings.h"
#include "sections/fans/FanSelection.h"

#include <QWidget>

class CFanCurveChart;
class IOvuDocument;
class CVentMandata;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

class CFanSelectionPage : public QWidget
{
    Q_OBJECT
public:
    enum Column { kFan, kDiameter, kSpeed, kShaft, kInput, kEfficiency, kSound, kErp, kMotor, kPrice, kColumnCount };

    CFanSelectionPage(IOvuDocument* doc, CVentMandata& fan, QWidget* parent = nullptr);
    // Stores the results grid's column widths in the profile (section "Ventilatore").
    ~CFanSelectionPage() override;

    // The profile section and keys of the results grid's column widths: "C0" on, in pixels at
    // the screen's logical pixels per inch stored under "FONT".
    static constexpr const char* kProfileSection = "Ventilatore";

    // Shows the section's settings, duty point, chosen fan and chart again.
    void Reload();
    void Search();
    // The selection a changed setting runs: the candidates and the fan of the row chosen last.
    void SelectAgain();
    // The accessory grid's choice for `accessory`, its coupled rules applied.
    void OnAccessoryChosen(int accessory);
    // Chooses the candidate in grid row `row`; false when there is none or it cannot be fitted.
    bool Choose(int row);
    // Opens the fan chart dialog of a valid section (modal); nothing for a section that is not.
    void OpenChart();
    const std::vector<FanSelectionRow>& Candidates() const { return m_rows; }
    QTableWidget* Results() const { return m_pResults; }
    CFanCurveChart* ChartView() const { return m_pChart; }

private:
    QWidget* BuildDutyBox();
    QWidget* BuildOptionsBox();
    // Motor type (for a belt drive), the motor chosen and the turned-round check box.
    QWidget* BuildMotorBox();
    // The maker combo: the section's maker-change rules, then the page shows them.
    void ChangeMaker();
    // The motor box and the options that follow the maker and the fan (walls, arrangement).
    void ShowMotor();
    // A stand-by fan is offered beside a single fan of every maker (its twin) and in the third
    // maker's fan walls, which also choose how many (one or two).
    static bool ArrangementAllowed(const FanSectionSettings& s);
    static bool StandbyCountAllowed(const FanSectionSettings& s);
    void StoreSettings();
    void ShowDuty();
    void ShowChosen();
    // The chosen fan's supply ("3 ~ 400 Volt") and its inlet nozzle's K factor and pressure.
    void ShowSupply();
    void FillResults();
    // The widths stored in the profile, scaled to this screen; the contents' widths while the
    // profile holds none.
    void LoadColumnWidths();
    void StoreColumnWidths() const;
    void Changed(int hint);

    IOvuDocument* m_pDoc;
    CVentMandata& m_fan;
    std::vector<FanSelectionRow> m_rows;
    bool m_bFilling = false;
    QLabel* m_pFlow = nullptr;
    QLabel* m_pInternal = nullptr;
    QLabel* m_pSelection = nullptr;
    QDoubleSpinBox* m_pUseful = nullptr;
    QDoubleSpinBox* m_pExtra = nullptr;
    QDoubleSpinBox* m_pTemperature = nullptr;
    QDoubleSpinBox* m_pMargin = nullptr;
    QComboBox* m_pMaker = nullptr;
    QComboBox* m_pCount = nullptr;   // fans of the wall: the counts a wall is built with
    QComboBox* m_pArrangement = nullptr;   // single fans, or with stand-by fans
    QComboBox* m_pStandby = nullptr;       // stand-by fans of the wall: 1 or 2
    QComboBox* m_pMotorType = nullptr;
    QLabel* m_pMotor = nullptr;
    QCheckBox* m_pReversed = nullptr;
    QCheckBox* m_pInverter = nullptr;
    QCheckBox* m_pIsolator = nullptr;
    QCheckBox* m_pBase = nullptr;
    QPushButton* m_pSearch = nullptr;
    QPushButton* m_pChoose = nullptr;
    QPushButton* m_pChartButton = nullptr;
    QTableWidget* m_pResults = nullptr;
    QLabel* m_pStatus = nullptr;
    QLabel* m_pChosen = nullptr;
    QLabel* m_pSupply = nullptr;
    QLabel* m_pNozzle = nullptr;
    CFanCurveChart* m_pChart = nullptr;
};
