#include "sections/humidifiers/views/ShownValue.h"

#include <QDoubleSpinBox>

double ShownValue::Of(const QDoubleSpinBox& box, double held)
{
    const double shown = box.valueFromText(box.textFromValue(held));
    return box.value() == shown ? held : box.value();
}
