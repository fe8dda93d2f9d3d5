#pragma once
// The section palette: one picture button per section kind, grouped by family, and a button
// that starts a new offer. A click asks the main frame to add a section of the button's kind
// (WM_OVU_ADD_SECTION with lParam 65000, the palette's position code: append); the frame decides
// whether and where. A three-damper mixing box or heat recovery is refused here when the unit
// already has the section that joins its parts. The multizone button exists but stays hidden,
// so the palette offers no multizone section. Texts follow the interface language (g_Language)
// and change with the options. A button can also be dragged onto the unit drawing (COvuView),
// which adds the section where it is dropped. Holds no unit data. UI thread only.
#include "ui/CDocView.h"

#include <QPoint>
#include <QWidget>
#include <vector>

class IOvuDocument;
class CTrackLookButton;
class QLabel;
class QPushButton;

class CSelSectionView : public QWidget, public CDocView
{
    Q_OBJECT
public:
    struct PaletteRow
    {
        int control;        // the button's id
        int kind;           // SectionKind
        int nameTextId;     // the tooltip
        int group;          // index into the group captions
        const char* picture;
        bool hidden = false;
    };
    static constexpr qint64 kPalettePosition = 65000;
    static constexpr int kJunctionTakenTextId = 30210;

    // The rows in the palette's order, group by group.
    static const std::vector<PaletteRow>& Rows();

    // `doc` (borrowed, may be null) is asked for the unit's sections by the junction check and
    // tells the palette of option changes; the button pictures are read from `pictureFolder`.
    CSelSectionView(IOvuDocument* doc, const QString& pictureFolder, QWidget* parent = nullptr);
    ~CSelSectionView() override;

    CTrackLookButton* Button(int control) const;
    QPushButton* NewOfferButton() const { return m_pNewOffer; }
    QLabel* GroupCaption(int group) const;

    // Group captions, tooltips and the new-offer button in the interface language.
    void UpdateTexts();
    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildGroup(int group, QWidget* content);
    void OnAddSectionButton(const PaletteRow& row);
    bool UnitHasJunction() const;
    // False, with the message, for a second section joining the unit's parts.
    bool MayAdd(const PaletteRow& row) const;

    IOvuDocument* m_pDoc;
    QString m_pictureFolder;
    std::vector<QLabel*> m_captions;
    std::vector<std::pair<const PaletteRow*, CTrackLookButton*>> m_buttons;
    QPushButton* m_pNewOffer = nullptr;
    QPoint m_pressPos;      // where the mouse went down on a button, for a drag
};
