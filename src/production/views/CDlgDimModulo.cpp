#include "production/views/CDlgDimModulo.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "production/views/ProductionTexts.h"

#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using ProductionTexts::Text;

constexpr int kTextCaption = 910010;
constexpr int kTextNotPositive = 910020;
constexpr int kTextConfirmCaption = 910030;
constexpr int kTextConfirm = 910031;
constexpr int kTextBase = 44020;
constexpr int kTextHeight = 44030;
constexpr int kTextLength = 910040;
constexpr int kTextPosX = 910050;
constexpr int kTextPosY = 910055;
constexpr int kTextCancel = 44040;
constexpr double kLargestMm = 100000.0;

// The Y label: its own text, or the X label with " X" made " Y".
QString PositionYLabel()
{
    const QString own = Text(kTextPosY, "");
    if (!own.isEmpty())
        return own;
    return Text(kTextPosX, "Posizione X").replace(QStringLiteral(" X"), QStringLiteral(" Y"));
}

} // namespace

CDlgDimModulo::CDlgDimModulo(infoPannelliSezione& module, double profileWidth, bool lengthEditable,
                             double heightLimit, double lengthLimit, QWidget* parent)
    : QDialog(parent), m_form(module, profileWidth, lengthEditable, heightLimit, lengthLimit)
{
    setObjectName(QStringLiteral("CDlgDimModulo"));
    setWindowTitle(Text(kTextCaption, "Dimensioni modulo"));
    const ModuleSizeEntry& start = m_form.Start();
    m_pBase = AddEdit("base", start.base, true);
    m_pHeight = AddEdit("height", start.height, true);
    m_pLength = AddEdit("length", start.length, m_form.IsLengthEditable());
    m_pPosX = AddEdit("posX", start.posX, false);
    m_pPosY = AddEdit("posY", start.posY, false);
    auto* form = new QFormLayout;
    form->addRow(Text(kTextBase, "Base"), m_pBase);
    form->addRow(Text(kTextHeight, "Altezza"), m_pHeight);
    form->addRow(Text(kTextLength, "Lunghezza"), m_pLength);
    form->addRow(Text(kTextPosX, "Posizione X"), m_pPosX);
    form->addRow(PositionYLabel(), m_pPosY);
    QDialogButtonBox* buttons = ProductionTexts::OkCancelButtons(*this, kTextCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QLineEdit* CDlgDimModulo::AddEdit(const char* name, double value, bool enabled)
{
    auto* edit = new QLineEdit(QString::number(value, 'f', 0), this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(new QDoubleValidator(-kLargestMm, kLargestMm, 1, edit));
    edit->setEnabled(enabled);
    return edit;
}

ModuleSizeEntry CDlgDimModulo::Read() const
{
    return {m_pBase->text().toDouble(), m_pHeight->text().toDouble(), m_pLength->text().toDouble(),
            m_pPosX->text().toDouble(), m_pPosY->text().toDouble()};
}

void CDlgDimModulo::accept()
{
    const ModuleSizeEntry entry = Read();
    switch (m_form.Check(entry)) {
    case ModuleSizeForm::Verdict::NotPositive:
        ShowWarning(Text(kTextNotPositive, "Base e altezza devono essere maggiori di zero."));
        return;
    case ModuleSizeForm::Verdict::NeedsConfirmation:
        if (!Confirmed())
            return;
        break;
    case ModuleSizeForm::Verdict::Accepted:
        break;
    }
    m_form.Apply(entry);
    QDialog::accept();
}

bool CDlgDimModulo::Confirmed() const
{
    const QString caption = Text(kTextConfirmCaption, "Dimensioni modulo");
    const QString question = g_Language.GetText(kTextConfirm);
    if (question.trimmed().isEmpty()) {
        ShowWarning(caption);
        return false;
    }
    return MessageSink::Current().Ask(caption, question, false);
}
