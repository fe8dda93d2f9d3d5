#pragma once
// The editing view of a baffle silencer: its accessory grid, the section length, the eight
// octave-band attenuations of the baffle length chosen, the baffle length and the passage
// width. Choosing another baffle length sets the section's length, tells the fan views of the
// silencer's part (their sound changes) and refreshes the fields. Borrows the section and the
// document; owns the grid view as a child. UI thread only.
#include "ui/views/IPaneView.h"

#include <QWidget>
#include <array>

class CBaseView;
class IOvuDocument;
class CSilenziatore;
class QLineEdit;

class CSilenziatoreView : public QWidget, public IPaneView
{
    Q_OBJECT
public:
    static constexpr int kBandCount = 8;

    // `doc` may be null (no fan view to tell).
    CSilenziatoreView(IOvuDocument* doc, CSilenziatore& section, CBaseView* grid, QWidget* parent = nullptr);

    // Fills the fields from the section; they stay empty without one of the three lengths.
    void ShowSection();

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;

private:
    void OnAccessoryChosen(int row);
    QLineEdit* AddReadOnlyField(const QString& objectName);

    IOvuDocument* m_pDoc;
    CSilenziatore& m_section;
    CBaseView* m_pGrid;
    QLineEdit* m_pLength = nullptr;
    std::array<QLineEdit*, kBandCount> m_apBands{};
    QLineEdit* m_pBaffleLength = nullptr;
    QLineEdit* m_pPassage = nullptr;
};
