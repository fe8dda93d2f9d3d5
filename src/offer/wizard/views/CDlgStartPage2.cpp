/*
 * Carries three numbers between the page's edits and the StartSizeForm it shares with the sheet. A
 * search reads the edits into the form, checks their ranges, lets the form select its sizes and
 * then shows the form again. A row chosen in the grid goes straight to the form. Since the form
 * takes the numbers before their ranges are checked, a refused search leaves them there while the
 * grid keeps its old rows.
 */
#include "offer/wizard/views/CDlgStartPage2.h"

#include "data/CLanguage.h"
#include "offer/wizard/StartSizeForm.h"
#include "platform/MessageSink.h"
#include "sizing/FormNumber.h"
#include "sizing/SizingInputValidator.h"
#include "sizing/views/CSizeGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTextFlowNotPositive = 195107;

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
    // Needs the three edits to exist already; the rows appear in the order of Fields().
    for (const auto& [edit, label] : Fields())
        fields->addRow(m_texts.GetText(label), edit);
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
    // Collected here first, so that one unreadable edit leaves the form wholly unchanged.
    std::array<double, kFieldCount> values{};
    for (size_t i = 0; i < kFieldCount; ++i) {
        const std::optional<double> value = FormNumber::Parse(Fields()[i].first->text());
        if (!value)
            return Refuse(i, FormNumber::kTextNotANumber);
        values[i] = *value;
    }
    // The flows lose their fraction: 1200.9 becomes 1200, and 0.5 becomes 0, which OnSelect then
    // refuses as a supply flow.
    m_form.airFlow = static_cast<int>(values[0]);
    m_form.returnAirFlow = static_cast<int>(values[1]);
    m_form.velMaxAir = values[2];
    return true;
}

std::array<std::pair<QLineEdit*, int>, CDlgStartPage2::kFieldCount> CDlgStartPage2::Fields() const
{
    // The order is a contract: ReadControls stores values by these indexes, and OnSelect names the
    // field to refuse by them.
    return {{{m_airFlow, kTextAirFlow}, {m_returnAirFlow, kTextReturnAirFlow}, {m_velMax, kTextVelMax}}};
}

bool CDlgStartPage2::Refuse(size_t field, int textId)
{
    const auto [edit, label] = Fields()[field];
    ShowError(FormNumber::FieldMessage(m_texts.GetText(textId), m_texts.GetText(label)));
    edit->setFocus();
    edit->selectAll();
    return false;
}

void CDlgStartPage2::Refresh()
{
    m_airFlow->setText(QString::number(m_form.airFlow));
    m_returnAirFlow->setText(QString::number(m_form.returnAirFlow));
    m_velMax->setText(FormNumber::Format(m_form.velMaxAir));
    m_grid->Show(m_form.List());
}

// The sizes are listed for a supply flow above 0, a return flow that is not negative and a
// velocity above 0; a field that breaks this is named.
void CDlgStartPage2::OnSelect()
{
    if (!ReadControls())
        return;
    if (m_form.airFlow <= 0) {
        Refuse(0, kTextFlowNotPositive);
        return;
    }
    if (m_form.returnAirFlow < 0) {
        Refuse(1, SizingInputValidator::kTextNegativeFlow);
        return;
    }
    if (m_form.velMaxAir <= 0.0) {
        Refuse(2, SizingInputValidator::kTextVelocityNotPositive);
        return;
    }
    m_form.Select();
    // Rewrites the edits too, so that they show the values the search used, such as a flow without
    // its fraction.
    Refresh();
}

void CDlgStartPage2::OnSizeChosen(int idMacchina)
{
    m_form.Choose(idMacchina);
    // Only the grid is redrawn: a full Refresh would overwrite numbers typed since the last
    // search.
    m_grid->Show(m_form.List());
}
