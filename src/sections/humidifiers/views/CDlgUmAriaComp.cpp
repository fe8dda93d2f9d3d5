#include "sections/humidifiers/views/CDlgUmAriaComp.h"

#include "data/CLanguage.h"
#include "sections/humidifiers/CUmidifVapore.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
constexpr int kTextTitle = 25250;
constexpr int kTextCalculate = 47090;
} // namespace

CDlgUmAriaComp::CDlgUmAriaComp(CUmidifVapore& section, QWidget* parent)
    : QDialog(parent), m_section(section), m_form(section)
{
    setObjectName(QStringLiteral("CDlgUmAriaComp"));
    setWindowTitle(g_Language.GetText(kTextTitle));
    m_pLayout = new QFormLayout(this);
    m_pTempIn = AddNumber("tempin", QStringLiteral("t °C"), -40.0, 70.0, m_form.tempin);
    m_pRhIn = AddNumber("umrel", QStringLiteral("UR %"), 0.0, 100.0, m_form.umrel);
    m_pRise = AddNumber("deltax", QStringLiteral("Dx g/kg"), 0.0, 30.0, m_form.deltax);
    m_pFlow = AddNumber("portata", QStringLiteral("kg/h"), 0.0, 100000.0, m_form.portata);
    m_pSafety = AddNumber("fattsic", QStringLiteral("%"), 0.0, 100.0, m_form.fattsic);
    m_pOutlet = new QLabel(this);
    m_pOutlet->setObjectName(QStringLiteral("outlet"));
    m_pLayout->addRow(m_pOutlet);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pLayout->addRow(m_pMessage);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* calc = buttons->addButton(g_Language.GetText(kTextCalculate), QDialogButtonBox::ActionRole);
    calc->setObjectName(QStringLiteral("calcola"));
    m_pLayout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CDlgUmAriaComp::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CDlgUmAriaComp::reject);
    connect(calc, &QPushButton::clicked, this, &CDlgUmAriaComp::OnCalcola);
    connect(m_pRise, &QDoubleSpinBox::valueChanged, this, &CDlgUmAriaComp::OnRiseEdited);
    connect(m_pFlow, &QDoubleSpinBox::valueChanged, this, &CDlgUmAriaComp::OnFlowEdited);
    m_form.FlowFromRise();
    // A sizing that failed says why until the dialog calculates again.
    m_strMessage = section.SelectionProblem();
    Show();
}

QDoubleSpinBox* CDlgUmAriaComp::AddNumber(const char* name, const QString& label, double minimum, double maximum,
                                          double value)
{
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setDecimals(2);
    box->setValue(value);
    m_pLayout->addRow(label, box);
    return box;
}

void CDlgUmAriaComp::Store()
{
    m_form.tempin = m_pTempIn->value();
    m_form.umrel = m_pRhIn->value();
    m_form.deltax = m_pRise->value();
    m_form.portata = m_pFlow->value();
    m_form.fattsic = m_pSafety->value();
}

void CDlgUmAriaComp::Show()
{
    const QSignalBlocker b1(m_pRise);
    const QSignalBlocker b2(m_pFlow);
    m_pRise->setValue(m_form.deltax);
    m_pFlow->setValue(m_form.portata);
    m_pOutlet->setText(QStringLiteral("%1 °C  %2 %").arg(m_form.outletTemp, 0, 'f', 2).arg(m_form.outletRelHum, 0, 'f', 2));
    m_pMessage->setText(m_strMessage);
}

void CDlgUmAriaComp::OnRiseEdited()
{
    Store();
    m_form.FlowFromRise();
    Show();
}

void CDlgUmAriaComp::OnFlowEdited()
{
    Store();
    m_form.RiseFromFlow();
    Show();
}

void CDlgUmAriaComp::OnCalcola()
{
    Store();
    m_strMessage.clear();
    m_form.Calculate(m_strMessage);
    Show();
}

void CDlgUmAriaComp::accept()
{
    Store();
    m_strMessage.clear();
    if (!m_form.Commit(m_section, m_strMessage)) {
        Show();
        return;
    }
    QDialog::accept();
}
