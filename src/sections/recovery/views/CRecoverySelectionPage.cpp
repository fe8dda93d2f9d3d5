#include "sections/recovery/views/CRecoverySelectionPage.h"

#include "app/COvuDoc.h"
#include "data/CLanguage.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoveryTextIds.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr double kLargestFlow = 200000.0;   // m³/h the fields take
constexpr double kLowestField = -40.0;      // °C; the checks refuse what lies outside the unit's limits
constexpr double kHighestField = 70.0;

} // namespace

CRecoverySelectionPage::CRecoverySelectionPage(COvuDoc* doc, CRecuperatoreSect& section, QWidget* parent)
    : QWidget(parent), m_pDoc(doc), m_section(section)
{
    setObjectName(QStringLiteral("recoverySelectionPage"));
    auto* form = new QFormLayout;
    m_pOutdoorFlow = AddField(form, RecoveryTextIds::kTextOutdoorFlow, "outdoorFlow", 0.0, kLargestFlow, 0);
    m_pExhaustFlow = AddField(form, RecoveryTextIds::kTextExhaustFlow, "exhaustFlow", 0.0, kLargestFlow, 0);
    m_pOutdoorTemp = AddField(form, RecoveryTextIds::kTextOutdoorTemp, "outdoorTemp", kLowestField - 10.0, kHighestField + 10.0, 1);
    m_pExhaustTemp = AddField(form, RecoveryTextIds::kTextExhaustTemp, "exhaustTemp", kLowestField - 10.0, kHighestField + 10.0, 1);
    m_pOutdoorHumidity = AddField(form, RecoveryTextIds::kTextOutdoorHumidity, "outdoorHumidity", 0.0, 100.0, 1);
    m_pExhaustHumidity = AddField(form, RecoveryTextIds::kTextExhaustHumidity, "exhaustHumidity", 0.0, 100.0, 1);
    m_pMaxDrop = AddField(form, RecoveryTextIds::kTextMaxDrop, "maxDrop", 0.0, 1000.0, 0);
    m_pMinEfficiency = AddField(form, RecoveryTextIds::kTextMinEfficiencyCaption, "minEfficiency", 0.0, 100.0, 1);

    m_pCalculate = new QPushButton(g_Language.GetText(RecoveryTextIds::kTextCalculate));
    m_pCalculate->setObjectName(QStringLiteral("calculate"));
    m_pApply = new QPushButton(g_Language.GetText(RecoveryTextIds::kTextApply));
    m_pApply->setObjectName(QStringLiteral("apply"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pCalculate);
    buttons->addWidget(m_pApply);
    buttons->addStretch();

    m_pGrid = new QTableView;
    m_pGrid->setObjectName(QStringLiteral("solutions"));
    m_pGrid->setModel(&m_model);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_pMessage = new QLabel;
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setStyleSheet(QStringLiteral("color: darkred"));
    m_pMessage->setWordWrap(true);
    m_pChosen = new QLabel;
    m_pChosen->setObjectName(QStringLiteral("chosen"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_pMessage);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(m_pChosen);
    connect(m_pCalculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
    connect(m_pApply, &QPushButton::clicked, this, [this] { OnApply(); });
    Reload();
}

QDoubleSpinBox* CRecoverySelectionPage::AddField(QFormLayout* form, int textId, const char* name, double lo, double hi, int decimals)
{
    auto* field = new QDoubleSpinBox;
    field->setObjectName(QString::fromLatin1(name));
    field->setRange(lo, hi);
    field->setDecimals(decimals);
    form->addRow(g_Language.GetText(textId), field);
    return field;
}

void CRecoverySelectionPage::Reload()
{
    const RecoveryInputs& in = m_section.GetInputs();
    m_pOutdoorFlow->setValue(in.PORTESTERNA);
    m_pExhaustFlow->setValue(in.PORTESPULSA);
    m_pOutdoorTemp->setValue(in.TEMPESTERNA);
    m_pExhaustTemp->setValue(in.TEMPESPULSA);
    m_pOutdoorHumidity->setValue(in.URESTERNA);
    m_pExhaustHumidity->setValue(in.URESPULSA);
    m_pMaxDrop->setValue(in.DPIMPOSTATA);
    m_pMinEfficiency->setValue(in.RENDIMENTO);
    ShowChosen();
}

void CRecoverySelectionPage::ShowChosen()
{
    if (!m_section.IsCalculated()) {
        m_pChosen->setText(g_Language.GetText(RecoveryTextIds::kTextNotCalculated));
        return;
    }
    const RecoveryChoice chosen = m_section.ChosenSummary();
    QString text = QStringLiteral("%1 — %2 % (Ecodesign %3 %)")
                       .arg(chosen.model)
                       .arg(chosen.efficiency, 0, 'f', 1)
                       .arg(m_section.GetEcodesignEfficiency(), 0, 'f', 1);
    if (RecoverySelection::IsBelowEcodesign(m_section.GetEcodesignEfficiency()))
        text += QLatin1Char('\n') + g_Language.GetText(RecoveryTextIds::kTextBelowEcodesign);
    m_pChosen->setText(text);
}

bool CRecoverySelectionPage::OnCalculate()
{
    RecoveryInputs in = m_section.GetInputs();
    in.PORTESTERNA = m_pOutdoorFlow->value();
    in.PORTESPULSA = m_pExhaustFlow->value();
    in.TEMPESTERNA = m_pOutdoorTemp->value();
    in.TEMPESPULSA = m_pExhaustTemp->value();
    in.URESTERNA = m_pOutdoorHumidity->value();
    in.URESPULSA = m_pExhaustHumidity->value();
    in.DPIMPOSTATA = m_pMaxDrop->value();
    in.RENDIMENTO = m_pMinEfficiency->value();
    m_section.SetInputs(in);
    if (m_pDoc)
        m_pDoc->SetModifiedFlag();
    const RecoverySelection selection = m_section.Calculate();
    m_model.SetSelection(selection);
    m_pMessage->setText(selection.message);
    if (selection.Failed())
        return false;
    const int automatic = m_model.GridRow(selection.AutomaticChoice());
    if (automatic >= 0)
        m_pGrid->selectRow(automatic);
    return m_model.rowCount() > 0;
}

bool CRecoverySelectionPage::OnApply()
{
    const QModelIndexList rows = m_pGrid->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return false;
    if (!m_section.ApplySolution(m_model.Selection(), m_model.SelectionRow(rows.front().row())))
        return false;
    ShowChosen();
    if (m_pDoc) {
        m_pDoc->SetModifiedFlag();
        m_pDoc->UpdateAllViews(nullptr, HINT_REDRAW_UNIT);
    }
    return true;
}
