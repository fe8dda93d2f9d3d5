#include "sizing/views/CTreatmentPage.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kPowerDecimals = 2;   // kW
} // namespace

CTreatmentPage::CTreatmentPage(AirTreatmentSheetModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    auto* outer = new QVBoxLayout(this);
    m_pGrid = new QGridLayout;
    outer->addLayout(m_pGrid);
    outer->addStretch();
}

QString CTreatmentPage::Text(int id, const char* fallback)
{
    const QString text = g_Language.GetText(id).trimmed();
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

CTreatmentPage::Field CTreatmentPage::Bound(const char* name, double* value, int decimals)
{
    Field f;
    f.edit = new QLineEdit;
    f.edit->setObjectName(QString::fromLatin1(name));
    f.value = value;
    f.decimals = decimals;
    return f;
}

CTreatmentPage::Field CTreatmentPage::Power(const char* name, double* value, std::function<double()> computed)
{
    Field f = Bound(name, value, kPowerDecimals);
    f.computed = std::move(computed);
    return f;
}

CTreatmentPage::Field CTreatmentPage::Shown(const char* name, std::function<double()> shown, int decimals)
{
    Field f = Bound(name, nullptr, decimals);
    f.shown = std::move(shown);
    f.edit->setReadOnly(true);
    QFont bold = f.edit->font();
    bold.setBold(true);
    f.edit->setFont(bold);
    return f;
}

void CTreatmentPage::AddTitle(const QString& text, const QColor& colour)
{
    auto* title = new QLabel(text);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
    m_pGrid->addWidget(title, m_nRow++, 0, 1, 7);
}

std::vector<QLineEdit*> CTreatmentPage::AddRow(const QString& label, std::vector<Field> fields, const QStringList& units)
{
    m_pGrid->addWidget(new QLabel(label), m_nRow, 0);
    std::vector<QLineEdit*> edits;
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i].edit->setMaximumWidth(90);
        m_pGrid->addWidget(fields[i].edit, m_nRow, 1 + 2 * static_cast<int>(i));
        m_pGrid->addWidget(new QLabel(i < static_cast<size_t>(units.size()) ? units[int(i)] : QString()), m_nRow,
                           2 + 2 * static_cast<int>(i));
        edits.push_back(fields[i].edit);
        m_fields.push_back(fields[i]);
    }
    ++m_nRow;
    return edits;
}

QCheckBox* CTreatmentPage::AddCheck(const QString& text, bool* value, bool negated)
{
    auto* box = new QCheckBox(text);
    m_pGrid->addWidget(box, m_nRow++, 0, 1, 7);
    m_checks.push_back({box, value, negated});
    connect(box, &QCheckBox::toggled, this, [this, value, negated](bool on) {
        *value = on != negated;
        emit Changed();
    });
    return box;
}

void CTreatmentPage::AddButtons()
{
    auto* row = new QHBoxLayout;
    m_pCalculate = new QPushButton(Text(21440, "Calcolo trattamento"));
    m_pCalculate->setObjectName(QStringLiteral("calculate"));
    auto* reset = new QPushButton(Text(21451, "Reset trattamento"));
    reset->setObjectName(QStringLiteral("reset"));
    row->addWidget(m_pCalculate);
    row->addWidget(reset);
    row->addStretch();
    m_pGrid->addLayout(row, m_nRow++, 0, 1, 7);
    connect(m_pCalculate, &QPushButton::clicked, this, &CTreatmentPage::OnCalculate);
    connect(reset, &QPushButton::clicked, this, &CTreatmentPage::OnReset);
}

bool CTreatmentPage::Store(bool quiet)
{
    for (const Field& f : m_fields) {
        if (!f.value || !f.edit->isEnabled())
            continue;
        QString text = f.edit->text().trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double value = text.isEmpty() ? 0.0 : QLocale::c().toDouble(text, &ok);
        if (!text.isEmpty() && !ok) {
            if (quiet)
                return false;
            ShowError(Text(kTextInvalidNumber, "Inserire un numero valido."));
            f.edit->setFocus();
            f.edit->selectAll();
            return false;
        }
        *f.value = value;
    }
    return true;
}

void CTreatmentPage::Reload(const QLineEdit* keep)
{
    for (const Field& f : m_fields) {
        if (f.edit == keep)
            continue;
        const double value = f.value ? *f.value : f.shown();
        const double computed = value == 0.0 && f.computed ? f.computed() : 0.0;
        if (computed > 0.0) {
            f.edit->clear();
            f.edit->setPlaceholderText(QLocale::c().toString(computed, 'f', f.decimals));
            continue;
        }
        f.edit->setPlaceholderText(QString());
        f.edit->setText(QLocale::c().toString(value, 'f', f.decimals));
    }
    for (const CheckField& c : m_checks) {
        const QSignalBlocker block(c.box);
        c.box->setChecked(*c.value != c.negated);
    }
}

QLineEdit* CTreatmentPage::Edit(const QString& objectName) const
{
    for (const Field& f : m_fields)
        if (f.edit->objectName() == objectName)
            return f.edit;
    return nullptr;
}

void CTreatmentPage::CoupleOnEdit(QLineEdit* edit, AirTreatmentSheetModel::Flow flow)
{
    connect(edit, &QLineEdit::textEdited, this, [this, edit, flow](const QString& text) {
        if (text.endsWith(QLatin1Char('.')))
            return;   // a decimal point is being typed
        if (text.isEmpty()) {
            edit->setText(QStringLiteral("0"));
            edit->selectAll();
        }
        if (!Store(true))
            return;
        m_model.CoupleFlows(flow);
        Reload(edit);
        emit Changed();
    });
}

void CTreatmentPage::PairOnEdit(QLineEdit* temp, QLineEdit* power, AirTreatmentSheetModel::Pair pair)
{
    for (QLineEdit* edit : {temp, power}) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit, power, pair] {
            if (Store(true) && m_model.ClearOther(pair, edit == power))
                Reload(edit);
        });
    }
}

void CTreatmentPage::ShowProblem(const InputProblem& problem)
{
    ShowError(Text(problem.textId, "Valore non ammesso."));
    if (QLineEdit* edit = Edit(problem.field)) {
        edit->setFocus();
        edit->selectAll();
    }
}

void CTreatmentPage::SetRowEnabled(const std::vector<QLineEdit*>& row, bool enabled)
{
    for (QLineEdit* edit : row)
        edit->setEnabled(enabled);
}

void CTreatmentPage::OnCalculate()
{
    if (!Store())
        return;
    if (const auto problem = m_model.Check()) {
        ShowProblem(*problem);
        return;
    }
    m_model.Calculate();
    Reload();
    emit Changed();
}

void CTreatmentPage::OnReset()
{
    m_model.Reset();
    EnableControls();
    Reload();
    emit Changed();
}
