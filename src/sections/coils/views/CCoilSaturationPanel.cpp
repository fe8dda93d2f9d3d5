#include "sections/coils/views/CCoilSaturationPanel.h"

#include "data/CLanguage.h"
#include "sections/coils/CBatteriaSect.h"
#include "sections/coils/TwoPhaseCoilRules.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

constexpr int kTextFluid = 29100;
constexpr int kTextCondensingPressure = 29110;
constexpr int kTextCondensingTemp = 29120;
constexpr int kTextSuperheat = 29130;
constexpr int kTextSubcooling = 29140;
constexpr int kTextSteam = 29150;
constexpr int kTextSaturationResult = 29160;

struct FluidEntry
{
    int code;
    const char* name;
};
constexpr FluidEntry kRefrigerants[] = {{4, "R134a"}, {12, "R407c"}, {13, "R404a"}, {16, "R410a"}};

} // namespace

CCoilSaturationPanel::CCoilSaturationPanel(bool condensing, QWidget* parent) : QWidget(parent), m_bCondensing(condensing)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_pFluid = new QComboBox(this);
    m_pFluid->setObjectName(QStringLiteral("coilFluid"));
    if (condensing)
        m_pFluid->addItem(g_Language.GetText(kTextSteam), TwoPhaseCoilRules::kSteam);
    for (const FluidEntry& f : kRefrigerants)
        m_pFluid->addItem(QString::fromLatin1(f.name), f.code);
    m_pSaturation = AddNumber("coilSaturationValue", condensing ? 100.0 : 80.0);
    m_pSuperheat = AddNumber("coilSuperheat", 30.0);
    m_pSubcooling = AddNumber("coilSubcooling", 30.0);
    m_pResult = new QLabel(this);
    m_pResult->setObjectName(QStringLiteral("coilSaturationResult"));
    const auto caption = [this](int id) { return new QLabel(g_Language.GetText(id), this); };
    grid->addWidget(caption(kTextFluid), 0, 0);
    grid->addWidget(m_pFluid, 0, 1);
    grid->addWidget(caption(condensing ? kTextCondensingPressure : kTextCondensingTemp), 1, 0);
    grid->addWidget(m_pSaturation, 1, 1);
    grid->addWidget(caption(kTextSuperheat), 2, 0);
    grid->addWidget(m_pSuperheat, 2, 1);
    grid->addWidget(caption(kTextSubcooling), 3, 0);
    grid->addWidget(m_pSubcooling, 3, 1);
    grid->addWidget(caption(kTextSaturationResult), 4, 0);
    grid->addWidget(m_pResult, 4, 1);
    connect(m_pFluid, &QComboBox::currentIndexChanged, this, &CCoilSaturationPanel::edited);
    connect(m_pFluid, &QComboBox::currentIndexChanged, this, &CCoilSaturationPanel::fluidChanged);
}

QDoubleSpinBox* CCoilSaturationPanel::AddNumber(const char* name, double maximum)
{
    auto* edit = new QDoubleSpinBox(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setRange(0.0, maximum);
    edit->setDecimals(2);
    connect(edit, &QDoubleSpinBox::valueChanged, this, &CCoilSaturationPanel::edited);
    return edit;
}

void CCoilSaturationPanel::Show(const CBatteriaSect& section)
{
    const QSignalBlocker b1(m_pFluid), b2(m_pSaturation), b3(m_pSuperheat), b4(m_pSubcooling);
    const TwoPhaseSide& side = section.TwoPhase();
    m_pFluid->setCurrentIndex(std::max(0, m_pFluid->findData(section.Row().TipoLiq)));
    m_pSaturation->setValue(m_bCondensing ? side.PressioneCond : side.TempCond);
    m_pSuperheat->setValue(side.Surrisc);
    m_pSubcooling->setValue(side.Sottoraff);
    if (!section.IsRated()) {
        m_pResult->clear();
        return;
    }
    m_pResult->setText(m_bCondensing ? QStringLiteral("%1 bar, %2 \u00B0C, %3 kg/h")
                                           .arg(side.PressioneCond, 0, 'f', 2)
                                           .arg(side.TempCond, 0, 'f', 1)
                                           .arg(section.Row().PortataLiq, 0, 'f', 1)
                                     : QStringLiteral("%1 / %2 bar, %3 kg/h")
                                           .arg(side.PresEvap, 0, 'f', 2)
                                           .arg(side.PressioneCond, 0, 'f', 2)
                                           .arg(section.Row().PortataLiq, 0, 'f', 1));
}

short CCoilSaturationPanel::Fluid() const
{
    return static_cast<short>(m_pFluid->currentData().toInt());
}

TwoPhaseSide CCoilSaturationPanel::Inputs(const TwoPhaseSide& current) const
{
    TwoPhaseSide side = current;
    if (m_bCondensing)
        side.PressioneCond = m_pSaturation->value();
    else
        side.TempCond = m_pSaturation->value();
    side.Surrisc = m_pSuperheat->value();
    side.Sottoraff = m_pSubcooling->value();
    return side;
}
