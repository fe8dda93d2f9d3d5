#include "ui/views/CEmptyView.h"

CEmptyView::CEmptyView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EmptyView"));
}

qint64 CEmptyView::OnPaneMessage(int, qint64, qint64) { return 0; }
