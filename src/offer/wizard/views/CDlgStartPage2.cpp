#include "offer/wizard/views/CDlgStartPage2.h"

#include "data/CLanguage.h"
#include "offer/wizard/StartSizeForm.h"
#include "platform/MessageSink.h"
#include "sizing/FormNumber.h"
#include "sizing/views/CSizeGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* MakeEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

} // namespace

CDlgStartPage2::CDlgStartPage2(const CLanguage& texts, StartSizeForm& form, QWidget* parent)
    : QWidget(parent), m_texts(texts), m_form(form)
{
    m_airFlow = MakeEdit("airFlow", this);
    m_returnAirFlow = MakeEdit("returnAirFlow", this);
    m_velMax = MakeEdit("velMax", this);
    auto* select = new QPushButton(m_texts.GetText(26020), this);
    select->setObjectName(QStringLiteral("select"));
    m_grid = new CSizeGrid(m_texts, this);
    m_templates = new CTemplateTree(m_texts, this);
    m_templates->setObjectName(QStringLiteral("templates"));
    m_templates->setFixedWidth(165);
    auto* fields = new QFormLayout;
    fields->addRow(m_texts.GetText(26000), m_airFlow);
    fields->addRow(m_texts.GetText(26270), m_returnAirFlow);
    fields->addRow(m_texts.GetText(26010), m_velMax);
    fields->addRow(QString(), select);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    auto* lists = new QHBoxLayout;
    lists->addWidget(m_grid, 1);
    lists->addWidget(m_templates);
    layout->addLayout(lists, 1);
    connect(select, &QPushButton::clicked, this, &CDlgStartPage2::OnSelect);
    connect(m_grid, &CSizeGrid::sizeChosen, this, &CDlgStartPage2::OnSizeChosen);
    Refresh();
}

bool CDlgStartPage2::ReadControls()
{
    const auto flow = FormNumber::Parse(m_airFlow->text());
    const auto returnFlow = FormNumber::Parse(m_returnAirFlow->text());
    const auto velMax = FormNumber::Parse(m_velMax->text());
    if (!flow || !returnFlow || !velMax) {
        ShowError(m_texts.GetText(FormNumber::kTextNotANumber));
        return false;
    }
    m_form.airFlow = static_cast<int>(*flow);
    m_form.returnAirFlow = static_cast<int>(*returnFlow);
    m_form.velMaxAir = *velMax;
    return true;
}

void CDlgStartPage2::Refresh()
{
    m_airFlow->setText(QString::number(m_form.airFlow));
    m_returnAirFlow->setText(QString::number(m_form.returnAirFlow));
    m_velMax->setText(FormNumber::Format(m_form.velMaxAir));
    m_grid->Show(m_form.List());
}

void CDlgStartPage2::OnSelect()
{
    if (!ReadControls())
        return;
    m_form.Select();
    Refresh();
}

void CDlgStartPage2::OnSizeChosen(int idMacchina)
{
    m_form.Choose(idMacchina);
    m_grid->Show(m_form.List());
}
