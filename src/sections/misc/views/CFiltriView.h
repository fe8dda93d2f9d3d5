#pragma once
// The editing view of a filter section: the accessory grid of the generic section view, then
// what the cell arrangement gives: one line per row of cells (role, cell size, count, rows and
// columns), the filtering area, the air velocity through it, the clean and final pressure
// drops, and the reason when no cells fit. Filled again when it is shown, when a value is picked
// in the grid and when the section reports a change. Owned by the frame's section views; UI
// thread only.
#include "sections/core/views/CBaseView.h"

class CFiltri;
class QLabel;
class QTableWidget;

class CFiltriView : public CBaseView
{
    Q_OBJECT
public:
    static constexpr int kRowsHeaderTextId = 166641;   // cell rows table: role, cells, count, rows x columns
    static constexpr int kAreaTextId = 166642;         // "filtering area %1 m²"
    static constexpr int kVelocityTextId = 166643;     // "velocity through the cells %1 m/s"
    static constexpr int kDropsTextId = 166644;        // "clean %1 Pa, final %2 Pa"
    static constexpr int kFirstRoleTextId = 166650;    // the roles of rows 0 to 5

    explicit CFiltriView(QWidget* parent = nullptr);

    // Shows `filter` (borrowed; it must outlive the view) and its arrangement.
    void SetFilter(CFiltri* filter);
    void Refresh();

    QTableWidget* RowsTable() const { return m_pRows; }
    QLabel* AreaLabel() const { return m_pArea; }
    QLabel* VelocityLabel() const { return m_pVelocity; }
    QLabel* DropsLabel() const { return m_pDrops; }
    QLabel* MessageLabel() const { return m_pMessage; }

    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;

private:
    CFiltri* m_pFilter = nullptr;
    QTableWidget* m_pRows = nullptr;
    QLabel* m_pArea = nullptr;
    QLabel* m_pVelocity = nullptr;
    QLabel* m_pDrops = nullptr;
    QLabel* m_pMessage = nullptr;
};
