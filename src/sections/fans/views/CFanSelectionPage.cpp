#include "sections/fans/views/CFanSelectionPage.h"

#include "ui/IOvuDocument.h"
#include "data/CLanguage.h"
#include "makers/CMakerEngines.h"
#include "offer/OvuHints.h"
#include "platform/MessageSink.h"
#include "platform/NumberUtil.h"
#include "platform/Profile.h"
#include "sections/fans/CVentMandata.h"
#include "sections/fans/FanAccessoryCoupling.h"
#include "sections/fans/FanChartBuilder.h"
#include "sections/fans/FanCandidateOrder.h"
#include "sections/fans/FanChartTextIds.h"
#include "sections/fans/FanGridTextIds.h"
#include "sections/fans/FanRowCodes.h"
#include "sections/fans/FanRowColour.h"
#include "sections/fans/FanTextIds.h"
#include "sections/fans/FanWallFit.h"
#include "sections/fans/views/CDlgVentGraph.h"
#include "sections/fans/views/CFanCurveChart.h"
#include "ui/IFrameMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace FanTextIds;

constexpr int kMaxStandby = 2;              // stand-by fans of a wall
constexpr int kOutletAccessory = 52;        // the fan's outlet and motor position
constexpr int kLeastFansForTwoSpares = 3;
// Texts of the motor types, in the order of FanMotor::kOfferedTypes.
constexpr int kMotorTypeTextIds[] = {14055, 14050, 14065, 14066, 14060, 14070, 14071, 14067};
constexpr int kHeaderIds[] = {kTextColumnFan,        kTextColumnDiameter, kTextColumnSpeed,
                              kTextColumnShaft,      kTextColumnInput,    kTextColumnEfficiency,
                              kTextColumnSound,      kTextColumnErp,      FanGridTextIds::kTextColumnMotor,
                              kTextColumnPrice};

QString Text(int id)
{
    return g_Language.GetText(id);
}

QDoubleSpinBox* Spin(const char* name, double low, double high, int decimals)
{
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(low, high);
    spin->setDecimals(decimals);
    return spin;
}

QString Number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QStringList RowTexts(const FanSelectionRow& r, bool plugFans)
{
    const QString name = r.fan.article.isEmpty() || r.fan.article == r.fan.designation
        ? r.fan.Title() : r.fan.designation + QStringLiteral(" / ") + r.fan.article;
    return {name, QString::number(r.fan.diameter), Number(r.fan.speed, 0), Number(r.fan.shaftPower, 2),
            Number(r.powers.totalInputPower, 2), Number(FanCandidateOrder::ListedEfficiency(r.fan, plugFans), 2),
            Number(r.fan.lwaOutlet, 1), r.powers.erpTier > 0 ? QString::number(r.powers.erpTier) : QStringLiteral("-"),
            FanRowCodes::MotorText(r.fan), r.price ? FormatCurrency(*r.price) : QStringLiteral("-")};
}

} // namespace

CFanSelectionPage::CFanSelectionPage(IOvuDocument* doc, CVentMandata& fan, QWidget* parent)
    : QWidget(parent), m_pDoc(doc), m_fan(fan)
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(BuildDutyBox());
    top->addWidget(BuildOptionsBox());
    top->addWidget(BuildMotorBox());
    layout->addLayout(top);
    auto* buttons = new QHBoxLayout;
    m_pSearch = new QPushButton(Text(kTextSearch));
    m_pSearch->setObjectName(QStringLiteral("search"));
    m_pChoose = new QPushButton(Text(kTextChoose));
    m_pChoose->setObjectName(QStringLiteral("choose"));
    m_pStatus = new QLabel;
    m_pStatus->setObjectName(QStringLiteral("status"));
    m_pChartButton = new QPushButton(Text(FanChartTextIds::kTextOpenChart));
    m_pChartButton->setObjectName(QStringLiteral("fanChart"));
    buttons->addWidget(m_pSearch);
    buttons->addWidget(m_pChoose);
    buttons->addWidget(m_pChartButton);
    buttons->addWidget(m_pStatus, 1);
    layout->addLayout(buttons);
    m_pResults = new QTableWidget(0, kColumnCount);
    m_pResults->setObjectName(QStringLiteral("results"));
    QStringList headers;
    for (int id : kHeaderIds)
        headers << Text(id);
    m_pResults->setHorizontalHeaderLabels(headers);
    m_pResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pResults->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pResults->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LoadColumnWidths();
    layout->addWidget(m_pResults, 1);
    m_pChosen = new QLabel;
    m_pChosen->setObjectName(QStringLiteral("chosen"));
    m_pChosen->setWordWrap(true);
    m_pSupply = new QLabel;
    m_pSupply->setObjectName(QStringLiteral("supply"));
    m_pNozzle = new QLabel;
    m_pNozzle->setObjectName(QStringLiteral("nozzle"));
    m_pChart = new CFanCurveChart;
    auto* bottom = new QHBoxLayout;
    auto* chosenColumn = new QVBoxLayout;
    chosenColumn->addWidget(m_pChosen, 1);
    chosenColumn->addWidget(m_pSupply);
    chosenColumn->addWidget(m_pNozzle);
    bottom->addLayout(chosenColumn, 1);
    bottom->addWidget(m_pChart, 2);
    layout->addLayout(bottom, 2);
    connect(m_pSearch, &QPushButton::clicked, this, &CFanSelectionPage::Search);
    connect(m_pChoose, &QPushButton::clicked, this, [this] { Choose(m_pResults->currentRow()); });
    connect(m_pResults, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { Choose(row); });
    connect(m_pChartButton, &QPushButton::clicked, this, &CFanSelectionPage::OpenChart);
    Reload();
}

QWidget* CFanSelectionPage::BuildDutyBox()
{
    auto* box = new QGroupBox(Text(kTextDutyGroup));
    auto* form = new QFormLayout(box);
    m_pFlow = new QLabel;
    m_pFlow->setObjectName(QStringLiteral("flow"));
    m_pInternal = new QLabel;
    m_pInternal->setObjectName(QStringLiteral("internalDrop"));
    m_pSelection = new QLabel;
    m_pSelection->setObjectName(QStringLiteral("selectionPressure"));
    m_pUseful = Spin("usefulStatic", 0.0, 5000.0, 0);
    m_pExtra = Spin("extraPressure", 0.0, 2000.0, 0);
    m_pTemperature = Spin("temperature", -60.0, 120.0, 1);
    m_pMargin = Spin("motorMargin", 0.0, 100.0, 0);
    form->addRow(Text(kTextAirFlow), m_pFlow);
    form->addRow(Text(kTextInternalDrop), m_pInternal);
    form->addRow(Text(kTextUsefulStatic), m_pUseful);
    form->addRow(Text(kTextExtraPressure), m_pExtra);
    form->addRow(Text(kTextSelectionPressure), m_pSelection);
    form->addRow(Text(kTextTemperature), m_pTemperature);
    form->addRow(Text(kTextMotorMargin), m_pMargin);
    for (QDoubleSpinBox* spin : {m_pUseful, m_pExtra, m_pTemperature, m_pMargin})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &CFanSelectionPage::StoreSettings);
    return box;
}

QWidget* CFanSelectionPage::BuildOptionsBox()
{
    auto* box = new QGroupBox;
    auto* form = new QFormLayout(box);
    m_pMaker = new QComboBox;
    m_pMaker->setObjectName(QStringLiteral("maker"));
    m_pMaker->addItem(QStringLiteral("Gebhardt"), static_cast<int>(FanMaker::Gebhardt));
    m_pMaker->addItem(QStringLiteral("Ziehl-Abegg"), static_cast<int>(FanMaker::ZiehlAbegg));
    m_pMaker->addItem(QStringLiteral("ebm-papst"), static_cast<int>(FanMaker::EbmPapst));
    m_pCount = new QComboBox;
    m_pCount->setObjectName(QStringLiteral("fanCount"));
    for (int fans : FanWallFit::OfferedCounts())
        m_pCount->addItem(QString::number(fans), fans);
    m_pArrangement = new QComboBox;
    m_pArrangement->setObjectName(QStringLiteral("arrangement"));
    m_pArrangement->addItem(Text(kTextSingleFans), 0);
    m_pArrangement->addItem(Text(kTextWithStandby), 1);
    m_pStandby = new QComboBox;
    m_pStandby->setObjectName(QStringLiteral("standby"));
    for (int spare = 1; spare <= kMaxStandby; ++spare)
        m_pStandby->addItem(QString::number(spare), spare);
    m_pInverter = new QCheckBox(Text(kTextInverter));
    m_pInverter->setObjectName(QStringLiteral("inverter"));
    m_pIsolator = new QCheckBox(Text(kTextIsolator));
    m_pIsolator->setObjectName(QStringLiteral("isolator"));
    m_pBase = new QCheckBox(Text(kTextBaseFrame));
    m_pBase->setObjectName(QStringLiteral("baseFrame"));
    form->addRow(Text(kTextMaker), m_pMaker);
    form->addRow(Text(kTextFanCount), m_pCount);
    form->addRow(Text(kTextArrangement), m_pArrangement);
    form->addRow(Text(kTextStandby), m_pStandby);
    form->addRow(m_pInverter);
    form->addRow(m_pIsolator);
    form->addRow(m_pBase);
    connect(m_pMaker, &QComboBox::currentIndexChanged, this, &CFanSelectionPage::ChangeMaker);
    // Another wall, arrangement or stand-by count asks for other fans: the selection runs again.
    for (QComboBox* combo : {m_pCount, m_pArrangement, m_pStandby})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (m_bFilling)
                return;
            StoreSettings();
            SelectAgain();
        });
    for (QCheckBox* check : {m_pInverter, m_pIsolator, m_pBase})
        connect(check, &QCheckBox::toggled, this, &CFanSelectionPage::StoreSettings);
    return box;
}

void CFanSelectionPage::Reload()
{
    m_bFilling = true;
    const FanSectionSettings& s = m_fan.GetSettings();
    m_pUseful->setValue(s.usefulStatic);
    m_pExtra->setValue(s.extraPressure);
    m_pTemperature->setValue(s.temperature);
    m_pMargin->setValue(s.motorMargin);
    m_pMaker->setCurrentIndex(m_pMaker->findData(static_cast<int>(s.maker)));
    m_pCount->setCurrentIndex(std::max(0, m_pCount->findData(s.fanCount)));
    m_pArrangement->setCurrentIndex(s.standby > 0 ? 1 : 0);
    m_pStandby->setCurrentIndex(std::max(0, m_pStandby->findData(std::max(1, s.standby))));
    m_pInverter->setChecked(s.inverter);
    m_pIsolator->setChecked(s.isolator);
    m_pBase->setChecked(s.baseFrame);
    m_bFilling = false;
    ShowDuty();
    ShowChosen();
}

void CFanSelectionPage::StoreSettings()
{
    if (m_bFilling)
        return;
    FanSectionSettings s = m_fan.GetSettings();
    s.usefulStatic = m_pUseful->value();
    s.extraPressure = m_pExtra->value();
    s.temperature = m_pTemperature->value();
    s.motorMargin = m_pMargin->value();
    s.maker = static_cast<FanMaker>(m_pMaker->currentData().toInt());
    s.fanCount = m_pCount->currentData().toInt();
    // A single fan takes its stand-by twin; the third maker's walls one or two stand-by fans, a
    // wall of fewer than three fans one at most.
    const bool withStandby = ArrangementAllowed(s) && m_pArrangement->currentData().toInt() == 1;
    s.standby = !withStandby ? 0 : StandbyCountAllowed(s) ? m_pStandby->currentData().toInt() : 1;
    if (s.fanCount < kLeastFansForTwoSpares)
        s.standby = std::min(s.standby, 1);
    s.inverter = m_pInverter->isChecked();
    s.isolator = m_pIsolator->isChecked();
    s.baseFrame = m_pBase->isChecked();
    m_fan.SetSettings(s);
    Reload();
    if (m_pDoc)
        m_pDoc->SetModifiedFlag();
}

bool CFanSelectionPage::ArrangementAllowed(const FanSectionSettings& s)
{
    return s.fanCount == 1 || s.maker == FanMaker::EbmPapst;
}

bool CFanSelectionPage::StandbyCountAllowed(const FanSectionSettings& s)
{
    return s.maker == FanMaker::EbmPapst && s.fanCount > 1;
}

void CFanSelectionPage::ChangeMaker()
{
    if (m_bFilling)
        return;
    m_fan.ChangeMaker(static_cast<FanMaker>(m_pMaker->currentData().toInt()));
    Reload();
    SelectAgain();
}

void CFanSelectionPage::OnAccessoryChosen(int accessory)
{
    // The fan type and the outlet ask for other fans; the first maker's motor kind is a search
    // option of its own.
    const bool again = accessory == CVentMandata::kFanTypeAccessory || accessory == kOutletAccessory
        || (accessory == FanAccessoryCoupling::kMotorKindAccessory && m_fan.GetSettings().maker == FanMaker::ZiehlAbegg);
    if (again)
        SelectAgain();
    else
        Reload();
}

void CFanSelectionPage::ShowMotor()
{
    const QScopedValueRollback<bool> filling(m_bFilling, true);
    const FanSectionSettings& s = m_fan.GetSettings();
    const bool plug = m_fan.GetFanType() == FanDutyPoint::kPlugFan;
    m_pCount->setEnabled(s.maker != FanMaker::Gebhardt || plug);
    m_pArrangement->setEnabled(ArrangementAllowed(s));
    m_pStandby->setVisible(StandbyCountAllowed(s) && s.standby > 0);
    const auto& chosen = m_fan.GetChosenFan();
    const bool belt = chosen && chosen->beltDriven;
    m_pMotorType->setEnabled(belt);
    m_pMotorType->setCurrentIndex(belt ? m_pMotorType->findData(m_fan.GetMotorType()) : -1);
    const auto& motor = m_fan.GetMotor();
    m_pMotor->setText(motor ? QStringLiteral("%1 %2kW").arg(motor->description, FormatMinDecimals(2, motor->RatedPower())) : QString());
    m_pReversed->setChecked(m_fan.IsReversed());
}

QWidget* CFanSelectionPage::BuildMotorBox()
{
    auto* box = new QGroupBox;
    auto* form = new QFormLayout(box);
    m_pMotorType = new QComboBox;
    m_pMotorType->setObjectName(QStringLiteral("motorType"));
    for (size_t i = 0; i < std::size(FanMotor::kOfferedTypes); ++i)
        m_pMotorType->addItem(Text(kMotorTypeTextIds[i]), FanMotor::kOfferedTypes[i]);
    m_pMotor = new QLabel;
    m_pMotor->setObjectName(QStringLiteral("motor"));
    m_pReversed = new QCheckBox(Text(kTextReversed));
    m_pReversed->setObjectName(QStringLiteral("reversed"));
    form->addRow(Text(kTextMotorType), m_pMotorType);
    form->addRow(m_pMotor);
    form->addRow(m_pReversed);
    connect(m_pMotorType, &QComboBox::activated, this, [this](int index) {
        QStringList messages;
        if (!m_fan.SetMotorType(m_pMotorType->itemData(index).toInt(), messages))
            messages.prepend(Text(kTextNoMotor));
        if (!messages.isEmpty())
            ShowWarning(messages.join(QLatin1Char('\n')));
        Reload();
        Changed(HINT_FAN_CHANGED);
    });
    connect(m_pReversed, &QCheckBox::toggled, this, [this](bool on) {
        if (m_bFilling)
            return;
        // An outlet through the roof or the floor is not turned round: the box stays clear.
        if (!m_fan.SetReversed(on)) {
            const QSignalBlocker block(m_pReversed);
            m_pReversed->setChecked(false);
            return;
        }
        Changed(HINT_REDRAW_UNIT);
    });
    return box;
}

void CFanSelectionPage::ShowDuty()
{
    const FanDutyPoint duty = m_fan.GetDutyPoint();
    m_pFlow->setText(Number(duty.flow, 0) + QStringLiteral(" m3/h"));
    m_pInternal->setText(Number(duty.internalDrop, 0) + QStringLiteral(" Pa"));
    m_pSelection->setText(Number(duty.SelectionPressure(), 0) + QStringLiteral(" Pa"));
    QStringList status = m_fan.GetLoadMessages();
    if (!m_fan.HasFan())
        status << Text(kTextNoFanChosen);
    if (!duty.IsPressureKnown())
        status << duty.dropProblem;
    else if (m_fan.IsDutyChanged())
        status << Text(kTextDutyChanged);
    status << m_fan.GetWarnings();
    m_pStatus->setText(status.join(QLatin1Char(' ')));
}

void CFanSelectionPage::ShowChosen()
{
    const auto& chosen = m_fan.GetChosenFan();
    QStringList lines = m_fan.GetFanDescription();
    if (chosen) {
        const FanSound::Bands bands = m_fan.GetSoundOutlet();
        QStringList octaves;
        for (double b : bands)
            octaves << Number(b, 1);
        lines << QStringLiteral("Lw 63-8000 Hz: ") + octaves.join(QStringLiteral(" "));
    }
    m_pChosen->setText(lines.join(QLatin1Char('\n')));
    ShowSupply();
    ShowMotor();
    m_pChartButton->setEnabled(m_fan.IsValid());
    const CMakerEngines& engines = CMakerEngines::App();
    m_pChart->SetChart(chosen ? FanChartBuilder::Build(FanChartBuilder::FindModel(engines, *chosen), *chosen,
                                                       m_fan.GetDutyPoint().Density())
                              : FanChart{});
}

void CFanSelectionPage::ShowSupply()
{
    const auto& chosen = m_fan.GetChosenFan();
    const FanSupply supply = chosen ? chosen->supply : FanSupply{};
    m_pSupply->setText(supply.nominalVoltage > 0.0
                           ? QStringLiteral("%1 ~ %2 Volt").arg(Number(supply.phases, 0), Number(supply.nominalVoltage, 0))
                           : QString());
    const bool nozzle = chosen && chosen->kFactor > 0.0;
    m_pNozzle->setText(nozzle ? QStringLiteral("K-factor: %1  Psf nozzle: %2 (Pa)")
                                    .arg(Number(chosen->kFactor, 0), Number(chosen->nozzlePressure, 0))
                              : QString());
}

void CFanSelectionPage::Search()
{
    // The automatic sections (inspections, plenums) go in first, so that the duty point the fan
    // is chosen for is the one the price command's recalculation finds again.
    SendFrameMessage(WM_OVU_RECALC_ALL);
    QString message;
    m_rows = m_fan.SelectFans(CMakerEngines::App(), message);
    FillResults();
    m_pStatus->setText(message);
    if (!message.isEmpty())
        ShowWarning(message);
}

void CFanSelectionPage::SelectAgain()
{
    SendFrameMessage(WM_OVU_RECALC_ALL);
    QString message;
    QStringList messages;
    m_rows = m_fan.SelectAgain(CMakerEngines::App(), message, messages);
    FillResults();
    const int row = m_fan.GetChosenFan() ? m_fan.GetSelectedRow() - 1 : -1;
    if (row >= 0 && row < m_pResults->rowCount())
        m_pResults->selectRow(row);
    if (!message.isEmpty())
        messages.prepend(message);
    if (!messages.isEmpty())
        ShowWarning(messages.join(QLatin1Char('\n')));
    ShowDuty();
    ShowChosen();
    if (m_fan.GetChosenFan())
        m_pStatus->setText(Text(kTextFanChosen));
    Changed(HINT_FAN_CHANGED);
}

void CFanSelectionPage::FillResults()
{
    m_pResults->setRowCount(static_cast<int>(m_rows.size()));
    const bool plugFans = m_fan.GetDutyPoint().IsPlugFan();
    for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
        const QStringList texts = RowTexts(m_rows[static_cast<size_t>(r)], plugFans);
        for (int c = 0; c < kColumnCount; ++c)
            m_pResults->setItem(r, c, new QTableWidgetItem(texts[c]));
        if (const std::optional<QColor> colour = FanRowColour::Of(m_rows[static_cast<size_t>(r)]))
            m_pResults->item(r, kFan)->setForeground(*colour);
    }
    if (!m_rows.empty())
        m_pResults->selectRow(0);
}

bool CFanSelectionPage::Choose(int row)
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return false;
    QStringList messages;
    const bool chosen = m_fan.ChooseFan(m_rows[static_cast<size_t>(row)].fan, messages, row + 1);
    if (!messages.isEmpty())
        ShowWarning(messages.join(QLatin1Char('\n')));
    ShowDuty();
    ShowChosen();
    if (chosen) {
        m_pStatus->setText(Text(kTextFanChosen));
        Changed(HINT_FAN_CHANGED);
    }
    return chosen;
}

void CFanSelectionPage::Changed(int hint)
{
    if (!m_pDoc)
        return;
    m_pDoc->SetModifiedFlag();
    m_pDoc->UpdateAllViews(nullptr, hint);
}

void CFanSelectionPage::OpenChart()
{
    // Only a valid section has a chart that stands for the unit as it is.
    if (!m_fan.IsValid())
        return;
    CDlgVentGraph dialog(m_pDoc, m_fan, m_pChart->Chart(), this);
    dialog.exec();
}

CFanSelectionPage::~CFanSelectionPage() { StoreColumnWidths(); }

void CFanSelectionPage::LoadColumnWidths()
{
    constexpr int kStandardDpi = 96;
    const Profile& profile = Profile::App();
    const QString section = QString::fromLatin1(kProfileSection);
    if (profile.GetProfileInt(section, QStringLiteral("C0"), -1) < 1)
        return;
    const int stored = std::max(1, profile.GetProfileInt(section, QStringLiteral("FONT"), kStandardDpi));
    QHeaderView* header = m_pResults->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < kColumnCount; ++c) {
        const int width = profile.GetProfileInt(section, QStringLiteral("C%1").arg(c), -1);
        if (width > 0)
            header->resizeSection(c, width * logicalDpiX() / stored);
    }
}

void CFanSelectionPage::StoreColumnWidths() const
{
    Profile& profile = Profile::App();
    const QString section = QString::fromLatin1(kProfileSection);
    for (int c = 0; c < kColumnCount; ++c)
        profile.WriteProfileInt(section, QStringLiteral("C%1").arg(c), m_pResults->horizontalHeader()->sectionSize(c));
    profile.WriteProfileInt(section, QStringLiteral("FONT"), logicalDpiX());
}
