#pragma once
// The editing view of a mixing box (one, two or three dampers): a tab per box part, each a
// CBaseGridRT page. Hidden, it stores the current page; shown, it reloads it; the document's
// hints reach the current page; the pane's caption is the box's name. Owned by the frame's section views. UI thread only.
#include "sections/core/SectionAccessoryGridModel.h"
#include "ui/CDocView.h"
#include "ui/views/CTabFormView.h"
#include "ui/views/IPaneView.h"

#include <vector>

class CBaseGridRT;
class CBaseSect;
class CCamereMiscela;
class IOvuDocument;

class CCameraMiscelaView : public CTabFormView, public IPaneView, public CDocView
{
    Q_OBJECT
public:
    // `section` must be a mixing box (kinds 6, 7, 8); the box and the parts linked to it get a page.
    CCameraMiscelaView(IOvuDocument* doc, CBaseSect& section, const SectionAccessoryGridModel::UnitContext& unit,
                       QWidget* parent = nullptr);

    CBaseGridRT* Page(int index) const;
    // The text ids of the pages' labels in tab order: a one-damper box in the supply part (or
    // before the return part's junction `posRipresa`) or after it; the damper and the return-air
    // damper of a two-damper box; the outdoor-air, recirculation and other damper of a
    // three-damper box.
    static std::vector<int> PageLabels(const CCamereMiscela& box, int posRipresa);
    static constexpr int kDamperText = 15000;
    static constexpr int kSupplyBoxText = 15010;
    static constexpr int kRecirculationText = 15015;
    static constexpr int kThreeBoxOutdoorText = 15020;
    static constexpr int kReturnBoxText = 15025;
    static constexpr int kReturnDamperText = 15040;

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
    // The hints reach the current page.
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

private:
    CBaseSect& m_section;
};
