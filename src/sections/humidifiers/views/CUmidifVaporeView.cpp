#include "sections/humidifiers/views/CUmidifVaporeView.h"

#include "data/CLanguage.h"
#include "platform/NumberUtil.h"
#include "sections/core/views/CBaseView.h"
#include "sections/humidifiers/CUmidifVapore.h"
#include "sections/humidifiers/views/CDlgUmAriaComp.h"
#include "sections/humidifiers/views/CDlgUmH2OPress.h"
#include "sections/humidifiers/views/HumidifierAccessoryMessages.h"
#include "sections/humidifiers/views/HumidifierLimitsWarning.h"
#include "sections/humidifiers/views/ShownValue.h"
#include "ui/IFrameMessages.h"
#include "ui/IOvuDocument.h"
#include "ui/OvuMessages.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kTextCalculate = 10450;
constexpr int kTextProducer = 10490;
constexpr int kTextBrand = 10491;
constexpr int kTextControl = 10500;
constexpr int kTextSteamFlow = 10510;
constexpr int kTextInlet = 1183;
constexpr int kTextOutlet = 1184;
constexpr int kControlTexts[] = {10460, 10470, 10480, 10485};
const QString kInletButton = QStringLiteral("?");
} // namespace

CUmidifVaporeView::CUmidifVaporeView(CUmidifVapore& section, CBaseView* grid, QWidget* parent, IOvuDocument* doc)
    : QWidget(parent), m_section(section), m_pGrid(grid), m_pDoc(doc)
{
    auto* layout = new QVBoxLayout(this);
    grid->setParent(this);
    layout->addWidget(grid);
    m_pForm = new QFormLayout;
    layout->addLayout(m_pForm);
    m_pTempIn = AddNumber("tempin", g_Language.GetText(kTextInlet) + QStringLiteral(" °C"), 70.0, 2);
    m_pTempIn->setMinimum(-40.0);
    m_pRhIn = AddNumber("umrel", g_Language.GetText(kTextInlet) + QStringLiteral(" %"), 100.0, 2);
    auto* inlet = new QPushButton(kInletButton, this);
    inlet->setObjectName(QStringLiteral("inletState"));
    m_pForm->addRow(inlet);
    m_pSteam = AddNumber("portataVapore", g_Language.GetText(kTextSteamFlow) + QStringLiteral(" kg/h"), 10000.0, 2);
    m_pRise = new QLabel(this);
    m_pRise->setObjectName(QStringLiteral("dxVista"));
    m_pForm->addRow(QStringLiteral("Dx g/kg"), m_pRise);
    m_pOutlet = new QLabel(this);
    m_pOutlet->setObjectName(QStringLiteral("outlet"));
    m_pForm->addRow(g_Language.GetText(kTextOutlet), m_pOutlet);
    m_pBrand = new QComboBox(this);
    m_pBrand->setObjectName(QStringLiteral("marca"));
    m_pBrand->addItem(QStringLiteral("AMSTRONG"), CUmidifVapore::kSingleBrand);
    m_pBrand->addItem(QStringLiteral("CAREL"), CUmidifVapore::kListBrand);
    m_pForm->addRow(g_Language.GetText(kTextBrand), m_pBrand);
    m_pVoltage = new QComboBox(this);
    m_pVoltage->setObjectName(QStringLiteral("voltaggio"));
    m_pVoltage->addItem(QStringLiteral("400 Volt"), CUmidifVapore::k400Volt);
    m_pVoltage->addItem(QStringLiteral("230 Volt"), CUmidifVapore::k230Volt);
    m_pForm->addRow(QStringLiteral("V"), m_pVoltage);
    m_pControl = new QComboBox(this);
    m_pControl->setObjectName(QStringLiteral("tipoControllo"));
    for (int i = 0; i < 4; ++i)
        m_pControl->addItem(g_Language.GetText(kControlTexts[i]), i);
    m_pForm->addRow(g_Language.GetText(kTextControl), m_pControl);
    m_pProducers = new QComboBox(this);
    m_pProducers->setObjectName(QStringLiteral("produttori"));
    m_pForm->addRow(g_Language.GetText(kTextProducer), m_pProducers);
    m_pResult = new QLabel(this);
    m_pResult->setObjectName(QStringLiteral("result"));
    m_pResult->setWordWrap(true);
    m_pForm->addRow(m_pResult);
    m_pCalc = new QPushButton(g_Language.GetText(kTextCalculate), this);
    m_pCalc->setObjectName(QStringLiteral("calcola"));
    m_pForm->addRow(m_pCalc);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setWordWrap(true);
    m_pMessage->setStyleSheet(QStringLiteral("color: darkred"));
    m_pForm->addRow(m_pMessage);
    layout->addStretch();
    connect(m_pCalc, &QPushButton::clicked, this, &CUmidifVaporeView::OnCalcola);
    connect(inlet, &QPushButton::clicked, this, &CUmidifVaporeView::OnInletState);
    HumidifierAccessoryMessages::Connect(*grid, section, doc);
    connect(m_pProducers, &QComboBox::activated, this, &CUmidifVaporeView::OnProducerChosen);
    connect(m_pBrand, &QComboBox::activated, this, &CUmidifVaporeView::OnCalcola);
    connect(m_pControl, &QComboBox::activated, this, &CUmidifVaporeView::OnCalcola);
    connect(m_pVoltage, &QComboBox::activated, this, &CUmidifVaporeView::OnCalcola);
    ShowSection();
}

QDoubleSpinBox* CUmidifVaporeView::AddNumber(const char* name, const QString& label, double maximum, int decimals)
{
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0.0, maximum);
    box->setDecimals(decimals);
    m_pForm->addRow(label, box);
    return box;
}

void CUmidifVaporeView::StoreControls()
{
    m_section.SetInletAir(ShownValue::Of(*m_pTempIn, m_section.GetInletTemp()),
                          ShownValue::Of(*m_pRhIn, m_section.GetInletRh()));
    m_section.SetPageInputs({ShownValue::Of(*m_pSteam, m_section.GetSteamFlow()), m_pBrand->currentData().toInt(),
                             m_pControl->currentData().toInt(), m_pVoltage->currentData().toInt()});
}

void CUmidifVaporeView::ShowSection()
{
    const QSignalBlocker b1(m_pBrand);
    const QSignalBlocker b2(m_pControl);
    const QSignalBlocker b3(m_pVoltage);
    m_pVoltage->setCurrentIndex(m_pVoltage->findData(m_section.GetVoltage()));
    m_pTempIn->setValue(m_section.GetInletTemp());
    m_pRhIn->setValue(m_section.GetInletRh());
    m_pSteam->setValue(m_section.GetSteamFlow());
    const auto rise = m_section.RiseOf(m_section.GetSteamFlow());
    m_pRise->setText(rise ? QString::number(*rise, 'f', 1) : QStringLiteral("-"));
    m_pOutlet->setText(QStringLiteral("%1 °C  %2 %").arg(m_section.GetOutletTemp(), 0, 'f', 2).arg(m_section.GetOutletRh(), 0, 'f', 2));
    m_pBrand->setCurrentIndex(m_pBrand->findData(m_section.GetBrand()));
    m_pControl->setCurrentIndex(m_pControl->findData(m_section.GetControl()));
    const int type = m_section.Type();
    const bool steam = type == CUmidifVapore::kProducer || type == CUmidifVapore::kMainsSteam;
    m_pSteam->setEnabled(steam);
    m_pBrand->setVisible(type == CUmidifVapore::kProducer);
    m_pControl->setVisible(type == CUmidifVapore::kProducer && m_section.GetBrand() == CUmidifVapore::kListBrand);
    m_pVoltage->setVisible(type == CUmidifVapore::kProducer && m_section.GetBrand() == CUmidifVapore::kSingleBrand);
    m_pProducers->setVisible(type == CUmidifVapore::kProducer);
    m_pCalc->setVisible(type != CUmidifVapore::kPrepared);
    FillProducers();
    QString result;
    if (type == CUmidifVapore::kProducer && m_section.IsSelectionValid())
        result = QStringLiteral("%1 x %2  -  %3 x %4 mm, %5 mm").arg(m_section.GetUnitCount()).arg(m_section.GetProducerCode())
                     .arg(m_section.GetLanceCount()).arg(m_section.GetLanceLength()).arg(m_section.GetLength(), 0, 'f', 0);
    else if (type == CUmidifVapore::kCompressedAir && m_section.IsSelectionValid())
        result = QStringLiteral("%1 x 230 l/h + %2 x 60 l/h, %3 x %4").arg(m_section.GetCabinets230()).arg(m_section.GetCabinets60())
                     .arg(m_section.GetHeadCount()).arg(m_section.GetHeadName());
    else if (type == CUmidifVapore::kHighPressure && m_section.IsSelectionValid())
        result = QStringLiteral("%1: %2 kg/h").arg(m_section.GetAtomiserResult().model).arg(m_section.GetAtomiserResult().waterFlow, 0, 'f', 1);
    else if (type == CUmidifVapore::kMainsSteam && m_section.IsSelectionValid())
        result = QStringLiteral("%1 x %2 mm").arg(m_section.GetLanceCount()).arg(m_section.GetLanceLength());
    m_pResult->setText(result);
}

void CUmidifVaporeView::FillProducers()
{
    const QSignalBlocker blocker(m_pProducers);
    m_pProducers->clear();
    const double mass = m_section.AirMass();
    for (size_t i = 0; i < m_section.GetProducers().size(); ++i) {
        const infoproduttore& p = m_section.GetProducers()[i];
        const double rise = mass > 0.0 ? RoundTo(1, p.potenza * 1000.0 / mass) : 0.0;
        m_pProducers->addItem(QStringLiteral("%1 (%2 kg/h - %3 g/kg)").arg(p.codice).arg(p.potenza, 0, 'f', 0).arg(rise, 0, 'f', 2),
                              static_cast<int>(i));
    }
    m_pProducers->setCurrentIndex(m_section.GetProducerChoice() < m_pProducers->count() ? m_section.GetProducerChoice() : 0);
}

void CUmidifVaporeView::ShowMessage(const QString& text)
{
    m_pMessage->setText(text);
}

bool CUmidifVaporeView::RunAtomiserDialog()
{
    CDlgUmAriaComp dialog(m_section, this);
    return dialog.exec() == QDialog::Accepted;
}

bool CUmidifVaporeView::RunHighPressureDialog()
{
    CDlgUmH2OPress dialog(m_section, this);
    return dialog.exec() == QDialog::Accepted;
}

QString CUmidifVaporeView::SizeHighPressure()
{
    if (!m_section.AtomiserSizeAllowed())
        return g_Language.GetText(CUmidifVapore::kTextAtomiserSize);
    if (!RunHighPressureDialog())
        return QString();
    m_section.SizeHighPressureForWater();
    return m_section.SelectionProblem();
}

void CUmidifVaporeView::OnCalcola()
{
    StoreControls();
    QString message;
    switch (m_section.Type()) {
    case CUmidifVapore::kCompressedAir:
        if (!RunAtomiserDialog())
            return;
        m_section.SizeAtomisingHeads();
        message = m_section.SelectionProblem();
        break;
    case CUmidifVapore::kHighPressure:
        message = SizeHighPressure();
        break;
    default:
        m_section.Calculate(message);
        break;
    }
    ShowSection();
    SendFrameMessage(WM_OVU_REDRAW_UNIT);
    if (m_pDoc)
        m_pDoc->BroadcastVentHint(m_section.GetPosition());
    AskRecalculation(message);
}

void CUmidifVaporeView::OnProducerChosen(int index)
{
    QString message;
    m_section.TakeProducer(m_pProducers->itemData(index).toInt(), message);
    ShowSection();
    AskRecalculation(message);
}

void CUmidifVaporeView::AskRecalculation(const QString& message)
{
    ShowMessage(message);
    SendFrameMessage(WM_OVU_RECALC_REQUEST, 0, 0);
    if (!message.isEmpty())
        ShowMessage(message);   // the views' reload showed the section's standing message instead
}

void CUmidifVaporeView::OnInletState()
{
    StoreControls();
    const int textId = m_section.TakeInletAndCompute();
    ShowSection();
    AskRecalculation(textId ? g_Language.GetText(textId) : QString());
}

void CUmidifVaporeView::Reload()
{
    ShowMessage(m_section.ReloadMessageText());
    m_pGrid->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
    ShowSection();
}

void CUmidifVaporeView::FitSeparator()
{
    m_pGrid->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
    if (m_section.FitSeparatorToFollowingHeater())
        m_pGrid->OnPaneMessage(WM_OVU_VIEW_ACTIVATE, 0, 0);
}

void CUmidifVaporeView::OnUpdate(CDocView*, int hint, CHintObj*)
{
    switch (hint) {
    case HINT_STORE_VIEWS:
        StoreControls();
        m_pGrid->OnPaneMessage(WM_OVU_VIEW_DEACTIVATE, 0, 0);
        ShowMessage(m_section.ReloadMessageText());
        break;
    case HINT_RELOAD_VIEWS: Reload(); break;
    case HINT_SECTION_ADDED: FitSeparator(); break;
    // The winter air treatment has passed the section: it shows the air it took.
    case HINT_TREATMENT_WINTER:
    case HINT_TREATMENT_RESET:
    case HINT_REFRESH_CONTROLS:
        ShowSection();
        break;
    default: break;
    }
}

qint64 CUmidifVaporeView::OnPaneMessage(int message, qint64 wParam, qint64 lParam)
{
    if (message == WM_OVU_VIEW_DEACTIVATE) {
        StoreControls();
        HumidifierLimitsWarning::Check(this, m_section);
    }
    else if (message == WM_OVU_VIEW_ACTIVATE)
        ShowSection();
    return m_pGrid->OnPaneMessage(message, wParam, lParam);
}
