#include "sections/misc/views/CDlgDimSerrandeSheet.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "sections/misc/CCamereMiscela.h"
#include "sections/misc/views/CCameraMiscelaView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTitleTextId = 198001;
constexpr int kByHandTextId = 198002;
constexpr int kCountTextId = 198003;
constexpr int kHeightTextId = 198004;
constexpr int kWidthTextId = 198005;
constexpr int kHorizontalTextId = 198006;
constexpr int kVerticalTextId = 198007;
constexpr int kCentredTextId = 198008;
constexpr int kAtStartTextId = 198009;
constexpr int kAtEndTextId = 198010;
constexpr int kAtOffsetTextId = 198011;
constexpr int kOffsetTextId = 198012;
constexpr int kMaxDampers = 2;           // dampers side by side in one face
constexpr double kLargestSide = 5000.0;  // mm

// The placements a page offers: across the opening (centred 4, start 6, end 5) and along it
// (centred 1, start 3, end 2); the last item of each places the first damper at an offset.
struct Placement
{
    int textId;
    int mode;
    bool offset;
};
constexpr Placement kAcross[] = {{kCentredTextId, 4, false}, {kAtStartTextId, 6, false}, {kAtEndTextId, 5, false},
                                 {kAtOffsetTextId, 4, true}};
constexpr Placement kAlong[] = {{kCentredTextId, 1, false}, {kAtStartTextId, 3, false}, {kAtEndTextId, 2, false},
                                {kAtOffsetTextId, 8, true}};

QString T(int id) { return g_Language.GetText(id); }

QDoubleSpinBox* Size(const QString& name)
{
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(name);
    spin->setRange(0.0, kLargestSide);
    spin->setDecimals(0);
    return spin;
}

template <size_t N>
QComboBox* Placements(const QString& name, const Placement (&items)[N])
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    for (size_t i = 0; i < N; ++i)
        combo->addItem(T(items[i].textId), static_cast<int>(i));
    return combo;
}

template <size_t N>
int IndexOf(const Placement (&items)[N], int mode)
{
    for (size_t i = 0; i < N; ++i)
        if (items[i].mode == mode && !items[i].offset)
            return static_cast<int>(i);
    return 0;
}

} // namespace

CDlgDimSerrandeSheet::CDlgDimSerrandeSheet(CCamereMiscela& box, int posRipresa, QWidget* parent)
    : QDialog(parent), m_box(box)
{
    setObjectName(QStringLiteral("damperSheet"));
    setWindowTitle(T(kTitleTextId));
    auto* layout = new QVBoxLayout(this);
    m_pPages = new QTabWidget;
    m_pPages->setObjectName(QStringLiteral("damperPages"));
    layout->addWidget(m_pPages);
    std::vector<CCamereMiscela*> parts{&box};
    for (CCamereMiscela* part : {box.GetReturnDamper(), box.GetExhaustDamper()})
        if (part)
            parts.push_back(part);
    const std::vector<int> labels = CCameraMiscelaView::PageLabels(box, posRipresa);
    m_pages.resize(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        m_pages[i].part = parts[i];
        QWidget* page = BuildPage(m_pages[i]);
        page->setObjectName(QStringLiteral("damperPage%1").arg(i));
        m_pPages->addTab(page, i < labels.size() ? T(labels[i]) : QString::number(i + 1));
        Show(m_pages[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgDimSerrandeSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgDimSerrandeSheet::reject);
}

QWidget* CDlgDimSerrandeSheet::BuildPage(Page& page)
{
    auto* widget = new QWidget;
    auto* form = new QFormLayout(widget);
    page.byHand = new QCheckBox(T(kByHandTextId));
    page.byHand->setObjectName(QStringLiteral("byHand"));
    page.count = new QSpinBox;
    page.count->setObjectName(QStringLiteral("count"));
    page.count->setRange(1, kMaxDampers);
    page.height = Size(QStringLiteral("height"));
    page.width = Size(QStringLiteral("width"));
    page.horizontal = Placements(QStringLiteral("horizontal"), kAcross);
    page.horzOffset = Size(QStringLiteral("horzOffset"));
    page.vertical = Placements(QStringLiteral("vertical"), kAlong);
    page.vertOffset = Size(QStringLiteral("vertOffset"));
    form->addRow(page.byHand);
    form->addRow(T(kCountTextId), page.count);
    form->addRow(T(kHeightTextId), page.height);
    form->addRow(T(kWidthTextId), page.width);
    form->addRow(T(kHorizontalTextId), page.horizontal);
    form->addRow(T(kOffsetTextId), page.horzOffset);
    form->addRow(T(kVerticalTextId), page.vertical);
    form->addRow(T(kOffsetTextId), page.vertOffset);
    const Page* p = &page;
    connect(page.byHand, &QCheckBox::toggled, this, [p] { Enable(*p); });
    connect(page.horizontal, &QComboBox::currentIndexChanged, this, [p] { Enable(*p); });
    connect(page.vertical, &QComboBox::currentIndexChanged, this, [p] { Enable(*p); });
    return widget;
}

void CDlgDimSerrandeSheet::Show(const Page& page)
{
    const PanelDivisionInfo& d = page.part->GetPanelDivision();
    page.byHand->setChecked(page.part->IsDamperSetByHand());
    page.count->setValue(std::max(1, d.m_nCount));
    page.height->setValue(d.m_dFirstSize);
    page.width->setValue(d.m_dSecondSize);
    page.horizontal->setCurrentIndex(IndexOf(kAcross, d.m_nHorzMode));
    page.vertical->setCurrentIndex(IndexOf(kAlong, d.m_nVertMode));
    page.horzOffset->setValue(d.m_adHorzOffsets.empty() ? 0.0 : d.m_adHorzOffsets.front());
    page.vertOffset->setValue(d.m_adVertOffsets.empty() ? 0.0 : d.m_adVertOffsets.front());
    Enable(page);
}

void CDlgDimSerrandeSheet::Enable(const Page& page)
{
    const bool hand = page.byHand->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{page.count, page.height, page.width, page.horizontal, page.vertical})
        w->setEnabled(hand);
    page.horzOffset->setEnabled(hand && kAcross[page.horizontal->currentIndex()].offset);
    page.vertOffset->setEnabled(hand && kAlong[page.vertical->currentIndex()].offset);
}

CCamereMiscela::DamperChoice CDlgDimSerrandeSheet::Choice(const Page& page)
{
    CCamereMiscela::DamperChoice choice{page.part, std::nullopt};
    if (!page.byHand->isChecked())
        return choice;
    const Placement& across = kAcross[page.horizontal->currentIndex()];
    const Placement& along = kAlong[page.vertical->currentIndex()];
    CCamereMiscela::ManualDamper damper;
    damper.count = page.count->value();
    damper.height = page.height->value();
    damper.width = page.width->value();
    damper.horzMode = across.mode;
    damper.vertMode = along.mode;
    if (across.offset)
        damper.horzOffset = page.horzOffset->value();
    if (along.offset)
        damper.vertOffset = page.vertOffset->value();
    choice.byHand = damper;
    return choice;
}

void CDlgDimSerrandeSheet::accept()
{
    std::vector<CCamereMiscela::DamperChoice> choices;
    for (const Page& page : m_pages)
        choices.push_back(Choice(page));
    QString error;
    size_t refused = 0;
    if (!m_box.SetDampers(choices, error, refused)) {
        m_pPages->setCurrentIndex(static_cast<int>(refused));
        ShowWarning(error);
        return;
    }
    QDialog::accept();
}
