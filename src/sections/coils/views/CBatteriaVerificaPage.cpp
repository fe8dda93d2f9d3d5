#include "sections/coils/views/CBatteriaVerificaPage.h"

#include "data/CLanguage.h"
#include "makers/coil/CoilErrorProtocol.h"
#include "platform/MessageSink.h"
#include "sections/coils/CBatteriaSect.h"
#include "ui/IFrameMessages.h"
#include "ui/OvuMessages.h"
#include "ui/views/CClrButton.h"
#include "ui/views/CSelEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kTextDesignation = 16000;
constexpr int kTextInletAir = 16010;
constexpr int kTextLiquidInlet = 16030;
constexpr int kTextCapacityRow = 16040;
constexpr int kTextLiquidRow = 16050;
constexpr int kTextPrintCheck = 16060;
constexpr int kTextCalcola = 47090;
constexpr int kTextLiquidOutletForm = 18050;
constexpr int kTextLiquidFlowForm = 18090;
// Item data of the liquid-quantity forms: the outlet temperature, the flow.
constexpr int kLiquidOutletForm = 0;
constexpr int kLiquidFlowForm = 1;
// The kinds of the check's required value, in the order of TIPOPOTENZAVER.
constexpr int kTextTargetKcal = 47230;
constexpr int kTextTargetKw = 47240;
constexpr int kTextTargetOutletTemp = 47250;
constexpr int kTextVelocityWarning = 30310;
constexpr int kTextCheckTitle = 10237;
constexpr int kTextErrorCaption = 13030;
constexpr double kKcalPerKw = 860.0;

QString Red(bool red) { return red ? QStringLiteral("color: rgb(255, 0, 0);") : QString(); }

} // namespace

CBatteriaVerificaPage::CBatteriaVerificaPage(CBatteriaSect& section, const ICoilRatingEngine& engine, QWidget* parent)
    : QWidget(parent), m_section(section), m_engine(engine)
{
    setObjectName(QStringLiteral("CBatteriaVerificaPage"));
    BuildControls();
    ShowSection();
}

QDoubleSpinBox* CBatteriaVerificaPage::AddNumber(const char* name, double minimum, double maximum)
{
    auto* edit = new QDoubleSpinBox(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(minimum, maximum);
    edit->setDecimals(2);
    return edit;
}

QLabel* CBatteriaVerificaPage::AddResult(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void CBatteriaVerificaPage::BuildControls()
{
    auto* grid = new QGridLayout(this);
    m_pDesignation = AddResult("checkDesignation");
    m_pDesignation->setStyleSheet(
        QStringLiteral("background-color: rgb(128, 128, 128); color: rgb(255, 255, 0); font-weight: bold;"));
    m_pInletTemp = AddNumber("checkInletTemp", -60.0, 200.0);
    m_pInletHumidity = AddNumber("checkInletHumidity", 0.0, 100.0);
    m_pLiquidIn = AddNumber("checkLiquidIn", -40.0, 300.0);
    m_pLiquidForm = new CSelEdit(this);
    m_pLiquidForm->setObjectName(QStringLiteral("checkLiquidForm"));
    m_pLiquidForm->addItem(g_Language.GetText(kTextLiquidOutletForm), kLiquidOutletForm);
    m_pLiquidForm->addItem(g_Language.GetText(kTextLiquidFlowForm), kLiquidFlowForm);
    m_pLiquidValue = AddNumber("checkLiquidValue", -1.0, 1000000.0);
    // The required value of the check and its kind: kept with the coil, not shown.
    m_pTargetKind = new CSelEdit(this);
    m_pTargetKind->setObjectName(QStringLiteral("checkTargetKind"));
    int kind = 0;
    for (int id : {kTextTargetKcal, kTextTargetKw, kTextTargetOutletTemp})
        m_pTargetKind->addItem(g_Language.GetText(id), kind++);
    m_pTargetKind->hide();
    m_pTargetValue = AddNumber("checkTargetValue", -1000000.0, 1000000.0);
    m_pTargetValue->hide();
    m_pPrint = new QCheckBox(g_Language.GetText(kTextPrintCheck), this);
    m_pPrint->setObjectName(QStringLiteral("checkPrint"));
    m_pRate = CClrButton::MakeCalculateButton(g_Language.GetText(kTextCalcola), this);
    m_pRate->setObjectName(QStringLiteral("checkRate"));
    m_pDesignPoints = new QPushButton(QStringLiteral("?"), this);
    m_pDesignPoints->setObjectName(QStringLiteral("checkDesignPoints"));
    m_pCapacityKcal = AddResult("checkCapacityKcal");
    m_pCapacityKw = AddResult("checkCapacityKw");
    m_pOutletTemp = AddResult("checkOutletTemp");
    m_pOutletHumidity = AddResult("checkOutletHumidity");
    m_pLiquidInShown = AddResult("checkLiquidInShown");
    m_pLiquidOut = AddResult("checkLiquidOut");
    m_pLiquidFlow = AddResult("checkLiquidFlow");
    m_pLiquidVelocity = AddResult("checkLiquidVelocity");
    m_pVelocityWarning = AddResult("checkVelocityWarning");
    int row = 0;
    grid->addWidget(new QLabel(g_Language.GetText(kTextDesignation), this), row, 0);
    grid->addWidget(m_pDesignation, row++, 1, 1, 3);
    grid->addWidget(new QLabel(g_Language.GetText(kTextInletAir), this), row, 0);
    grid->addWidget(m_pInletTemp, row, 1);
    grid->addWidget(m_pInletHumidity, row++, 2);
    grid->addWidget(new QLabel(g_Language.GetText(kTextLiquidInlet), this), row, 0);
    grid->addWidget(m_pLiquidIn, row++, 1);
    grid->addWidget(m_pLiquidForm, row, 0);
    grid->addWidget(m_pLiquidValue, row++, 1);
    grid->addWidget(m_pPrint, row, 0);
    grid->addWidget(m_pDesignPoints, row, 2);
    grid->addWidget(m_pRate, row++, 3);
    grid->addWidget(new QLabel(g_Language.GetText(kTextCapacityRow), this), row, 0);
    grid->addWidget(m_pCapacityKcal, row, 1);
    grid->addWidget(m_pCapacityKw, row, 2);
    grid->addWidget(m_pOutletTemp, row, 3);
    grid->addWidget(m_pOutletHumidity, row++, 4);
    grid->addWidget(new QLabel(g_Language.GetText(kTextLiquidRow), this), row, 0);
    grid->addWidget(m_pLiquidInShown, row, 1);
    grid->addWidget(m_pLiquidOut, row, 2);
    grid->addWidget(m_pLiquidFlow, row, 3);
    grid->addWidget(m_pLiquidVelocity, row++, 4);
    grid->addWidget(m_pVelocityWarning, row++, 0, 1, 5);
    grid->setRowStretch(row, 1);
    connect(m_pRate, &QPushButton::clicked, this, &CBatteriaVerificaPage::OnCalcola);
    connect(m_pDesignPoints, &QPushButton::clicked, this, &CBatteriaVerificaPage::OnDesignPoints);
    connect(m_pPrint, &QCheckBox::toggled, this, &CBatteriaVerificaPage::OnPrintToggled);
}

bool CBatteriaVerificaPage::ControlsShowPreview() const
{
    if (!m_preview)
        return false;
    const CoilSectionRow& r = m_preview->row;
    const auto same = [](const QDoubleSpinBox* edit, double value) { return std::abs(edit->value() - value) < 0.005; };
    return same(m_pInletTemp, r.TGINVER) && same(m_pInletHumidity, r.UMGINVER) && same(m_pLiquidIn, r.TLINVER)
        && same(m_pLiquidValue, r.PORTATALIQVER) && m_pPrint->isChecked() == (r.STAMPAVERIFICA != 0)
        && m_pLiquidForm->currentIndex() == static_cast<int>(m_section.GetCheckLiquidForm());
}

void CBatteriaVerificaPage::StoreControls()
{
    if (ControlsShowPreview())
        return;
    TakeControls();
}

void CBatteriaVerificaPage::TakeControls()
{
    m_preview.reset();
    CoilSectionRow row = m_section.Row();
    row.TGINVER = m_pInletTemp->value();
    row.UMGINVER = m_pInletHumidity->value();
    row.TLINVER = m_pLiquidIn->value();
    row.PORTATALIQVER = m_pLiquidValue->value();
    row.STAMPAVERIFICA = m_pPrint->isChecked() ? 1 : 0;
    row.TIPOPOTENZAVER = static_cast<short>(std::max(0, m_pTargetKind->currentIndex()));
    row.TEMPUSCITAFREDDAVER = m_pTargetValue->value();
    const auto form = m_pLiquidForm->currentIndex() == 0 ? CoilCheckRating::LiquidForm::OutletTemp
                                                         : CoilCheckRating::LiquidForm::Flow;
    m_section.SetCheckInputs(row, form);
}

const CoilSectionRow& CBatteriaVerificaPage::ShownRow() const
{
    return m_preview ? m_preview->row : m_section.Row();
}

void CBatteriaVerificaPage::ShowSection()
{
    const CoilSectionRow& r = ShownRow();
    const QSignalBlocker block(m_pPrint);
    m_pDesignation->setText(r.Sigla);
    m_pInletTemp->setValue(r.TGINVER);
    m_pInletHumidity->setValue(r.UMGINVER);
    m_pLiquidIn->setValue(r.TLINVER);
    m_pLiquidForm->setCurrentIndex(static_cast<int>(m_section.GetCheckLiquidForm()));
    m_pLiquidValue->setValue(r.PORTATALIQVER);
    m_pPrint->setChecked(r.STAMPAVERIFICA != 0);
    m_pTargetKind->setCurrentIndex(std::clamp<int>(r.TIPOPOTENZAVER, 0, m_pTargetKind->count() - 1));
    m_pTargetValue->setValue(r.TEMPUSCITAFREDDAVER);
    m_pRate->setEnabled(m_section.IsValid());
    ShowResults();
}

void CBatteriaVerificaPage::ShowResults()
{
    const CoilSectionRow& r = ShownRow();
    m_pCapacityKcal->setText(QStringLiteral("%1 kcal/h").arg(r.POTENZAVER, 0, 'f', 0));
    m_pCapacityKw->setText(QStringLiteral("%1 kW").arg(std::round(r.POTENZAVER / kKcalPerKw * 100.0) / 100.0, 0, 'f', 2));
    m_pOutletTemp->setText(QStringLiteral("%1 \u00B0C").arg(std::round(r.TGOUTVER * 100.0) / 100.0, 0, 'f', 1));
    m_pOutletTemp->setStyleSheet(Red(!m_preview && m_section.CheckMissesTarget()));
    m_pOutletHumidity->setText(QStringLiteral("%1 %").arg(r.UMGOUTVER, 0, 'f', 1));
    m_pLiquidInShown->setText(QStringLiteral("%1 \u00B0C").arg(r.TLINVER, 0, 'f', 2));
    m_pLiquidOut->setText(QStringLiteral("%1 \u00B0C").arg(r.TLOUTVER, 0, 'f', 2));
    m_pLiquidFlow->setText(QStringLiteral("%1 dm\u00B3/h").arg(m_preview ? m_preview->liquidFlow : m_section.GetCheckLiquidFlow(), 0, 'f', 0));
    const double velocity = m_preview ? m_preview->liquidVelocity : m_section.GetCheckLiquidVelocity();
    const bool outside = CoilCheckRating::VelocityOutsideRange(velocity);
    m_pLiquidVelocity->setText(QStringLiteral("%1 m/s").arg(velocity, 0, 'f', 2));
    m_pLiquidVelocity->setStyleSheet(Red(outside));
    m_pVelocityWarning->setText(outside ? g_Language.GetText(kTextVelocityWarning) : QString());
}

void CBatteriaVerificaPage::OnCalcola()
{
    if (!m_section.IsValid())
        return;
    TakeControls();
    const CoilCheckRating::Answer answer = m_section.RunCheck(m_engine);
    ShowSection();
    if (answer.message.textId > 0) {
        const QString text = CoilErrorProtocol::Compose(g_Language.GetText(answer.message.textId), answer.message);
        ShowWarning(QStringLiteral("%1 %2 : %3")
                        .arg(g_Language.GetText(kTextCheckTitle), g_Language.GetText(kTextErrorCaption), text),
                    m_section.GetName());
    }
    if (answer.status != CoilCheckRating::Status::Skipped)
        SendFrameMessage(WM_OVU_REDRAW_UNIT);
}

void CBatteriaVerificaPage::Prepare()
{
    if (m_section.PrepareCheck())
        ShowSection();
}

void CBatteriaVerificaPage::OnDesignPoints()
{
    TakeControls();
    Prepare();
    OnCalcola();
}

void CBatteriaVerificaPage::OnCoilRated()
{
    m_preview.reset();
    m_section.TakeDesignFlowForCheck();
    ShowSection();
    Prepare();
    if (m_section.Row().STAMPAVERIFICA != 0)
        OnCalcola();
}

void CBatteriaVerificaPage::OnViewsReloaded()
{
    // A check printed with the coil follows the unit as it now stands; any other check is shown
    // as the section holds it and taken again when the user enters the page.
    if (m_preview) {
        ShowPreview();
        return;
    }
    if (m_section.Row().STAMPAVERIFICA == 0) {
        ShowSection();
        return;
    }
    Prepare();
    OnCalcola();
}

void CBatteriaVerificaPage::OnTabEntered()
{
    // A check the user never gave is rated from the unit's own inputs and only shown: viewing
    // the page is no change of the coil.
    if (!m_section.IsCheckGiven() && m_section.Row().STAMPAVERIFICA == 0) {
        ShowPreview();
        return;
    }
    // The section may have changed while the page was hidden: its values, not the page's, hold.
    m_section.TakeDesignFlowForCheck();
    ShowSection();
    Prepare();
    OnCalcola();
}

void CBatteriaVerificaPage::ShowPreview()
{
    m_preview = m_section.PreviewCheck(m_engine);
    ShowSection();
}

void CBatteriaVerificaPage::OnPrintToggled()
{
    // A check printed with the coil is stored with its results: one only shown is rated now.
    if (m_preview)
        OnCalcola();
    else
        StoreControls();
}
