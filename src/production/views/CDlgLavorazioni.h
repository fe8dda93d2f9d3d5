#pragma once
// The door kind and the cut-outs of one wall panel: plain panel, door or removable door (with
// the hinge side flipped by the hinge box), and a list of circular or rectangular cut-outs to
// add, edit in the grid or delete. Cut-outs that do not lie inside the panel's opening are
// refused. Everything is edited on a copy (PanelMachiningForm): OK writes it into the panel
// and its section, Cancel leaves both as they were. Borrows the panel (the production view
// lends it a copy of the unit's, which it applies on OK). UI thread only.
#include "production/PanelMachiningForm.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

class CDlgLavorazioni : public QDialog
{
    Q_OBJECT
public:
    // `wallIndex`, `sections` and `profileWidth` as PanelMachiningForm takes them.
    CDlgLavorazioni(svilPann& panel, int wallIndex, std::vector<CBaseSect*> sections, double profileWidth,
                    QWidget* parent = nullptr);

    const PanelMachiningForm& Form() const { return m_form; }

public slots:
    void accept() override;

private:
    QWidget* BuildDoorGroup();
    QWidget* BuildCutOutGroup();
    QLineEdit* AddEdit(const QString& name);
    void OnDoorKindChanged();
    void OnAdd();
    void OnDelete();
    void OnCellChanged(QTableWidgetItem* item);
    void FillGrid();

    svilPann& m_panel;
    PanelMachiningForm m_form;
    QRadioButton* m_pDoorKinds[3] = {};
    QCheckBox* m_pHinge = nullptr;
    QRadioButton* m_pCircular = nullptr;
    QRadioButton* m_pRectangular = nullptr;
    QLineEdit* m_pSizeX = nullptr;
    QLineEdit* m_pSizeY = nullptr;
    QLineEdit* m_pPosX = nullptr;
    QLineEdit* m_pPosY = nullptr;
    QTableWidget* m_pGrid = nullptr;
    bool m_bFilling = false;
};
