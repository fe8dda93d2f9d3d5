#pragma once
// The test detail dialog "Dettaglio test per confronto": one unit of the test offers in the
// customer's valid test ("Macchina di riferimento") and in a run chosen from the runs that hold
// it ("Macchina in test"): the whole-unit figures side by side with their deviation, the
// versions of the makers' engines, and the unit's sections, labour times and panels, the cells
// that differ from the reference in colour. Opens the stored PDFs of the unit and loads the
// unit into the main window. Reads only. UI thread.
#include <QDialog>

#include <QVariantList>
#include <array>
#include <vector>

class AutoTestSession;
class IAutoTestFrame;
class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

class CDlgTestDetails : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kIndicators = 10;

    CDlgTestDetails(AutoTestSession& session, int idOffer, int idRow, int validTest, IAutoTestFrame& frame,
                    QWidget* parent = nullptr);

    // The label of indicator `i` (0 "Prezzo" ... 9 "Base").
    QString IndicatorLabel(int i) const;

public slots:
    void OnSelchangeTest(int index);
    void OnOpenOfferPdf();
    void OnOpenDetailPdf();
    void OnLoadTestUnit();

private:
    void BuildControls();
    void ShowReference();
    void OpenTestPdf(const QStringList& prefixes);
    // Fills the grid with the reference rows (columns 1, 3, ...) and, with `selected`, the
    // selected run's rows (columns 2, 4, ...), colouring the selected cells that differ.
    static void FillGrid(QStandardItemModel& model, const std::vector<QVariantList>& reference,
                         const std::vector<QVariantList>* selected);

    AutoTestSession& m_session;
    IAutoTestFrame& m_frame;
    int m_idOffer;
    int m_idRow;
    int m_validTest;
    int m_selectedAirFlow = 0;   // m³/h of the unit in the selected run (the prefixes of customer 72)
    std::vector<QVariantList> m_referenceSections;
    std::vector<QVariantList> m_referenceLabour;
    std::vector<QVariantList> m_referencePanels;
    std::array<double, kIndicators> m_reference{};

    QComboBox* m_tests = nullptr;
    std::array<QLineEdit*, kIndicators> m_referenceEdits{};
    std::array<QLineEdit*, kIndicators> m_testEdits{};
    std::array<QLabel*, kIndicators> m_labels{};
    std::array<QLineEdit*, 9> m_referenceVersions{};
    std::array<QLineEdit*, 9> m_testVersions{};
    QStandardItemModel* m_sections = nullptr;
    QStandardItemModel* m_labour = nullptr;
    QStandardItemModel* m_panels = nullptr;
};
