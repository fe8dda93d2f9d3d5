#pragma once
// The damper dialog of a mixing box: a page per damper of the box (its own, and its return-air
// and exhaust-air parts'), each showing the damper as the program sized it, or as the user sets
// it by hand: its count, height and width, and where it stands across and along its opening
// (centred, at the start, at the end, or at a given offset). The pages edit only their fields: OK
// hands every page to the box at once (CCamereMiscela::SetDampers), which sets the dampers marked
// by hand and sizes the others again, or, when a damper does not fit its opening, changes none
// and the dialog stays open on that page with the reason. Cancel changes nothing. Widgets carry
// object names for tests. UI thread only.
#include "sections/misc/CCamereMiscela.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QTabWidget;

class CDlgDimSerrandeSheet : public QDialog
{
    Q_OBJECT
public:
    // `posRipresa` names the unit's return-part junction (the pages' labels follow it).
    CDlgDimSerrandeSheet(CCamereMiscela& box, int posRipresa, QWidget* parent = nullptr);

    static constexpr int kButtonTextId = 198000;   // the button of the box's page that opens it

    QTabWidget* Pages() const { return m_pPages; }
    void accept() override;

private:
    struct Page
    {
        CCamereMiscela* part = nullptr;
        QCheckBox* byHand = nullptr;
        QSpinBox* count = nullptr;
        QDoubleSpinBox* height = nullptr;
        QDoubleSpinBox* width = nullptr;
        QComboBox* horizontal = nullptr;
        QDoubleSpinBox* horzOffset = nullptr;
        QComboBox* vertical = nullptr;
        QDoubleSpinBox* vertOffset = nullptr;
    };
    QWidget* BuildPage(Page& page);
    // The page's fields from its damper's record.
    static void Show(const Page& page);
    static void Enable(const Page& page);
    // What the page asks for its damper.
    static CCamereMiscela::DamperChoice Choice(const Page& page);

    CCamereMiscela& m_box;
    QTabWidget* m_pPages = nullptr;
    std::vector<Page> m_pages;
};
