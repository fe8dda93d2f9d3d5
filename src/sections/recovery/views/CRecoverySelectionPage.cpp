#include "sections/recovery/views/CRecoverySelectionPage.h"

#include "ui/IOvuDocument.h"
#include "data/CLanguage.h"
#include "platform/TextUtil.h"
#include "platform/MessageSink.h"
#include "platform/Profile.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"
#include "sections/recovery/RecoveryDamperRules.h"
#include "offer/OvuHints.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/RecoveryTextIds.h"
#include "sections/recovery/views/RecoveryFanHints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr double kLargestFlow = 200000.0;   // m³/h the fields take
constexpr double kLowestField = -40.0;      // °C; the checks refuse what lies outside the unit's limits
constexpr double kHighestField = 70.0;
constexpr int kLargestImposedSize = 5000;   // mm
const QString kOurMakerName = QStringLiteral("RECUPERATOR");
const QString kEcodesignTypeName = QStringLiteral("Min.Eff. Ecodesign");
const QString kEcodesignCaption = QStringLiteral("Ecodesign");
const QString kGridSection = QStringLiteral("RecoverySolutions");   // profile section of the grid's widths
const QString kColumnKey = QStringLiteral("Column%1");

} // namespace

CRecoverySelectionPage::CRecoverySelectionPage(IOvuDocument* doc, CRecuperatoreSect& section, QWidget* parent)
    : QWidget(parent), m_pDoc(doc), m_section(section), m_pPlate(dynamic_cast<CRecupStaticoSect*>(&section))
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
    AddChoices(form);
    // The imposed dimensions and the summer check beside the design inputs.
    auto* side = new QFormLayout;
    AddImposedSizes(side);
    AddSummerCheck(side);
    auto* fields = new QHBoxLayout;
    fields->addLayout(form, 1);
    fields->addSpacing(12);
    fields->addLayout(side, 1);

    m_pCalculate = new QPushButton(g_Language.GetText(RecoveryTextIds::kTextCalculate));
    m_pCalculate->setObjectName(QStringLiteral("calculate"));
    m_pCalculate->setEnabled(false);   // until the page shows its section
    m_pApply = new QPushButton(g_Language.GetText(RecoveryTextIds::kTextApply));
    m_pApply->setObjectName(QStringLiteral("apply"));
    // "?": the unit's design states and part flows into the fields, then a calculation.
    auto* takeConditions = new QPushButton(QStringLiteral("?"));
    takeConditions->setObjectName(QStringLiteral("takeConditions"));
    takeConditions->setToolTip(g_Language.GetText(RecoveryTextIds::kTextTakeConditions));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(takeConditions);
    buttons->addWidget(m_pCalculate);
    buttons->addWidget(m_pApply);
    buttons->addStretch();

    m_pGrid = new QTableView;
    m_pGrid->setObjectName(QStringLiteral("solutions"));
    m_pGrid->setModel(&m_model);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    KeepColumnWidths();
    m_pMessage = new QLabel;
    m_pMessage->setObjectName(QStringLiteral("message"));
    m_pMessage->setStyleSheet(QStringLiteral("color: darkred"));
    m_pMessage->setWordWrap(true);
    m_pChosen = new QLabel;
    m_pChosen->setObjectName(QStringLiteral("chosen"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(m_pMessage);
    layout->addWidget(m_pGrid, 1);
    layout->addWidget(m_pChosen);
    layout->addWidget(m_pSummerResult);
    connect(m_pCalculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
    connect(m_pApply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(takeConditions, &QPushButton::clicked, this, [this] { OnTakeConditions(); });
    Reload();
}

void CRecoverySelectionPage::KeepColumnWidths()
{
    // Widths the user gave the columns are kept in the profile for the next page; the other
    // columns fit their contents after each calculation.
    QHeaderView* header = m_pGrid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    FitColumns();
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_bFittingColumns && width > 0)
            Profile::App().WriteProfileInt(kGridSection, kColumnKey.arg(column), width);
    });
}

void CRecoverySelectionPage::FitColumns()
{
    m_bFittingColumns = true;
    for (int column = 0; column < RecoverySolutionGridModel::kColumns; ++column) {
        const int width = Profile::App().GetProfileInt(kGridSection, kColumnKey.arg(column), 0);
        if (width > 0)
            m_pGrid->horizontalHeader()->resizeSection(column, width);
        else
            m_pGrid->resizeColumnToContents(column);
    }
    m_bFittingColumns = false;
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

void CRecoverySelectionPage::AddChoices(QFormLayout* form)
{
    // Our engines are the one maker the section is selected at.
    m_pMaker = new QComboBox;
    m_pMaker->setObjectName(QStringLiteral("maker"));
    m_pMaker->addItem(kOurMakerName, CRecuperatoreSect::kOurMaker);
    form->insertRow(0, g_Language.GetText(RecoveryTextIds::kTextMakerCaption), m_pMaker);
    m_pEfficiencyType = new QComboBox;
    m_pEfficiencyType->setObjectName(QStringLiteral("efficiencyType"));
    m_pEfficiencyType->addItem(g_Language.GetText(RecoveryTextIds::kTextUserEfficiencyType), m_section.UserEfficiencyType());
    m_pEfficiencyType->addItem(kEcodesignTypeName, CRecuperatoreSect::kEcodesignEfficiencyType);
    form->addRow(g_Language.GetText(RecoveryTextIds::kTextEfficiencyTypeCaption), m_pEfficiencyType);
    connect(m_pMaker, &QComboBox::activated, this, [this] { OnCalculate(); });
    connect(m_pEfficiencyType, &QComboBox::activated, this, [this] {
        EnableMinEfficiency();
        OnCalculate();
    });
}

void CRecoverySelectionPage::EnableMinEfficiency()
{
    m_pMinEfficiency->setEnabled(m_pEfficiencyType->currentData().toInt() != CRecuperatoreSect::kEcodesignEfficiencyType);
}

void CRecoverySelectionPage::AddImposedSizes(QFormLayout* form)
{
    for (const RecoveryImposedSize& imposed : m_section.GetImposedSizes()) {
        ImposedRow row;
        row.fixed = new QCheckBox(g_Language.GetText(RecoveryTextIds::kTextImposed));
        row.fixed->setObjectName(QStringLiteral("imposed%1").arg(m_imposed.size()));
        row.size = new QSpinBox;
        row.size->setObjectName(QStringLiteral("imposedSize%1").arg(m_imposed.size()));
        row.size->setRange(0, kLargestImposedSize);
        row.size->setSuffix(QStringLiteral(" mm"));
        auto* line = new QHBoxLayout;
        line->addWidget(row.size);
        line->addWidget(row.fixed);
        form->addRow(g_Language.GetText(imposed.captionTextId), line);
        // Only an imposed dimension is edited; otherwise it shows the chosen exchanger's.
        connect(row.fixed, &QCheckBox::toggled, row.size, &QWidget::setEnabled);
        m_imposed.push_back(row);
    }
    m_pBypass = new QLabel;
    m_pBypass->setObjectName(QStringLiteral("bypassWidth"));
    form->addRow(m_pBypass);
    AddBypassDampers(form);
}

void CRecoverySelectionPage::AddBypassDampers(QFormLayout* form)
{
    m_pBypassDampers = new QCheckBox(g_Language.GetText(RecoveryTextIds::kTextBypassDampers));
    m_pBypassDampers->setObjectName(QStringLiteral("bypassDampers"));
    m_pBypassDampers->setVisible(false);
    form->addRow(m_pBypassDampers);
    connect(m_pBypassDampers, &QCheckBox::clicked, this, [this](bool on) { OnBypassDampersToggled(on); });
}

void CRecoverySelectionPage::ShowBypassDampers()
{
    const bool ecodesign = m_section.IsEcodesignUnit();
    m_pBypassDampers->setVisible(m_pPlate != nullptr && ecodesign);
    if (!m_pPlate)
        return;
    // The exchanger's outdoor stream against the supply: without a stream beside it there is
    // nothing for dampers to by-pass. Outside an Ecodesign unit, or without that stream, the
    // plate has no damper by-pass: dropping a stored one is a change of the section.
    const bool sideStream = m_pPlate->SupplyFlow() - m_section.GetInputs().PORTESPULSA != 0.0;
    if (!ecodesign || !sideStream)
        m_pPlate->SetDamperBypass(false);
    m_pBypassDampers->setChecked(m_pPlate->HasDamperBypass());
    m_pBypassDampers->setEnabled(
        sideStream && m_pPlate->GetAccessoryValue(CRecupStaticoSect::kBypassAccessory) == CRecupStaticoSect::kNoBypassValue);
}

void CRecoverySelectionPage::OnBypassDampersToggled(bool on)
{
    if (!m_pPlate)
        return;
    m_pPlate->SetDamperBypass(on);
    if (!m_section.IsEcodesignUnit())
        return;
    if (LacksEveryBypass())
        ShowWarning(g_Language.GetText(RecoveryTextIds::kTextEcodesignNeedsBypass), kEcodesignCaption);
    if (m_pDoc)
        m_pDoc->UpdateAllViews(nullptr, HINT_REDRAW_UNIT);
}

bool CRecoverySelectionPage::LacksEveryBypass() const
{
    return m_pPlate && m_pPlate->GetAccessoryValue(CRecupStaticoSect::kBypassAccessory) == CRecupStaticoSect::kNoBypassValue &&
           !m_pPlate->HasDamperBypass();
}

void CRecoverySelectionPage::OnAccessoryChosen(int accessory, int value)
{
    if (!m_pPlate) {
        if (accessory == CRecupRotativoSect::kBypassAccessory)
            RecoveryFanHints::SendSupply(m_pDoc);
        return;
    }
    if (accessory == RecoveryDamperCodes::kDamperSetAccessory && RecoveryDamperRules::ApplyDamperSet(*m_pPlate, value)) {
        if (m_pDoc) {
            m_pDoc->SetModifiedFlag();
            m_pDoc->UpdateAllViews(nullptr, HINT_REDRAW_UNIT);
        }
        RecoveryFanHints::Send(m_pDoc);
        emit DampersChanged();
    }
    if (m_section.IsEcodesignUnit() && accessory == CRecupStaticoSect::kBypassAccessory &&
        value == CRecupStaticoSect::kNoBypassValue && LacksEveryBypass())
        ShowWarning(g_Language.GetText(RecoveryTextIds::kTextEcodesignNeedsBypass));
}

void CRecoverySelectionPage::AddSummerCheck(QFormLayout* form)
{
    m_pSummerCheck = new QCheckBox(g_Language.GetText(RecoveryTextIds::kTextSummerCheck));
    m_pSummerCheck->setObjectName(QStringLiteral("summerCheck"));
    form->addRow(m_pSummerCheck);
    m_pSummerOutdoorTemp = AddField(form, RecoveryTextIds::kTextSummerOutdoorTemp, "summerOutdoorTemp",
                                    kLowestField - 10.0, kHighestField + 10.0, 1);
    m_pSummerOutdoorHumidity = AddField(form, RecoveryTextIds::kTextSummerOutdoorHumidity, "summerOutdoorHumidity",
                                        0.0, 100.0, 1);
    m_pSummerRoomTemp = AddField(form, RecoveryTextIds::kTextSummerRoomTemp, "summerRoomTemp", kLowestField - 10.0,
                                 kHighestField + 10.0, 1);
    m_pSummerRoomHumidity = AddField(form, RecoveryTextIds::kTextSummerRoomHumidity, "summerRoomHumidity", 0.0, 100.0, 1);
    m_pSummerResult = new QLabel;
    m_pSummerResult->setObjectName(QStringLiteral("summerResult"));
    connect(m_pSummerCheck, &QCheckBox::clicked, this, [this](bool on) { OnSummerCheckToggled(on); });
}

void CRecoverySelectionPage::OnSummerCheckToggled(bool on)
{
    for (QDoubleSpinBox* field : {m_pSummerOutdoorTemp, m_pSummerOutdoorHumidity, m_pSummerRoomTemp, m_pSummerRoomHumidity})
        field->setEnabled(on);
    RecoveryInputs in = m_section.GetInputs();
    in.STAMPAVERIFICA = on ? 1 : 0;
    m_section.SetInputs(in);
    ShowSummerFigures();
    if (m_pDoc)
        m_pDoc->SetModifiedFlag();
    RecoveryFanHints::Send(m_pDoc);
}

void CRecoverySelectionPage::Reload()
{
    const RecoveryInputs& in = m_section.GetInputs();
    ShowFields(in);
    m_pMaxDrop->setValue(in.DPIMPOSTATA);
    m_pMinEfficiency->setValue(m_section.StartMinEfficiency());
    m_pMaker->setCurrentIndex(m_pMaker->findData(in.MARCA));
    m_pEfficiencyType->setCurrentIndex(m_pEfficiencyType->findData(in.TIPOREND));
    EnableMinEfficiency();
    m_pCalculate->setEnabled(true);
    m_pSummerCheck->setChecked(in.STAMPAVERIFICA != 0);
    for (QDoubleSpinBox* field : {m_pSummerOutdoorTemp, m_pSummerOutdoorHumidity, m_pSummerRoomTemp, m_pSummerRoomHumidity})
        field->setEnabled(in.STAMPAVERIFICA != 0);
    const std::vector<RecoveryImposedSize> sizes = m_section.GetImposedSizes();
    for (size_t i = 0; i < sizes.size() && i < m_imposed.size(); ++i) {
        m_imposed[i].fixed->setChecked(sizes[i].fixed);
        m_imposed[i].size->setValue(sizes[i].size);
        m_imposed[i].size->setEnabled(sizes[i].fixed);
    }
    ShowBypassDampers();
    ShowChosen();
}

void CRecoverySelectionPage::ShowFields(const RecoveryInputs& in)
{
    m_pOutdoorFlow->setValue(in.PORTESTERNA);
    m_pExhaustFlow->setValue(in.PORTESPULSA);
    m_pOutdoorTemp->setValue(in.TEMPESTERNA);
    m_pExhaustTemp->setValue(in.TEMPESPULSA);
    m_pOutdoorHumidity->setValue(in.URESTERNA);
    m_pExhaustHumidity->setValue(in.URESPULSA);
    m_pSummerOutdoorTemp->setValue(in.TEMPESTE);
    m_pSummerOutdoorHumidity->setValue(in.UMESTE);
    m_pSummerRoomTemp->setValue(in.TEMPESTR);
    m_pSummerRoomHumidity->setValue(in.UMESTR);
}

bool CRecoverySelectionPage::OnTakeConditions()
{
    ShowFields(m_section.WithUnitStates(InputsOfFields()));
    return OnCalculate();
}

void CRecoverySelectionPage::ShowSummerFigures()
{
    const RecoverySummerFigures summer = m_section.SummerFigures();
    if (!m_section.IsCalculated() || m_section.GetInputs().STAMPAVERIFICA == 0) {
        m_pSummerResult->clear();
        return;
    }
    if (!summer.Rated()) {
        m_pSummerResult->setText(g_Language.GetText(RecoveryTextIds::kTextSummerNotRated));
        return;
    }
    QString text = g_Language.GetText(RecoveryTextIds::kTextSummerResult);
    ReplaceFirst(text, QStringLiteral("(V1)"), QString::number(summer.outletTemperature, 'f', 1));
    ReplaceFirst(text, QStringLiteral("(V2)"), QString::number(summer.outletHumidity, 'f', 0));
    ReplaceFirst(text, QStringLiteral("(V3)"), QString::number(summer.supplyDrop, 'f', 0));
    ReplaceFirst(text, QStringLiteral("(V4)"), QString::number(summer.power, 'f', 2));
    ReplaceFirst(text, QStringLiteral("(V5)"), QString::number(summer.efficiency, 'f', 1));
    m_pSummerResult->setText(text);
}

void CRecoverySelectionPage::ShowChosen()
{
    ShowSummerFigures();
    const int bypass = m_section.GetBypassWidth();
    m_pBypass->setVisible(bypass > 0);
    if (bypass > 0) {
        QString text = g_Language.GetText(RecoveryTextIds::kTextBypassShown);
        ReplaceFirst(text, QStringLiteral("(V1)"), QString::number(bypass));
        m_pBypass->setText(text);
    }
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
    if (const QString remark = m_section.ExtractSideRemark(); !remark.isEmpty())
        text += QLatin1Char('\n') + remark;
    m_pChosen->setText(text);
}

RecoveryInputs CRecoverySelectionPage::InputsOfFields() const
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
    if (m_pEfficiencyType->currentIndex() >= 0)
        in.TIPOREND = m_pEfficiencyType->currentData().toInt();
    in.STAMPAVERIFICA = m_pSummerCheck->isChecked() ? 1 : 0;
    in.TEMPESTE = m_pSummerOutdoorTemp->value();
    in.UMESTE = m_pSummerOutdoorHumidity->value();
    in.TEMPESTR = m_pSummerRoomTemp->value();
    in.UMESTR = m_pSummerRoomHumidity->value();
    return in;
}

std::vector<RecoveryImposedSize> CRecoverySelectionPage::ImposedSizesOfFields() const
{
    std::vector<RecoveryImposedSize> sizes = m_section.GetImposedSizes();
    for (size_t i = 0; i < sizes.size() && i < m_imposed.size(); ++i) {
        sizes[i].fixed = m_imposed[i].fixed->isChecked();
        sizes[i].size = m_imposed[i].size->value();
    }
    return sizes;
}

bool CRecoverySelectionPage::OnCalculate()
{
    // A preview: the section keeps its inputs and its exchanger until a row is applied.
    const RecoverySelection selection = m_section.Calculate(InputsOfFields(), ImposedSizesOfFields());
    m_model.SetSelection(selection, m_section.GridPriceMultiplier());
    FitColumns();
    m_pMessage->setText(selection.Failed() ? selection.message : selection.notice);
    ShowBypassDampers();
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
    if (!m_section.ApplyToUnit(m_model.Selection(), m_model.SelectionRow(rows.front().row())))
        return false;
    Reload();
    if (m_pDoc) {
        m_pDoc->SetModifiedFlag();
        m_pDoc->UpdateAllViews(nullptr, HINT_REDRAW_UNIT);
    }
    RecoveryFanHints::Send(m_pDoc);
    return true;
}
