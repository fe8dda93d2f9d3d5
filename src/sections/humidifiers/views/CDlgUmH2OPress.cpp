#include "sections/humidifiers/views/CDlgUmH2OPress.h"

#include "data/CLanguage.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
constexpr int kTextTitle = 166140;
constexpr int kTextCalculate = 47090;
constexpr int kTextNote = 106000;
constexpr int kTextInletTemp = 166310;
constexpr int kTextInletRh = 166315;
constexpr int kTextOverlap = 166130;
constexpr int kTextRise = 166330;
constexpr int kTextFlow = 166320;
constexpr int kTextCircuits = 166090;
constexpr int kTextNozzle = 166100;
constexpr int kTextPumpMaterial = 166110;
constexpr int kTextPumpDamper = 166120;
constexpr int kTextProbes = 166250;
constexpr int kTextKit = 166280;
constexpr int kTextOutlet = 166340;
constexpr int kTextModel = 166135;
constexpr int kTextWater = 166137;
constexpr int kCircuitTexts = 166150;     // then + 10 per circuit
constexpr int kNozzleTexts = 166190;
constexpr int kPumpMaterialTexts = 166210;
constexpr int kPumpDamperTexts = 166230;
constexpr int kProbeTexts = 166260;
constexpr int kKitTexts = 166290;
constexpr int kTextStep = 10;
} // namespace

CDlgUmH2OPress::CDlgUmH2OPress(CUmidifVapore& section, QWidget* parent)
    : QDialog(parent), m_section(section), m_form(section)
{
    setObjectName(QStringLiteral("CDlgUmH2OPress"));
    setWindowTitle(g_Language.GetText(kTextTitle));
    m_pLayout = new QFormLayout(this);
    auto* note = new QLabel(g_Language.GetText(kTextNote), this);
    note->setWordWrap(true);
    m_pLayout->addRow(note);
    m_pTempIn = AddNumber("tempin", kTextInletTemp, -40.0, 70.0, m_form.tempin);
    m_pRhIn = AddNumber("umrel", kTextInletRh, 0.0, 100.0, m_form.umrel);
    m_pOverlap = AddNumber("sovrapposizioneCurve", kTextOverlap, 0.0, 100.0, m_form.options.sovrapposizioneCurve);
    m_pRise = AddNumber("deltax", kTextRise, 0.0, 30.0, m_form.deltax);
    m_pFlow = AddNumber("portata", kTextFlow, 0.0, 100000.0, m_form.portata);
    m_pCircuits = AddChoice("ncircuiti", kTextCircuits, kCircuitTexts, 4, 1, m_form.options.ncircuiti);
    m_pNozzle = AddChoice("portataind", kTextNozzle, kNozzleTexts, 2, 0, m_form.options.portataind);
    m_pPumpMaterial = AddChoice("matpompa", kTextPumpMaterial, kPumpMaterialTexts, 2, 0, m_form.options.matpompa);
    m_pPumpDamper = AddChoice("smorzpompa", kTextPumpDamper, kPumpDamperTexts, 2, 0, m_form.options.smorzpompa);
    m_pProbes = AddChoice("tipoSonda", kTextProbes, kProbeTexts, 2, 0, m_form.options.tipoSonda);
    m_pKit = AddChoice("tipokit", kTextKit, kKitTexts, 2, 0, m_form.options.tipokit);
    m_pOutlet = new QLabel(this);
    m_pOutlet->setObjectName(QStringLiteral("outlet"));
    m_pLayout->addRow(g_Language.GetText(kTextOutlet), m_pOutlet);
    m_pWater = new QLabel(this);
    m_pWater->setObjectName(QStringLiteral("water"));
    m_pLayout->addRow(g_Language.GetText(kTextWater), m_pWater);
    m_pModel = new QLabel(this);
    m_pModel->setObjectName(QStringLiteral("model"));
    m_pLayout->addRow(g_Language.GetText(kTextModel), m_pModel);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setWordWrap(true);
    m_pLayout->addRow(m_pMessage);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* calc = buttons->addButton(g_Language.GetText(kTextCalculate), QDialogButtonBox::ActionRole);
    calc->setObjectName(QStringLiteral("calcola"));
    m_pLayout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgUmH2OPress::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgUmH2OPress::reject);
    connect(calc, &QPushButton::clicked, this, &CDlgUmH2OPress::OnCalcola);
    connect(m_pRise, &QDoubleSpinBox::valueChanged, this, &CDlgUmH2OPress::OnRiseEdited);
    connect(m_pFlow, &QDoubleSpinBox::valueChanged, this, &CDlgUmH2OPress::OnFlowEdited);
    // A sizing that failed says why until the dialog calculates again.
    m_strMessage = section.SelectionProblem();
    Show();
}

QDoubleSpinBox* CDlgUmH2OPress::AddNumber(const char* name, int label, double minimum, double maximum, double value)
{
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setDecimals(2);
    box->setValue(value);
    m_pLayout->addRow(g_Language.GetText(label), box);
    return box;
}

QComboBox* CDlgUmH2OPress::AddChoice(const char* name, int label, int first, int count, int firstData, int value)
{
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < count; ++i)
        combo->addItem(g_Language.GetText(first + kTextStep * i), firstData + i);
    combo->setCurrentIndex(std::max(0, combo->findData(value)));
    m_pLayout->addRow(g_Language.GetText(label), combo);
    return combo;
}

void CDlgUmH2OPress::Store()
{
    m_form.tempin = m_pTempIn->value();
    m_form.umrel = m_pRhIn->value();
    m_form.options.sovrapposizioneCurve = m_pOverlap->value();
    m_form.deltax = m_pRise->value();
    m_form.portata = m_pFlow->value();
    m_form.options.ncircuiti = m_pCircuits->currentData().toInt();
    m_form.options.portataind = m_pNozzle->currentData().toInt();
    m_form.options.matpompa = m_pPumpMaterial->currentData().toInt();
    m_form.options.smorzpompa = m_pPumpDamper->currentData().toInt();
    m_form.options.tipoSonda = m_pProbes->currentData().toInt();
    m_form.options.tipokit = m_pKit->currentData().toInt();
}

void CDlgUmH2OPress::Show()
{
    const QSignalBlocker b1(m_pRise);
    const QSignalBlocker b2(m_pFlow);
    m_pRise->setValue(m_form.deltax);
    m_pFlow->setValue(m_form.portata);
    m_pOutlet->setText(QStringLiteral("%1 °C  %2 %").arg(m_form.outletTemp, 0, 'f', 2).arg(m_form.outletRelHum, 0, 'f', 2));
    const bool sized = m_form.result && m_form.result->code == HighPressureAtomiser::kOk;
    m_pWater->setText(sized ? QString::number(m_form.result->waterFlow, 'f', 1) : QString());
    m_pModel->setText(sized ? m_form.result->model : QString());
    m_pMessage->setText(m_strMessage);
}

void CDlgUmH2OPress::OnRiseEdited()
{
    Store();
    m_form.FlowFromRise();
    Show();
}

void CDlgUmH2OPress::OnFlowEdited()
{
    Store();
    m_form.RiseFromFlow();
    Show();
}

void CDlgUmH2OPress::OnCalcola()
{
    Store();
    m_strMessage.clear();
    m_form.Calculate(m_strMessage);
    Show();
}

void CDlgUmH2OPress::accept()
{
    Store();
    m_strMessage.clear();
    if (!m_form.Commit(m_section, m_strMessage)) {
        Show();
        return;
    }
    QDialog::accept();
}
