#include "sections/humidifiers/views/CUmidificatoriView.h"

#include "data/CLanguage.h"
#include "sections/core/views/CBaseView.h"
#include "sections/humidifiers/CUmidificatore.h"
#include "sections/humidifiers/views/HumidifierAccessoryMessages.h"
#include "sections/humidifiers/views/HumidifierLimitsWarning.h"
#include "sections/humidifiers/views/ShownValue.h"
#include "ui/OvuMessages.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextCalculate = 10450;
constexpr int kTextInlet = 1183;
constexpr int kTextOutlet = 1184;
constexpr int kTextNoOutlet = 30145;
const QString kInletButton = QStringLiteral("?");
} // namespace

CUmidificatoriView::CUmidificatoriView(CUmidificatore& section, CBaseView* grid, QWidget* parent, IOvuDocument* doc)
    : QWidget(parent), m_section(section), m_pGrid(grid)
{
    auto* layout = new QVBoxLayout(this);
    grid->setParent(this);
    layout->addWidget(grid);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_pTempIn = new QDoubleSpinBox(this);
    m_pTempIn->setObjectName(QStringLiteral("tempin"));
    m_pTempIn->setRange(-40.0, 70.0);
    form->addRow(g_Language.GetText(kTextInlet) + QStringLiteral(" °C"), m_pTempIn);
    m_pRhIn = new QDoubleSpinBox(this);
    m_pRhIn->setObjectName(QStringLiteral("umrel"));
    m_pRhIn->setRange(0.0, 100.0);
    form->addRow(g_Language.GetText(kTextInlet) + QStringLiteral(" %"), m_pRhIn);
    auto* inlet = new QPushButton(kInletButton, this);
    inlet->setObjectName(QStringLiteral("inletState"));
    form->addRow(inlet);
    m_pEfficiency = new QLabel(this);
    m_pEfficiency->setObjectName(QStringLiteral("sovrCurve"));
    form->addRow(QStringLiteral("η"), m_pEfficiency);
    m_pOutlet = new QLabel(this);
    m_pOutlet->setObjectName(QStringLiteral("outlet"));
    form->addRow(g_Language.GetText(kTextOutlet), m_pOutlet);
    auto* calc = new QPushButton(g_Language.GetText(kTextCalculate), this);
    calc->setObjectName(QStringLiteral("calcola"));
    form->addRow(calc);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setStyleSheet(QStringLiteral("color: darkred"));
    form->addRow(m_pMessage);
    layout->addStretch();
    connect(calc, &QPushButton::clicked, this, &CUmidificatoriView::OnCalcola);
    connect(inlet, &QPushButton::clicked, this, &CUmidificatoriView::OnInletState);
    HumidifierAccessoryMessages::Connect(*grid, section, doc);
    ShowSection();
}

void CUmidificatoriView::StoreControls()
{
    m_section.SetInletAir(ShownValue::Of(*m_pTempIn, m_section.GetInletTemp()),
                          ShownValue::Of(*m_pRhIn, m_section.GetInletRh()));
}

void CUmidificatoriView::ShowSection()
{
    m_pTempIn->setValue(m_section.GetInletTemp());
    m_pRhIn->setValue(m_section.GetInletRh());
    m_pEfficiency->setText(QString::number(m_section.GetSaturationEfficiency(), 'f', 2));
    m_pOutlet->setText(QStringLiteral("%1 °C  %2 %").arg(m_section.GetOutletTemp(), 0, 'f', 2).arg(m_section.GetOutletRh(), 0, 'f', 2));
}

void CUmidificatoriView::OnCalcola()
{
    StoreControls();
    m_pMessage->setText(m_section.CalcOutletState(false) ? QString() : g_Language.GetText(kTextNoOutlet));
    ShowSection();
}

void CUmidificatoriView::ShowMessage(int textId)
{
    m_pMessage->setText(textId ? g_Language.GetText(textId) : QString());
}

void CUmidificatoriView::OnInletState()
{
    StoreControls();
    ShowMessage(m_section.TakeInletAndCompute());
    ShowSection();
}

void CUmidificatoriView::Reload()
{
    m_pMessage->setText(m_section.ReloadMessageText());
    m_pGrid->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
    ShowSection();
}

void CUmidificatoriView::OnUpdate(CDocView*, int hint, CHintObj*)
{
    switch (hint) {
    case HINT_STORE_VIEWS:
        StoreControls();
        m_pGrid->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
        break;
    case HINT_RELOAD_VIEWS: Reload(); break;
    // The winter air treatment has passed the section: it shows the air it took.
    case HINT_TREATMENT_WINTER:
    case HINT_TREATMENT_RESET:
    case HINT_REFRESH_CONTROLS:
        ShowSection();
        break;
    default: break;
    }
}

qint64 CUmidificatoriView::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    if (message == WM_OVU_VIEW_DEACTIVATE) {
        StoreControls();
        HumidifierLimitsWarning::Check(this, m_section);
    }
    else if (message == WM_OVU_VIEW_ACTIVATE)
        ShowSection();
    return m_pGrid->OnPaneMessage(message, wParam, lParam);
}
