#pragma once
// The editor pane's blank view: shown while no section is being edited. It answers no message.
#include "ui/views/IPaneView.h"

#include <QWidget>

class CEmptyView : public QWidget, public IPaneView
{
    Q_OBJECT
public:
    explicit CEmptyView(QWidget* parent = nullptr);

    QWidget* PaneWidget() override { return this; }
    qint64 OnPaneMessage(int message, qint64 wParam, qint64 lParam) override;
};
