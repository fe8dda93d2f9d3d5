#pragma once
// The sizing page of a unit: design air flows in m³/h, m³/s and l/s, maximum face velocity,
// site altitude, the outdoor design climate (place and entry of the ASHRAE2017 table, or
// switched off), the casing options and the grid of catalogue sizes that carry the flow. It
// edits the sheet's SizingForm, whose rules couple the options; nothing reaches the unit
// before the sheet is confirmed. A page widget; borrows the form, the catalogue and the texts.
#include <QWidget>
#include <functional>

class CDBCmdBase;
class CLanguage;
class CSizeGrid;
class ClimateTable;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QFormLayout;
class QLabel;
class QLineEdit;
class SizingForm;

class CSelAHUDlgPage1 : public QWidget
{
    Q_OBJECT
public:
    CSelAHUDlgPage1(const CLanguage& texts, SizingForm& form, ClimateTable& climate, QWidget* parent = nullptr);

    // Fills the climate lists; a unit that never read its climate takes the preselected entry.
    // False (shown) when the climate table cannot be read.
    bool Open();
    // Reads the numeric edits into the form; false, with a message, when one holds no number.
    bool ReadControls();
    void Refresh();
    // The plan picture of the connection and inspection sides now chosen.
    QLabel* SidePictureLabel() const { return m_sidePicture; }

private:
    struct Item;
    QComboBox* AddCombo(QFormLayout* layout, const char* name, const QString& label, std::initializer_list<Item> items);
    QLineEdit* AddEdit(QFormLayout* layout, const char* name, const QString& label);
    QCheckBox* AddCheck(QFormLayout* layout, const char* name, const QString& label);
    QWidget* BuildFlows();
    QWidget* BuildCasing();
    QWidget* BuildClimate();
    QWidget* BuildOptions();
    QWidget* BuildDamperOption();
    void ConnectOptions();
    void RefreshOptions();
    void Connect();
    void ConnectCombo(QComboBox* combo, std::function<void(int)> handler);
    void ConnectValueEdit(QLineEdit* edit, double* value);
    void ConnectFlowEdit(QLineEdit* edit, int (*toFlow)(double), bool returnFlow);
    void FillBaseFrames();
    void FillCountries(const QString& place);
    void OnSupplyFlowEdited();
    void OnSelect();
    void OnSizeChosen(int idMacchina);
    void OnProfile(int code);
    void OnPanel(int code);
    void OnRoof(int code);
    void OnBaseFrame(int code);
    void OnBaseFrameMaterial(int code);
    void OnInner(int code);
    void OnOuter(int code);
    void OnOuterSheet(int index);
    void OnPlace(int key);
    void OnCountry(int id);
    void OnClimateCheck(bool on);
    void EnableClimate(bool on);
    void RefreshSidePicture();
    static void ShowData(QComboBox* combo, int data);

    const CLanguage& m_texts;
    SizingForm& m_form;
    ClimateTable& m_climate;
    QLineEdit* m_flow = nullptr;
    QLineEdit* m_flowM3s = nullptr;
    QLineEdit* m_flowLs = nullptr;
    QLineEdit* m_returnFlow = nullptr;
    QLineEdit* m_returnM3s = nullptr;
    QLineEdit* m_returnLs = nullptr;
    QLineEdit* m_velMax = nullptr;
    QLineEdit* m_altitude = nullptr;
    CSizeGrid* m_grid = nullptr;
    QComboBox* m_profile = nullptr;
    QComboBox* m_panel = nullptr;
    QComboBox* m_insulation = nullptr;
    QComboBox* m_roof = nullptr;
    QComboBox* m_inner = nullptr;
    QComboBox* m_outer = nullptr;
    QComboBox* m_outerSheet = nullptr;
    QComboBox* m_baseFrame = nullptr;
    QComboBox* m_baseFrameMaterial = nullptr;
    QComboBox* m_inspection = nullptr;
    QComboBox* m_connection = nullptr;
    QLabel* m_sidePicture = nullptr;
    QCheckBox* m_eurovent = nullptr;
    QCheckBox* m_thermalBreak = nullptr;
    QCheckBox* m_halfDirty = nullptr;
    QCheckBox* m_climateOn = nullptr;
    QComboBox* m_compartment = nullptr;
    QComboBox* m_compartmentSize = nullptr;
    QComboBox* m_frameMaterial = nullptr;
    QComboBox* m_drainPan = nullptr;
    QComboBox* m_damperMaterial = nullptr;
    QWidget* m_damperOptionBox = nullptr;
    QRadioButton* m_damperOption[3] = {};
    QComboBox* m_application = nullptr;
    QCheckBox* m_ecodesign = nullptr;
    QCheckBox* m_rounded = nullptr;
    QCheckBox* m_anodising = nullptr;
    QCheckBox* m_drainingBottoms = nullptr;
    QComboBox* m_place = nullptr;
    QComboBox* m_country = nullptr;
    QLineEdit* m_tDry = nullptr;
    QLineEdit* m_tWet = nullptr;
    QLineEdit* m_tDew = nullptr;
};
