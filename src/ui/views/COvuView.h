#pragma once
// The main view of the program window: the side drawing of the unit being edited, section
// after section, with its upper deck, return part, folds and the selected section framed red.
// A click selects a section and has the frame show its editing view; dragging a section onto
// another moves it there; the context menu and the Delete key remove the selected section, and
// the context menu moves it between the decks; a section kind dropped from the palette is added
// where it is dropped; hovering shows the section's label. The unit is changed through the
// frame's section messages (WM_OVU_MOVE_SECTION, WM_OVU_REMOVE_SECTION, WM_OVU_ADD_SECTION),
// so that the section views move with their sections; the selection stays on its section when
// sections are put in or taken out before it. It is the frame's first command target.
// Created by the application, shown as the frame's central widget. UI thread only.
#include "ui/CDocView.h"
#include "ui/ICommandTarget.h"
#include "ui/UnitDrawingLayout.h"

#include <QAbstractScrollArea>
#include <QByteArray>
#include <memory>

class CBaseSect;
class COffer;
class IOvuDocument;
class QMimeData;
class UnitDrawingPainter;

class COvuView : public QAbstractScrollArea, public CDocView, public ICommandTarget
{
    Q_OBJECT
public:
    static constexpr int ID_DELETE_SECTION = 32771;
    static constexpr int ID_MOVE_ON_TOP = 32862;
    static constexpr int ID_MOVE_BOTTOM = 32863;
    static constexpr int kDeleteTextId = 25140;
    // What the palette puts into a drag: the section kind as decimal text.
    static constexpr const char* kSectionKindMime = "application/x-ovu-section-kind";
    static constexpr int kDefaultRowHeight = 100;   // px at 96 dpi (profile Options, Alt)
    static constexpr int kTooltipLength = 79;

    // `doc` (borrowed) holds the unit; pictures come from `pictureFolder`; `rowHeight` is the
    // height of one row of section pictures at 96 dpi.
    COvuView(IOvuDocument* doc, const QString& pictureFolder, int rowHeight = kDefaultRowHeight,
             QWidget* parent = nullptr);
    ~COvuView() override;

    void OnUpdate(CDocView* sender, int hint, CHintObj* hintObject) override;
    bool HandlesCommand(int command) const override;
    bool IsCommandEnabled(int command) const override;
    void ExecuteCommand(int command) override;

    // The selected section (0-based, -1 none); the frame places new sections next to it.
    int SelectedSection() const { return m_nSelected; }
    void SetSelectedSection(int index);
    // Back to the start values: no drag, no tooltip section, nothing selected.
    void ResetUnitView();

    // The layout of the last drawing, in the viewport's coordinates (scroll position applied).
    const UnitDrawingResult& Drawing();
    // Index of the section under `point` of the viewport; -1 none.
    int HitTest(const QPoint& point);
    // The tooltip text of the section under `point`: its label, cut to kTooltipLength.
    QString ToolTipText(const QPoint& point);

    // Adds a section of the kind that `data` carries (kSectionKindMime) in front of the section
    // under `point` of the viewport, or at the end; false when nothing was added.
    bool DropSectionKind(const QMimeData& data, const QPoint& point);

    // The unit's pictures for reports ("disegno<row>.bmp") and templates ("Template<row>.svg")
    // written into `folder`; false, with the reason shown to the user, when it fails.
    bool WriteDrawingBitmap(const QString& folder);
    bool WriteTemplatePicture(const QString& folder);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    COffer* Unit() const;
    // Selects section `index` (-1: none) and remembers which section that is.
    void Select(int index);
    void FollowSelection();
    void Relayout();
    QByteArray DrawingKey() const;
    void UpdateScrollRanges(double right, double smallestLeft, double bottom);
    double FitScale(bool twoRows) const;
    void CentreHorizontally();
    void OnDeleteSection();
    void RecalculateAfterMove(int movedKind);
    void OnMoveOnTop();
    void OnMoveBottom();
    bool CanMoveOnTop() const;
    bool CanMoveBottom() const;
    void FollowDeckChange(int index, bool onTop);
    int RemoveCoupledInspection(int index);
    void AfterDeckChange();
    void EndDrag(int releasedOn);

    static constexpr int kTopMargin = 35;          // px above the row for the status marks
    static constexpr int kClosingRoom = 10;        // px beside the closing picture
    static constexpr double kColumnRoom = 30.0;    // px around a column rising over a split fan
    static constexpr double kMaxFitScale = 2.0;    // the drawing grows at most to twice its size

    IOvuDocument* m_pDoc;
    QString m_pictureFolder;
    int m_nRowHeight;
    std::unique_ptr<UnitDrawingPainter> m_painter;
    UnitDrawingInput m_input;
    UnitDrawingResult m_drawing;

    int m_nLeft = 30;
    int m_nTop = 0;
    int m_nHeight = kDefaultRowHeight;
    int m_nSelected = -1;
    const CBaseSect* m_pSelected = nullptr;   // the section at m_nSelected when it was selected
    QByteArray m_paintedDrawing;               // DrawingKey of the drawing painted last
    int m_nDragSource = -1;
    int m_nDropTarget = -1;
    int m_nLastDropTarget = -1;
    bool m_bDragging = false;
};
