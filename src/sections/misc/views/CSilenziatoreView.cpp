#include "sections/misc/views/CSilenziatoreView.h"

#include "ui/IOvuDocument.h"
#include "data/CLanguage.h"
#include "data/StartupTables.h"
#include "offer/OvuHints.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/PartValueCodes.h"
#include "sections/core/SectionAccessoryGridModel.h"
#include "sections/core/views/CBaseView.h"
#include "sections/core/views/CSectionGrid.h"
#include "sections/misc/CSilenziatore.h"
#include "ui/OvuMessages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kAttenuationText = 96020;
constexpr int kBaffleLengthText = 96000;
constexpr int kPassageText = 96010;
constexpr int kSectionLengthText = 96030;
const std::array<const char*, CSilenziatoreView::kBandCount> kBands{"63", "125", "250", "500", "1000", "2000", "4000", "8000"};

} // namespace

CSilenziatoreView::CSilenziatoreView(IOvuDocument* doc, CSilenziatore& section, CBaseView* grid, QWidget* parent)
    : QWidget(parent), m_pDoc(doc), m_section(section), m_pGrid(grid)
{
    auto* layout = new QVBoxLayout(this);
    grid->setParent(this);
    layout->addWidget(grid);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_pLength = AddReadOnlyField(QStringLiteral("length"));
    form->addRow(g_Language.GetText(kSectionLengthText) + QStringLiteral(" (mm)"), m_pLength);

    auto* group = new QGroupBox(g_Language.GetText(kAttenuationText), this);
    QFont bold = group->font();
    bold.setBold(true);
    group->setFont(bold);
    QPalette palette = group->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    group->setPalette(palette);
    auto* bands = new QGridLayout(group);
    bands->addWidget(new QLabel(QStringLiteral("f (Hz)"), group), 0, 0);
    bands->addWidget(new QLabel(QStringLiteral("dB"), group), 1, 0);
    for (int i = 0; i < kBandCount; ++i) {
        bands->addWidget(new QLabel(QString::fromLatin1(kBands[static_cast<size_t>(i)]), group), 0, i + 1, Qt::AlignCenter);
        QLineEdit* band = AddReadOnlyField(QStringLiteral("band%1").arg(kBands[static_cast<size_t>(i)]));
        band->setAlignment(Qt::AlignCenter);
        bands->addWidget(band, 1, i + 1);
        m_apBands[static_cast<size_t>(i)] = band;
    }
    layout->addWidget(group);

    auto* baffles = new QFormLayout;
    layout->addLayout(baffles);
    m_pBaffleLength = AddReadOnlyField(QStringLiteral("baffleLength"));
    baffles->addRow(g_Language.GetText(kBaffleLengthText) + QStringLiteral(" (mm)"), m_pBaffleLength);
    m_pPassage = AddReadOnlyField(QStringLiteral("passage"));
    baffles->addRow(g_Language.GetText(kPassageText) + QStringLiteral(" (mm)"), m_pPassage);
    layout->addStretch();
    connect(&grid->Grid()->Model(), &SectionAccessoryGridModel::AccessoryChosen, this, &CSilenziatoreView::OnAccessoryChosen);
    ShowSection();
}

QLineEdit* CSilenziatoreView::AddReadOnlyField(const QString& objectName)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(objectName);
    field->setReadOnly(true);
    return field;
}

void CSilenziatoreView::ShowSection()
{
    const double length = m_section.GetLength();
    m_pLength->setText(length > 0.0 ? QString::number(length, 'f', 0) : QString());
    const double baffle = m_section.GetBaffleLength();
    const bool known = baffle > 0.0;
    const SilencerAttenuationRow& row =
        g_adAttenuazioni[static_cast<size_t>(CSilenziatore::AttenuationRow(m_section.GetAccessoryValue(CSilenziatore::kLengthAccessory)))];
    for (size_t i = 0; i < m_apBands.size(); ++i)
        m_apBands[i]->setText(known ? QString::number(row[i], 'f', 0) : QString());
    m_pBaffleLength->setText(known ? QString::number(static_cast<int>(baffle)) : QString());
    m_pPassage->setText(known ? QString::number(static_cast<int>(SilencerBaffles::kPassage)) : QString());
}

void CSilenziatoreView::OnAccessoryChosen(int row)
{
    if (row != m_pGrid->Grid()->Model().RowOfAccessory(CSilenziatore::kLengthAccessory))
        return;
    if (m_pDoc) {
        CVentHint hint;
        const IUnitGeometry* unit = m_section.GetUnitGeometry();
        hint.m_bReturnPart = unit && unit->GetPartValue(PartValue::kPartNumber, m_section.GetPosition()) != 0.0;
        m_pDoc->UpdateAllViews(nullptr, HINT_FAN_CHANGED, &hint);
    }
    ShowSection();
}

qint64 CSilenziatoreView::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    const qint64 answer = m_pGrid->OnPaneMessage(message, wParam, lParam);
    if (message == WM_OVU_VIEW_ACTIVATE)
        ShowSection();
    return answer;
}
