#include "ui/views/CSelEdit.h"

#include <QEvent>

void CSelEdit::changeEvent(QEvent* event)
{
    CFlatComboBox::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        ResetColors();
}
