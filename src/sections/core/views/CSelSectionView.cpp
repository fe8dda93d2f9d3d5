/*
 * Builds the palette from one static table and turns clicks and drags on its buttons into requests
 * for a new section. Each button is paired with its table row, and that pair serves the lookup by
 * id, the texts and the event filter. A click sends the kind to the frame, while a drag carries it
 * as mime data to the drop target; both pass through MayAdd first. The document is asked for the
 * current sections at each check, so the palette keeps no copy that could become stale.
 */
#include "sections/core/views/CSelSectionView.h"

#include "ui/IOvuDocument.h"
#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SectionPictureNames.h"
#include "ui/IFrameMessages.h"
#include "ui/views/COvuView.h"
#include "ui/views/CTrackLookButton.h"

#include <QApplication>
#include <QDrag>
#include <QGridLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kColumns = 3;
constexpr int kButtonSide = 32;
constexpr int kTipChars = 79;   // tooltips are cut to what the tip's buffer always held

// The caption ids and their text ids, in the palette's order from top to bottom: the order of
// the "Elenco sezioni" menu's submenus.
struct GroupCaption
{
    int control;
    int textId;
};
// A caption's place in this array is the group number used in the palette rows, so moving an entry
// means renumbering the rows' group values as well.
constexpr GroupCaption kGroups[] = {
    {1114, 10020},   // coils
    {1113, 10010},   // filters
    {1115, 10030},   // humidifiers
    {1116, 10040},   // mixing boxes
    {1118, 10050},   // heat recovery
    {1117, 10100},   // others
};
constexpr int kNewOfferTextId = 26280;

// A three-damper box and the heat recoveries join the unit's two parts; a unit has one such.
bool JoinsParts(int kind)
{
    // The recovery coil and the plain junction kind are not in this set: they can be added however
    // many joining sections the unit has.
    return kind == kMixingBox3 || kind == kPlateRecovery || kind == kRotaryRecovery;
}

} // namespace

// The table is static because the buttons keep pointers and references to its rows for their whole
// life. A copy or a rebuilt table would leave them dangling.
const std::vector<CSelSectionView::PaletteRow>& CSelSectionView::Rows()
{
    // Group by group and within each group in the order of the "Elenco sezioni" menu.
    static const std::vector<PaletteRow> rows = {
        {1081, kHeatingCoil, 10230, 0, "battcalda"},
        {1086, kCondensingCoil, 10210, 0, "battcond"},
        {1147, kCoolingCoil, 10220, 0, "battfredda"},
        {1148, kEvaporatingCoil, 10200, 0, "battdx"},
        {1085, kElectricCoil, 10240, 0, "battelettrica"},
        {1080, kRecoveryCoil, 10440, 0, "battrecupero"},
        {1092, kCellFilter, 10290, 1, "filtrocelle"},
        {1083, kCellBagFilter, 10300, 1, "filtrocelletasche"},
        {1093, kBagFilter, 10310, 1, "filtrotasche"},
        {1084, kAbsoluteFilter, 10320, 1, "filtroassoluto"},
        {1146, kCarbonFilter, 10280, 1, "filtrocarbone"},
        {1145, kRotaryFilter, 10330, 1, "filtrorotativo"},
        {1149, kElectrostaticFilter, 10446, 1, "filtroelettrostatico"},
        {1152, kPackHumidifier, 10370, 2, "umidpacco"},
        {1151, kSprayHumidifier, 10380, 2, "umidugelli"},
        {1088, kSteamHumidifier, 10360, 2, "umidvapore"},
        {1089, kMixingBox1, 10250, 3, "camera1"},
        {1153, kMixingBox2, 10260, 3, "camera2"},
        {1090, kMixingBox3, 10270, 3, "camera3"},
        {1097, kPlateRecovery, 10410, 4, "recstatico"},
        {1159, kRotaryRecovery, 10415, 4, "recrotativo"},
        {1155, kPlenum, 10350, 5, "plenum"},
        {1096, kSilencer, 10390, 5, "silenziatore"},
        {1094, kFan, 10400, 5, "ventilatore"},
        {1095, kJunction, 10420, 5, "giunzione"},
        {1098, kInspection, 10430, 5, "ispezione"},
        {1099, kUvTunnel, 10445, 5, "tunneluv"},
        {1091, kMultizone, 10340, 5, "multizona", true},
    };
    return rows;
}

// The view registers with the document only once all captions and buttons exist, so an update
// arriving from then on finds them complete. The texts are set last, because whether a button
// needs a caption depends on its picture having loaded.
CSelSectionView::CSelSectionView(IOvuDocument* doc, const QString& pictureFolder, QWidget* parent)
    : QWidget(parent), m_pDoc(doc), m_pictureFolder(pictureFolder)
{
    setObjectName(QStringLiteral("SectionPalette"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (int group = 0; group < static_cast<int>(std::size(kGroups)); ++group) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QString::number(kGroups[group].control));
        caption->setAutoFillBackground(true);
        caption->setStyleSheet(QStringLiteral("background-color: palette(highlight); color: rgb(255, 255, 0);"
                                              " font-weight: 700;"));
        m_captions.push_back(caption);
        layout->addWidget(caption);
        auto* content = new QWidget(this);
        BuildGroup(group, content);
        layout->addWidget(content);
    }
    layout->addStretch(1);
    m_pNewOffer = new QPushButton(this);
    m_pNewOffer->setObjectName(QStringLiteral("1184"));
    m_pNewOffer->setStyleSheet(QStringLiteral("font-family: Verdana; font-weight: 900; color: rgb(0, 0, 128);"));
    connect(m_pNewOffer, &QPushButton::clicked, this, [] { SendFrameMessage(WM_OVU_NEW_OFFER); });
    layout->addWidget(m_pNewOffer);
    if (m_pDoc)
        m_pDoc->AddView(this);
    UpdateTexts();
}

// The document is used here once more, so it must outlive the palette.
CSelSectionView::~CSelSectionView()
{
    if (m_pDoc)
        m_pDoc->RemoveView(this);
}

void CSelSectionView::BuildGroup(int group, QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    int cell = 0;
    for (const PaletteRow& row : Rows()) {
        if (row.group != group)
            continue;
        auto* button = new CTrackLookButton(content);
        button->setObjectName(QString::number(row.control));
        // When the picture cannot be loaded the button keeps a null icon, which UpdateTexts takes
        // as the sign to write the section's name on it.
        if (button->LoadBitmaps(SectionPictureNames::Resolve(m_pictureFolder, QString::fromLatin1(row.picture)))) {
            button->SetBitmapOnly(true);
            button->setIconSize(QSize(kButtonSide, kButtonSide));
        }
        button->setVisible(!row.hidden);
        connect(button, &CTrackLookButton::clicked, this, [this, &row] { OnAddSectionButton(row); });
        button->installEventFilter(this);
        m_buttons.emplace_back(&row, button);
        // A hidden button is still created, connected and registered, so Button() finds it and its
        // texts are kept up to date; it just stays out of the layout.
        if (row.hidden)
            continue;
        grid->addWidget(button, cell / kColumns, cell % kColumns);
        ++cell;
    }
}

// Gives null for an id that is not in the table.
CTrackLookButton* CSelSectionView::Button(int control) const
{
    for (const auto& [row, button] : m_buttons) {
        if (row->control == control)
            return button;
    }
    return nullptr;
}

QLabel* CSelSectionView::GroupCaption(int group) const
{
    return group >= 0 && group < static_cast<int>(m_captions.size()) ? m_captions[static_cast<size_t>(group)] : nullptr;
}

// Can be run again at any time: it replaces the texts in place, and the captions are matched to
// kGroups by index.
void CSelSectionView::UpdateTexts()
{
    for (size_t group = 0; group < m_captions.size(); ++group)
        m_captions[group]->setText(g_Language.GetText(kGroups[group].textId));
    for (const auto& [row, button] : m_buttons) {
        const QString name = g_Language.GetText(row->nameTextId).left(kTipChars);
        button->setToolTip(name);
        button->setStatusTip(name);
        if (button->icon().isNull())
            button->setText(name);
    }
    m_pNewOffer->setText(g_Language.GetText(kNewOfferTextId));
}

void CSelSectionView::OnUpdate(CDocView*, int hint, CHintObj*)
{
    if (hint == HINT_OPTIONS_CHANGED)
        UpdateTexts();
}

// A button dragged further than a click carries its kind to the unit drawing, which adds the
// section where it is dropped; the junction guard holds as for a click.
bool CSelSectionView::eventFilter(QObject* watched, QEvent* event)
{
    // The filter may see events of a button before it is registered, or of other objects; those go
    // to the base class.
    const auto found = std::find_if(m_buttons.begin(), m_buttons.end(),
                                    [watched](const auto& entry) { return entry.second == watched; });
    if (found == m_buttons.end())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Enter) {   // the section's name at once, not after the tip's delay
        CTrackLookButton* button = found->second;
        QToolTip::showText(button->mapToGlobal(QPoint(0, button->height())), button->toolTip(), button);
    }
    // The press is only noted, not consumed, so the button still handles it and an ordinary click
    // keeps working.
    if (event->type() == QEvent::MouseButtonPress)
        m_pressPos = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (event->type() != QEvent::MouseMove || !(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
        return QWidget::eventFilter(watched, event);
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    // Small movements of the hand stay with the button. Only from the platform's drag distance on,
    // measured as |dx| + |dy| from the press, does the press become a drag.
    if ((pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return false;
    CTrackLookButton* button = found->second;
    // Releasing the button's pressed look first keeps the end of the drag from also counting as a
    // click, which would add the section a second time.
    button->setDown(false);
    if (!MayAdd(*found->first))
        return true;
    // The drag takes over the mime data, so it is not deleted here. The kind travels as decimal
    // text, which the drop target has to parse back into a number.
    auto* data = new QMimeData;
    data->setData(COvuView::kSectionKindMime, QByteArray::number(found->first->kind));
    auto* drag = new QDrag(button);
    drag->setMimeData(data);
    drag->setPixmap(button->icon().pixmap(kButtonSide));
    drag->exec(Qt::CopyAction);
    return true;
}

// Shows the warning itself when it refuses, so call it once per attempt and add no second message.
// Kinds that do not join the parts pass without the document being asked.
bool CSelSectionView::MayAdd(const PaletteRow& row) const
{
    if (JoinsParts(row.kind) && UnitHasJunction()) {
        ShowWarning(g_Language.GetText(kJunctionTakenTextId));
        return false;
    }
    return true;
}

void CSelSectionView::OnAddSectionButton(const PaletteRow& row)
{
    if (!MayAdd(row))
        return;
    // The low word carries the kind and the high word is all ones: kind 5 gives 0xFFFF0005. The
    // value is put together as an unsigned 32-bit number, so it widens to a positive 64-bit one.
    SendFrameMessage(WM_OVU_ADD_SECTION, static_cast<qint64>(0xFFFF0000u | static_cast<quint32>(row.kind)),
                     kPalettePosition);
}

// Without a document or an offer there is nothing to collide with, so the answer is false and the
// request goes on to the frame.
bool CSelSectionView::UnitHasJunction() const
{
    const COffer* offer = m_pDoc ? m_pDoc->GetOffer() : nullptr;
    if (!offer)
        return false;
    for (int i = 0; i < offer->GetSectionCount(); ++i) {
        if (JoinsParts(offer->GetSectionAt(i)->GetKind()))
            return true;
    }
    return false;
}
