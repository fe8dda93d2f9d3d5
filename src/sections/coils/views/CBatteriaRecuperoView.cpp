#include "sections/coils/views/CBatteriaRecuperoView.h"

#include "data/CLanguage.h"
#include "makers/coil/CoilErrorProtocol.h"
#include "platform/MessageSink.h"
#include "sections/coils/AppRecoveryCoilEngine.h"
#include "sections/coils/CBatteriaRecuperoSect.h"
#include "sections/coils/CoilGeometryLists.h"
#include "ui/IFrameMessages.h"
#include "ui/OvuMessages.h"
#include "ui/views/CClrButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

constexpr int kTextSide = 29200;
constexpr int kTextSupplySide = 29210;
constexpr int kTextExhaustSide = 29220;
constexpr int kTextInletAir = 47740;
constexpr int kTextGeometry = 47000;
constexpr int kTextPitch = 47010;
constexpr int kTextRows = 47831;
constexpr int kTextGlycol = 29230;
constexpr int kTextLoopFlow = 29240;
constexpr int kTextMinEfficiency = 29250;
constexpr int kTextTolerance = 29260;
constexpr int kTextSummer = 29270;
constexpr int kTextThisCoil = 29280;
constexpr int kTextPartnerCoil = 29290;
constexpr int kTextCalcola = 47090;
constexpr int kMaxTolerance = 2;
constexpr int kMaxRows = 12;
constexpr double kKcalPerKw = 860.0;

QString Describe(const CBatteriaRecuperoSect& coil)
{
    if (!coil.IsPairRated())
        return QString();
    const CoilSectionRow& r = coil.Row();
    const QString coilLine = QStringLiteral("%1 - NR %2 - \u03B7 %3 % - %4 \u00B0C / %5 % - %6 kW")
                                 .arg(r.Sigla)
                                 .arg(r.Ranghi)
                                 .arg(coil.GetEfficiency() * 100.0, 0, 'f', 1)
                                 .arg(r.Tgout, 0, 'f', 1)
                                 .arg(r.Umgout, 0, 'f', 1)
                                 .arg(r.Potenza / kKcalPerKw, 0, 'f', 2);
    // The air and loop sides: face velocity and air pressure drop; the loop's flow, its
    // temperatures at the coil and its pressure drop.
    const QString sidesLine = QStringLiteral("%1 m/s - %2 Pa - %3 l/h - %4 / %5 \u00B0C - %6 kPa")
                                  .arg(r.Velgas, 0, 'f', 2)
                                  .arg(r.DpAir, 0, 'f', 0)
                                  .arg(r.PortataLiq, 0, 'f', 0)
                                  .arg(r.Tlin, 0, 'f', 1)
                                  .arg(r.TLOUT1, 0, 'f', 1)
                                  .arg(r.DpLiq, 0, 'f', 1);
    return coilLine + QLatin1Char('\n') + sidesLine;
}

} // namespace

CBatteriaRecuperoView::CBatteriaRecuperoView(CBatteriaRecuperoSect& section, QWidget* parent)
    : QWidget(parent), m_section(section)
{
    setObjectName(QStringLiteral("CBatteriaRecuperoView"));
    BuildControls();
    ShowSection();
}

QDoubleSpinBox* CBatteriaRecuperoView::AddNumber(const char* name, double minimum, double maximum, int decimals)
{
    auto* edit = new QDoubleSpinBox(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(minimum, maximum);
    edit->setDecimals(decimals);
    connect(edit, &QDoubleSpinBox::valueChanged, this, &CBatteriaRecuperoView::OnEdited);
    return edit;
}

void CBatteriaRecuperoView::AddRow(int captionId, QWidget* first, QWidget* second)
{
    m_pGrid->addWidget(new QLabel(g_Language.GetText(captionId), this), m_nRow, 0);
    m_pGrid->addWidget(first, m_nRow, 1);
    if (second)
        m_pGrid->addWidget(second, m_nRow, 2);
    ++m_nRow;
}

QLabel* CBatteriaRecuperoView::AddResult(const char* name, int captionId)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    m_pGrid->addWidget(new QLabel(g_Language.GetText(captionId), this), m_nRow, 0);
    m_pGrid->addWidget(label, m_nRow++, 1, 1, 3);
    return label;
}

void CBatteriaRecuperoView::BuildControls()
{
    m_pGrid = new QGridLayout(this);
    auto* title = new QLabel(m_section.GetName(), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    m_pGrid->addWidget(title, m_nRow++, 0, 1, 4);
    m_pMessage = new QLabel(this);
    m_pMessage->setObjectName(QStringLiteral("recoveryMessage"));
    m_pGrid->addWidget(m_pMessage, m_nRow++, 0, 1, 4);
    m_pSide = new QComboBox(this);
    m_pSide->setObjectName(QStringLiteral("recoverySide"));
    m_pSide->addItem(g_Language.GetText(kTextSupplySide), CBatteriaRecuperoSect::kSupplySide);
    m_pSide->addItem(g_Language.GetText(kTextExhaustSide), CBatteriaRecuperoSect::kExhaustSide);
    AddRow(kTextSide, m_pSide);
    m_pInletTemp = AddNumber("recoveryInletTemp", -40.0, 70.0, 1);
    m_pInletRh = AddNumber("recoveryInletRh", 0.0, 100.0, 1);
    AddRow(kTextInletAir, m_pInletTemp, m_pInletRh);
    m_pGeometry = new QComboBox(this);
    m_pGeometry->setObjectName(QStringLiteral("recoveryGeometry"));
    for (const CoilGeometryLists::Geometry& g : CoilGeometryLists::Geometries(CoilGeometryLists::kMakerZod))
        m_pGeometry->addItem(g.name, g.code);
    AddRow(kTextGeometry, m_pGeometry);
    m_pPitch = new QComboBox(this);
    m_pPitch->setObjectName(QStringLiteral("recoveryPitch"));
    AddRow(kTextPitch, m_pPitch);
    m_pRows = new QSpinBox(this);
    m_pRows->setObjectName(QStringLiteral("recoveryRows"));
    m_pRows->setRange(1, kMaxRows);
    AddRow(kTextRows, m_pRows);
    m_pGlycol = AddNumber("recoveryGlycol", 0.0, 50.0, 0);
    AddRow(kTextGlycol, m_pGlycol);
    m_pLoopFlow = AddNumber("recoveryLoopFlow", 0.0, 1.0e6, 0);
    AddRow(kTextLoopFlow, m_pLoopFlow);
    m_pMinEfficiency = AddNumber("recoveryMinEfficiency", 0.0, 90.0, 0);
    AddRow(kTextMinEfficiency, m_pMinEfficiency);
    m_pTolerance = new QComboBox(this);
    m_pTolerance->setObjectName(QStringLiteral("recoveryTolerance"));
    for (int t = 0; t <= kMaxTolerance; ++t)
        m_pTolerance->addItem(QString::number(t), t);
    AddRow(kTextTolerance, m_pTolerance);
    m_pSummer = new QCheckBox(g_Language.GetText(kTextSummer), this);
    m_pSummer->setObjectName(QStringLiteral("recoverySummer"));
    m_pSummerTemp = AddNumber("recoverySummerTemp", -40.0, 70.0, 1);
    m_pSummerRh = AddNumber("recoverySummerRh", 0.0, 100.0, 1);
    m_pGrid->addWidget(m_pSummer, m_nRow, 0);
    m_pGrid->addWidget(m_pSummerTemp, m_nRow, 1);
    m_pGrid->addWidget(m_pSummerRh, m_nRow++, 2);
    auto* rate = CClrButton::MakeCalculateButton(g_Language.GetText(kTextCalcola), this);
    rate->setObjectName(QStringLiteral("recoveryRate"));
    m_pGrid->addWidget(rate, m_nRow++, 2);
    m_pOwn = AddResult("recoveryOwnResult", kTextThisCoil);
    m_pPartner = AddResult("recoveryPartnerResult", kTextPartnerCoil);
    m_pGrid->setRowStretch(m_nRow, 1);
    connect(rate, &QPushButton::clicked, this, &CBatteriaRecuperoView::OnCalcola);
    for (QComboBox* box : {m_pSide, m_pGeometry, m_pPitch, m_pTolerance})
        connect(box, &QComboBox::currentIndexChanged, this, &CBatteriaRecuperoView::OnEdited);
    connect(m_pRows, &QSpinBox::valueChanged, this, &CBatteriaRecuperoView::OnEdited);
    connect(m_pSummer, &QCheckBox::toggled, this, &CBatteriaRecuperoView::OnEdited);
}

void CBatteriaRecuperoView::StoreControls()
{
    CoilSectionRow row = m_section.Row();
    row.Tgin = m_pInletTemp->value();
    row.Umgin = m_pInletRh->value();
    row.TipoBatt = static_cast<short>(m_pGeometry->currentData().toInt());
    row.PassoAlette = m_pPitch->currentData().toDouble();
    row.Ranghi = static_cast<short>(m_pRows->value());
    row.PercGlicole = m_pGlycol->value();
    CBatteriaRecuperoSect::PairInputs pair = m_section.Pair();
    pair.side = m_pSide->currentData().toInt();
    pair.loopFlow = m_pLoopFlow->value();
    pair.minEfficiency = m_pMinEfficiency->value();
    pair.tolerance = m_pTolerance->currentData().toInt();
    pair.summerCase = m_pSummer->isChecked() ? 1 : 0;
    pair.summerTemp = m_pSummerTemp->value();
    pair.summerRh = m_pSummerRh->value();
    m_section.SetPairInputs(row, pair);
}

void CBatteriaRecuperoView::ShowSection()
{
    m_bFilling = true;
    const CoilSectionRow& r = m_section.Row();
    const CBatteriaRecuperoSect::PairInputs& pair = m_section.Pair();
    m_pSide->setCurrentIndex(std::max(0, m_pSide->findData(pair.side)));
    m_pInletTemp->setValue(r.Tgin);
    m_pInletRh->setValue(r.Umgin);
    m_pGeometry->setCurrentIndex(std::max(0, m_pGeometry->findData(r.TipoBatt)));
    m_pPitch->clear();
    for (double pitch : CoilGeometryLists::Pitches(r.TipoBatt))
        m_pPitch->addItem(CoilGeometryLists::PitchText(pitch), pitch);
    m_pPitch->setCurrentIndex(std::max(0, m_pPitch->findData(r.PassoAlette)));
    m_pRows->setValue(r.Ranghi > 0 ? r.Ranghi : 4);
    m_pGlycol->setValue(r.PercGlicole);
    m_pLoopFlow->setValue(pair.loopFlow);
    m_pMinEfficiency->setValue(pair.minEfficiency);
    m_pTolerance->setCurrentIndex(pair.tolerance);
    m_pSummer->setChecked(pair.summerCase != 0);
    m_pSummerTemp->setValue(pair.summerTemp);
    m_pSummerRh->setValue(pair.summerRh);
    m_bFilling = false;
    ShowResults();
}

void CBatteriaRecuperoView::ShowResults()
{
    m_pOwn->setText(Describe(m_section));
    const CBatteriaRecuperoSect* partner = m_section.FindPartner();
    m_pPartner->setText(partner ? Describe(*partner) : QString());
}

void CBatteriaRecuperoView::OnEdited()
{
    if (m_bFilling)
        return;
    if (sender() == m_pGeometry) {
        m_bFilling = true;
        const double pitch = m_pPitch->currentData().toDouble();
        m_pPitch->clear();
        for (double p : CoilGeometryLists::Pitches(m_pGeometry->currentData().toInt()))
            m_pPitch->addItem(CoilGeometryLists::PitchText(p), p);
        m_pPitch->setCurrentIndex(std::max(0, m_pPitch->findData(pitch)));
        m_bFilling = false;
    }
    StoreControls();
    m_pMessage->clear();
    ShowResults();
}

void CBatteriaRecuperoView::OnCalcola()
{
    StoreControls();
    AppRecoveryCoilEngine engine;
    const RecoveryPairOutcome outcome = m_section.RatePair(engine);
    m_pMessage->clear();
    for (const CoilRatingMessage& message : outcome.messages) {
        if (message.textId <= 0)
            continue;
        const QString text = CoilErrorProtocol::Compose(g_Language.GetText(message.textId), message);
        m_pMessage->setText(text);
        ShowWarning(text, m_section.GetName());
    }
    ShowSection();
    SendFrameMessage(WM_OVU_REDRAW_UNIT);
}

qint64 CBatteriaRecuperoView::OnPaneMessage(int message, qint64, qint64)
{
    if (message == WM_OVU_VIEW_DEACTIVATE) {
        StoreControls();
        return 1;
    }
    if (message == WM_OVU_VIEW_ACTIVATE) {
        ShowSection();
        return 1;
    }
    return 0;
}

void CBatteriaRecuperoView::OnUpdate(CDocView*, int hint, CHintObj*)
{
    if (hint == HINT_RELOAD_VIEWS)
        ShowSection();
}
