/*
 * Edits one electric heater section and shows what it computes. Picking a heater, pressing the
 * calculate button and pressing "?" each call one method of the section and pass the text id it
 * returns to Report, which warns on a positive id, refills the controls and has the frame redraw
 * the unit. ShowSection is the one path from the section to the controls, and pane activation and
 * the document hints use it too. Typed inlet air stays in the two boxes until the calculate button
 * hands it over, so a refill before that replaces it with the section's values.
 */
#include "sections/coils/views/CBatteriaElettricaView.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "sections/coils/CBatteriaElettricaSect.h"
#include "ui/IFrameMessages.h"
#include "ui/OvuMessages.h"
#include "ui/views/CClrButton.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kTextName = 10240;
constexpr int kTextPower = 14560;
constexpr int kTextInletTemp = 29010;
constexpr int kTextOutletTemp = 29020;
constexpr int kTextOutletHumidity = 29025;
constexpr int kTextStages = 29030;
constexpr int kTextDeltaT = 29050;
constexpr int kTextStagesUnit = 102360;
constexpr int kTextPanelNotIncluded = 166080;
constexpr int kTextCalcola = 47090;
constexpr int kTextHeater = 29040;

} // namespace

CBatteriaElettricaView::CBatteriaElettricaView(CBatteriaElettricaSect& section, QWidget* parent)
    : QWidget(parent), m_section(section)
{
    setObjectName(QStringLiteral("CBatteriaElettricaView"));
    // Must come before ShowSection, which writes through the pointers created here.
    BuildControls();
    ShowSection();
}

// Puts the caption in column 0 and the value over columns 1 and 2. The row number moves on in the
// second addWidget, so both land on the same row.
QLabel* CBatteriaElettricaView::AddRow(const char* name, int captionId)
{
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromLatin1(name));
    m_pGrid->addWidget(new QLabel(g_Language.GetText(captionId), this), m_nGridRow, 0);
    m_pGrid->addWidget(value, m_nGridRow++, 1, 1, 2);
    return value;
}

void CBatteriaElettricaView::BuildControls()
{
    m_pGrid = new QGridLayout(this);
    auto* title = new QLabel(g_Language.GetText(kTextName), this);
    title->setObjectName(QStringLiteral("heaterTitle"));
    title->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0); background: rgb(128, 128, 128); font-weight: bold;"));
    m_pGrid->addWidget(title, m_nGridRow++, 0, 1, 3);
    m_pHeaters = new QComboBox(this);
    m_pHeaters->setObjectName(QStringLiteral("heaterList"));
    m_pGrid->addWidget(new QLabel(g_Language.GetText(kTextHeater), this), m_nGridRow, 0);
    m_pGrid->addWidget(m_pHeaters, m_nGridRow++, 1, 1, 2);
    m_pInletTemp = new QDoubleSpinBox(this);
    m_pInletTemp->setObjectName(QStringLiteral("heaterInletTemp"));
    // The spin box clamps to this range and rounds to one decimal: a stored 20.04 is shown, and
    // handed back by OnCalcola, as 20.0.
    m_pInletTemp->setRange(-60.0, 100.0);
    m_pInletTemp->setDecimals(1);
    m_pInletTemp->setSuffix(QStringLiteral(" \u00B0C"));
    m_pInletHumidity = new QDoubleSpinBox(this);
    m_pInletHumidity->setObjectName(QStringLiteral("heaterInletHumidity"));
    m_pInletHumidity->setRange(0.0, 100.0);
    m_pInletHumidity->setDecimals(1);
    m_pInletHumidity->setSuffix(QStringLiteral(" %"));
    m_pGrid->addWidget(new QLabel(g_Language.GetText(kTextInletTemp), this), m_nGridRow, 0);
    m_pGrid->addWidget(m_pInletTemp, m_nGridRow, 1);
    m_pGrid->addWidget(m_pInletHumidity, m_nGridRow, 2);
    m_pFromTreatment = new QPushButton(QStringLiteral("?"), this);
    m_pFromTreatment->setObjectName(QStringLiteral("heaterFromTreatment"));
    // The fourth widget of the inlet row, so the row number advances here and not at the three
    // calls before it.
    m_pGrid->addWidget(m_pFromTreatment, m_nGridRow++, 3);
    m_pPower = AddRow("heaterPower", kTextPower);
    m_pStages = AddRow("heaterStages", kTextStages);
    m_pDeltaT = AddRow("heaterDeltaT", kTextDeltaT);
    m_pOutletTemp = AddRow("heaterOutletTemp", kTextOutletTemp);
    m_pOutletHumidity = AddRow("heaterOutletHumidity", kTextOutletHumidity);
    m_pGrid->addWidget(new QLabel(g_Language.GetText(kTextPanelNotIncluded), this), m_nGridRow++, 0, 1, 3);
    m_pCompute = CClrButton::MakeCalculateButton(g_Language.GetText(kTextCalcola), this);
    m_pCompute->setObjectName(QStringLiteral("heaterCompute"));
    m_pGrid->addWidget(m_pCompute, m_nGridRow++, 2);
    // The empty row below the last one takes the spare height and keeps the rows together at the
    // top.
    m_pGrid->setRowStretch(m_nGridRow, 1);
    connect(m_pCompute, &QPushButton::clicked, this, &CBatteriaElettricaView::OnCalcola);
    // The activated signal comes from a user's choice, not from setCurrentIndex, so refilling the
    // list selects no heater in the section.
    connect(m_pHeaters, &QComboBox::activated, this, &CBatteriaElettricaView::OnHeaterChosen);
    connect(m_pFromTreatment, &QPushButton::clicked, this, &CBatteriaElettricaView::OnFromTreatment);
}

void CBatteriaElettricaView::FillHeaters()
{
    const QSignalBlocker block(m_pHeaters);
    m_pHeaters->clear();
    const QString stages = g_Language.GetText(kTextStagesUnit);
    // The list keeps the order of AvailableHeaters, because OnHeaterChosen passes the bare list
    // position to SelectHeater. Sorting or filtering here would pick another heater. A 7.5 kW type
    // with 3 stages reads "7.5 kW; 3" and the unit text.
    for (const ElectricHeaterType& type : m_section.AvailableHeaters())
        m_pHeaters->addItem(QStringLiteral("%1 kW; %2 %3").arg(type.kw, 0, 'f', 1).arg(type.stages).arg(stages),
                            type.idBatteria);
    // Gives -1 when the section's heater is not among those offered; the list then shows no
    // selection.
    const int chosen = m_pHeaters->findData(m_section.Heater().idBatteria);
    m_pHeaters->setCurrentIndex(chosen);
}

void CBatteriaElettricaView::ShowSection()
{
    m_bFilling = true;
    FillHeaters();
    const CoilSectionRow& r = m_section.Row();
    m_pInletTemp->setValue(r.Tgin);
    m_pInletHumidity->setValue(r.Umgin);
    const ElectricHeaterRow& h = m_section.Heater();
    const bool computed = m_section.IsComputed();
    // Blanks a result until the section is computed. The text is built before this check, so
    // GetDeltaT is called on an uncomputed section as well. Power and stages belong to the chosen
    // heater and are shown in both cases.
    const auto show = [computed](QLabel* label, const QString& text) { label->setText(computed ? text : QString()); };
    m_pPower->setText(QStringLiteral("%1 kW").arg(h.potenza, 0, 'f', 2));
    m_pStages->setText(QString::number(h.nstadi));
    show(m_pDeltaT, QStringLiteral("%1 K").arg(m_section.GetDeltaT(), 0, 'f', 2));
    show(m_pOutletTemp, QStringLiteral("%1 \u00B0C").arg(r.Tgout, 0, 'f', 2));
    show(m_pOutletHumidity, QStringLiteral("%1 %").arg(r.Umgout, 0, 'f', 2));
    m_bFilling = false;
}

void CBatteriaElettricaView::Report(int textId)
{
    if (textId > 0)
        ShowWarning(g_Language.GetText(textId), m_section.GetName());
    // Runs after a warning too, so the boxes return to what the section holds instead of what was
    // typed.
    ShowSection();
    SendFrameMessage(WM_OVU_REDRAW_UNIT);
}

void CBatteriaElettricaView::OnHeaterChosen(int position)
{
    if (!m_bFilling)
        Report(m_section.SelectHeater(position));
}

void CBatteriaElettricaView::OnCalcola()
{
    Report(m_section.SetInletAir(m_pInletTemp->value(), m_pInletHumidity->value()));
}

void CBatteriaElettricaView::OnFromTreatment()
{
    Report(m_section.TakeInletFromTreatment());
}

qint64 CBatteriaElettricaView::OnPaneMessage(int message, qint64, qint64)
{
    // Returning 1 marks the message as handled; the other messages get 0.
    if (message == WM_OVU_VIEW_ACTIVATE) {
        ShowSection();
        return 1;
    }
    return 0;
}

void CBatteriaElettricaView::OnUpdate(CDocView*, int hint, CHintObj*)
{
    switch (hint) {
    // The air treatment has given the heater the air of its design season: it shows it.
    case HINT_RELOAD_VIEWS:
    case HINT_REFRESH_CONTROLS:
    case HINT_TREATMENT_RESET:
    case HINT_TREATMENT_WINTER:
    case HINT_TREATMENT_SUMMER:
        ShowSection();
        break;
    default: break;
    }
}
