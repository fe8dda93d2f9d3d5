#include "production/views/CDlgSetDimOvu.h"

#include "platform/MessageSink.h"
#include "production/views/ProductionTexts.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTextCaption = 43130;
constexpr int kTextSupply = 44000;
constexpr int kTextReturn = 44010;
constexpr int kTextBase = 44020;
constexpr int kTextHeight = 44030;
constexpr int kTextCancel = 44040;
constexpr int kTextCheckCaption = 143130;
constexpr int kTextCheckMessage = 143132;
constexpr double kLargestSize = 100000.0;   // mm

QString Number(double value) { return QString::number(value, 'f', 0); }

} // namespace

CDlgSetDimOvu::CDlgSetDimOvu(COffer& unit, QWidget* parent) : QDialog(parent), m_check(unit), m_entry(m_check.Start())
{
    using ProductionTexts::Text;
    setObjectName(QStringLiteral("CDlgSetDimOvu"));
    setWindowTitle(Text(kTextCaption, "Dimensioni macchina"));
    const bool hasReturn = m_check.HasReturnPart();
    m_pSupplyBase = AddEdit(QStringLiteral("supplyBase"), m_entry.supplyBase, true);
    m_pSupplyHeight = AddEdit(QStringLiteral("supplyHeight"), m_entry.supplyHeight, true);
    m_pReturnBase = AddEdit(QStringLiteral("returnBase"), hasReturn ? m_entry.returnBase : 0.0, false);
    m_pReturnHeight = AddEdit(QStringLiteral("returnHeight"), hasReturn ? m_entry.returnHeight : 0.0,
                              m_check.IsReturnHeightEditable());
    auto* supply = new QGroupBox(Text(kTextSupply, "Mandata"), this);
    auto* supplyForm = new QFormLayout(supply);
    supplyForm->addRow(Text(kTextBase, "Base"), m_pSupplyBase);
    supplyForm->addRow(Text(kTextHeight, "Altezza"), m_pSupplyHeight);
    auto* back = new QGroupBox(Text(kTextReturn, "Ripresa"), this);
    auto* returnForm = new QFormLayout(back);
    returnForm->addRow(Text(kTextBase, "Base"), m_pReturnBase);
    returnForm->addRow(Text(kTextHeight, "Altezza"), m_pReturnHeight);
    QDialogButtonBox* buttons = ProductionTexts::OkCancelButtons(*this, kTextCancel);
    connect(m_pSupplyBase, &QLineEdit::textEdited, this, &CDlgSetDimOvu::OnSupplyBaseEdited);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(supply);
    layout->addWidget(back);
    layout->addWidget(buttons);
}

QLineEdit* CDlgSetDimOvu::AddEdit(const QString& name, double value, bool enabled)
{
    auto* edit = new QLineEdit(Number(value), this);
    edit->setObjectName(name);
    edit->setValidator(new QDoubleValidator(0.0, kLargestSize, 1, edit));
    edit->setEnabled(enabled);
    return edit;
}

void CDlgSetDimOvu::OnSupplyBaseEdited(const QString& text)
{
    if (!text.isEmpty()) {
        m_entry.supplyBase = text.toDouble();
        m_entry.returnBase = m_entry.supplyBase;
    }
    ShowValues();
}

void CDlgSetDimOvu::ShowValues()
{
    const bool hasReturn = m_check.HasReturnPart();
    m_pSupplyBase->setText(Number(m_entry.supplyBase));
    m_pSupplyHeight->setText(Number(m_entry.supplyHeight));
    m_pReturnBase->setText(Number(hasReturn ? m_entry.returnBase : 0.0));
    m_pReturnHeight->setText(Number(hasReturn ? m_entry.returnHeight : 0.0));
}

void CDlgSetDimOvu::ReadValues()
{
    if (!m_pSupplyBase->text().isEmpty())
        m_entry.supplyBase = m_pSupplyBase->text().toDouble();
    if (!m_pSupplyHeight->text().isEmpty())
        m_entry.supplyHeight = m_pSupplyHeight->text().toDouble();
    if (m_check.HasReturnPart() && !m_pReturnHeight->text().isEmpty())
        m_entry.returnHeight = m_pReturnHeight->text().toDouble();
    m_entry.returnBase = m_entry.supplyBase;
}

void CDlgSetDimOvu::accept()
{
    ReadValues();
    if (m_check.Fits(m_entry) || KeepSizeThatDoesNotFit())
        QDialog::accept();
}

bool CDlgSetDimOvu::KeepSizeThatDoesNotFit() const
{
    const QString caption = ProductionTexts::Text(kTextCheckCaption, "OVU");
    const QString message = ProductionTexts::Text(kTextCheckMessage, "Check the OVU size.");
    if (message.indexOf(QLatin1Char('?')) > 0)
        return MessageSink::Current().Ask(caption, message, false);
    ShowWarning(message, caption);
    return false;
}
