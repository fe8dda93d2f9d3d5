#include "ui/views/CInfoOfferPage3.h"

#include "data/CLanguage.h"
#include "offer/COffer.h"
#include "platform/MessageSink.h"
#include "ui/PreviewPlacement.h"
#include "ui/views/CDisegnoCtl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTextPrintToScale = 27200;
constexpr int kTextRatio = 27210;
constexpr int kTextZoom = 27220;
constexpr int kTextKeepProportions = 27230;
constexpr double kRatioStep = 10.0;   // slider positions per unit of ratio

QSlider* MakeSlider(int minimum, int maximum, int position, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, maximum);
    slider->setValue(position);
    return slider;
}

QLineEdit* MakeValueEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setMaximumWidth(70);
    return edit;
}

} // namespace

CInfoOfferPage3::CInfoOfferPage3(const COffer& unit, const UnitPictureWriter& writer, const CLanguage& texts,
                                 QWidget* parent)
    : QWidget(parent), m_unit(unit), m_writer(writer),
      m_zoom(unit.Row().zoomFactor >= kMinZoom && unit.Row().zoomFactor <= kMaxZoom ? unit.Row().zoomFactor
                                                                                     : kMaxZoom),
      m_ratio(PreviewPlacement::ValidRatio(unit.Row().rappYX))
{
    BuildLayout(texts);
    m_printToScale->setChecked(unit.Row().PrintScaledPrn.value_or(0) != 0);
    m_keepProportions->setChecked(unit.Row().DrawXScaledPrn != 0);
    m_keepProportions->setEnabled(!m_printToScale->isChecked());
    connect(m_zoomSlider, &QSlider::valueChanged, this, &CInfoOfferPage3::OnZoomMoved);
    connect(m_ratioSlider, &QSlider::valueChanged, this, &CInfoOfferPage3::OnRatioMoved);
    connect(m_printToScale, &QCheckBox::toggled, this, &CInfoOfferPage3::OnSwitchChanged);
    connect(m_keepProportions, &QCheckBox::toggled, this, &CInfoOfferPage3::OnSwitchChanged);
    ShowValues();
    Render();
}

void CInfoOfferPage3::BuildLayout(const CLanguage& texts)
{
    m_drawing = new CDisegnoCtl(this);
    m_drawing->setMinimumSize(420, 220);
    m_zoomSlider = MakeSlider(kMinZoom, kMaxZoom, m_zoom, this);
    m_ratioSlider = MakeSlider(0, kMaxRatioTenths, static_cast<int>(std::trunc(m_ratio * kRatioStep)), this);
    m_zoomEdit = MakeValueEdit(this);
    m_ratioEdit = MakeValueEdit(this);
    m_printToScale = new QCheckBox(texts.GetText(kTextPrintToScale), this);
    m_keepProportions = new QCheckBox(texts.GetText(kTextKeepProportions), this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_drawing, 0, 0, 1, 3);
    grid->addWidget(new QLabel(texts.GetText(kTextZoom), this), 1, 0);
    grid->addWidget(m_zoomSlider, 1, 1);
    grid->addWidget(m_zoomEdit, 1, 2);
    grid->addWidget(new QLabel(texts.GetText(kTextRatio), this), 2, 0);
    grid->addWidget(m_ratioSlider, 2, 1);
    grid->addWidget(m_ratioEdit, 2, 2);
    grid->addWidget(m_printToScale, 3, 0, 1, 3);
    grid->addWidget(m_keepProportions, 4, 0, 1, 3);
    grid->setRowStretch(0, 1);
}

void CInfoOfferPage3::Store(COffer& unit) const
{
    unit.EditRow([this](COfferteRigheRowAccessor& row) {
        row.zoomFactor = static_cast<short>(m_zoom);
        row.rappYX = m_ratio;
        row.PrintScaledPrn = static_cast<short>(m_printToScale->isChecked() ? 1 : 0);
        row.DrawXScaledPrn = static_cast<short>(m_keepProportions->isChecked() ? 1 : 0);
    });
}

void CInfoOfferPage3::OnZoomMoved(int position)
{
    m_zoom = std::max(0, position);
    ShowValues();
}

void CInfoOfferPage3::OnRatioMoved(int position)
{
    m_ratio = std::max(kMinRatio, position / kRatioStep);
    ShowValues();
}

void CInfoOfferPage3::OnSwitchChanged()
{
    m_keepProportions->setEnabled(!m_printToScale->isChecked());
    Render();
}

void CInfoOfferPage3::Render()
{
    QString error;
    if (!m_drawing->RenderUnitDrawing(m_unit, m_writer, error))
        ShowWarning(error);
}

void CInfoOfferPage3::ShowValues()
{
    m_zoomEdit->setText(QString::number(m_zoom));
    m_ratioEdit->setText(QString::number(m_ratio, 'g', 3));
    m_drawing->SetZoom(m_zoom);
    m_drawing->SetScaleRatio(m_ratio);
}
