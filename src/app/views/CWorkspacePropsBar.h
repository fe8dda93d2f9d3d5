#pragma once
// The unit property pane, docked at the right: a read-only two-column list ("Property",
// "Value") of what its model holds. The unit group stays for the whole run; the groups after it
// are rebuilt on every change of the model, keeping whether each was expanded (a new group
// starts expanded). UI thread only.
#include <QDockWidget>

class CLanguage;
class CUnitPropertiesModel;
class QTreeWidget;
class QTreeWidgetItem;

class CWorkspacePropsBar : public QDockWidget
{
    Q_OBJECT
public:
    // `model` is borrowed and must outlive the pane.
    CWorkspacePropsBar(CUnitPropertiesModel& model, QWidget* parent = nullptr);

    // Names of the unit group and its two items from the language texts (kept when missing).
    void ApplyLanguage(const CLanguage& language);
    QTreeWidget* List() const { return m_pList; }

private:
    void FillUnitProperties();
    void FitTexts();

    CUnitPropertiesModel& m_model;
    QTreeWidget* m_pList = nullptr;
    QTreeWidgetItem* m_pUnitGroup = nullptr;
};
