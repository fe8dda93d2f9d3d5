#pragma once
// The unit-size page of the start sheet: supply and return air flow, maximum face velocity,
// "Seleziona" to list the catalogue sizes that carry the flow, and the grid in which the user
// marks one, and the tree of unit templates whose sections the new unit may start with. It
// edits the sheet's StartSizeForm; nothing reaches the unit before the sheet is confirmed.
// A page widget; borrows the form and the texts. UI thread only.
#include "offer/views/CTemplateTree.h"

#include <QWidget>

#include <array>
#include <utility>

class CDBCmdBase;
class CLanguage;
class CSizeGrid;
class QLineEdit;
class StartSizeForm;

class CDlgStartPage2 : public QWidget
{
    Q_OBJECT
public:
    CDlgStartPage2(const CLanguage& texts, StartSizeForm& form, QWidget* parent = nullptr);

    // Reads the edits into the form; false, with a message naming the field, when one holds no
    // number.
    bool ReadControls();
    // Shows the form's values and its size list.
    void Refresh();
    // Lists the templates of the templates session; false (shown) when they cannot be read.
    bool FillTemplates(CDBCmdBase& templates) { return m_templates->FillTemplates(templates); }
    // The template unit picked in the tree (kind NoTemplate when none).
    CTemplateTree::Choice TemplateChoice() const { return m_templates->CurrentChoice(); }

private:
    static constexpr size_t kFieldCount = 3;
    static constexpr int kTextAirFlow = 26000;
    static constexpr int kTextReturnAirFlow = 26270;
    static constexpr int kTextVelMax = 26010;

    // The edits with the text ids of their labels: supply flow, return flow, maximum velocity.
    std::array<std::pair<QLineEdit*, int>, kFieldCount> Fields() const;
    // Shows message `textId` naming field `field`, which takes the focus; false.
    bool Refuse(size_t field, int textId);
    void OnSelect();
    void OnSizeChosen(int idMacchina);

    const CLanguage& m_texts;
    StartSizeForm& m_form;
    QLineEdit* m_airFlow = nullptr;
    QLineEdit* m_returnAirFlow = nullptr;
    QLineEdit* m_velMax = nullptr;
    CSizeGrid* m_grid = nullptr;
    CTemplateTree* m_templates = nullptr;
};
