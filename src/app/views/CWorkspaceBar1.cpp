#include "app/views/CWorkspaceBar1.h"

CWorkspaceBar1::CWorkspaceBar1(const QString& caption, QWidget* parent) : QDockWidget(caption, parent)
{
    setObjectName(QStringLiteral("PalettePane"));
    setFeatures(QDockWidget::DockWidgetMovable);   // can be resized and moved, neither floats nor closes
    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QStringLiteral("SectionPalette"));
    setWidget(placeholder);
}

void CWorkspaceBar1::SetPaletteView(QWidget* view)
{
    QWidget* old = widget();
    setWidget(view);
    if (old && old != view)
        old->deleteLater();
}
