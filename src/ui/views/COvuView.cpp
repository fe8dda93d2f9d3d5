#include "ui/views/COvuView.h"

#include "ui/IOvuDocument.h"
#include "data/CLanguage.h"
#include "offer/FanRecheckPause.h"
#include "platform/MessageSink.h"
#include "sections/core/SectionKind.h"
#include "ui/IFrameMessages.h"
#include "ui/UnitDrawingPainter.h"
#include "ui/UnitDrawingSource.h"
#include "ui/UnitPictureWriter.h"

#include <QContextMenuEvent>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {
constexpr int kTextMoveOnTop = 195102;
constexpr int kTextMoveBottom = 195103;

constexpr qint64 kPalettePosition = 65000;
constexpr qint64 kFirstPositionCode = -2;

bool IsJoiningKind(int kind) { return kind == kMixingBox3 || kind == kPlateRecovery || kind == kRotaryRecovery; }

} // namespace

COvuView::COvuView(IOvuDocument* doc, const QString& pictureFolder, int rowHeight, QWidget* parent)
    : QAbstractScrollArea(parent), m_pDoc(doc), m_pictureFolder(pictureFolder), m_nRowHeight(rowHeight),
      m_painter(std::make_unique<UnitDrawingPainter>(pictureFolder))
{
    setObjectName(QStringLiteral("UnitView"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    setAcceptDrops(true);
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(pal);
    if (m_pDoc)
        m_pDoc->AddView(this);
}

COvuView::~COvuView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

COffer* COvuView::Unit() const { return m_pDoc ? m_pDoc->GetOffer() : nullptr; }

void COvuView::OnUpdate(CDocView*, int hint, CHintObj*)
{
    if (hint == HINT_OFFER_REPLACED)
        ResetUnitView();
    if (hint == HINT_SECTION_ADDED || hint == HINT_REDRAW_UNIT || hint == HINT_RELOAD_VIEWS
        || hint == HINT_SECTION_REMOVED || hint == HINT_OFFER_REPLACED) {
        FollowSelection();
        Relayout();
        viewport()->update();
    }
}

void COvuView::ResetUnitView()
{
    m_nLeft = 30;
    m_nTop = 0;
    m_nHeight = m_nRowHeight;
    m_nLastDropTarget = m_nDropTarget = m_nDragSource = -1;
    m_bDragging = false;
    Select(-1);
}

void COvuView::Select(int index)
{
    const COffer* unit = Unit();
    m_nSelected = index;
    m_pSelected = unit ? unit->GetSectionAt(index) : nullptr;
}

// Sections the unit put in or took out before the selected one move it: the selection stays on
// its section (compared by address only, it may be gone), as the section editor pane does.
void COvuView::FollowSelection()
{
    const COffer* unit = Unit();
    if (!unit || !m_pSelected)
        return;
    for (int i = 0; i < unit->GetSectionCount(); ++i) {
        if (unit->GetSectionAt(i) == m_pSelected) {
            m_nSelected = i;
            return;
        }
    }
    Select(-1);
}

void COvuView::SetSelectedSection(int index)
{
    const COffer* unit = Unit();
    Select(unit && unit->GetSectionAt(index) ? index : -1);
    viewport()->update();
}

// Where the view asks for the drawing: the row centred in the window (two rows when there is an
// upper deck or a heat recovery joining the parts), a second pass moved down for a column over
// a split fan, and the scroll ranges from the extent of what was drawn.
void COvuView::Relayout()
{
    const COffer* unit = Unit();
    m_input = unit ? UnitDrawingSource::Describe(*unit, m_pictureFolder) : UnitDrawingInput{};
    if (m_nSelected >= static_cast<int>(m_input.sections.size()))
        Select(-1);
    const int r = m_input.posRipresa;
    const int junctionKind = r != -1 ? m_input.sections[static_cast<size_t>(r)].kind : 0;
    m_nLeft = r != -1 && m_input.LastUpperReturn() != -1 ? 120 : 60;
    const bool doubled = m_input.verticale || m_input.splitAtPlenum;
    m_nHeight = doubled ? 2 * m_nRowHeight : m_nRowHeight;
    const double f = logicalDpiY() / 96.0;
    if (f != 1.0)
        m_nHeight = static_cast<int>(m_nHeight * f);
    const bool twoRows = m_input.HasUpperDeck() || junctionKind == kPlateRecovery || junctionKind == kRotaryRecovery;
    m_nHeight = static_cast<int>(m_nHeight * FitScale(twoRows));
    const int h = m_nHeight;
    const int c = viewport()->height();
    if (twoRows)
        m_nTop = c > 2 * h ? c - (c - 2 * h) / 2 - h : c - 30;
    else
        m_nTop = c > h ? c - (c - h) / 2 - h : c - 30;
    // Room above the row for the status marks and an upper deck, whatever the window's height.
    m_nTop = std::max(m_nTop, twoRows ? h + kTopMargin : kTopMargin);
    QRectF rect(QPointF(m_nLeft, m_nTop), QPointF(m_nLeft + 1, m_nTop + h));
    int g = 0;
    if (m_input.IsSplitAtFan() && !m_input.sections.empty()) {
        const UnitDrawingResult measured = UnitDrawingLayout::Layout(m_input, rect, true);
        g = static_cast<int>(std::abs(measured.drawHeight) + kColumnRoom);
        rect.translate(0, g - 15);
    }
    m_drawing = UnitDrawingLayout::Layout(m_input, rect, true);
    UpdateScrollRanges(m_drawing.drawWidth, m_drawing.smallestLeft, m_nTop + h + g + 20);
    CentreHorizontally();
    UnitDrawingLayout::Translate(m_drawing, QPointF(-horizontalScrollBar()->value(), -verticalScrollBar()->value()));
}

// How much larger than its natural size the drawing is shown so that it fills the view: never
// smaller (a unit wider than the view scrolls instead) and at most kMaxFitScale.
double COvuView::FitScale(bool twoRows) const
{
    if (m_input.sections.empty())
        return 1.0;
    const double h = m_nHeight;
    const UnitDrawingResult natural = UnitDrawingLayout::Layout(m_input, QRectF(m_nLeft, 0, 1, h), false);
    const double width = natural.drawWidth - std::min(natural.smallestLeft, double(m_nLeft)) + h + kClosingRoom;
    const double column = m_input.IsSplitAtFan() ? std::abs(natural.drawHeight) + kColumnRoom : 0.0;
    const double height = (twoRows ? 2.0 : 1.0) * h + column;
    const QSize client = viewport()->size();
    const double byWidth = (client.width() - 2.0 * m_nLeft) / width;
    const double byHeight = (client.height() - 2.0 * kTopMargin) / height;
    return std::clamp(std::min(byWidth, byHeight), 1.0, kMaxFitScale);
}

// A drawing narrower than the view stands in its middle.
void COvuView::CentreHorizontally()
{
    if (horizontalScrollBar()->maximum() > 0 || m_drawing.sections.empty())
        return;
    const double left = std::min(m_drawing.smallestLeft, double(m_nLeft));
    const double right = m_drawing.drawWidth + m_nHeight + kClosingRoom;
    const double shift = (viewport()->width() - (right - left)) / 2.0 - left;
    if (shift > 0.0)
        UnitDrawingLayout::Translate(m_drawing, QPointF(shift, 0.0));
}

void COvuView::UpdateScrollRanges(double right, double smallestLeft, double bottom)
{
    const double leftmost = std::min(smallestLeft, 0.0);
    const int width = static_cast<int>(right - leftmost + kClosingRoom + m_nHeight);   // the closing picture
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, width - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(bottom) - client.height()));
    verticalScrollBar()->setPageStep(client.height());
}

const UnitDrawingResult& COvuView::Drawing()
{
    Relayout();
    return m_drawing;
}

int COvuView::HitTest(const QPoint& point)
{
    Relayout();
    return UnitDrawingLayout::HitTest(m_drawing, m_input, point);
}

void COvuView::paintEvent(QPaintEvent* event)
{
    Relayout();
    // A dialog over the window (the start sheet) may change the unit without telling the view:
    // the part it uncovers must not show the new drawing beside the old one, so a drawing that
    // differs from the one painted last is painted whole.
    const QByteArray drawn = DrawingKey();
    const bool whole = event->region() == QRegion(viewport()->rect());
    if (drawn != m_paintedDrawing && !whole)
        QTimer::singleShot(0, this, [this] { viewport()->update(); });   // once this paint is done
    m_paintedDrawing = drawn;
    if (m_input.sections.empty())
        return;
    QPainter painter(viewport());
    DrawingHighlights highlights;
    highlights.selected = m_nSelected;
    highlights.dropTarget = m_bDragging && m_nDropTarget != m_nDragSource ? m_nDropTarget : -1;
    m_painter->Paint(painter, m_input, m_drawing, highlights);
}

// What the painted drawing shows: each section's kind, state, picture and place.
QByteArray COvuView::DrawingKey() const
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    for (const DrawingSection& s : m_input.sections)
        out << s.kind << s.valid << s.marked << s.upper << s.pictureFile;
    for (const DrawnSection& d : m_drawing.sections)
        out << d.placement << d.picture << d.mark.has_value() << static_cast<int>(d.markKind);
    return key;
}

// The drawing is laid out again at the new scroll position and painted whole.
void COvuView::scrollContentsBy(int, int) { viewport()->update(); }

void COvuView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    Relayout();
}

void COvuView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_nDragSource = -1;
    const int hit = HitTest(event->position().toPoint());
    const CBaseSect* section = hit != -1 && Unit() ? Unit()->GetSectionAt(hit) : nullptr;
    if (section && section->IsMovable()) {
        m_nLastDropTarget = -1;
        m_nDropTarget = hit;
        m_nDragSource = hit;
        m_bDragging = true;
    }
}

void COvuView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const int hit = HitTest(event->position().toPoint());
    if (hit != -1)
        m_nDropTarget = hit;
    if (m_nDropTarget != m_nLastDropTarget) {
        m_nLastDropTarget = m_nDropTarget;
        viewport()->update();
    }
    viewport()->setCursor(hit != -1 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void COvuView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    viewport()->unsetCursor();
    EndDrag(HitTest(event->position().toPoint()));
}

// A release on no section clears the selection; on a section it selects it, after moving the
// dragged section there when the drag started on another one.
void COvuView::EndDrag(int releasedOn)
{
    const bool dragging = m_bDragging;
    m_bDragging = false;
    if (releasedOn == -1) {
        if (dragging)
            SendFrameMessage(WM_OVU_SHOW_VIEW, VIEW_INDEX_BLANK, 0);
        Select(-1);
        viewport()->update();
        SendFrameMessage(WM_OVU_REDRAW_UNIT);
        return;
    }
    Select(releasedOn);
    if (dragging && releasedOn != m_nDragSource) {
        const CBaseSect* moved = Unit() ? Unit()->GetSectionAt(m_nDragSource) : nullptr;
        SendFrameMessage(WM_OVU_MOVE_SECTION, releasedOn, m_nDragSource);
        if (COffer* unit = Unit())
            unit->InvalidatePrice();
        RecalculateAfterMove(moved ? moved->GetKind() : 0);
        // The recalculation may have put sections in front of it: the moved section stays
        // selected wherever it stands now.
        if (moved)
            Select(moved->GetPosition() - 1);
    }
    if (CBaseSect* section = Unit() ? Unit()->GetSectionAt(m_nSelected) : nullptr)
        section->SetSelected(true);
    else
        Select(-1);
    SendFrameMessage(WM_OVU_SHOW_VIEW, m_nSelected, m_nSelected);
    Relayout();
    viewport()->update();
}

void COvuView::contextMenuEvent(QContextMenuEvent* event)
{
    const int hit = HitTest(event->pos());
    Select(hit);
    viewport()->update();
    const CBaseSect* section = hit != -1 && Unit() ? Unit()->GetSectionAt(hit) : nullptr;
    if (!section || !section->IsDeletable())
        return;
    QMenu menu(this);
    const QString deleteText = g_Language.GetText(kDeleteTextId).trimmed();
    const std::pair<int, QString> items[] = {
        {ID_DELETE_SECTION, deleteText.isEmpty() ? QStringLiteral("&Elimina sezione") : deleteText},
        {ID_MOVE_ON_TOP, g_Language.GetText(kTextMoveOnTop)},
        {ID_MOVE_BOTTOM, g_Language.GetText(kTextMoveBottom)},
    };
    for (const auto& [command, text] : items) {
        QAction* action = menu.addAction(text);
        action->setEnabled(IsCommandEnabled(command));
        connect(action, &QAction::triggered, this, [this, command = command] { ExecuteCommand(command); });
    }
    menu.exec(event->globalPos());
}

void COvuView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && m_nSelected != -1) {
        ExecuteCommand(ID_DELETE_SECTION);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void COvuView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(kSectionKindMime))
        event->acceptProposedAction();
}

void COvuView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(kSectionKindMime))
        event->acceptProposedAction();
}

void COvuView::dropEvent(QDropEvent* event)
{
    if (DropSectionKind(*event->mimeData(), event->position().toPoint()))
        event->acceptProposedAction();
}

// A kind dropped on a section goes in front of it; dropped elsewhere it is appended. The frame
// decides, as for the palette's buttons (the same position codes).
bool COvuView::DropSectionKind(const QMimeData& data, const QPoint& point)
{
    bool ok = false;
    const int kind = QString::fromLatin1(data.data(kSectionKindMime)).toInt(&ok);
    if (!ok || kind <= 0 || kind > 0xFFFF)
        return false;
    const int hit = HitTest(point);
    const qint64 position = hit == -1 ? 0 : (hit == 0 ? kFirstPositionCode : hit);
    return SendFrameMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | static_cast<quint32>(kind)),
                            kPalettePosition + position) != 0;
}

QString COvuView::ToolTipText(const QPoint& point)
{
    const int hit = HitTest(point);
    CBaseSect* section = hit != -1 ? Unit()->GetSectionAt(hit) : nullptr;
    if (!section)
        return {};
    return section->GetLabelText(section->CalcSheetMetalWeight().value_or(0.0)).left(kTooltipLength);
}

bool COvuView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipText(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

bool COvuView::HandlesCommand(int command) const
{
    return command == ID_DELETE_SECTION || command == ID_MOVE_ON_TOP || command == ID_MOVE_BOTTOM;
}

bool COvuView::IsCommandEnabled(int command) const
{
    const COffer* unit = Unit();
    const CBaseSect* section = unit ? unit->GetSectionAt(m_nSelected) : nullptr;
    const bool selected = section != nullptr;
    switch (command) {
    case ID_DELETE_SECTION:
        return selected && section->IsDeletable();
    case ID_MOVE_ON_TOP:
        return selected && CanMoveOnTop();
    case ID_MOVE_BOTTOM:
        return selected && CanMoveBottom();
    default:
        return false;
    }
}

void COvuView::ExecuteCommand(int command)
{
    if (!IsCommandEnabled(command))
        return;
    if (command == ID_DELETE_SECTION)
        OnDeleteSection();
    else if (command == ID_MOVE_ON_TOP)
        OnMoveOnTop();
    else if (command == ID_MOVE_BOTTOM)
        OnMoveBottom();
}

// Moving a plenum, junction or inspection changes no pressure drop: no fan is checked again.
void COvuView::RecalculateAfterMove(int movedKind)
{
    std::optional<FanRecheckPause> noFanRecheck;
    if (movedKind == kPlenum || movedKind == kJunction || movedKind == kInspection)
        noFanRecheck.emplace();
    SendFrameMessage(WM_OVU_RECALC);
}

void COvuView::OnDeleteSection()
{
    COffer* unit = Unit();
    if (!unit || !unit->GetSectionAt(m_nSelected))
        return;
    const int index = m_nSelected;
    const bool junction = index == unit->GetPosRipresa();
    // A section without a pressure drop leaves every fan's duty point as it was.
    const bool changesFans = static_cast<int>(unit->GetSectionAt(index)->GetPressureDrop()) > 0;
    SendFrameMessage(WM_OVU_REMOVE_SECTION, index, junction ? 1 : 0);
    Select(-1);
    m_pDoc->UpdateAllViews(this, HINT_SECTION_REMOVED);
    SendFrameMessage(WM_OVU_RECALC_ALL);
    {
        std::optional<FanRecheckPause> noFanRecheck;
        if (!changesFans)
            noFanRecheck.emplace();
        SendFrameMessage(WM_OVU_RECALC);
        SendFrameMessage(WM_OVU_REDRAW_UNIT);
    }
    Relayout();
    viewport()->update();
}

bool COvuView::CanMoveOnTop() const
{
    const COffer* unit = Unit();
    const CBaseSect* s = unit->GetSectionAt(m_nSelected);
    const CBaseSect* junction = unit->GetSectionAt(unit->GetPosRipresa());
    const bool folded = UnitDrawingSource::FindFoldingPlenum(*unit) != -1;
    if (unit->Row().verticale != 0 || folded || (junction && junction->GetKind() == kMixingBox3))
        return false;
    return !s->IsOnTop() && !IsJoiningKind(s->GetKind());
}

bool COvuView::CanMoveBottom() const { return Unit()->GetSectionAt(m_nSelected)->IsOnTop(); }

void COvuView::OnMoveOnTop()
{
    COffer* unit = Unit();
    CBaseSect* s = unit->GetSectionAt(m_nSelected);
    if (unit->GetSectionCount() == 1) {
        s->SetOnTop(false);
        return;
    }
    s->SetOnTop(true);
    FollowDeckChange(RemoveCoupledInspection(m_nSelected), true);
    AfterDeckChange();
}

void COvuView::OnMoveBottom()
{
    Unit()->GetSectionAt(m_nSelected)->SetOnTop(false);
    FollowDeckChange(RemoveCoupledInspection(m_nSelected), false);
    AfterDeckChange();
}

// A section moved to the other deck leaves its coupled inspection: the inspection standing in
// front of it or behind it, as the section's inspection need says, is deleted as the user
// would delete it. The section's index afterwards.
int COvuView::RemoveCoupledInspection(int index)
{
    COffer* unit = Unit();
    const int need = unit->GetSectionAt(index)->GetInspectionNeed();
    int neighbour = -1;
    if (need == CBaseSect::kInspectionInFront)
        neighbour = index - 1;
    else if (need == CBaseSect::kInspectionBehind)
        neighbour = index + 1;
    const CBaseSect* inspection = unit->GetSectionAt(neighbour);
    if (!inspection || inspection->GetKind() != kInspection || !inspection->IsDeletable())
        return index;
    Select(neighbour);
    OnDeleteSection();
    Select(neighbour < index ? index - 1 : index);
    return m_nSelected;
}

// A fan takes the plenum beside it (behind it, or behind a junction behind it) to its deck.
void COvuView::FollowDeckChange(int index, bool onTop)
{
    COffer* unit = Unit();
    if (unit->GetSectionAt(index)->GetKind() != kFan)
        return;
    int next = index + 1;
    if (const CBaseSect* s = unit->GetSectionAt(next); s && s->GetKind() == kJunction)
        ++next;
    if (CBaseSect* plenum = unit->GetSectionAt(next); plenum && plenum->GetKind() == kFanPlenum)
        plenum->SetOnTop(onTop);
}

void COvuView::AfterDeckChange()
{
    COffer* unit = Unit();
    unit->ScanSections();
    unit->InvalidatePrice();
    m_pDoc->SetModifiedFlag();
    SendFrameMessage(WM_OVU_RECALC_ALL);
    SendFrameMessage(WM_OVU_RECALC);
    SendFrameMessage(WM_OVU_REDRAW_UNIT);
    Select(-1);
    m_pDoc->UpdateAllViews(this, HINT_REDRAW_UNIT);
    Relayout();
    viewport()->update();
}

bool COvuView::WriteDrawingBitmap(const QString& folder)
{
    const COffer* unit = Unit();
    QString path;
    QString error;
    if (unit && UnitPictureWriter(m_pictureFolder, m_nRowHeight).WriteDrawingBitmap(*unit, folder, path, error))
        return true;
    ShowError(unit ? error : QStringLiteral("Unable to create bitmap"));
    return false;
}

bool COvuView::WriteTemplatePicture(const QString& folder)
{
    const COffer* unit = Unit();
    QString path;
    QString error;
    if (unit && UnitPictureWriter(m_pictureFolder, m_nRowHeight).WriteTemplatePicture(*unit, folder, path, error))
        return true;
    ShowError(unit ? error : QStringLiteral("Unable to create bitmap"));
    return false;
}
