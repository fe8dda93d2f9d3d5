#include "production/views/CDlgPannModulo.h"

#include "production/views/ProductionTexts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using ProductionTexts::Text;

constexpr int kTextCaption = 911070;
constexpr int kTextWalls = 911000;
constexpr int kTextCancel = 600070;

} // namespace

CDlgPannModulo::CDlgPannModulo(infoPannelliSezione& module, QWidget* parent) : QDialog(parent), m_module(module)
{
    setObjectName(QStringLiteral("CDlgPannModulo"));
    setWindowTitle(Text(kTextCaption, "Pannelli del modulo"));
    auto* group = new QGroupBox(Text(kTextWalls, "Pareti"), this);
    auto* walls = new QVBoxLayout(group);
    for (int w = 0; w < infoPannelliSezione::kWallCount; ++w) {
        m_boxes[size_t(w)] = new QCheckBox(ProductionTexts::WallName(w + 1), group);
        m_boxes[size_t(w)]->setObjectName(QStringLiteral("wall%1").arg(w + 1));
        m_boxes[size_t(w)]->setChecked(module.wallShown[size_t(w)]);
        walls->addWidget(m_boxes[size_t(w)]);
    }
    QDialogButtonBox* buttons = ProductionTexts::OkCancelButtons(*this, kTextCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

void CDlgPannModulo::accept()
{
    for (int w = 0; w < infoPannelliSezione::kWallCount; ++w)
        m_module.wallShown[size_t(w)] = m_boxes[size_t(w)]->isChecked();
    QDialog::accept();
}
