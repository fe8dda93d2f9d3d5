#include "sizing/views/CSelAHUDlgPageTrat.h"

#include "data/CLanguage.h"
#include "platform/MessageSink.h"
#include "sizing/FormNumber.h"
#include "sizing/TreatmentForm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CSelAHUDlgPageTrat::CSelAHUDlgPageTrat(const CLanguage& texts, TreatmentForm& form, QWidget* parent)
    : QWidget(parent), m_texts(texts), m_form(form)
{
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("°C"), this), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("%"), this), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("m³/h"), this), 0, 4);
    const int headings[2] = {167670, 167700};
    const QString names[4] = {QStringLiteral("summerOutdoor"), QStringLiteral("summerRecirculated"),
                              QStringLiteral("winterOutdoor"), QStringLiteral("winterRecirculated")};
    for (int r = 0; r < 4; ++r) {
        const int line = r + 1 + r / 2;
        if (r % 2 == 0) {
            auto* heading = new QLabel(m_texts.GetText(headings[r / 2]), this);
            heading->setStyleSheet(r == 0 ? QStringLiteral("font-weight: bold; color: rgb(128, 0, 0);")
                                          : QStringLiteral("font-weight: bold; color: rgb(0, 0, 128);"));
            grid->addWidget(heading, line, 0);
        }
        grid->addWidget(new QLabel(m_texts.GetText(r % 2 == 0 ? 167680 : 167690), this), line, 1);
        for (int c = 0; c < 3; ++c) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(names[r] + QString::number(c));
            edit->setAlignment(Qt::AlignRight);
            grid->addWidget(edit, line, c + 2);
            m_edits[static_cast<size_t>(r)][static_cast<size_t>(c)] = edit;
        }
    }
    m_active = new QCheckBox(m_texts.GetText(167710), this);
    m_recovery = new QCheckBox(m_texts.GetText(167720), this);
    m_postHeating = new QCheckBox(m_texts.GetText(167730), this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    for (QCheckBox* check : {m_active, m_recovery, m_postHeating})
        layout->addWidget(check);
    layout->addStretch(1);
    Refresh();
}

std::array<std::array<double*, 3>, 4> CSelAHUDlgPageTrat::Values() const
{
    TreatmentInput& in = m_form.Input();
    return {{{&in.tempEstEsterna, &in.umEstEsterna, &in.portEstEsterna},
             {&in.tempEstRicir, &in.umEstRicir, &in.portEstRicir},
             {&in.tempInvEsterna, &in.umInvEsterna, &in.portInvEsterna},
             {&in.tempInvRicir, &in.umInvRicir, &in.portInvRicir}}};
}

bool CSelAHUDlgPageTrat::ReadControls()
{
    const auto values = Values();
    std::array<std::array<double, 3>, 4> read{};
    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 3; ++c) {
            const auto value = FormNumber::Parse(m_edits[r][c]->text());
            if (!value) {
                ShowError(m_texts.GetText(FormNumber::kTextNotANumber));
                return false;
            }
            read[r][c] = *value;
        }
    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 2; ++c)
            *values[r][c] = read[r][c];
    m_form.treatmentActive = m_active->isChecked() ? 1 : 0;
    m_form.calcoloRec = m_recovery->isChecked() ? 1 : 0;
    m_form.calcoloPost = m_postHeating->isChecked() ? 1 : 0;
    return true;
}

void CSelAHUDlgPageTrat::Refresh()
{
    const auto values = Values();
    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 3; ++c) {
            QLineEdit* edit = m_edits[r][c];
            edit->setText(FormNumber::Format(*values[r][c]));
            // Flows are derived; recirculated states need air in the return part.
            edit->setEnabled(c < 2 && (r % 2 == 0 || m_form.RecirculatedEditable()));
        }
    m_active->setChecked(m_form.treatmentActive != 0);
    m_recovery->setChecked(m_form.calcoloRec != 0);
    m_postHeating->setChecked(m_form.calcoloPost != 0);
}
